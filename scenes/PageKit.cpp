/*
 * Assembles interface parts from child objects: builders place a rectangle, add picture, label and
 * button components, and return the part that callers go on to adjust. Larger pieces are composed
 * from the small ones, so a change to the basic picture or label builder reaches buttons, badges,
 * bubbles and rows alike. Captions get their words from a component that listens for language
 * changes while it is enabled. Shop rows take two steps: the row is built first and keeps a copy
 * of its look, then the button builders read that copy to find their place.
 */
#include "scenes/PageKit.h"

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/render/TextRenderer.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/ShowPageBtn.h"

namespace scenes::kit {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::RectTransform;

// The anchors sit at the parent's top left, where y grows upward, so y is negated to let callers
// count downward: (360, 62) becomes the anchored position (360, -62). The middle pivot makes that
// point the element's centre.
RectTransform& Centered(GameObject& object, float x, float y, float w, float h) {
  RectTransform& rt = RectTransform::Of(object);
  rt.SetAnchors({0, 1}, {0, 1});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta({w, h});
  rt.SetAnchoredPosition({x, -y});
  return rt;
}

// A null sprite name gives a flat rectangle of `color`, which is how the dim is drawn.
Image& Picture(GameObject& object, const char* sprite, Color color, bool takesTouches) {
  Image& image = object.AddComponent<Image>();
  image.sprite = sprite ? engine::Sprites::Get(sprite) : nullptr;
  // Needs the sprite set first. A bordered sprite stretches to fill its rectangle, so aspect is
  // kept only for the plain ones.
  image.type = image.sprite && !image.sprite->border.empty() ? Image::Type::Sliced : Image::Type::Simple;
  image.preserveAspect = image.type == Image::Type::Simple;
  image.color = color;
  image.raycastTarget = takesTouches;
  return image;
}

// Ends with the label refusing touches, so that a tap on a button's words reaches the picture
// under them.
Label& Text(GameObject& object, float size, Color color, engine::TextAnchor alignment, float outline) {
  Label& label = object.AddComponent<Label>();
  label.fontSize = size;
  label.color = color;
  label.alignment = alignment;
  label.wrap = false;
  label.shrinkToFit = true;
  // With a width of 0 the outline fields keep the label's own defaults; nothing is cleared here.
  if (outline > 0) {
    label.outlineWidth = outline;
    label.outlineColor = kOutline;
  }
  label.raycastTarget = false;
  return label;
}

// Takes alignment before colour, the reverse of Text. Callers that want an outline set it on the
// returned label, as Badge does.
Label& TextAt(GameObject& parent, const std::string& name, float x, float y, float w, float h, float size,
              engine::TextAnchor alignment, Color color) {
  GameObject& object = engine::layout::Child(parent, name);
  engine::layout::At(object, x, y, w, h);
  return Text(object, size, color, alignment, 0);
}

// Shows the phrase before subscribing, because the language may have changed while the object was
// disabled and nobody was listening.
void PhraseCaption::OnEnable() {
  Show();
  changed_ = engine::Subscription(chipmerge::LocalizationAssistant::OnChangeLanaguge,
                                  [this](chipmerge::Language) { Show(); });
}

// The callback holds `this`, so the subscription is dropped as soon as the component is disabled;
// OnEnable makes a new one.
void PhraseCaption::OnDisable() { changed_.Reset(); }

// Looks the phrase up afresh on each call through the bare pointer `key_`, so the key's characters
// must outlive the component. An object with neither kind of text is left alone.
void PhraseCaption::Show() {
  const std::string text = arg_ ? chipmerge::Phrase(key_, *arg_) : chipmerge::Phrase(key_);
  if (Label* label = GetComponent<Label>()) label->text = text;
  if (auto* world = GetComponent<engine::TextRenderer>()) world->text = text;
}

// The label is added before the phrase component, which looks for it when enabled.
Label& Caption(GameObject& parent, const std::string& name, const char* key, float x, float y, float w, float h,
               float size, Color color) {
  GameObject& object = engine::layout::Child(parent, name);
  Centered(object, x, y, w, h);
  Label& label = Text(object, size, color);
  object.AddComponent<PhraseCaption>(key);
  return label;
}

GameObject& Dim(GameObject& panel) {
  GameObject& dim = engine::layout::Child(panel, "Dim");
  RectTransform::Of(dim).Stretch();
  Picture(dim, nullptr, kDim, true);
  return dim;
}

// The caption's size follows the height: a button 84 high gets 35.28-point text. The picture on
// the button itself takes the touches, while the stretched text child does not.
engine::Button& CaptionButton(GameObject& parent, const std::string& name, float x, float y, float w, float h,
                              Color face, const char* key, Label** caption) {
  GameObject& object = engine::layout::Child(parent, name);
  Centered(object, x, y, w, h);
  Picture(object, "ui/button", face, true);
  GameObject& text = engine::layout::Child(object, "Text");
  RectTransform::Of(text).Stretch();
  Label& label = Text(text, h * 0.42f, Color::White());
  // Without a key the label stays without a phrase, and the caller fills it through `caption`.
  if (key) text.AddComponent<PhraseCaption>(key);
  if (caption) *caption = &label;
  return object.AddComponent<engine::Button>();
}

// Reuses CaptionButton and then overrides its look: 34 points instead of 35.28, dark ink instead
// of white, and no outline.
engine::Button& CloseButton(GameObject& card, float x, float y, float w) {
  Label* caption = nullptr;
  engine::Button& button = CaptionButton(card, "Close", x, y, w, 84, kAmber, chipmerge::PhraseKey("Common/Close"), &caption);
  caption->fontSize = 34;
  caption->color = kInk;
  caption->outlineWidth = 0;
  return button;
}

// Leaves 22 points at the right and 16 at the top: on a card 640 wide the square starts at x =
// 542. These 22 and 76 are also written into kCornerCloseRoom, so change them together or titles
// may run under the cross.
engine::Button& CornerClose(GameObject& card, float cardWidth) {
  GameObject& close = engine::layout::Child(card, "Close");
  engine::layout::At(close, cardWidth - 22 - 76, 16, 76, 76);
  Picture(close, "ui/button", kRose, true);
  Label& cross = TextAt(close, "Glyph", 0, 0, 76, 72, 40, engine::TextAnchor::MiddleCenter, Color::White());
  cross.text = "\u2715";  // a multiplication x
  return close.AddComponent<engine::Button>();
}

// The icon covers y 8 to 60 of the disc and the caption 58 to 82, so the caption hangs 2 points
// below the disc and 8 past each side. Leave room for that when setting buttons side by side. The
// object itself is returned so that callers can hang a badge on it.
GameObject& SideButton(GameObject& parent, const std::string& name, float x, float y, const char* icon,
                       const char* key, const char* page) {
  GameObject& button = engine::layout::Child(parent, name);
  Centered(button, x, y, 80, 80);
  Picture(button, "circle", kBar, true);
  GameObject& iconObject = engine::layout::Child(button, "Icon");
  Centered(iconObject, 40, 34, 52, 52);
  Picture(iconObject, icon);
  Caption(button, "Caption", key, 40, 70, 96, 24, 20, kText);
  button.AddComponent<engine::Button>();
  button.AddComponent<chipmerge::ShowPageBtn>().page = page;
  return button;
}

// The glyph scales with the disc: size 34 gives 22.1-point text. Neither part takes touches, so a
// tap on the badge still reaches the button under it.
GameObject& Badge(GameObject& parent, const std::string& name, float x, float y, float size, Color face,
                  const char* glyph) {
  GameObject& badge = engine::layout::Child(parent, name);
  engine::layout::At(badge, x, y, size, size);
  Picture(badge, "circle", face);
  Label& mark = TextAt(badge, "Glyph", 0, 0, size, size - 2, size * 0.65f, engine::TextAnchor::MiddleCenter,
                       Color::White());
  mark.text = glyph;
  mark.outlineWidth = 2;
  mark.outlineColor = kOutline;
  badge.SetActive(false);
  return badge;
}

// Returned inactive, like Badge, and just as transparent to touches.
GameObject& PictureBadge(GameObject& parent, const std::string& name, float x, float y, float size, const char* sprite) {
  GameObject& badge = engine::layout::Child(parent, name);
  engine::layout::At(badge, x, y, size, size);
  Picture(badge, sprite);
  badge.SetActive(false);
  return badge;
}

// The text is inset by 28 points at the sides and 10 above and below, so a 640 x 150 bubble leaves
// 584 x 130 for words. Wrapping is switched on after Text has switched it off; shrinking stays on
// for phrases that are still too long.
Label& HelpBubble(GameObject& parent, float x, float y, float w, float h, const char* key, float size) {
  GameObject& bubble = engine::layout::Child(parent, "Bubble");
  engine::layout::At(bubble, x, y, w, h);
  Picture(bubble, "ui/panel", kBubble);
  GameObject& text = engine::layout::Child(bubble, "Text");
  RectTransform::Of(text).Stretch();
  RectTransform::Of(text).SetOffsetMin({28, 10});
  RectTransform::Of(text).SetOffsetMax({-28, -10});
  Label& label = Text(text, size, kCream);
  label.wrap = true;
  text.AddComponent<PhraseCaption>(key);
  return label;
}

// Zero size and no picture leave nothing for a finger to hit.
chipmerge::AndroidBackButton& BackKeyOnly(GameObject& parent, const std::string& name) {
  GameObject& object = engine::layout::Child(parent, name);
  RectTransform::Of(object).Place({0, 0}, {0, 0});
  object.AddComponent<engine::Button>();
  return object.AddComponent<chipmerge::AndroidBackButton>();
}

// The viewport takes touches itself, so a drag can also begin between rows.
engine::ScrollRect& ScrollArea(GameObject& parent, float x, float y, float w, float h, float rowWidth) {
  GameObject& viewport = engine::layout::Child(parent, "List");
  engine::layout::At(viewport, x, y, w, h);
  Picture(viewport, "ui/panel", kWell, true);
  viewport.AddComponent<engine::RectMask2D>();
  GameObject& content = engine::layout::Child(viewport, "Content");
  RectTransform& contentRect = RectTransform::Of(content);
  // Anchored along the whole top edge with a top pivot, the content grows downward as its height
  // is set. It starts with no height. The side offsets centre the rows: w = 640 with rowWidth =
  // 624 leaves 8 points on each side.
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetOffsetMin({(w - rowWidth) / 2, 0});
  contentRect.SetOffsetMax({-(w - rowWidth) / 2, 0});
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  scroll.content = &contentRect;
  return scroll;
}

engine::ListView& RowList(GameObject& parent, float x, float y, float w, float h, float rowWidth) {
  engine::ListView& list = ScrollList(parent, x, y, w, h, rowWidth);
  list.paddingTop = 6;
  list.paddingBottom = 6;
  return list;
}

// The list component joins the ScrollRect on the viewport object, not on "Content".
engine::ListView& ScrollList(GameObject& parent, float x, float y, float w, float h, float rowWidth) {
  return ScrollArea(parent, x, y, w, h, rowWidth).gameObject().AddComponent<engine::ListView>();
}

namespace {

// The button place at a shop row's right end.
constexpr float kRowButtonHeight = 84, kRowButtonMargin = 14;
// The text column, right of the picture's well.
constexpr float kRowWell = 120, kRowTextLeft = 150;

}  // namespace

// The plate stretches with `root`, but its contents are laid out from look.height, so the root
// must be height + 2 * gap tall for them to sit centred: 138 + 12 = 150 with the default look. The
// returned pointers refer to objects in the scene; the row does not own them.
ShopRow BuildShopRow(GameObject& root, const ShopRowLook& look) {
  ShopRow row;
  row.look = look;
  RectTransform::Of(root);
  GameObject& plate = engine::layout::Child(root, "Plate");
  RectTransform& plateRect = RectTransform::Of(plate);
  plateRect.Stretch();
  plateRect.SetOffsetMin({0, look.gap});
  plateRect.SetOffsetMax({0, -look.gap});
  row.plate = &plate;
  row.plateImage = &Picture(plate, "ui/panel", look.plate);

  const float h = look.height;
  // With the default look this is 624 - 212 - 28 = 384. The block's centre then moves by (384 -
  // 624) / 2 = -120, which puts its left edge flush with the plate's.
  const float infoWidth = look.width - look.buttonWidth - 2 * kRowButtonMargin;
  GameObject& info = engine::layout::Child(plate, "Info");
  RectTransform::Of(info).Place({0.5f, 0.5f}, {infoWidth, h}, {(infoWidth - look.width) / 2, 0});
  row.info = &info;
  GameObject& well = engine::layout::Child(info, "Well");
  engine::layout::At(well, 12, (h - kRowWell) / 2, kRowWell, kRowWell);
  Picture(well, "ui/panel", kWell);
  GameObject& picture = engine::layout::Child(info, "Icon");
  engine::layout::At(picture, 12 + (kRowWell - look.pictureWidth) / 2, (h - look.pictureHeight) / 2, look.pictureWidth,
                     look.pictureHeight);
  row.picture = &Picture(picture, look.picture);

  // By default 384 - 150 - 8 = 226 wide. The name covers y 18 to 66 and the rate 70 to 120;
  // without a name the rate takes the full height and its alignment centres it.
  const float textWidth = infoWidth - kRowTextLeft - 8;
  if (look.named) row.name = &TextAt(info, "Name", kRowTextLeft, h / 2 - 51, textWidth, 48, 32, engine::TextAnchor::MiddleLeft, kText);
  const float rateTop = look.named ? h / 2 + 1 : 0, rateHeight = look.named ? 50 : h;
  float rateLeft = kRowTextLeft;
  // The icon pushes the rate right by 46 points, and its width shrinks by as much (226 to 180), so
  // the right edge stays put.
  if (look.rateIcon) {
    GameObject& icon = engine::layout::Child(info, "RateIcon");
    engine::layout::At(icon, rateLeft, rateTop + (rateHeight - 38) / 2, 38, 38);
    Picture(icon, look.rateIcon);
    rateLeft += 46;
  }
  row.rate = &TextAt(info, "Rate", rateLeft, rateTop, kRowTextLeft + textWidth - rateLeft, rateHeight,
                     look.named ? 30 : 32, engine::TextAnchor::MiddleLeft, look.rateColor);
  return row;
}

// Works only on a row from BuildShopRow, since it needs the plate and the look. Each call uses the
// same place (x 398, y 27 by default), so several buttons on one row lie on top of each other.
engine::Button& ShopRowButton(ShopRow& row, const std::string& name, Color face) {
  GameObject& object = engine::layout::Child(*row.plate, name);
  engine::layout::At(object, row.look.width - kRowButtonMargin - row.look.buttonWidth,
                     (row.look.height - kRowButtonHeight) / 2, row.look.buttonWidth, kRowButtonHeight);
  Picture(object, "ui/button", face, true);
  return object.AddComponent<engine::Button>();
}

// Icon and amount are both centred at y = 39, 3 points above the button's middle. `amount` comes
// back without text for the caller to fill.
engine::Button& ShopPriceButton(ShopRow& row, const std::string& name, Color face, const char* currency,
                                Label*& amount) {
  engine::Button& button = ShopRowButton(row, name, face);
  GameObject& icon = engine::layout::Child(button.gameObject(), "Icon");
  engine::layout::At(icon, 10, (kRowButtonHeight - 46) / 2 - 3, 46, 46);
  Picture(icon, currency);
  // At this size the widest amount ("999.999 Az") fits a price button of the standard width, so
  // the prices of every shop show in one size; the label shrinks only past that.
  amount = &TextAt(button.gameObject(), "Price", 58, 2, row.look.buttonWidth - 58 - 8, kRowButtonHeight - 10,
                   kShopPriceSize, engine::TextAnchor::MiddleCenter, kInk);
  return button;
}

// The fields are filled before the first UpdateLabel, which shows the text at once instead of
// waiting for `changed`.
chipmerge::DinaLabel& RowLabel(Label& target, const char* key, engine::Notification<>& changed,
                               std::vector<chipmerge::DinaLabel::Mask> masks, std::string text) {
  auto& label = target.gameObject().AddComponent<chipmerge::DinaLabel>();
  label.uiText = &target;
  label.localized = key != nullptr;
  if (key) label.key = key;
  label.text = std::move(text);
  label.masks = std::move(masks);
  label.RebuildOn(changed);
  label.UpdateLabel();
  return label;
}

// The field panel is looked up now, so it must already be under the canvas. If it is not found, or
// has no CPanel, the page is still added but without the field in its ignored panels.
chipmerge::UIAssistant::Page& AddPageOverField(chipmerge::UIAssistant& ui, engine::GameObject& canvas,
                                               const std::string& name, chipmerge::CPanel& panel,
                                               std::vector<std::string> tags) {
  chipmerge::UIAssistant::Page page;
  page.name = name;
  page.panels.emplace_back(&panel);
  page.tags = std::move(tags);
  if (engine::Transform* field = canvas.transform().Find("FieldPanel"))
    if (auto* fieldPanel = field->gameObject().GetComponent<chipmerge::CPanel>())
      page.ignoring_panels.emplace_back(fieldPanel);
  return ui.AddPage(std::move(page));
}

}  // namespace scenes::kit
