/*
 * Builds the two reward popups from one shared layout and registers each as a page over the field.
 * BuildPopup draws the card and returns pointers to the parts that change; BuildRewardPages then
 * adds the popup's own component to the panel and hands it those parts. The panel stays inactive
 * throughout, so the component has its references before it first wakes. Texts of amounts and
 * multipliers start without content here and are left to the components.
 */
#include "scenes/RewardPages.h"

#include <string>
#include <utility>

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "rewards/OfflineEarningPopup.h"
#include "rewards/RewardMultiplyer.h"
#include "scenes/PageKit.h"
#include "services/RewardedAdBtn.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Label;
using engine::RectTransform;
using engine::layout::Child;
using namespace kit;
using chipmerge::PhraseKey;

constexpr float kCardW = 620;
constexpr float kCardH = 800;
// Horizontal middle of the card, 310, used as the centre of whatever is placed with Centered.
constexpr float kMid = kCardW / 2;

// What both popups share: the card, the reward in a halo, the advertisement offer, collect, close.
struct Popup {
  chipmerge::CPanel* panel = nullptr;
  GameObject* card = nullptr;
  engine::Image* icon = nullptr;
  Label* amount = nullptr;
  chipmerge::RewardedAdBtn* ads = nullptr;
  engine::Button* adsButton = nullptr;
  Label* multiply = nullptr;
  Label* extra = nullptr;
  engine::Button* collect = nullptr;
  engine::Button* close = nullptr;
};

// `iconY` is the centre of the icon from the card's top, and the halo and amount move with it. The
// amount ends at iconY + 174 and the advertisement button starts at 535, so a value above 361
// makes them overlap.
Popup BuildPopup(GameObject& canvas, const std::string& name, const char* titleKey, const char* icon, float iconY) {
  Popup p;
  GameObject& panelObject = Child(canvas, name + "Panel");
  panelObject.SetActive(false);  // every field is set before the page first wakes it
  RectTransform::Of(panelObject).Stretch();
  p.panel = &chipmerge::CPanel::AddTo(panelObject);
  Dim(panelObject);

  GameObject& card = Child(panelObject, "Card");
  Centered(card, 360, 640, kCardW, kCardH);
  Picture(card, "ui/panel", kCard, true);
  p.card = &card;
  // The room for the corner button is taken off both sides, so the title stays centred and does
  // not run under it.
  Label& title = Caption(card, "Title", titleKey, kMid, 70, kCardW - 2 * kCornerCloseRoom, 70, 46, kGold);
  title.outlineWidth = 3;

  // The reward in a soft halo.
  for (const auto& [size, alpha] : {std::pair{230.f, 0.10f}, std::pair{190.f, 0.16f}, std::pair{156.f, 0.24f}}) {
    // The discs are drawn from largest to smallest and add up where they overlap: alpha is 0.10 at
    // the rim, about 0.24 in the middle ring and about 0.43 behind the icon.
    GameObject& halo = Child(card, "Halo");
    Centered(halo, kMid, iconY, size, size);
    Picture(halo, "circle", Color(1.f, 0.8f, 0.32f, alpha));
  }
  GameObject& iconObject = Child(card, "Icon");
  Centered(iconObject, kMid, iconY, 140, 140);
  p.icon = &Picture(iconObject, icon);
  GameObject& amount = Child(card, "Amount");
  Centered(amount, kMid, iconY + 136, 520, 76);
  p.amount = &Text(amount, 64, kCream);
  p.amount->outlineWidth = 3;

  // The advertisement offer: "Watch Ad" with the multiplier and the extra amount.
  GameObject& ads = Child(card, "AdsBtn");
  // Positions of the children below count from this button's own corner: the icon covers 24 to 88,
  // the two lines of text 90 to 290, and the extra amount 295 to 485.
  Centered(ads, kMid, 590, 500, 110);
  Picture(ads, "ui/button", kGold, true);
  p.adsButton = &ads.AddComponent<engine::Button>();
  GameObject& adIcon = Child(ads, "AdIcon");
  Centered(adIcon, 56, 55, 64, 64);
  Picture(adIcon, "store/ad");
  Label& watch = Caption(ads, "Watch", PhraseKey("Common/WatchAd"), 190, 34, 200, 44, 30, kInk);
  watch.outlineWidth = 0;
  GameObject& multiply = Child(ads, "Multiply");
  Centered(multiply, 190, 78, 200, 44);
  p.multiply = &Text(multiply, 36, kInk);
  p.multiply->outlineWidth = 0;
  GameObject& extra = Child(ads, "Extra");
  Centered(extra, 390, 55, 190, 60);
  p.extra = &Text(extra, 36, Color::White());
  p.ads = &ads.AddComponent<chipmerge::RewardedAdBtn>();
  // The Button and the RewardedAdBtn sit on the same object; the popup components receive both
  // pointers.
  p.ads->btn = p.adsButton;
  p.ads->isDeactiveOnBtn = true;

  // No action is attached to collect here; the popup component gets the button as justOkBtn.
  p.collect = &CaptionButton(card, "Collect", kMid, 716, 320, 86, kTeal, PhraseKey("Common/Collect"));

  p.close = &CornerClose(card, kCardW);
  // The back key goes to close, not collect. Unlike the quit page's Cancel, no ShowPageBtn is
  // added here; the component gets the button as closeBtn.
  p.close->gameObject().AddComponent<chipmerge::AndroidBackButton>();
  return p;
}

}  // namespace

RewardPages BuildRewardPages(GameObject& canvas, chipmerge::UIAssistant& ui) {
  RewardPages out;

  Popup offline = BuildPopup(canvas, chipmerge::OfflineEarningPopup::kPage, PhraseKey("OfflineEarn/Title"),
                             "icons/power", 330);
  // Only this popup has a message. It covers y 110 to 210, and with the icon at 330 the halo
  // starts at 215, just below it.
  GameObject& message = Child(*offline.card, "Message");
  Centered(message, kMid, 160, 540, 100);
  Label& messageLbl = Text(message, 28, kCream);
  messageLbl.wrap = true;
  messageLbl.outlineWidth = 0;
  auto& popup = offline.panel->gameObject().AddComponent<chipmerge::OfflineEarningPopup>();
  // The component gets the icon's transform as the parent for its effect, while the other popup
  // takes the Image itself.
  popup.effectParent = &offline.icon->transform();
  popup.showAdsBtn = offline.ads;
  popup.showAdsButton = offline.adsButton;
  popup.justOkBtn = offline.collect;
  popup.closeBtn = offline.close;
  popup.rewardCount = offline.amount;
  popup.addRewardCountLbl = offline.extra;
  popup.multiplyLbl = offline.multiply;
  popup.messageLbl = &messageLbl;
  // No "POPUP" tag on either page: nothing else opens over an offer (another offer would take its
  // place unseen).
  AddPageOverField(ui, canvas, chipmerge::OfflineEarningPopup::kPage, *offline.panel);
  out.offline = &popup;

  // With no message above it, the icon moves up to 260; its halo then starts at 145, clear of the
  // title, which ends at 105.
  Popup reward = BuildPopup(canvas, chipmerge::RewardMultiplyer::kPage, PhraseKey("RewardMultiplyer/Title"),
                            "icons/diamond", 260);
  auto& multiplyer = reward.panel->gameObject().AddComponent<chipmerge::RewardMultiplyer>();
  multiplyer.showAdsBtn = reward.ads;
  multiplyer.showAdsButton = reward.adsButton;
  multiplyer.rewardIcon = reward.icon;
  multiplyer.justOkBtn = reward.collect;
  multiplyer.closeBtn = reward.close;
  multiplyer.rewardCount = reward.amount;
  multiplyer.addRewardCountLbl = reward.extra;
  multiplyer.multiplyLbl = reward.multiply;
  // The page is registered under the same kPage name that its panel's name was made from.
  AddPageOverField(ui, canvas, chipmerge::RewardMultiplyer::kPage, *reward.panel);
  out.multiplyer = &multiplyer;
  return out;
}

}  // namespace scenes
