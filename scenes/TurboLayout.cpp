#include "scenes/TurboLayout.h"

#include <deque>
#include <string>
#include <tuple>

#include "board/TurboTouchEffect.h"
#include "boosters/BoosterTables.h"
#include "boosters/CurTurboItemInfo.h"
#include "boosters/HelpTurbo.h"
#include "boosters/TurboBoosterShop.h"
#include "boosters/TurboManager.h"
#include "boosters/TurboSlot.h"
#include "core/CurrentUser.h"
#include "core/MySpawnPool.h"
#include "scenes/EffectTemplates.h"
#include "engine/animation/Animation.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "labels/DinaLabel.h"
#include "scenes/BoostPages.h"
#include "scenes/BoosterPageParts.h"
#include "scenes/SceneryBonus.h"
#include "shell/HelpManager.h"
#include "shell/MyGameAssistant.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/ShowPageBtn.h"

namespace scenes {

namespace {

using namespace boosterkit;
using namespace chipmerge;
using engine::Color;
using engine::GameObject;
using engine::Label;
using engine::RectTransform;
using engine::TextAnchor;
using engine::layout::At;
using engine::layout::Child;

// The scenery band between the top bar and the board, in screen points from the top (the board
// camera shows 100 points per world unit around the screen's middle).
constexpr float kBandTop = 106;
constexpr float kBandBottom = 338;
constexpr float kSlotDepth = 1;  // behind the scenery's bonus cell (z 0), which takes its own taps

// The gauge at the band's right edge.
// The readout at the band's top left, the gauge right under it (clear of the side buttons).
constexpr float kReadoutX = 12, kReadoutY = 116, kReadoutW = 250, kReadoutH = 44;
constexpr float kGaugeY = kReadoutY + kReadoutH + 8, kGaugeH = 28, kGaugeIcon = 40;

// Each item's colour, for its tap burst (the art's ring colours, item 1 first).
constexpr Color kItemColors[] = {kBlue, kTeal, kAmber, kRose, Color::Hex(0xC38FFF), kGold};

float WorldY(float screenFromTop) { return (640.f - screenFromTop) / 100.f; }

// Sparks of the item's colour where a tap lands on the band.
const engine::Template& TapBurst(size_t item) {
  static std::deque<engine::Template> bursts;
  while (bursts.size() <= item) {
    const Color color = kItemColors[bursts.size() % std::size(kItemColors)];
    bursts.push_back({"TurboTapBurst" + std::to_string(bursts.size() + 1), [color](GameObject& root) {
      fx::Burst(root, {.sparks = 6,
                       .sparkSize = 26,
                       .sparkSprite = "star",
                       .colors = {Color::White(), color},
                       .distance = 64,
                       .turn = 45,
                       .pieces = {1, 0.2f, engine::Ease::OutQuad},
                       .duration = 0.4f});
    }});
  }
  return bursts[item];
}

void LoadItems(TurboManager& turbo) {
  try {
    turbo.lTurboItems = BoosterTables::LoadTurboItems(BoosterTables::TurboFile());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the turbo has no items: ") + e.what());
    return;
  }
  for (size_t i = 0; i < turbo.lTurboItems.size(); ++i) turbo.lTurboItems[i].effect = &TapBurst(i);
}

// The gauge: a capsule filling from left to right, with the turbo's bolt at its start, right under
// the readout of the power per second with the turbo and the rate, at the band's top left.
void BuildGauge(GameObject& field, TurboManager& turbo) {
  GameObject& gauge = Child(field, "TurboGauge");
  At(gauge, kReadoutX, kGaugeY, kReadoutW, kGaugeH);
  kit::Picture(gauge, "ui/button", kWell);
  GameObject& area = Child(gauge, "FillArea");
  At(area, kGaugeIcon + 4, 7, kReadoutW - kGaugeIcon - 12, kGaugeH - 14);
  GameObject& fill = Child(area, "Fill");
  RectTransform::Of(fill).Stretch();
  turbo.gageBar = &kit::Picture(fill, "ui/button", kTeal);
  turbo.turboGageColor = kGold;
  auto& slider = gauge.AddComponent<engine::Slider>();
  slider.interactable = false;  // it shows the turbo; taps go to the band behind it
  slider.direction = engine::Slider::Direction::LeftToRight;
  slider.fillRect = &RectTransform::Of(fill);
  turbo.turboGage = &slider;
  GameObject& icon = Child(gauge, "Icon");
  At(icon, 2, (kGaugeH - kGaugeIcon) / 2, kGaugeIcon, kGaugeIcon);
  kit::Picture(icon, "turbo/gauge_icon");
  auto& pulse = icon.AddComponent<engine::Animation>();
  pulse.AddClip("Pulse");
  turbo.effectAni = &pulse;

  GameObject& readout = Child(field, "TurboReadout");
  At(readout, kReadoutX, kReadoutY, kReadoutW, kReadoutH);
  kit::Picture(readout, "ui/button", kDeepShade);
  PictureAt(readout, "Icon", "icons/power", 6, 6, 32, 32);
  // Both follow the taps: the rate rises with each and falls back after.
  Label& power = kit::TextAt(readout, "Power", 42, 0, 128, 44, 24, TextAnchor::MiddleLeft, kPowerText);
  AddDinaLabel(power, PhraseKey("Text/PerSec"), {{"0", "Turbo Power Per Sec"}}, kTimerPeriod);
  Label& rate = kit::TextAt(readout, "Rate", 170, 0, 72, 44, 22, TextAnchor::MiddleRight, kTeal);
  AddDinaLabel(rate, PhraseKey("Text/Plus"), {{"0", "Turbo Rate"}}, kTimerPeriod);
}

// The band itself takes the taps, through the board's input.
TurboSlot& BuildTapArea(engine::Engine& engine) {
  GameObject& area = engine.CreateObject("TurboSlot");
  area.transform().SetPosition({0, (WorldY(kBandTop) + WorldY(kBandBottom)) / 2, kSlotDepth});
  auto& hit = area.AddComponent<engine::BoxCollider2D>();
  hit.isTrigger = true;
  hit.size = {7.2f, (kBandBottom - kBandTop) / 100.f};
  return area.AddComponent<TurboSlot>();
}

// The next item is there and the diamonds cover it.
bool TurboAffordable() {
  const TurboManager* turbo = TurboManager::main;
  return turbo && turbo->nextTurboItem && CurrentUser::main &&
         CurrentUser::main->GetCount(ItemID::Diamond) >= turbo->nextTurboItem->priceDiamondCount;
}

// What the shop's row compares: "50.0% → 75.0% " for the next item; the current rate alone with
// isCurOnly, and after a "+" past the last item.
std::string TurboEffect(const TurboBoosterShop& shop) {
  const TurboManager* turbo = TurboManager::main;
  const TurboItem* current = turbo ? turbo->curTurboItem : nullptr;
  if (!current) return "";
  const std::string now = DinaLabel::PercentWord(current->boostRate);
  if (shop.isCurOnly) return now;
  const TurboItem* next = shop.Offered();
  return next ? now + " \u2192 " + DinaLabel::PercentWord(next->boostRate) + " " : "+" + now;
}

TurboBoosterShop& BuildShop(GameObject& canvas, UIAssistant& ui, UIAssistant::Page*& page) {
  CPanel* cpanel = nullptr;
  GameObject& panel = Panel(canvas, "TurboShopPanel", cpanel);
  GameObject& dim = Child(panel, "Dim");
  At(dim, 0, 0, 720, 1280);
  kit::Picture(dim, nullptr, kDeepShade, true);
  constexpr float w = 672, h = 614;
  GameObject& card = Card(panel, (720 - w) / 2, 250, w, h, "turbo/gauge_icon", PhraseKey("Turbo/Title"));

  Label& explain = kit::TextAt(card, "Explain", 40, 108, w - 80, 96, 28, TextAnchor::MiddleCenter, kSoftText);
  explain.wrap = true;
  explain.gameObject().AddComponent<kit::PhraseCaption>(PhraseKey("Turbo/Explain"));

  // The item in use.
  GameObject& current = Child(card, "Current");
  At(current, 24, 220, w - 48, 150);
  kit::Picture(current, "ui/panel", kRow);
  auto& info = current.AddComponent<CurTurboItemInfo>();
  info.icon = &PictureAt(current, "Icon", "turbo/turbo_1", 16, 11, 128, 128);
  kit::Caption(current, "Caption", PhraseKey("Turbo/Current"), (w - 48) / 2 + 8, 46, 260, 44, 28, kSoftText);
  info.effectLbl = &kit::TextAt(current, "Effect", ((w - 48) - 260) / 2 + 8, 76, 260, 56, 40, TextAnchor::MiddleCenter, kTeal);
  kit::RowLabel(*info.effectLbl, PhraseKey("Text/Plus"), info.refreshed, {{"0", "Turbo Item Rate"}});

  // The next item as a shop row: its level over the rates before and after, and its price.
  kit::Caption(card, "NextCaption", PhraseKey("Turbo/Next"), w / 2, 412, w - 120, 44, 28, kSoftText);
  GameObject& next = Child(card, "Next");
  At(next, 24, 440, w - 48, 150);
  auto& shop = next.AddComponent<TurboBoosterShop>();
  kit::ShopRow row = kit::BuildShopRow(next, {.width = w - 48, .picture = "turbo/turbo_2", .rateColor = kTeal, .buttonWidth = 180});
  shop.icon = row.picture;
  shop.levelLbl = row.name;
  shop.effectLbl = row.rate;
  shop.diamondPurchaseBtn = &kit::ShopPriceButton(row, "Buy", kBlue, "icons/diamond", shop.costLbl);
  shop.effect = &UpgradeBurst();
  kit::RowLabel(*shop.levelLbl, nullptr, shop.refreshed, {{"0", [&shop] {
                  const int level = shop.OfferedLevel();
                  return level > 0 ? Phrase("Board/LevelTag", level) : Phrase("Boost/Max");
                }}});
  kit::RowLabel(*shop.effectLbl, nullptr, shop.refreshed, {{"0", [&shop] { return TurboEffect(shop); }}});
  kit::RowLabel(*shop.costLbl, nullptr, shop.refreshed, {{"0", [&shop] {
                  const TurboItem* item = shop.Offered();
                  return item ? std::to_string(item->priceDiamondCount) : Phrase("Boost/Max");
                }}});

  UnderEffects(canvas, panel);
  page = &kit::AddPageOverField(ui, canvas, kTurboShopPage, *cpanel);
  return shop;
}

// The tutorial's second turbo step: the band lit up, asking for five taps.
const engine::Template kHelpTurboStep{"HelpTurbo", [](GameObject& root) {
  RectTransform::Of(root).Stretch();
  GameObject& area = Child(root, "TapArea");
  At(area, 0, kBandTop, 720, kBandBottom - kBandTop);
  kit::Picture(area, "ui/panel", Color(1, 0.85f, 0.4f, 0.2f), true);
  auto& step = area.AddComponent<HelpTurbo>();
  // A gold frame round the band and a finger's mark in its middle: tap here.
  const float h = kBandBottom - kBandTop;
  for (const auto& [name, x, y, w, hh] : {std::tuple{"Top", 0.f, 0.f, 720.f, 4.f}, std::tuple{"Bottom", 0.f, h - 4, 720.f, 4.f},
                                          std::tuple{"Left", 0.f, 0.f, 4.f, h}, std::tuple{"Right", 716.f, 0.f, 4.f, h}})
    PictureAt(area, name, "square", x, y, w, hh, kGold).preserveAspect = false;
  PictureAt(area, "Finger", "circle", 360 - 44, h / 2 - 44, 88, 88, Color(1, 1, 1, 0.3f));
  PictureAt(area, "FingerCore", "circle", 360 - 18, h / 2 - 18, 36, 36, Color(1, 1, 1, 0.8f));
  GameObject& bubble = Child(root, "Bubble");
  kit::Centered(bubble, 360, kBandBottom + 110, 620, 118);
  kit::Picture(bubble, "ui/panel", kBubble);
  GameObject& text = Child(bubble, "Text");
  RectTransform::Of(text).Stretch();
  RectTransform::Of(text).SetOffsetMin({28, 10});
  RectTransform::Of(text).SetOffsetMax({-28, -10});
  Label& label = kit::Text(text, 32, kCream);
  label.wrap = true;
  step.lbl = &label;
}};

}  // namespace

void AddTurboHelp() {
  HelpManager* help = HelpManager::main;
  if (!help) return;
  for (HelpManager::Help& entry : help->lHelps)
    if (entry.key == "Turbo") entry.helpGos.push_back({false, 0, nullptr, false, &kHelpTurboStep});
}

TurboLayout BuildTurbo(engine::Engine& engine, GameObject& canvas, UIAssistant& ui, BoostsPlace* place) {
  TurboLayout out;
  TurboManager* turbo = TurboManager::main;
  if (!turbo) turbo = &engine.CreateObject("TurboManager").AddComponent<TurboManager>();
  out.manager = turbo;
  LoadItems(*turbo);
  turbo->touchEffect = &TurboTouchEffectTemplate();
  if (MySpawnPool* pool = MySpawnPool::main) {
    pool->myUIItemPrefab.emplace_back(&TapBurst(0), 2);
  }
  out.slot = &BuildTapArea(engine);

  if (engine::Transform* field = canvas.transform().Find("FieldPanel")) {
    BuildGauge(BandHud(field->gameObject()), *turbo);
  } else {
    engine::Log::Error("the turbo's gauge needs the field page; build the interface first");
  }
  out.shop = &BuildShop(canvas, ui, out.shopPage);
  if (place)
    place->Add({"Turbo", "turbo/turbo_1", PhraseKey("Turbo/Title"), kTurboShopPage,
                {PhraseKey("Boosts/Turbo/status"), {{"level", "Turbo Level"}, {"rate", "Turbo Item Rate"}}},
                TurboAffordable});
  return out;
}

}  // namespace scenes
