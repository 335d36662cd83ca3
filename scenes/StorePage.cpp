/*
 * Builds the chip store, the offer and the shortfall popup as three pages, and separately the two
 * buttons of the bottom bar. Each page builder creates an inactive panel, lays out its parts,
 * hands them by pointer to the component that drives them, and returns the panel with its CPanel.
 * BuildStorePages then puts the panels under the effect layer and registers the pages, naming the
 * panels that stay in view beneath. The field's panel has to be on the canvas before that call for
 * the board to stay visible. The pointers a caller needs later are gathered in StorePages and
 * StoreButtons.
 */
#include "scenes/StorePage.h"

#include <string>
#include <utility>

#include "board/CheckItemCount.h"
#include "board/ChipStore.h"
#include "board/ChipStoreItem.h"
#include "board/CurChipBuyBtn.h"
#include "board/SuggestionChipBigSale.h"
#include "core/CurrentUser.h"
#include "core/DebugPanel.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClips.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Notification.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "labels/DinaLabel.h"
#include "scenes/EffectTemplates.h"
#include "scenes/PageKit.h"
#include "services/RewardedAdBtn.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/ShowPageBtn.h"

namespace scenes {

namespace {

using namespace palette;

using kit::Picture;

using engine::layout::At;
using engine::layout::Child;

using namespace chipmerge;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::RectTransform;
using engine::TextAnchor;

// The shell's palette: night-blue cards and wells, amber power, blue diamonds, teal advertisements.

constexpr float kTopBarBottom = 112;  // the field's top bar stays in view above the store
// The widths nest with 16 points to spare on both sides: the card in the 720-wide screen, the list
// in the card (656), the plate in the list (624). Change one and the others need the same change.
constexpr float kStoreCardWidth = 688;
constexpr float kStoreCardHeight = 1144;
constexpr float kListWidth = 656;
constexpr float kRowWidth = 624;  // a row's plate inside the list's content


// Coordinates are those of the top left corner within the parent, y counting down. No touches are
// asked for, so pictures made here are decoration.
Image& PictureAt(GameObject& parent, const std::string& name, const char* sprite, float x, float y, float w, float h,
                 Color color = Color::White()) {
  GameObject& object = Child(parent, name);
  At(object, x, y, w, h);
  return Picture(object, sprite, color);
}

Label& Text(GameObject& parent, const std::string& name, float x, float y, float w, float h, float size, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
  return kit::TextAt(parent, name, x, y, w, h, size, alignment, color);
}

// For a fixed phrase: PhraseCaption supplies the words from the key. A label whose text a
// component writes itself is made with Text instead, so that nothing else sets it.
Label& Caption(GameObject& parent, const std::string& name, const char* key, float x, float y, float w, float h,
               float size, Color color, TextAnchor alignment = TextAnchor::MiddleCenter) {
  Label& label = Text(parent, name, x, y, w, h, size, color, alignment);
  label.gameObject().AddComponent<kit::PhraseCaption>(key);
  return label;
}

// A pill button tinted `face`, taking the touches; its parts go on top.
engine::Button& PillButton(GameObject& parent, const std::string& name, float x, float y, float w, float h, Color face) {
  GameObject& object = Child(parent, name);
  At(object, x, y, w, h);
  Picture(object, "ui/button", face, true);
  return object.AddComponent<engine::Button>();
}

// The full-screen shade under a popup, which takes the touches meant for what lies under it.
Image& Shade(GameObject& panel, float top = 0) {
  GameObject& dim = Child(panel, "Dim");
  // With top at 112 the shade is 1168 high and begins just under the top bar, which stays bright
  // and can still be touched.
  At(dim, 0, top, 720, 1280 - top);
  return Picture(dim, nullptr, kDeepShade, true);
}

// Common start of the store and the shortfall panels. The offer repeats these steps itself because
// it puts an Animation with its own clip names in between.
GameObject& Panel(GameObject& canvas, const std::string& name, const char* show = "PanelShow",
                  const char* hide = "PanelHide") {
  GameObject& panel = Child(canvas, name);
  // Nothing below wakes before its page first shows it, so every field set here is seen at wake.
  panel.SetActive(false);
  RectTransform::Of(panel).Stretch();
  CPanel::AddTo(panel, show, hide);
  return panel;
}

// Null means either that no child has this name or that the child carries no CPanel; the caller
// has to allow for both.
CPanel* PanelOf(GameObject& canvas, const char* name) {
  engine::Transform* found = canvas.transform().Find(name);
  return found ? found->gameObject().GetComponent<CPanel>() : nullptr;
}

// ------------------------------------------------------------------ the store's row

const engine::Template kStoreRow{"ChipStoreItem", [](GameObject& root) {
  // The value functions below hold this item by reference. Its labels live under the same root, so
  // they go away together with the item.
  auto& item = root.AddComponent<ChipStoreItem>();
  kit::ShopRow row = kit::BuildShopRow(root, {.picture = "chips/chip_01", .rateIcon = "icons/power"});
  item.icon = row.picture;
  item.levelLbl = row.name;
  item.powerLbl = row.rate;
  // The price buttons also fill item.costLbl and item.diamondCostLbl, which are dereferenced
  // further down, so they must be built before the labels are bound.
  item.moneyPurchaseBtn = &kit::ShopPriceButton(row, "MoneyBtn", kAmber, "icons/power", item.costLbl);
  item.diamondPurchaseBtn = &kit::ShopPriceButton(row, "DiamondBtn", kBlue, "icons/diamond", item.diamondCostLbl);

  // The row's level, power and prices, as the row has them after each refresh.
  kit::RowLabel(*item.levelLbl, PhraseKey("ChipStore/Level"), item.refreshed,
                {{"0", [&item] { return std::to_string(item.index + 1); }}});
  // A row can be asked for its text before it has a chip, so the functions that read ci give an
  // empty string while it is null. The level needs no such check: it is the zero-based index plus
  // one, so index 0 reads as level 1.
  kit::RowLabel(*item.powerLbl, PhraseKey("Text/PerSec"), item.refreshed,
                {{"0", [&item] { return item.ci ? DinaLabel::ShortWord(item.ci->power) : std::string(); }}});
  // A null key means there is no phrase around the value: the label shows just the number.
  kit::RowLabel(*item.costLbl, nullptr, item.refreshed, {{"0", [&item] { return DinaLabel::ShortWord(item.cost); }}});
  kit::RowLabel(*item.diamondCostLbl, nullptr, item.refreshed,
                {{"0", [&item] { return item.ci ? std::to_string(item.ci->diamondCost) : std::string(); }}});

  engine::Button& ads = kit::ShopRowButton(row, "AdsBtn", kTeal);
  PictureAt(ads.gameObject(), "Icon", "store/ad", 12, 10, 60, 60);
  Caption(ads.gameObject(), "Free", PhraseKey("Common/Free"), 74, 2, 124, 74, 32, kInk);
  auto& rewarded = ads.gameObject().AddComponent<RewardedAdBtn>();
  // The advertisement component works on the button beside it, and the row reaches both through
  // item.adsBtn.
  rewarded.btn = &ads;
  rewarded.isDeactiveOnBtn = true;  // greyed until an advertisement is ready
  item.adsBtn = &rewarded;

  // The lock, its caption, the chip and the level number hang under one object, so the row shows
  // or hides the whole notice through lockedGo. It ends at 392 + 224 = 616, 8 short of the plate's
  // edge.
  GameObject& locked = Child(*row.plate, "Locked");
  At(locked, 392, 17, 224, 104);
  Picture(locked, "ui/panel", kWell);
  PictureAt(locked, "Lock", "store/lock", 10, 22, 56, 56);
  Caption(locked, "Unlock", PhraseKey("ChipStore/UnlockAt"), 72, 8, 144, 34, 22, kGreyText, TextAnchor::MiddleLeft);
  // The silhouette tint hides the chip's colours and leaves its outline, whatever sprite the row
  // puts here.
  item.unlockLevelIcon = &PictureAt(locked, "UnlockChip", "chips/chip_05", 72, 46, 48, 48, kSilhouette);
  item.unLockLevel = &Text(locked, "UnlockLevel", 126, 42, 90, 56, 40, kText, TextAnchor::MiddleLeft);
  item.lockedGo = &locked;
}};

// ------------------------------------------------------------------ pages

struct Built {
  // The object is used to order the panels on the canvas, the CPanel to register the page. Both
  // stay null until a builder fills them.
  GameObject* panel = nullptr;
  CPanel* cpanel = nullptr;
};

Built BuildStore(GameObject& canvas, StorePages& out) {
  GameObject& panel = Panel(canvas, "ChipStorePanel");
  auto& store = panel.AddComponent<ChipStore>();
  // The store keeps only a pointer; the template is a namespace constant, so it outlives any store
  // page.
  store.ChipStoreItem = &kStoreRow;
  out.chipStore = &store;
  Shade(panel, kTopBarBottom);

  GameObject& card = Child(panel, "Card");
  // The card starts at (16, 120), 8 below the top bar, and ends at 1264, 16 above the bottom of
  // the 1280-high screen.
  At(card, (720 - kStoreCardWidth) / 2, kTopBarBottom + 8, kStoreCardWidth, kStoreCardHeight);
  Picture(card, "ui/panel", kCard, true);
  PictureAt(card, "ShopIcon", "store/shop", 22, 12, 84, 84);
  Caption(card, "Title", PhraseKey("ChipStore/Title"), 120, 18, kStoreCardWidth - 240, 72, 46, kGold)
      .outlineWidth = 0;

  // The corner button takes both components on one object: ShowPageBtn says where a press leads,
  // AndroidBackButton supplies the press from the key. The target is the previous page, not a
  // fixed one.
  GameObject& close = kit::CornerClose(card, kStoreCardWidth).gameObject();
  close.AddComponent<ShowPageBtn>().isShowPreviousPage = true;
  close.AddComponent<AndroidBackButton>();  // the back key presses it

  // The list: only the rows in sight exist; each one shown is a recycled row view.
  auto& list = kit::RowList(card, (kStoreCardWidth - kListWidth) / 2, 108, kListWidth, kStoreCardHeight - 108 - 16,
                            kRowWidth);
  // The list is 1144 - 108 - 16 = 1020 high, below the title and 16 above the card's foot. The
  // store and the caller get the same list.
  store.scroller = &list;
  out.list = &list;
  return {&panel, panel.GetComponent<CPanel>()};
}

Built BuildOffer(GameObject& canvas, StorePages& out) {
  GameObject& panel = Child(canvas, "SuggestionChipBigSalePanel");
  panel.SetActive(false);
  RectTransform::Of(panel).Stretch();
  // The offer's own clip names, played from the shell's panel clips.
  auto& player = panel.AddComponent<engine::Animation>();
  // A clip that is not found is simply left out, and the page is still built.
  if (auto clip = engine::AnimationClips::Get("PanelShow")) player.AddClip(clip, SuggestionChipBigSale::kShowClip);
  if (auto clip = engine::AnimationClips::Get("PanelHide")) player.AddClip(clip, SuggestionChipBigSale::kHideClip);
  // These are the same two names the clips were added under; they tie the panel's showing and
  // hiding to this player.
  CPanel& cpanel = CPanel::AddTo(panel, SuggestionChipBigSale::kShowClip, SuggestionChipBigSale::kHideClip);
  auto& offer = panel.AddComponent<SuggestionChipBigSale>();
  out.suggestion = &offer;
  Shade(panel);

  constexpr float w = 600, h = 800;
  GameObject& card = Child(panel, "Card");
  At(card, (720 - w) / 2, (1280 - h) / 2, w, h);
  Picture(card, "ui/panel", kCard, true);
  Caption(card, "Title", PhraseKey("SuggestionChipBigSale/Title"), 40, 26, w - 80, 72, 48, kGold);

  // The chip in a soft glow, the multiplier on a burst at its shoulder.
  for (const auto& [size, alpha] : {std::pair{300.f, 0.10f}, std::pair{230.f, 0.16f}, std::pair{170.f, 0.24f}})
    PictureAt(card, "Glow", "circle", (w - size) / 2, 245 - size / 2, size, size, Color(1.f, 0.8f, 0.32f, alpha));
  // The chip's centre is (300, 245), since 140 + 105 = 245, the point the glow circles are centred
  // on. Moving the chip means moving that 245 too.
  offer.chipImage = &PictureAt(card, "Chip", "chips/chip_01", (w - 210) / 2, 140, 210, 210);
  GameObject& burst = Child(card, "Burst");
  At(burst, 388, 112, 160, 160);
  Picture(burst, "store/burst");
  // The multiplier is a child of the burst, so it tilts along with it.
  burst.transform().SetLocalRotation(-12);
  Label& multiply = Text(burst, "Multiply", 16, 34, 128, 84, 54, Color::White());
  multiply.outlineWidth = 3;
  multiply.outlineColor = kAmberOutline;
  offer.multiplyLbl = &multiply;

  // What the extra chips are worth in diamonds, struck through: they come for the advertisement.
  GameObject& worth = Child(card, "Worth");
  At(worth, (w - 240) / 2, 372, 240, 56);
  Picture(worth, "ui/button", kWell);
  PictureAt(worth, "Diamond", "icons/diamond", 16, 6, 44, 44);
  offer.diamondCostLbl = &Text(worth, "DiamondCost", 62, 0, 52, 56, 30, kGreyText);
  // The bar is a square sprite stretched to 50 by 4, so preserveAspect must be off or it would
  // shrink to a small dot. At 26 to 30 it crosses the middle of the 56-high plate, over the
  // number.
  PictureAt(worth, "Strike", "square", 60, 26, 50, 4, kRose).preserveAspect = false;
  Caption(worth, "Free", PhraseKey("Common/Free"), 120, 0, 108, 56, 30, kTeal);

  Label& message = Text(card, "Message", 50, 446, w - 100, 110, 34, kText);
  message.wrap = true;
  // The offer writes this text itself, which is why the label has no phrase key.
  offer.messageLbl = &message;

  engine::Button& ads = PillButton(card, "AdsBtn", (w - 440) / 2, 580, 440, 100, kTeal);
  PictureAt(ads.gameObject(), "Icon", "store/ad", 34, 16, 66, 66);
  Caption(ads.gameObject(), "Caption", PhraseKey("Common/WatchAd"), 110, 4, 300, 86, 38, kInk);
  auto& rewarded = ads.gameObject().AddComponent<RewardedAdBtn>();
  rewarded.btn = &ads;
  // As in the store's rows, the button is greyed while no advertisement is ready, so declining is
  // then the way out.
  rewarded.isDeactiveOnBtn = true;
  offer.showAdsBtn = &rewarded;

  engine::Button& decline = PillButton(card, "Close", (w - 400) / 2, 700, 400, 72, kMuted);
  Caption(decline.gameObject(), "Caption", PhraseKey("SuggestionChipBigSale/Decline"), 20, 2, 360, 62, 28, kText);
  // The back key declines without buying: back to the store, nothing charged.
  kit::BackKeyOnly(panel, "BackToStore").isShowPreviousPage = true;
  // Unlike the store's close button, this one has no ShowPageBtn: the offer receives the button
  // and decides what a press does. The back key takes its own route and does not press it.
  offer.closeBtn = &decline;
  return {&panel, &cpanel};
}

Built BuildNotEnough(GameObject& canvas, StorePages& out) {
  GameObject& panel = Panel(canvas, "CheckItemCountPanel");
  auto& check = panel.AddComponent<CheckItemCount>();
  out.checkItemCount = &check;
  // A tap beside the card, or the back key, goes back as well.
  Image& dim = Shade(panel);
  // The shade doubles as a button. It is created before the card, so it lies under it.
  dim.gameObject().AddComponent<engine::Button>();
  dim.gameObject().AddComponent<AndroidBackButton>().isShowPreviousPage = true;

  constexpr float w = 560, h = 560;
  GameObject& card = Child(panel, "Card");
  At(card, (720 - w) / 2, (1280 - h) / 2, w, h);
  // The card takes touches itself; without that, a tap on its face would fall through to the shade
  // and close the page.
  Picture(card, "ui/panel", kCard, true);
  PictureAt(card, "Halo", "circle", (w - 230) / 2, 30, 230, 230, Color(1.f, 0.44f, 0.57f, 0.16f));
  // The picture and the halo share a centre 145 below the card's top: 70 + 75 and 30 + 115. The
  // component gets the picture so it can show the item that ran short.
  check.itemImage = &PictureAt(card, "Item", "icons/power", (w - 150) / 2, 70, 150, 150);
  Label& message = Caption(card, "Message", PhraseKey("CheckItemCount/Msg"), 40, 280, w - 80, 120, 34, kText);
  message.wrap = true;

  // The button's top is 560 - 40 - 92 = 428, which keeps 40 free under it and 28 between it and
  // the message.
  engine::Button& ok = PillButton(card, "OK", (w - 280) / 2, h - 40 - 92, 280, 92, kAmber);
  Caption(ok.gameObject(), "Caption", PhraseKey("Common/OK"), 0, 0, 280, 86, 40, kInk);
  check.okBtn = &ok;
  return {&panel, panel.GetComponent<CPanel>()};
}

}  // namespace

StorePages BuildStorePages(GameObject& canvas, UIAssistant& ui) {
  StorePages out;
  // The lookup is by name and may fail. A null field is tolerated: a warning is logged here, and
  // the page helper below skips null panels.
  CPanel* field = PanelOf(canvas, "FieldPanel");
  if (!field) engine::Log::Warning("the store pages find no FieldPanel to stay over; the board will hide under them");

  // The order of these calls is the stacking order: the offer and the shortfall are created after
  // the store and so lie over it.
  const Built store = BuildStore(canvas, out);
  const Built offer = BuildOffer(canvas, out);
  const Built notEnough = BuildNotEnough(canvas, out);
  // Over the pages, under the effect layers and the flying icons (when those exist already).
  if (engine::Transform* effects = canvas.transform().Find("Effects")) {
    // The index is read again for each panel because every insertion pushes the effects up by one.
    // With the effects at 5, the store goes to 5, the offer to 6 and the shortfall to 7, leaving
    // the effects at 8. A single stored index would stack the three in reverse.
    for (const Built* built : {&store, &offer, &notEnough})
      built->panel->transform().SetSiblingIndex(effects->GetSiblingIndex());
  }

  // The second argument lists the panels the page leaves as they are. The result points to the
  // page that AddPage returns, not to the local one, which has been moved from.
  auto page = [&](const char* name, std::vector<CPanel*> ignoring, const Built& built) {
    UIAssistant::Page p;
    p.name = name;
    p.panels.emplace_back(built.cpanel);
    for (CPanel* under : ignoring)
      if (under) p.ignoring_panels.emplace_back(under);
    return &ui.AddPage(std::move(p));
  };
  // Only the field stays under the store, so the other two popups are not kept when it opens.
  out.store = page(ChipStore::kPage, {field}, store);
  // The offer and the shortfall open over the store, which stays in view under them.
  out.offer = page(SuggestionChipBigSale::kPage, {field, store.cpanel}, offer);
  out.notEnough = page(CheckItemCount::kPage, {field, store.cpanel}, notEnough);

  // The shortfall page is otherwise hard to reach on purpose: every price button greys out first.
  DebugPanel::AddDelegate("Not Enough Power", [] {
    // Asking for one more than the balance makes the check fall short: with 500 held it asks for
    // 501. The user is looked up at the press, and without one nothing happens.
    if (CurrentUser* user = CurrentUser::main.get()) CheckItemCount::Check(ItemID::Power, user->power() + 1, false);
  });
  return out;
}

StoreButtons BuildStoreButtons(GameObject& bottomBar) {
  StoreButtons out;

  GameObject& storeObject = Child(bottomBar, "StoreButton");
  storeObject.SetActive(false);  // woken once complete, also when the row is already live
  At(storeObject, 10, 9, 150, 100);
  Picture(storeObject, "ui/button", kWell, true);
  PictureAt(storeObject, "Icon", "store/shop", 41, 2, 68, 68);
  Caption(storeObject, "Caption", PhraseKey("ChipStore/Button"), 6, 66, 138, 30, 24, kText);
  out.store = &storeObject.AddComponent<engine::Button>();
  // Here the button opens a page by name, where the close button goes back to the previous one.
  storeObject.AddComponent<ShowPageBtn>().page = ChipStore::kPage;

  GameObject& quick = Child(bottomBar, "QuickBuy");
  quick.SetActive(false);
  At(quick, (696 - 250) / 2, 9, 250, 100);
  Picture(quick, "ui/button", kTeal, true);
  GameObject& well = Child(quick, "ChipWell");
  At(well, 8, 6, 88, 84);
  Picture(well, "ui/panel", kOfferWell);
  auto& buy = quick.AddComponent<CurChipBuyBtn>();
  // The effect is a static member, so this sets it for the whole class and not just for this
  // button.
  CurChipBuyBtn::purchaseEffect = &fx::kPurchase;
  // The chip, 80 across at (12, 8), and its well, 88 by 84 at (8, 6), are both centred on (52,
  // 48).
  buy.chipIcon = &PictureAt(quick, "Chip", "chips/chip_01", 12, 8, 80, 80);
  Caption(quick, "Caption", PhraseKey("Common/Buy"), 104, 6, 136, 34, 26, kInk);
  PictureAt(quick, "PowerIcon", "icons/power", 104, 48, 38, 38);
  buy.costLbl = &Text(quick, "Price", 144, 40, 98, 52, 30, kInk, TextAnchor::MiddleLeft);
  // The price is read again at each refresh of the button, and stays empty while no chip is
  // chosen.
  kit::RowLabel(*buy.costLbl, nullptr, buy.refreshed,
                {{"0", [&buy] { return buy.ci ? DinaLabel::ShortWord(buy.ci->GetCurLevelCost()) : std::string(); }}});
  buy.buyBtn = &quick.AddComponent<engine::Button>();
  out.quickBuy = &buy;

  // Waking comes last: on a live bar the components would otherwise start before their pointers
  // and the page name were set. The page panels differ, as they stay inactive until first shown.
  storeObject.SetActive(true);
  quick.SetActive(true);
  return out;
}

}  // namespace scenes
