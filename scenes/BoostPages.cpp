/*
 * Builds the booster screens over the board's field: a scrolling list of boosts, two pages for
 * permanent boosters, two for advertisement boosters, and a banner. The popups share one
 * shade-and-card frame whose panel starts switched off, so their components are filled in before
 * they first wake. BuildBoostsPlace comes first and makes the empty list; BuildBoosterPages then
 * builds the pages and adds the list's rows to the same BoostsPlace, which carries the row count
 * and the badges on the opening button. Rows and pages meet through page names, while labels read
 * live values through words and small functions. The opening button has to exist before
 * BuildBoostsPlace runs, and the booster managers before BuildBoosterPages, for their badges to be
 * connected.
 */
#include "scenes/BoostPages.h"

#include <algorithm>
#include <string>

#include "boosters/AdsBooster.h"
#include "boosters/AdsBoosterWindow.h"
#include "boosters/BoostEntryView.h"
#include "boosters/BoosterAnounce.h"
#include "boosters/PermanentBooster.h"
#include "boosters/PermanentBoosterLevelUp.h"
#include "boosters/TemporaryMoneyBooster.h"
#include "effects/MyInstanciatePrefab.h"
#include "effects/ScrollRectEnsureVisible.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClips.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "labels/DinaKeySwitch.h"
#include "labels/DinaLabel.h"
#include "scenes/BonusPages.h"
#include "scenes/EffectTemplates.h"
#include "scenes/MainScene.h"
#include "scenes/PageKit.h"
#include "services/RewardedAdBtn.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/ShowPageBtn.h"

namespace scenes {

namespace {

using namespace palette;
using namespace chipmerge;

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::RectTransform;
using engine::TextAnchor;
using engine::layout::At;
using engine::layout::Child;

constexpr float kTopBarBottom = 112;  // the field's top bar stays in view above the pages
constexpr float kHubWidth = 660;
// The tallest the list's card gets: from its top at 120 it ends at 1240, 40 above the bottom of
// the 1280-high layout.
constexpr float kHubHeight = 1120;
constexpr float kListTop = 108;    // the list's top edge in the card, under the title
constexpr float kListBottom = 24;
constexpr float kRowWidth = 620;
constexpr float kRowHeight = 104;
// From one row's top to the next: the row's 104 and a gap of 8.
constexpr float kRowPitch = 112;
constexpr float kCardWidth = 620;

// The sparkle of a level bought: a glow and eight sparks flying out.
const engine::Template kUpgradeBurst{"UpgradeBurst", [](GameObject& root) {
  fx::Burst(root, {.sparkSize = 50, .distance = 170, .glowSize = 260, .fade = true});
}};

// A top-left placed picture, text or phrase caption under `parent`.
Image& PictureAt(GameObject& parent, const std::string& name, const char* sprite, float x, float y, float w, float h,
                 Color color = Color::White()) {
  GameObject& object = Child(parent, name);
  At(object, x, y, w, h);
  return kit::Picture(object, sprite, color);
}

// The label gets no text here; the PhraseCaption put on it holds the key. `key` is therefore a
// phrase's key, not words to show.
Label& CaptionAt(GameObject& parent, const std::string& name, const char* key, float x, float y, float w, float h,
                 float size, Color color, TextAnchor alignment = TextAnchor::MiddleCenter) {
  Label& label = kit::TextAt(parent, name, x, y, w, h, size, alignment, color);
  label.gameObject().AddComponent<kit::PhraseCaption>(key);
  return label;
}

// A popup's panel over the field: the shade and a card, the card's title and its round close button
// (the back key presses it), which goes back to the page before.
struct Card {
  // The full-screen root. It holds the shade and the card, and the pages put their own component
  // on it.
  GameObject* panel = nullptr;
  // The visible part; a page's contents are placed in it, measured from its top left corner.
  GameObject* card = nullptr;
  CPanel* cpanel = nullptr;
};

// `y` is the card's top edge on the screen, while its x follows from the width: a 620 card starts
// at 50 of 720. The caller gets the panel still inactive and can set up its components in any
// order that suits their own needs.
Card PopupCard(GameObject& canvas, const std::string& name, float y, float w, float h, const char* titleKey) {
  Card built;
  GameObject& panel = Child(canvas, name);
  panel.SetActive(false);  // nothing wakes before its page first shows it
  RectTransform::Of(panel).Stretch();
  built.cpanel = &CPanel::AddTo(panel);
  built.panel = &panel;
  GameObject& dim = Child(panel, "Dim");
  // Starts under the top bar and is 1168 high, so the bar is neither darkened nor covered by a
  // picture that takes touches.
  At(dim, 0, kTopBarBottom, 720, 1280 - kTopBarBottom);
  kit::Picture(dim, nullptr, kDeepShade, true);

  GameObject& card = Child(panel, "Card");
  At(card, (720 - w) / 2, y, w, h);
  kit::Picture(card, "ui/panel", kCard, true);
  built.card = &card;
  // The same 96 is taken off both sides, which keeps the title centred while leaving the right
  // corner to the close button.
  CaptionAt(card, "Title", titleKey, 96, 20, w - 192, 76, 44, kGold);

  GameObject& close = Child(card, "Close");
  // Counted from the right edge, 22 in: x is 522 on a 620 card. The height plays no part, so a
  // card that later changes its height keeps its title and button in place.
  At(close, w - 22 - 76, 18, 76, 76);
  kit::Picture(close, "ui/button", kRose, true);
  close.AddComponent<engine::Button>();
  kit::TextAt(close, "Glyph", 0, 0, 76, 72, 40, TextAnchor::MiddleCenter, Color::White()).text = "\u2715";
  close.AddComponent<ShowPageBtn>().isShowPreviousPage = true;
  close.AddComponent<AndroidBackButton>();
  return built;
}

// A wide button with a caption (and an icon left of it when given).
engine::Button& WideButton(GameObject& parent, const std::string& name, float x, float y, float w, float h, Color face,
                           const char* icon, Label*& caption) {
  GameObject& object = Child(parent, name);
  At(object, x, y, w, h);
  kit::Picture(object, "ui/button", face, true);
  // The icon covers 26 to 86, so a caption beside it starts at 92; without an icon it starts near
  // the left edge.
  const float left = icon ? 92 : 16;
  if (icon) PictureAt(object, "Icon", icon, 26, (h - 60) / 2 - 2, 60, 60);
  // Handed back through `caption` without a text: one caller sets a phrase on it, the other adds a
  // PhraseCaption. Its box ends 6 above the button's bottom, which lifts the text's middle by 3.
  caption = &kit::TextAt(object, "Caption", left, 0, w - left - 20, h - 6, 36, TextAnchor::MiddleCenter, kInk);
  return object.AddComponent<engine::Button>();
}

// ---------------------------------------------------------------- the permanent boosters

PermanentBoosterLevelUp& PermanentPage(GameObject& canvas, UIAssistant& ui, const std::string& panelName,
                                       const char* page, BoostType type, const char* titleKey, const char* icon,
                                       const char* messageKey) {
  // The card runs from 190 to 1090 on the screen; the buy button is placed from its bottom edge.
  constexpr float h = 900;
  Card built = PopupCard(canvas, panelName, 190, kCardWidth, h, titleKey);
  GameObject& card = *built.card;
  auto& panel = built.panel->AddComponent<PermanentBoosterLevelUp>();
  // Has to be set before AddPermanentLabels below, which picks the words for the labels by this
  // type.
  panel.bType = type;
  panel.effect = &kUpgradeBurst;

  PictureAt(card, "Icon", icon, (kCardWidth - 150) / 2, 104, 150, 150);
  panel.levelLbl = &kit::TextAt(card, "Level", 0, 258, kCardWidth, 50, 36, TextAnchor::MiddleCenter, kText);
  Label& message = CaptionAt(card, "Message", messageKey, 40, 312, kCardWidth - 80, 84, 26, kSoftText);
  message.wrap = true;

  // Now and next, side by side.
  for (const auto& [name, key, x, value] : {std::tuple{"Now", PhraseKey("Boost/Now"), 40.f, &panel.curEffect},
                                            std::tuple{"Next", PhraseKey("Boost/Next"), 350.f, &panel.nextEffect}}) {
    // `value` is the address of one of the panel's label fields, so each pass builds a box and
    // stores its label straight into curEffect or nextEffect. The boxes cover 40 to 270 and 350 to
    // 580, leaving 40 free on either side of the card.
    GameObject& box = Child(card, name);
    At(box, x, 410, 230, 140);
    kit::Picture(box, "ui/panel", kWell);
    CaptionAt(box, "Caption", key, 0, 12, 230, 40, 26, kSoftText);
    *value = &kit::TextAt(box, "Rate", 0, 54, 230, 70, 46, TextAnchor::MiddleCenter, kPowerText);
  }
  // Fills the gap between the two boxes exactly: 270 + 80 = 350, where the second one starts.
  kit::TextAt(card, "Arrow", 270, 410, 80, 140, 56, TextAnchor::MiddleCenter, kTeal).text = "\u2192";

  CaptionAt(card, "PriceCaption", PhraseKey("Boost/Price"), 40, 574, kCardWidth - 80, 40, 26, kSoftText);
  GameObject& price = Child(card, "Price");
  At(price, (kCardWidth - 300) / 2, 620, 300, 104);
  kit::Picture(price, "ui/panel", kWell);
  panel.costChipIcon = &PictureAt(price, "Chip", "chips/chip_01", 24, 10, 84, 84);
  panel.costLbl = &kit::TextAt(price, "Count", 120, 0, 160, 104, 44, TextAnchor::MiddleCenter, kText);

  Label* caption = nullptr;
  // WideButton fills `caption`, so this line comes before levelUpLbl takes it. The button's top is
  // at 900 - 36 - 100 = 764.
  panel.buyBtn = &WideButton(card, "Buy", (kCardWidth - 340) / 2, h - 36 - 100, 340, 100, kTeal, nullptr, caption);
  panel.levelUpLbl = caption;
  caption->text = Phrase("Boost/LevelUp");
  // Comes after the labels are stored in the panel, because a label that is still null is passed
  // over.
  AddPermanentLabels(panel);

  // Registers the page under the name `page`; the list's row opens it by that same name.
  kit::AddPageOverField(ui, canvas, page, *built.cpanel);
  return panel;
}

// ---------------------------------------------------------------- the advertisement boosters

template <class Window>
Window& AdsPage(GameObject& canvas, UIAssistant& ui, const std::string& panelName, const char* page,
                const char* titleKey, const char* icon, const char* timeWord, const char* spanWord, bool (*running)()) {
  // `running` is a plain function pointer, so only lambdas that capture nothing fit; they look up
  // the booster through its `main` at each call. Window has to convert to AdsBoosterWindow& for
  // the labels below.
  constexpr float h = 780;
  Card built = PopupCard(canvas, panelName, 240, kCardWidth, h, titleKey);
  GameObject& card = *built.card;
  auto& window = built.panel->AddComponent<Window>();

  PictureAt(card, "Icon", icon, (kCardWidth - 150) / 2, 104, 150, 150);
  Label& effect = kit::TextAt(card, "Effect", 40, 262, kCardWidth - 80, 84, 30, TextAnchor::MiddleCenter, kText);
  effect.wrap = true;
  // The word `spanWord` fills the place {0} in the window's phrase. No period is given here,
  // unlike for the time line further down.
  AddDinaLabel(effect, window.BusterEffectLocalization, {{"0", spanWord}});

  CaptionAt(card, "LevelCaption", PhraseKey("Free Booster/Level"), 60, 368, 300, 50, 28, kSoftText, TextAnchor::MiddleLeft);
  window.curLevelLbl = &kit::TextAt(card, "Level", kCardWidth - 60 - 200, 368, 200, 50, 36, TextAnchor::MiddleRight, kGold);

  GameObject& bar = Child(card, "Gauge");
  At(bar, 60, 430, kCardWidth - 120, 56);
  kit::Picture(bar, "title/progress_track", Color::White());
  GameObject& fill = Child(bar, "Fill");
  RectTransform& fillRect = RectTransform::Of(fill);
  fillRect.SetPivot({0, 0.5f});
  // With the anchors spanning the bar, the fill is 12 smaller both ways. The pivot at the left
  // middle and the shift of 6 spread that evenly, so a full gauge of 500 by 56 shows a fill of 488
  // by 44 with a rim of 6 all round.
  fillRect.SetSizeDelta({-12, -12});
  fillRect.SetAnchoredPosition({6, 0});
  kit::Picture(fill, "title/progress_fill", Color::White());
  auto& slider = bar.AddComponent<engine::Slider>();
  slider.fillRect = &fillRect;
  slider.interactable = false;  // it shows the up points; a finger does not move it
  // A slider that takes no input is tinted with its disabled colour; white leaves the gauge's
  // pictures as drawn.
  slider.colors.disabledColor = Color::White();
  window.slider = &slider;
  Label& points = kit::TextAt(bar, "Points", 0, 0, kCardWidth - 120, 54, 30, TextAnchor::MiddleCenter, kText);
  points.outlineWidth = 2;
  points.outlineColor = kOutline;
  window.curUpPointLbl = &points;
  // Needs the level and points labels stored above, as it skips those that are null.
  AddAdsBoosterLabels(window);

  // The run's time left while it runs, else that it is ready.
  Label& time = kit::TextAt(card, "Time", 40, 512, kCardWidth - 80, 60, 32, TextAnchor::MiddleCenter, kTeal);
  // Given kTimerPeriod so that the time left keeps counting while the page is open. The label
  // starts with the ready phrase, the same one the switch below uses for its off state.
  AddDinaLabel(time, PhraseKey("Free Booster/Ready"), {{"0", timeWord}}, kTimerPeriod);
  // Chooses the label's phrase by asking `running`, so a run that starts or ends needs no call
  // from here.
  auto& state = time.gameObject().AddComponent<chipmerge::DinaKeySwitch>();
  state.onKey = PhraseKey("Free Booster/TimeLeft");
  state.offKey = PhraseKey("Free Booster/Ready");
  state.isOn = running;

  Label* caption = nullptr;
  engine::Button& watch = WideButton(card, "Watch", (kCardWidth - 420) / 2, h - 40 - 110, 420, 110, kTeal, "store/ad", caption);
  caption->gameObject().AddComponent<kit::PhraseCaption>(PhraseKey("Common/WatchAd"));
  window.showAdBtn = &watch;
  // Asks for an advertisement whenever the page opens, so one is loaded by the time of the tap; the
  // button itself is the window's (usable while the booster does not run).
  watch.gameObject().AddComponent<RewardedAdBtn>();

  kit::AddPageOverField(ui, canvas, page, *built.cpanel);
  return window;
}

// ---------------------------------------------------------------- the banner

BoosterAnounce& Banner(GameObject& canvas) {
  // The component sits on this holder and the moving parts on its child, so switching the child
  // off does not switch the component off with it.
  GameObject& holder = Child(canvas, "BoosterAnounce");
  RectTransform::Of(holder).Stretch();
  auto& banner = holder.AddComponent<BoosterAnounce>();

  GameObject& root = Child(holder, "Banner");
  At(root, 110, kTopBarBottom + 24, 500, 96);
  root.AddComponent<engine::CanvasGroup>();
  auto& anim = root.AddComponent<engine::Animation>();
  // A clip missing from the library is left out and the banner is built all the same. Each is
  // added under its own name, which has to match the two names given to the banner below.
  for (const char* clip : {"BoosterAnounceShow", "BoosterAnounceHide"})
    if (auto found = engine::AnimationClips::Get(clip)) anim.AddClip(found, clip);
  kit::Picture(root, "ui/button", kBarButton);
  PictureAt(root, "Icon", "icons/power", 20, 14, 64, 64);
  Label& text = kit::TextAt(root, "Text", 96, 0, 384, 90, 36, TextAnchor::MiddleCenter, Color::White());
  text.outlineWidth = 2;
  text.outlineColor = kBarButtonOutline;

  // A burst behind the banner each time a booster starts.
  GameObject& burst = Child(root, "Burst");
  // A point without size at the middle of the 500 by 96 banner, from which the burst spreads.
  At(burst, 250, 48, 0, 0);
  // First among its siblings, it is drawn before the icon and the text although they were added
  // earlier, so the sparks stay behind them.
  burst.transform().SetSiblingIndex(0);
  auto& made = burst.AddComponent<MyInstanciatePrefab>();
  made.prefab = &fx::kBoosterStart;
  made.destroyOnDisable = true;

  banner.anim = &anim;
  banner.boosterAnounceShow = "BoosterAnounceShow";
  banner.boosterAnounceHide = "BoosterAnounceHide";
  banner.boosterAnounceText = &text;
  banner.root = &root;
  return banner;
}

}  // namespace

// Ties the panel's labels to its `refreshed` signal. Any type other than the power boost gets the
// offline words. The functions given to the price label keep a reference to the panel, so the
// panel has to live as long as that label is refreshed.
void AddPermanentLabels(PermanentBoosterLevelUp& panel) {
  const bool power = panel.bType == BoostType::PermanantPowerBoost;
  const char* level = power ? "Power Booster Level" : "Offline Booster Level";
  const char* rate = power ? "Permant Power Boost" : "Offline Booster Rate";
  const char* next = power ? "Power Booster Next Rate" : "Offline Booster Next Rate";
  // With a null key there is no phrase and `text` itself is the pattern; the masks fill its places
  // in braces. The default "{0}" shows just the one value.
  auto label = [&panel](Label* target, const char* key, std::vector<DinaLabel::Mask> masks, std::string text = "{0}") {
    if (target) kit::RowLabel(*target, key, panel.refreshed, std::move(masks), std::move(text));
  };
  label(panel.levelLbl, PermanentBoosterLevelUp::kLevelPhrase, {{"0", level}});
  label(panel.curEffect, nullptr, {{"0", rate}});
  label(panel.nextEffect, nullptr, {{"0", next}});
  // Both numbers are read from the panel when the label is refreshed, not now: 3 chips on the
  // board and a price of 5 give "3/5".
  label(panel.costLbl, nullptr,
        {{"have", [&panel] { return std::to_string(panel.chipsOnBoard); }},
         {"price", [&panel] { return std::to_string(panel.chipPrice); }}},
        "{have}/{price}");
}

// The functions below take `window` by reference, to read its fields at each refresh, and `max` by
// value, since this local pointer is gone once the function returns.
void AddAdsBoosterLabels(AdsBoosterWindow& window) {
  const char* max = PermanentBoosterLevelUp::kMaxPhrase;
  if (window.curLevelLbl)
    kit::RowLabel(*window.curLevelLbl, nullptr, window.refreshed, {{"0", [&window, max] {
                    // At the top level there is no number to show, so the max phrase stands in
                    // place of the level phrase.
                    return window.maxLevel ? Phrase(max) : Phrase(PermanentBoosterLevelUp::kLevelPhrase, window.level);
                  }}});
  if (window.curUpPointLbl)
    kit::RowLabel(*window.curUpPointLbl, nullptr, window.refreshed, {{"0", [&window, max] {
                    // 2 points out of 5 needed read "2/5". At the top level the same max phrase
                    // replaces the count.
                    return window.maxLevel ? Phrase(max)
                                           : std::to_string(window.upPoints) + "/" + std::to_string(window.upPointsNeeded);
                  }}});
}

// ---------------------------------------------------------------- the place

void BoostsPlace::Add(const BoostsEntry& entry) {
  // Without a list nothing is built and the row count stays as it is.
  if (!list) return;
  GameObject& row = Child(*list, entry.name);
  // The first row starts at 8, the second at 120, the third at 232; `rows` still counts only the
  // rows before this one.
  At(row, 0, 8 + kRowPitch * static_cast<float>(rows), kRowWidth, kRowHeight);
  kit::Picture(row, "ui/panel", kRow, true);
  PictureAt(row, "Icon", entry.icon, 14, 12, 80, 80);
  // The texts end before the badge's place, left of the chevron.
  CaptionAt(row, "Title", entry.titleKey, 110, 12, kRowWidth - 110 - 100, 46, 32, kText, TextAnchor::MiddleLeft);
  Label& status = kit::TextAt(row, "Status", 110, 58, kRowWidth - 110 - 100, 36, 24, TextAnchor::MiddleLeft, kSoftText);
  // Starts with the idle phrase and is read again on a timer, so a time in it counts down.
  AddDinaLabel(status, entry.status.key, entry.status.masks, kTimerPeriod);
  // Rows without a running state keep their one phrase, and their runningKey is not used.
  if (entry.status.running) {
    auto& state = status.gameObject().AddComponent<DinaKeySwitch>();
    state.onKey = entry.status.runningKey;
    state.offKey = entry.status.key;
    state.isOn = entry.status.running;
  }
  auto& view = row.AddComponent<BoostEntryView>();
  if (entry.badge) {
    view.badge = entry.badge;
    // The badge takes 524 to 564, between the texts, which end at 520, and the chevron, which
    // starts at 564. It is centred in the row's height at 32.
    view.badgeObject = &kit::Badge(row, "Badge", kRowWidth - 56 - 40, (kRowHeight - 40) / 2);
  }
  // A row without a page only shows its status: it gets no chevron and no button, and does not
  // take part in centring the pressed row.
  if (!entry.page.empty()) {
    kit::TextAt(row, "Chevron", kRowWidth - 56, 0, 44, kRowHeight, 56, TextAnchor::MiddleCenter, kSoftText).text = "\u203A";
    row.AddComponent<engine::Button>();
    row.AddComponent<ShowPageBtn>().page = entry.page;
    row.AddComponent<ScrollRectEnsureItem>();
  }
  // Counted before the height is worked out, so the new row is included. Six rows give 16 + 6 *
  // 112 = 688.
  ++rows;
  const float listHeight = 16 + kRowPitch * static_cast<float>(rows);
  RectTransform& content = RectTransform::Of(*list);
  // The content hangs from the viewport's top edge, so its height is written as a negative lower
  // offset. Setting both offsets also puts a scrolled list back to its top.
  content.SetOffsetMin({0, -listHeight});
  content.SetOffsetMax({0, 0});
  // The card grows with its rows up to its full height; further rows scroll.
  if (card && viewport) {
    // Six rows give 108 + 688 + 24 = 820. Eight rows still fit with 1044; a ninth would need 1156
    // and is held at 1120.
    const float cardHeight = std::min(kHubHeight, kListTop + listHeight + kListBottom);
    // The same left edge, top and width the card was built with; only the height changes.
    At(*card, (720 - kHubWidth) / 2, kTopBarBottom + 8, kHubWidth, cardHeight);
    // Below the limit the view is exactly as high as the list, so there is nothing to scroll. At
    // the limit it stays at 988 while the list grows on.
    At(*viewport, (kHubWidth - kRowWidth) / 2, kListTop, kRowWidth, cardHeight - kListTop - kListBottom);
  }
}

// Returns the place by value with an empty list. The caller keeps it and passes it on, because Add
// needs its pointers and its row count.
BoostsPlace BuildBoostsPlace(GameObject& canvas, UIAssistant& ui) {
  BoostsPlace place;
  Card built = PopupCard(canvas, "BoostsPanel", kTopBarBottom + 8, kHubWidth, kHubHeight, PhraseKey("Boosts/Title"));
  GameObject& viewport = Child(*built.card, "List");
  // Full height to begin with; the first Add shrinks it together with the card.
  At(viewport, (kHubWidth - kRowWidth) / 2, kListTop, kRowWidth, kHubHeight - kListTop - kListBottom);
  kit::Picture(viewport, nullptr, Color::Clear(), true);  // a drag anywhere in it scrolls
  viewport.AddComponent<engine::RectMask2D>();
  GameObject& content = Child(viewport, "Content");
  RectTransform& contentRect = RectTransform::Of(content);
  // Both anchors lie on the top edge and span the width, and the pivot is at the top, so the
  // content grows downwards as rows come in.
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5f, 1});
  // The 16 is what Add's height comes to with no rows yet.
  contentRect.SetOffsetMin({0, -16});
  contentRect.SetOffsetMax({0, 0});
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  scroll.content = &contentRect;
  scroll.horizontal = false;
  // A pressed row comes into the middle of the list (as far as the list's ends allow).
  viewport.AddComponent<ScrollRectEnsureVisible>().mContent = &contentRect;
  place.list = &content;
  place.card = built.card;
  place.viewport = &viewport;
  place.page = &kit::AddPageOverField(ui, canvas, kBoostsPage, *built.cpanel);

  // Finds the button that BuildBonusOffers puts in the bottom bar, so that has to run earlier.
  // Without the button the list's page is still built, but the button and its two badges are not
  // set here.
  if (engine::Transform* button = canvas.transform().Find(std::string("FieldPanel/") + kBottomBarName + "/PowerOffersButton")) {
    place.openButton = &button->gameObject();
    // The button was made to open the power offers; from here on it opens the list, where the row
    // "Offers" leads to that page.
    if (auto* open = place.openButton->GetComponent<ShowPageBtn>()) open->page = kBoostsPage;
    // On the button's upper right corner: it is 150 wide, and the badge starts at 116 and stands 8
    // above it. The free advertisement's badge takes the left corner.
    place.notice = &kit::Badge(*place.openButton, "Notice", 150 - 34, -8);
    place.freeAd = &kit::PictureBadge(*place.openButton, "FreeAd", -10, -12, 48, "store/ad");
  }
  return place;
}

// `place` is the one BuildBoostsPlace returned; its badges go to the managers and its list gets
// the rows, in the order of the Add calls below.
BoosterPages BuildBoosterPages(GameObject& canvas, UIAssistant& ui, BoostsPlace& place) {
  BoosterPages pages;
  pages.power = &PermanentPage(canvas, ui, "PowerBoosterPanel", kPowerBoosterPage, BoostType::PermanantPowerBoost,
                               PhraseKey("Boosts/Power/title"), "boosts/power", PhraseKey("Boost/Power/msg"));
  pages.offline = &PermanentPage(canvas, ui, "OfflineBoosterPanel", kOfflineBoosterPage,
                                 BoostType::PermanantOfflineEarnings, PhraseKey("Boosts/Offline/title"), "boosts/offline",
                                 PhraseKey("Boost/Offline/msg"));
  pages.money = &AdsPage<MoneyBoosterWindow>(canvas, ui, "MoneyBoosterPanel", kMoneyBoosterPage,
                                             PhraseKey("Boosts/Money/title"), "boosts/money", "MoneyBusterTime", "Money Booster Span",
                                             [] { return AdsBooster::main && AdsBooster::main->isMoneyBooster(); });
  pages.speed = &AdsPage<SpeedBoosterWindow>(canvas, ui, "SpeedBoosterPanel", kSpeedBoosterPage,
                                             PhraseKey("Boosts/Speed/title"), "boosts/speed", "SpeedBusterTime", "Speed Booster Span",
                                             [] { return AdsBooster::main && AdsBooster::main->isSpeedBooster(); });
  pages.banner = &Banner(canvas);

  // Connected only if the manager exists at this moment. The badge pointer itself comes from the
  // opening button, if one was found.
  if (PermanentBooster* booster = PermanentBooster::main) booster->noticeBoost = place.notice;
  if (AdsBooster* ads = AdsBooster::main) ads->useNotice = place.freeAd;

  // Makes a badge condition for one type. The inner function keeps its own copy of `type` and
  // looks the manager up at each call, so it answers false while there is none.
  auto canLevelUp = [](BoostType type) {
    return [type] { return PermanentBooster::main && PermanentBooster::main->CanLevelUp(type); };
  };
  // The two phrases shared by the advertisement boosters. The masks and the running check are
  // filled in on a copy for each.
  const BoostsStatus freeBoost{PhraseKey("Boosts/Ad/idle"), {}, PhraseKey("Boosts/Ad/running"), {}};
  place.Add({"Power", "boosts/power", PhraseKey("Boosts/Power/title"), kPowerBoosterPage,
             {PhraseKey("Boosts/Permanent/status"), {{"level", "Power Booster Level"}, {"rate", "Permant Power Boost"}}},
             canLevelUp(BoostType::PermanantPowerBoost)});
  place.Add({"Offline", "boosts/offline", PhraseKey("Boosts/Offline/title"), kOfflineBoosterPage,
             {PhraseKey("Boosts/Permanent/status"), {{"level", "Offline Booster Level"}, {"rate", "Offline Booster Rate"}}},
             canLevelUp(BoostType::PermanantOfflineEarnings)});
  BoostsStatus money = freeBoost;
  // One set of masks serves both the idle and the running phrase.
  money.masks = {{"level", "Money Booster Level"}, {"time", "MoneyBusterTime"}};
  money.running = [] { return AdsBooster::main && AdsBooster::main->isMoneyBooster(); };
  // The badge is the opposite of running: it marks a booster that can be started now. Without a
  // manager both checks are false.
  place.Add({"Money", "boosts/money", PhraseKey("Boosts/Money/title"), kMoneyBoosterPage, money,
             [] { return AdsBooster::main && !AdsBooster::main->isMoneyBooster(); }});
  // Copied from freeBoost again, so nothing set for the money row carries over.
  BoostsStatus speed = freeBoost;
  speed.masks = {{"level", "Speed Booster Level"}, {"time", "SpeedBusterTime"}};
  speed.running = [] { return AdsBooster::main && AdsBooster::main->isSpeedBooster(); };
  place.Add({"Speed", "boosts/speed", PhraseKey("Boosts/Speed/title"), kSpeedBoosterPage, speed,
             [] { return AdsBooster::main && !AdsBooster::main->isSpeedBooster(); }});
  // The empty page name makes this a row to read, not to tap, and the empty last field leaves it
  // without a badge.
  place.Add({"Timed", "boosts/timed", PhraseKey("Boosts/Timed/title"), "",
             {PhraseKey("Boosts/Timed/idle"), {{"time", "TempMoneyBoosterTime"}}, PhraseKey("Boosts/Timed/running"),
              [] { return TemporaryMoneyBooster::main && TemporaryMoneyBooster::main->isBoosterState(); }},
             {}});
  // No running check, so the status keeps a single phrase. The page it opens is built in
  // scenes/BonusPages.cpp.
  place.Add({"Offers", "bonus2/timewarp", PhraseKey("Boosts/Offers/title"), kPowerOffersPage,
             {PhraseKey("Boosts/Offers/status"), {}}, {}});
  return pages;
}

}  // namespace scenes
