/*
 * Builds the advertising gateway and a full-screen advertisement page, and joins the two. The page
 * component sits on the overlay, outside the page object that starts switched off, so it can be
 * reached while nothing is showing. BuildCreative and BuildTopBar fill that object and hand the
 * component the parts it drives: the sliding tile, the flower, the countdown and the buttons. The
 * gateway knows the page only through a factory function, which makes a provider over it on
 * request.
 */
#include "scenes/AdsLayout.h"

#include <memory>
#include <string>

#include "engine/core/Notification.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "services/MyAdvertising.h"
#include "services/SandboxAdProvider.h"
#include "scenes/PageKit.h"
#include "ui/AndroidBackButton.h"
#include "ui/LocalizationAssistant.h"

namespace scenes {

namespace {

using namespace palette;

using engine::layout::Child;
using engine::layout::At;

using namespace engine;
using chipmerge::Language;
using chipmerge::LocalizationAssistant;


// The board of the creative, in screen points from the top-left: cell (row, column).
constexpr float kCellLeft = 108, kCellTop = 520, kCellStep = 128;


// Lays an element out by its top-left corner inside its parent, y downwards.

Image& Picture(GameObject& object, const char* sprite, Color color, bool blocksTouches = false) {
  Image& image = object.AddComponent<Image>();
  // A null name gives an image without a sprite, a plain rectangle of the colour.
  image.sprite = sprite ? Sprites::Get(sprite) : nullptr;
  // Sprites with a border are sliced, so their corners keep their shape when a button or pill is
  // stretched. The null check comes first because the lookup may have been skipped above.
  image.type = image.sprite && !image.sprite->border.empty() ? Image::Type::Sliced : Image::Type::Simple;
  image.color = color;
  // Off unless asked for, so decorative pictures let a touch through to what lies behind them.
  image.raycastTarget = blocksTouches;
  return image;
}

Label& Text(GameObject& object, float size, Color color, TextAnchor alignment = TextAnchor::MiddleCenter) {
  return kit::Text(object, size, color, alignment, 0);
}

// Sets no text itself: the PhraseCaption on the same object supplies it from the key.
Label& Caption(GameObject& parent, const std::string& name, const char* key, float x, float y, float w, float h,
               float size, Color color) {
  GameObject& object = Child(parent, name);
  At(object, x, y, w, h);
  Label& label = Text(object, size, color);
  object.AddComponent<kit::PhraseCaption>(key);
  return label;
}

// A pill or round button with a caption (a phrase) or a glyph.
Button& TopButton(GameObject& bar, const std::string& name, const char* sprite, float x, float w, float h,
                  const char* key, const char* glyph) {
  GameObject& object = Child(bar, name);
  // Centres the button in the 120-point bar: a height of 64 starts at 28, one of 72 at 24.
  At(object, x, (120 - h) / 2, w, h);
  Picture(object, sprite, kShade, true);
  GameObject& caption = Child(object, "Caption");
  RectTransform::Of(caption).Stretch();
  // The glyph decides both size and source of the text. When one is given, the key is not used and
  // may be null, as for the close button; without one, the key has to name a phrase.
  Label& label = Text(caption, glyph ? 36 : 28, kCream);
  if (glyph)
    label.text = glyph;
  else
    caption.AddComponent<kit::PhraseCaption>(key);
  return object.AddComponent<Button>();
}

void BuildCreative(GameObject& page, chipmerge::SandboxAdPage& ads) {
  GameObject& creative = Child(page, "AdCreative");
  RectTransform::Of(creative).Stretch();
  Picture(creative, "ads/bloom_backdrop", Color::White(), true);  // takes every touch meant for the game

  GameObject& icon = Child(page, "AdIcon");
  At(icon, 294, 116, 132, 132);
  Picture(icon, "ads/bloom_icon", Color::White()).preserveAspect = true;

  Label& title = Caption(page, "AdTitle", chipmerge::PhraseKey("Ads/Title"), 40, 256, 640, 84, 64, kCream);
  title.outlineColor = kAdOutline;
  title.outlineWidth = 3;
  Label& tagline = Caption(page, "AdTagline", chipmerge::PhraseKey("Ads/Tagline"), 70, 340, 580, 100, 30, kTagline);
  tagline.wrap = true;

  // The slide into the gap of the second row, and the flower the row of three grows.
  GameObject& tile = Child(page, "AdTile");
  // Starts in row 0, column 2 of the drawn board, which is x 364 and y 520.
  RectTransform& tileRect = At(tile, kCellLeft + 2 * kCellStep, kCellTop, 120, 128);
  Picture(tile, "ads/bloom_tile", Color::White());
  ads.movingTile = &tileRect;
  ads.tileFrom = tileRect.anchoredPosition();
  // Anchored y grows upwards, so taking away one cell step moves the tile down into row 1. The
  // start is read back from the rectangle, so this has to follow the call to At.
  ads.tileTo = ads.tileFrom - Vec2{0, kCellStep};

  GameObject& bloom = Child(page, "AdBloom");
  // The centre of the middle cell in row 1: 108 + 128 + 60 = 296 across and 520 + 128 + 60 = 708
  // down, where 60 is half a tile.
  const float rowMiddle = kCellTop + kCellStep + 60, rowCentre = kCellLeft + kCellStep + 60;
  RectTransform& bloomRect = At(bloom, rowCentre - 150, rowMiddle - 150, 300, 300);
  // The flower has to grow from its middle, so the pivot moves there from the corner. The position
  // is then set again for the new pivot, with y negated because the layout measures downwards and
  // anchored y upwards.
  bloomRect.SetPivot({0.5f, 0.5f});
  bloomRect.SetAnchoredPosition({rowCentre, -rowMiddle});
  Picture(bloom, "ads/bloom_flower", Color::White());
  // Zero scale keeps the flower invisible until the page enlarges it through ads.bloom.
  bloom.transform().SetLocalScale({0, 0, 1});
  ads.bloom = &bloom.transform();

  GameObject& call = Child(page, "AdCallToAction");
  At(call, 150, 1090, 420, 84);
  // Only a picture: it has no Button and takes no touches, so a tap here lands on the backdrop.
  Picture(call, "ui/button", kAmber);
  GameObject& callCaption = Child(call, "Caption");
  At(callCaption, 16, 0, 388, 78);
  Text(callCaption, 30, kAdInk);
  callCaption.AddComponent<kit::PhraseCaption>(chipmerge::PhraseKey("Ads/CallToAction"));

  Caption(page, "AdStudio", chipmerge::PhraseKey("Ads/Studio"), 40, 1190, 640, 48, 26, kGardenInk);
}

void BuildTopBar(GameObject& page, chipmerge::SandboxAdPage& ads) {
  GameObject& bar = Child(page, "AdTopBar");
  At(bar, 0, 0, 720, 120);

  GameObject& badge = Child(bar, "AdBadge");
  At(badge, 24, 38, 84, 46);
  Picture(badge, "ui/button", kAmber);
  GameObject& badgeCaption = Child(badge, "Caption");
  At(badgeCaption, 0, 0, 84, 42);
  Text(badgeCaption, 24, kAdInk);
  badgeCaption.AddComponent<kit::PhraseCaption>(chipmerge::PhraseKey("Ads/Badge"));

  GameObject& countdown = Child(bar, "AdCountdown");
  At(countdown, 124, 28, 380, 64);
  Label& label = Text(countdown, 32, kCream, TextAnchor::MiddleLeft);
  label.outlineColor = kAdOutline;
  label.outlineWidth = 2;
  ads.countdown = &label;

  // Skip spans 516 to 696 and close 624 to 696, so they share the right-hand corner and would
  // overlap if both were shown.
  ads.skip = &TopButton(bar, "AdSkip", "ui/button", 516, 180, 64, chipmerge::PhraseKey("Ads/Skip"), nullptr);
  ads.close = &TopButton(bar, "AdClose", "circle", 624, 72, 72, nullptr, "\u2715");
}

}  // namespace

AdsLayout BuildAdsLayout(Engine& engine) {
  AdsLayout built;
  built.advertising = &engine.CreateObject("MyAdvertising").AddComponent<chipmerge::MyAdvertising>();

  GameObject& overlay = engine.CreateObject("AdsOverlay");
  overlay.AddComponent<Canvas>().sortingOrder = chipmerge::SandboxAdPage::kSortingOrder;
  RectTransform::Of(overlay);
  chipmerge::SandboxAdPage& ads = overlay.AddComponent<chipmerge::SandboxAdPage>();
  built.page = &ads;

  GameObject& page = Child(overlay, "AdPage");
  // Nothing below wakes before the first advertisement shows it.
  page.SetActive(false);
  RectTransform::Of(page).Stretch();
  ads.page = &page;
  // The creative goes in before the bar, so the bar's buttons come later among the siblings and
  // lie above the backdrop that takes every touch.
  BuildCreative(page, ads);
  BuildTopBar(page, ads);

  // The device back key: while the page shows, this is the back button on top.
  GameObject& back = Child(page, "AdBackKey");
  // Zero size leaves nothing to tap on the screen; the button exists for the back key alone.
  At(back, 0, 0, 0, 0);
  Button& backButton = back.AddComponent<Button>();
  back.AddComponent<chipmerge::AndroidBackButton>().button = &backButton;
  ads.backKey = &backButton;

  // The factory outlives this function and may run after the overlay is gone. It therefore holds a
  // Ref, which it tests on each call, and returns null when the page no longer exists. Each
  // successful call makes a new provider, all of them over this one page.
  Ref<chipmerge::SandboxAdPage> network = &ads;
  built.advertising->obtainClient = [network]() -> std::unique_ptr<chipmerge::AdProvider> {
    if (!network) return nullptr;
    return std::make_unique<chipmerge::SandboxAdProvider>(*network);
  };
  return built;
}

}  // namespace scenes
