#include "scenes/BonusPages.h"

#include <string>
#include <utility>

#include "scenes/EffectTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Notification.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "rewards/DiamondToPower.h"
#include "rewards/RealTimeBonusManager.h"
#include "rewards/TimeWrapPower.h"
#include "scenes/MainScene.h"
#include "scenes/PageKit.h"
#include "shell/MyGameAssistant.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/ShowPageBtn.h"

namespace scenes {

namespace {

using namespace palette;

using engine::layout::At;
using engine::layout::Child;

using namespace engine;
using chipmerge::Language;
using chipmerge::LocalizationAssistant;


// The carrier's band: under the top bar, over the scenery's view, above the board.
constexpr float kCarrierY = 122;  // top edge, screen points from the top
constexpr float kCarrierWidth = 220;
constexpr float kCarrierHeight = 176;

constexpr float kCardWidth = 640;
constexpr float kCardHeight = 830;
constexpr float kOfferWidth = 584;
constexpr float kOfferHeight = 270;


Image& Decoration(GameObject& parent, const std::string& name, const char* sprite, float x, float y, float w,
                  float h, Color color = Color::White()) {
  GameObject& object = Child(parent, name);
  At(object, x, y, w, h);
  Image& image = kit::Picture(object, sprite, color);
  return image;
}


// The sparkle burst of a collected carrier: a glow and six sparkles flying out.
const Template kCarrierBurst{"CarrierBurst", [](GameObject& root) {
  fx::Burst(root, {.sparks = 6, .sparkSize = 56, .distance = 130, .glowSize = 220, .fade = true});
}};

// One reward face of the carrier's sign: an icon and a text.
GameObject& SignFace(GameObject& sign, const std::string& name, const char* icon, Label*& text) {
  GameObject& face = Child(sign, name);
  RectTransform::Of(face).Stretch();
  Decoration(face, "Icon", icon, 20, 26, 48, 48);
  text = &kit::TextAt(face, name == "Power" ? "Amount" : "Count", 72, 22, 132, 56, 30, TextAnchor::MiddleCenter, kPowerText);
  text->outlineWidth = 2;
  text->outlineColor = kInk;
  return face;
}

// The opening button of the offers page, at the right end of the field's bottom bar.
GameObject* OpenButton(GameObject& canvas) {
  Transform* bar = canvas.transform().Find(std::string("FieldPanel/") + kBottomBarName);
  if (!bar) return nullptr;
  GameObject& button = Child(bar->gameObject(), "PowerOffersButton");
  At(button, 536, 14, 150, 90);
  kit::Picture(button, "ui/button", kBarButton, true);
  Decoration(button, "Icon", "bonus2/timewarp", 47, 2, 56, 56);
  Label& caption = kit::TextAt(button, "Caption", 8, 52, 134, 30, 24, TextAnchor::MiddleCenter, kText);
  caption.outlineWidth = 2;
  caption.outlineColor = kBarButtonOutline;
  caption.gameObject().AddComponent<kit::PhraseCaption>(chipmerge::PhraseKey("Store/PowerOffers/button"));
  button.AddComponent<Button>();
  button.AddComponent<chipmerge::ShowPageBtn>().page = kPowerOffersPage;
  return &button;
}

// The parts every offer row has: its picture, title, message, the amount and the buy button.
struct OfferRow {
  GameObject* row = nullptr;
  Label* title = nullptr;
  Label* message = nullptr;
  Label* amount = nullptr;
  Label* price = nullptr;
  Button* buy = nullptr;
};

OfferRow Offer(GameObject& card, const std::string& name, const char* icon, float y) {
  OfferRow built;
  GameObject& row = Child(card, name);
  built.row = &row;
  At(row, (kCardWidth - kOfferWidth) / 2, y, kOfferWidth, kOfferHeight);
  kit::Picture(row, "ui/panel", kRow);

  Decoration(row, "Icon", icon, 20, 22, 136, 136);
  built.title = &kit::TextAt(row, "Title", 172, 22, kOfferWidth - 196, 52, 34, TextAnchor::MiddleLeft);
  built.message = &kit::TextAt(row, "Message", 172, 76, kOfferWidth - 196, 84, 24, TextAnchor::UpperLeft, kSoftText);
  built.message->wrap = true;

  GameObject& reward = Child(row, "Reward");
  At(reward, 20, 178, 300, 72);
  kit::Picture(reward, "ui/button", kWell);
  Decoration(reward, "Icon", "icons/power", 10, 8, 56, 56);
  built.amount = &kit::TextAt(reward, "Amount", 74, 0, 212, 72, 34, TextAnchor::MiddleLeft, kPowerText);

  GameObject& buy = Child(row, "Buy");
  At(buy, kOfferWidth - 20 - 228, 178, 228, 72);
  kit::Picture(buy, "ui/button", kAmber, true);
  Decoration(buy, "Icon", "icons/diamond", 22, 10, 52, 52);
  built.price = &kit::TextAt(buy, "Price", 80, 0, 120, 68, 36, TextAnchor::MiddleCenter, kInk);
  built.buy = &buy.AddComponent<Button>();
  return built;
}

}  // namespace

BonusCarrier BuildBonusCarrier(GameObject& fieldPanel) {
  BonusCarrier built;
  if (chipmerge::MyGameAssistant* assistant = chipmerge::MyGameAssistant::main;
      assistant && !assistant->GetSprite(chipmerge::RealTimeBonusManager::kGiftBoxSprite)) {
    // The flying icon of a chip reward is looked up by this name.
    assistant->lSpriteInfo.push_back({chipmerge::RealTimeBonusManager::kGiftBoxSprite, Sprites::Get("bonus2/giftbox")});
  }

  GameObject& band = Child(fieldPanel, "BonusCarrier");
  RectTransform::Of(band).Stretch();
  // The path starts and ends just off the screen, so the carrier glides in and out of view.
  GameObject& left = Child(band, "Left");
  RectTransform::Of(left).Place({0.f, 1.f}, {0, 0}, {-kCarrierWidth / 2 - 10, -(kCarrierY + kCarrierHeight / 2)});
  GameObject& right = Child(band, "Right");
  RectTransform::Of(right).Place({1.f, 1.f}, {0, 0}, {kCarrierWidth / 2 + 10, -(kCarrierY + kCarrierHeight / 2)});

  GameObject& carrier = Child(band, "Carrier");
  carrier.SetActive(false);  // shown by its manager when a flight starts
  RectTransform& mover = RectTransform::Of(carrier);
  mover.Place({0.f, 1.f}, {kCarrierWidth, kCarrierHeight}, {-kCarrierWidth, -(kCarrierY + kCarrierHeight / 2)});
  mover.SetPivot({0.5f, 0.5f});  // the path's ends are the carrier's middle
  kit::Picture(carrier, nullptr, Color::Clear(), true);  // the whole carrier takes the tap
  Button& button = carrier.AddComponent<Button>();

  GameObject& picture = Child(carrier, "Picture");
  // Pivot in its middle, so the mirrored picture stays in place.
  RectTransform::Of(picture).Place({0.5f, 1.f}, {kCarrierWidth, 110});
  RectTransform::Of(picture).SetPivot({0.5f, 0.5f});
  RectTransform::Of(picture).SetAnchoredPosition({0, -55});
  kit::Picture(picture, "bonus2/airship", Color::White());

  GameObject& sign = Child(carrier, "Sign");
  At(sign, 0, 90, kCarrierWidth, 84);
  kit::Picture(sign, "bonus2/sign", Color::White());
  Label* amount = nullptr;
  Label* count = nullptr;
  GameObject& power = SignFace(sign, "Power", "icons/power", amount);
  GameObject& chips = SignFace(sign, "Chips", "bonus2/giftbox", count);
  count->color = kText;

  GameObject& managerObject = fieldPanel.engine().CreateObject("RealTimeBonusManager");
  auto& manager = managerObject.AddComponent<chipmerge::RealTimeBonusManager>();
  manager.rewardCountLbl = amount;
  manager.rewardChipCountLbl = count;
  manager.getBtn = &button;
  manager.left = &left.transform();
  manager.right = &right.transform();
  manager.mover = &carrier.transform();
  manager.planeImageTrans = &picture.transform();
  manager.body = &carrier;
  manager.effect = &kCarrierBurst;
  manager.powerRoot = &power;
  manager.chipRoot = &chips;

  built.manager = &manager;
  built.carrier = &carrier;
  return built;
}

BonusOffers BuildBonusOffers(GameObject& canvas, chipmerge::UIAssistant& ui) {
  BonusOffers built;
  GameObject& panelObject = Child(canvas, "PowerOffersPanel");
  // Nothing below wakes before the page first shows it, so every field set here is seen at wake.
  panelObject.SetActive(false);
  RectTransform::Of(panelObject).Stretch();
  built.panel = &chipmerge::CPanel::AddTo(panelObject);

  GameObject& dim = Child(panelObject, "Dim");
  RectTransform::Of(dim).Stretch();
  kit::Picture(dim, nullptr, kShade, true);  // takes the touches meant for the board behind the card

  GameObject& card = Child(panelObject, "Card");
  RectTransform::Of(card).Place({0.5f, 0.5f}, {kCardWidth, kCardHeight});
  kit::Picture(card, "ui/panel", kCard, true);
  kit::TextAt(card, "Title", 0, 26, kCardWidth, 76, 46, TextAnchor::MiddleCenter, kGold)
      .gameObject()
      .AddComponent<kit::PhraseCaption>(chipmerge::PhraseKey("Store/PowerOffers/title"));

  OfferRow warp = Offer(card, "TimeWarp", "bonus2/timewarp", 120);
  warp.title->gameObject().AddComponent<kit::PhraseCaption>(chipmerge::PhraseKey("Store/TimeWarp/title"), kTimeWarpHours);
  warp.message->gameObject().AddComponent<kit::PhraseCaption>(chipmerge::PhraseKey("Store/TimeWarp/msg"), kTimeWarpHours);
  auto& timeWarp = warp.row->AddComponent<chipmerge::TimeWrapPower>();
  timeWarp.priceLbl = warp.price;
  timeWarp.buyBtn = warp.buy;
  timeWarp.diamondCost = kTimeWarpDiamonds;
  timeWarp.timeWarpHour = kTimeWarpHours;
  timeWarp.rewardCountLbl = warp.amount;
  built.timeWarp = &timeWarp;

  OfferRow pack = Offer(card, "PowerPack", "bonus2/powerpack", 120 + kOfferHeight + 20);
  auto& powerPack = pack.row->AddComponent<chipmerge::DiamondToPower>();
  powerPack.diamondCostCount = kPowerPackDiamonds;
  powerPack.hour = kPowerPackHours;
  powerPack.titleLbl = pack.title;
  powerPack.msgLbl = pack.message;
  powerPack.powerLbl = pack.amount;
  powerPack.costLbl = pack.price;
  powerPack.buyBtn = pack.buy;
  built.powerPack = &powerPack;

  GameObject& closeObject = kit::CloseButton(card, kCardWidth / 2, kCardHeight - 28 - 44).gameObject();
  auto& back = closeObject.AddComponent<chipmerge::ShowPageBtn>();
  back.isShowPreviousPage = true;
  closeObject.AddComponent<chipmerge::AndroidBackButton>();

  // The board stays in view under the card.
  built.page = &kit::AddPageOverField(ui, canvas, kPowerOffersPage, *built.panel);

  built.openButton = OpenButton(canvas);
  return built;
}

}  // namespace scenes
