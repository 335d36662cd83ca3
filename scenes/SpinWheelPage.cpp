/*
 * Builds the prize-wheel page once, in code, and registers it with the UI. SpinWheelAssistant goes
 * on an object of its own; the page's visible parts go on a card from BuildPrizeCard, and the
 * SpinWheel component sits on the panel around that card. SpinWheel is handed pointers to the
 * turning disc, the slot template, the token gauge and the two spin buttons, so it works on pieces
 * laid out here. The pieces of the wheel are siblings stacked in creation order, from the rim at
 * the back to the pointer in front. Registration comes last, when the panel is complete.
 */
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "labels/DinaKeySwitch.h"
#include "labels/DinaLabel.h"
#include "rewards/SpinWheel.h"
#include "rewards/SpinWheelAssistant.h"
#include "rewards/SpinWheelDot.h"
#include "rewards/SpinWhellItem.h"
#include "rewards/TimeGage.h"
#include "scenes/BoardParts.h"
#include "scenes/PageKit.h"
#include "scenes/PrizePages.h"
#include "services/RewardedAdBtn.h"
#include "shell/MyGameAssistant.h"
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

constexpr float kCardW = 660;
constexpr float kCardH = 1010;
constexpr float kMid = kCardW / 2;
// Rim, disc, lights, hub and pointer take their positions from kMid and this height, so the whole
// wheel moves by changing these two.
constexpr float kWheelY = 440;
constexpr float kWheelSize = 500;  // the sectors' square
constexpr int kLights = 16;
constexpr int kGageBars = 5;

// A square centred in its parent, `size` points across.
RectTransform& Middle(GameObject& object, float size) {
  RectTransform& rt = RectTransform::Of(object);
  rt.Place({0.5f, 0.5f}, {size, size});
  return rt;
}

// One slot of the wheel: a sector pointing up from the centre with the prize near the rim.
const engine::Template kWheelSlot{"WheelSlot", [](GameObject& root) {
  // The slot is a square as large as the disc and shares its centre, so turning a slot swings its
  // sector around the hub without any offset.
  Middle(root, kWheelSize);
  auto& item = root.AddComponent<chipmerge::SpinWhellItem>();
  item.background = &Picture(root, "rewards/wheel_sector");
  GameObject& rim = Child(root, "Gradient");
  RectTransform::Of(rim).Stretch();
  item.uGradient = &Picture(rim, "rewards/wheel_gradient");

  GameObject& prize = Child(root, "Prize");
  // The prize's centre lies at (250, 110) in the 500-point square, 140 above the wheel's centre.
  Centered(prize, kWheelSize / 2, 110, 110, 150);
  // The icon and the count are both children of this transform, so moving or scaling it carries
  // them together and leaves the sector still.
  item.animation = &prize.transform();
  GameObject& icon = Child(prize, "Icon");
  Centered(icon, 55, 40, 70, 70);
  item.icon = &Picture(icon, "icons/diamond");
  GameObject& count = Child(prize, "Count");
  Centered(count, 55, 104, 110, 40);
  item.counter = &Text(count, 32, kCream, engine::TextAnchor::MiddleCenter, 3);

  item.evenColor = Color::Hex(0x3D7BE0);
  item.evenEndColor = Color::Hex(0x5AA9FF);
  item.oddColor = Color::Hex(0x2A9E7A);
  item.oddEndColor = Color::Hex(0x3DDBA4);
  item.rareColor = Color::Hex(0x8E5BD8);
  item.rareEndColor = Color::Hex(0xC38FFF);
  item.uniqueColor = Color::Hex(0xD9485F);
  item.uniqueEndColor = Color::Hex(0xFFC24D);
  // The body runs when a slot is made from the template, so main is read then and not at program
  // start. With no assistant at that moment the slot keeps a null effect.
  item.collectionEffect = chipmerge::MyGameAssistant::main ? chipmerge::MyGameAssistant::main->collectionEffect : nullptr;
}};

// A round spin button: a face colour, an icon at the left and a caption (and a price) beside it.
engine::Button& SpinButton(GameObject& card, const std::string& name, float x, Color face, const char* icon,
                           const char* key, Label** price) {
  // The price argument is both a switch and an output. When null, the caption sits at 52, half the
  // button's height of 104, and no price label is made. When set, the caption rises to 34, the
  // price goes under it at 74, and the caller's pointer receives the new label.
  GameObject& button = Child(card, name);
  Centered(button, x, 940, 290, 104);
  Picture(button, "ui/button", face, true);
  GameObject& iconObject = Child(button, "Icon");
  Centered(iconObject, 52, 52, 60, 60);
  Picture(iconObject, icon);
  Label& caption = Caption(button, "Caption", key, 172, price ? 34 : 52, 200, 44, 32, kInk);
  caption.outlineWidth = 0;
  if (price) {
    GameObject& priceObject = Child(button, "Price");
    Centered(priceObject, 172, 74, 200, 38);
    *price = &Text(priceObject, 30, kInk, engine::TextAnchor::MiddleCenter, 0);
  }
  return button.AddComponent<engine::Button>();
}

}  // namespace

void BuildSpinWheelPage(engine::Engine& engine, GameObject& canvas, chipmerge::UIAssistant& ui) {
  // This object is created through the engine, outside the page's panel, so hiding the page does
  // not switch the assistant off.
  engine.CreateObject("SpinWheelAssistant").AddComponent<chipmerge::SpinWheelAssistant>();

  PrizeCard built = BuildPrizeCard(canvas, chipmerge::SpinWheelAssistant::kPage, PhraseKey("SpinWheel/Title"), kCardW,
                                   kCardH, 660, true);
  chipmerge::CPanel& panel = *built.panel;
  GameObject& panelObject = panel.gameObject();
  GameObject& card = *built.card;

  // The rim is 580 across and the disc 500, which leaves a ring 40 wide for the lights.
  GameObject& rim = Child(card, "Rim");
  Centered(rim, kMid, kWheelY, 580, 580);
  Picture(rim, "rewards/wheel_rim");
  GameObject& wheelObject = Child(card, "Wheel");
  Centered(wheelObject, kMid, kWheelY, kWheelSize, kWheelSize);

  // The lights: one dot at the top of the groove; it makes the rest of the ring.
  GameObject& lights = Child(card, "Lights");
  // A zero-size parent serves as a bare centre point. The dot is placed 266 above it, between the
  // disc's edge at 250 and the rim's at 290; here a positive y goes up, while the card's own
  // coordinates count down from the top.
  Centered(lights, kMid, kWheelY, 0, 0);
  GameObject& dotObject = Child(lights, "Dot");
  RectTransform::Of(dotObject).Place({0.5f, 0.5f}, {34, 34}, {0, 266});
  auto& dotImage = Picture(dotObject, "rewards/light_off");
  auto& dot = dotObject.AddComponent<chipmerge::SpinWheelDot>();
  dot.count = kLights;
  dot.image = &dotImage;
  dot.litSprite = engine::Sprites::Get("rewards/light_on");
  dot.unlitSprite = engine::Sprites::Get("rewards/light_off");

  GameObject& hub = Child(card, "Hub");
  Centered(hub, kMid, kWheelY, 112, 112);
  Picture(hub, "rewards/wheel_hub");
  GameObject& pointer = Child(card, "Pointer");
  // The pointer spans 128 to 228 on the card and the disc starts at 190, so it reaches 38 points
  // over the sectors.
  Centered(pointer, kMid, kWheelY - 262, 80, 100);
  Picture(pointer, "rewards/wheel_pointer");

  // Only the disc's transform is given as the part to turn. Lights, hub and pointer are its
  // siblings and stay put when it rotates.
  auto& wheel = panelObject.AddComponent<chipmerge::SpinWheel>();
  wheel.wheel = &wheelObject.transform();
  wheel.spinItem = &kWheelSlot;
  wheel.sound =
      &boardkit::Sounds(panelObject, {{"Tick", "click"}, {"ButtonSuccess", "UIButton"}, {"ButtonFailed", "error"}});

  // The tokens: how many, a gauge of a full refill, and when the next refill comes.
  GameObject& tokenIcon = Child(card, "TokenIcon");
  Centered(tokenIcon, 150, 772, 56, 56);
  Picture(tokenIcon, "rewards/spin_token");
  GameObject& tokens = Child(card, "Tokens");
  Centered(tokens, 300, 772, 220, 48);
  chipmerge::AddDinaLabel(Text(tokens, 30, kCream, engine::TextAnchor::MiddleLeft, 0), PhraseKey("SpinWheel/Tokens"),
               {{"0", "spine count"}});
  GameObject& gageObject = Child(card, "TokenGage");
  Centered(gageObject, 510, 772, 170, 30);
  auto& gage = gageObject.AddComponent<chipmerge::TimeGage>();
  gage.root = &gageObject.transform();
  gage.bgColor = kWell;
  gage.barColor = Color::Hex(0xC38FFF);
  for (int i = 0; i < kGageBars; ++i) {
    GameObject& cell = Child(gageObject, "Cell" + std::to_string(i));
    // Bars are 34 apart and 30 wide, with centres at 17, 51, 85, 119 and 153, which fills the
    // gauge's 170 exactly. Another bar count needs another step or width.
    Centered(cell, 17 + i * 34.f, 15, 30, 26);
    // Both lists grow in the same pass, so an index means the same cell in bgRender and barRender.
    gage.bgRender.push_back(&Picture(cell, "ui/button"));
    GameObject& bar = Child(cell, "Bar");
    RectTransform::Of(bar).Stretch();
    gage.barRender.push_back(&Picture(bar, "ui/button"));
  }
  wheel.tokenGage = &gage;
  GameObject& timer = Child(card, "Refill");
  Centered(timer, kMid, 830, 560, 40);
  chipmerge::AddDinaLabel(Text(timer, 26, kSoftText, engine::TextAnchor::MiddleCenter, 0), PhraseKey("SpinWheel/Full"),
               {{"0", "refill spine Time"}}, chipmerge::kTimerPeriod);
  // The countdown only while a refill runs; with the tokens full, when the next one would come.
  auto& refill = timer.AddComponent<chipmerge::DinaKeySwitch>();
  refill.onKey = PhraseKey("SpinWheel/Refill");
  refill.offKey = PhraseKey("SpinWheel/Full");
  // The state is read afresh on each call, and the checks run from the outside in: without an
  // assistant or a task the answer is false, which selects the "Full" phrase.
  refill.isOn = [] {
    const auto& assistant = chipmerge::SpinWheelAssistant::main;
    return assistant && assistant->spinTask && assistant->spinTask->nextMissionTime.has_value();
  };

  wheel.adsSpinBtn = &SpinButton(card, "AdsSpin", 175, kGold, "store/ad", PhraseKey("SpinWheel/AdSpin"), nullptr);
  // This goes on the same object as the advertisement button, so the line above must have set
  // adsSpinBtn first.
  wheel.spinButton = &wheel.adsSpinBtn->gameObject().AddComponent<chipmerge::RewardedAdBtn>();
  wheel.diamondSpinBtn =
      &SpinButton(card, "DiamondSpin", 485, kBlue, "icons/diamond", PhraseKey("SpinWheel/Spin"), &wheel.costLbl);


  // The two buttons, centred at 175 and 485 and 290 wide, leave margins of 30 and a gap of 20 on
  // the card.
  AddPageOverField(ui, canvas, chipmerge::SpinWheelAssistant::kPage, panel);
}

}  // namespace scenes
