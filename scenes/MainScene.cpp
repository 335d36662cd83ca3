#include "scenes/MainScene.h"

#include "scenes/EffectTemplates.h"
#include "scenes/GameServicesLayout.h"
#include "scenes/OutreachPages.h"
#include "scenes/PageKit.h"
#include <string>

#include "board/BoardScriptVerbs.h"
#include "board/ChipManager.h"
#include "board/CurPowerDisplayer.h"
#include "board/GameCamera.h"
#include "board/ItemCounter.h"
#include "board/LastChipChange.h"
#include "board/LastChipSprite.h"
#include "board/ObjectTag.h"
#include "boosters/AdsBooster.h"
#include "boosters/BoosterScriptVerbs.h"
#include "boosters/TurboBuildingScriptVerbs.h"
#include "boosters/PermanentBooster.h"
#include "boosters/PermanentBoosterTables.h"
#include "boosters/TemporaryMoneyBooster.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "core/DebugPanel.h"
#include "core/MySpawnPool.h"
#include "core/Project.h"
#include "core/TrueTime.h"
#include "effects/BurstEffect.h"
#include "effects/MyCollectionEffect.h"
#include "effects/PowerTextEffect.h"
#include "engine/animation/Animation.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/ui/Button.h"
#include "lifecycle/MyGameManager.h"
#include "lifecycle/MyTest.h"
#include "lifecycle/ProfileAssistant.h"
#include "minigame/MinigameScriptVerbs.h"
#include "rewards/AchievementManager.h"
#include "rewards/AchievementTable.h"
#include "rewards/OfflineEarningPopup.h"
#include "rewards/ProgressScriptChecks.h"
#include "scenes/AdsLayout.h"
#include "scenes/BoardLayout.h"
#include "scenes/BonusPages.h"
#include "scenes/BoostPages.h"
#include "scenes/BuildingPage.h"
#include "scenes/GuideLayout.h"
#include "scenes/MinigamePages.h"
#include "scenes/ProgressPages.h"
#include "scenes/QuitPage.h"
#include "scenes/ReadyBadges.h"
#include "scenes/RewardPages.h"
#include "scenes/SaveNoticeLayout.h"
#include "scenes/Scenery.h"
#include "scenes/SettingsPage.h"
#include "scenes/StorePage.h"
#include "scenes/TurboLayout.h"
#include "scenes/PrizePages.h"  // the daily reward, the wheel and the shop
#include "services/Notifications.h"
#include "services/ServiceScriptChecks.h"
#include "services/TamselAnalytics.h"
#include "shell/MyGameAssistant.h"
#include "ui/AudioAssistant.h"
#include "ui/CPanel.h"
#include "ui/ContentAnimator.h"
#include "ui/LocalizationAssistant.h"
#include "ui/ShowPageBtn.h"
#include "ui/UIAssistant.h"

namespace scenes {

namespace {

using namespace palette;

using engine::layout::Child;
using engine::layout::At;

using namespace chipmerge;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::RectTransform;
using engine::TextAnchor;

// The shell's palette: a deep night-blue field, glassy bars, warm power and cool diamonds.


// The same rectangle with its pivot in its middle: what flying icons aim at.
RectTransform& AtCentered(GameObject& object, float x, float y, float w, float h) {
  RectTransform& rt = At(object, x, y, w, h);
  rt.SetPivot({0.5f, 0.5f});
  rt.SetAnchoredPosition({x + w / 2, -(y + h / 2)});
  return rt;
}


// The flying reward icon: an icon with its amount under it.
const engine::Template kCollectionEffect{"CollectionEffect", [](GameObject& root) {
  RectTransform::Of(root).Place({0.5f, 0.5f}, {64, 64});
  Image& icon = kit::Picture(root, "icons/diamond", Color::White());
  GameObject& count = Child(root, "Count");
  RectTransform::Of(count).Place({0.5f, 0.f}, {160, 34}, {0, -4});
  Label& label = count.AddComponent<Label>();
  label.fontSize = 26;
  label.outlineWidth = 2;
  label.outlineColor = kOutline;
  label.wrap = false;
  label.raycastTarget = false;
  auto& effect = root.AddComponent<MyCollectionEffect>();
  effect.icon = &icon;
  effect.countLbl = &label;
}};

// The floating amount of a payout: "+1.25 K" with a power icon, rising and fading.
const engine::Template kPowerTextEffect{"PowerText", [](GameObject& root) {
  // Narrow enough that the payouts of neighbouring characters stay apart; long amounts shrink.
  RectTransform::Of(root).Place({0.5f, 0.5f}, {146, 44});
  root.AddComponent<engine::CanvasGroup>();
  root.AddComponent<engine::Animation>();
  auto& clips = root.AddComponent<ContentAnimator>();
  clips.AddClip(PowerTextEffect::kAwakeClip, "PowerTextRise");

  GameObject& rise = Child(root, "Root");
  RectTransform::Of(rise).Stretch();
  GameObject& text = Child(rise, "Text");
  At(text, 36, 0, 110, 44);
  Label& label = text.AddComponent<Label>();
  label.fontSize = 28;
  label.shrinkToFit = true;
  label.color = kPowerText;
  label.outlineWidth = 3;
  label.outlineColor = kOutline;
  label.alignment = TextAnchor::MiddleLeft;
  label.wrap = false;
  label.raycastTarget = false;
  GameObject& anchor = Child(rise, "IconAnchor");
  AtCentered(anchor, 17, 6, 0, 32);

  GameObject& icon = Child(root, "PowerIcon");
  RectTransform::Of(icon).Place({0.5f, 0.5f}, {34, 34});
  kit::Picture(icon, "icons/power", Color::White());

  auto& effect = root.AddComponent<PowerTextEffect>();
  effect.lbl = &label;
  effect.cAni = &clips;
  effect.powerIconTrans = &icon.transform();
  effect.iconLayer = MyGameAssistant::main ? MyGameAssistant::main->turboEffectImageRoot : nullptr;
  effect.piFollowTrans = &anchor.transform();
  effect.riser = &rise.transform();
  // Under the balances, the income readout and the turbo's gauge, and the minigame's button.
  if (MyGameAssistant::main && MyGameAssistant::main->UIRoot)
    for (const char* ceiling : {"FieldPanel/TopBar", "FieldPanel/BandHud/TurboReadout", "FieldPanel/BandHud/TurboGauge",
                                "FieldPanel/MinigameButton"})
      if (engine::Transform* found = MyGameAssistant::main->UIRoot->Find(ceiling)) effect.ceilings.push_back(found);
}};

// One balance of the top bar: a pill with the icon and the tagged label flying icons aim at.
Label& Balance(GameObject& bar, const std::string& name, const char* icon, const char* tag, Color textColor,
               float x, float w) {
  GameObject& pill = Child(bar, name);
  At(pill, x, 14, w, 64);
  kit::Picture(pill, "ui/button", kWell);
  GameObject& iconObject = Child(pill, "Icon");
  AtCentered(iconObject, 6, 4, 56, 56);
  kit::Picture(iconObject, icon, Color::White());
  if (std::string(tag) == MyGameAssistant::kPowerLblTag) iconObject.AddComponent<ObjectTag>().tag = LastChipChange::kPowerIconTag;
  GameObject& text = Child(pill, tag);
  text.SetTag(tag);
  AtCentered(text, 70, 0, w - 86, 64);
  Label& label = text.AddComponent<Label>();
  label.text = "0";
  label.fontSize = 32;
  label.color = textColor;
  label.alignment = TextAnchor::MiddleRight;
  label.wrap = false;
  label.shrinkToFit = true;
  label.raycastTarget = false;
  return label;
}

void BuildField(GameObject& canvas) {
  GameObject& field = Child(canvas, "FieldPanel");
  RectTransform::Of(field).Stretch();
  field.AddComponent<CPanel>();

  GameObject& bar = Child(field, "TopBar");
  At(bar, 12, 12, 696, 92);
  kit::Picture(bar, "ui/panel", kBar, true);
  // The highest chip reached so far, at the left end.
  GameObject& lastChip = Child(bar, "LastChip");
  At(lastChip, 12, 14, 64, 64);
  kit::Picture(lastChip, "ui/button", kWell);
  GameObject& lastChipPicture = Child(lastChip, "Chip");
  AtCentered(lastChipPicture, 4, 4, 56, 56);
  Image& lastChipImage = kit::Picture(lastChipPicture, "chips/chip_01", Color::White());
  lastChipPicture.AddComponent<LastChipSprite>().image = &lastChipImage;

  Label& power = Balance(bar, "Power", "icons/power", MyGameAssistant::kPowerLblTag, kPowerText, 86, 290);
  auto& display = power.gameObject().AddComponent<CurPowerDisplayer>();
  display.lbl = &power;
  display.ani = &power.gameObject().AddComponent<engine::Animation>();
  display.ani->AddClip("Pulse");
  Label& diamonds = Balance(bar, "Diamonds", "icons/diamond", MyGameAssistant::kDiamondLblTag, kDiamondText, 388, 216);
  auto& counter = diamonds.gameObject().AddComponent<ItemCounter>();
  counter.label = &diamonds;
  counter.itemID = ItemID::Diamond;

  // The way to the settings page.
  GameObject& settings = Child(bar, "SettingsButton");
  At(settings, 616, 14, 68, 64);
  kit::Picture(settings, "ui/button", kWell, true);
  GameObject& gear = Child(settings, "Icon");
  RectTransform::Of(gear).Stretch();
  Label& icon = gear.AddComponent<Label>();
  icon.text = "\u2699";  // a gear
  icon.fontSize = 40;
  icon.color = kIconTint;
  icon.wrap = false;
  icon.raycastTarget = false;
  settings.AddComponent<engine::Button>();
  settings.AddComponent<ShowPageBtn>().page = kSettingsPage;

  // The button row under the board: the store, the quick buy and the other pages put their buttons here.
  GameObject& buttons = Child(field, kBottomBarName);
  At(buttons, 12, 1150, 696, 118);
  kit::Picture(buttons, "ui/panel", kBar, true);
}

void BuildInterface(engine::Engine& engine, MyGameAssistant& assistant, MySpawnPool& pool) {
  GameObject& canvasObject = engine.CreateObject("UI");
  canvasObject.AddComponent<engine::Canvas>();
  RectTransform::Of(canvasObject);
  auto& ui = canvasObject.AddComponent<UIAssistant>();
  assistant.UIRoot = &canvasObject.transform();

  BuildField(canvasObject);
  CPanel* fieldPanel = canvasObject.transform().Find("FieldPanel")->gameObject().GetComponent<CPanel>();
  UIAssistant::Page field;
  field.name = UIAssistant::kFieldPage;
  field.panels.emplace_back(fieldPanel);
  // The board allows popups, coming back to it keeps the progress, and it brings back the board's
  // camera a full-screen page (the minigame) switched off. Coming back to it from the chip store
  // is where an interstitial may show, every third visit (lifecycle/InterstitialGate holds it).
  field.tags = {"POPUP", "SAVE", "BGON", "Ads"};
  field.default_page = true;
  field.soundtrack = AudioAssistant::kBoardTrack;  // pages over the board keep it playing
  ui.AddPage(std::move(field));

  // The settings card opens over the board, which stays in view under it.
  SettingsPage settings = BuildSettingsPage(canvasObject, ui);
  settings.page->ignoring_panels.emplace_back(fieldPanel);
  // The reward popups: offline earnings and multiplied rewards.
  BuildRewardPages(canvasObject, ui);
  // The back key on the board asks whether to quit.
  BuildQuitPage(canvasObject, ui, fieldPanel->gameObject());
  // The rating question and the studio's other games.
  BuildOutreachPages(engine, canvasObject, ui, *fieldPanel);

  // The chip store, its two-for-one offer and the "not enough" page; the store button and the
  // quick buy take the left and the middle of the button row.
  BuildStorePages(canvasObject, ui);
  BuildStoreButtons(fieldPanel->transform().Find(kBottomBarName)->gameObject());
  // The daily reward, the lucky wheel and the shop.
  BuildPrizePages(engine, canvasObject, ui);

  // The bonus carrier over the scenery, and the power offers opened from the bottom bar.
  BuildBonusCarrier(fieldPanel->gameObject());
  BuildBonusOffers(canvasObject, ui);
  BoostsPlace boosts = BuildBoostsPlace(canvasObject, ui);
  BuildBoosterPages(canvasObject, ui, boosts);
  BuildBuildings(engine, canvasObject, ui, &boosts);
  BuildTurbo(engine, canvasObject, ui, &boosts);

  // The ball-throwing minigame: its manager, level menu and pages, and its button over the board.
  BuildMinigame(engine, canvasObject, ui, fieldPanel->gameObject());

  // Points the game aims at: the middle of the screen and its bottom edge.
  GameObject& center = Child(canvasObject, MyGameAssistant::kCenterTag);
  center.SetTag(MyGameAssistant::kCenterTag);
  RectTransform::Of(center).Place({0.5f, 0.5f}, {0, 0});
  GameObject& bottom = Child(canvasObject, "BottomDeep");
  bottom.SetTag(MyGameAssistant::kBottomDeepTag);
  RectTransform::Of(bottom).Place({0.5f, 0.f}, {0, 0});

  // The board's effect layers (payouts, taps) right over the field and under every other page, so
  // a popup hides them; the flying icons on top of everything.
  GameObject& effects = Child(canvasObject, "Effects");
  RectTransform::Of(effects).Stretch();
  assistant.effectPoolTrans = &effects.transform();
  GameObject& turbo = Child(canvasObject, "TurboEffects");
  RectTransform::Of(turbo).Stretch();
  assistant.turboEffectImageRoot = &turbo.transform();
  const int overField = fieldPanel->transform().GetSiblingIndex() + 1;
  turbo.transform().SetSiblingIndex(overField);
  effects.transform().SetSiblingIndex(overField);
  GameObject& flying = Child(canvasObject, "UI2");
  flying.SetTag("UI2");
  RectTransform::Of(flying).Stretch();
  pool.ui2ItemParent = &flying.transform();
  pool.uiItemParent = &effects.transform();
}

void BuildCameras(engine::Engine& engine, MyGameAssistant& assistant) {
  // The field's colour under everything, whichever of the cameras above it a page switches off.
  GameObject& backdrop = engine.CreateObject("FieldCamera");
  auto& fieldCamera = backdrop.AddComponent<engine::Camera>();
  fieldCamera.backgroundColor = kField;
  fieldCamera.cullingMask = 0;
  fieldCamera.depth = -10;

  // The board over the scenery (which has its own camera and layer).
  GameObject& board = engine.CreateObject("MainCamera");
  board.SetTag("MainCamera");
  auto& boardCamera = board.AddComponent<engine::Camera>();
  boardCamera.orthographicSize = 6.4f;
  boardCamera.clear = false;
  boardCamera.cullingMask = ~(1u << kSceneryLayer);
  boardCamera.depth = 0;
  board.AddComponent<GameCamera>().camera = &boardCamera;
  assistant.mainCamera = &boardCamera;

  // The interface's world is the screen itself: one unit per screen point, origin bottom-left.
  GameObject& interface = engine.CreateObject("UICamera");
  interface.transform().SetPosition({360, 640, 0});
  auto& uiCamera = interface.AddComponent<engine::Camera>();
  uiCamera.orthographicSize = 640;
  uiCamera.clear = false;
  uiCamera.cullingMask = 0;  // the canvases draw themselves
  uiCamera.depth = 100;
  assistant.uiCamera = &uiCamera;
}

void FillAssistant(MyGameAssistant& assistant) {
  assistant.lSpriteInfo = {{"diamond", engine::Sprites::Get("icons/diamond")},
                           {"power", engine::Sprites::Get("icons/power")},
                           {"chip", engine::Sprites::Get("icons/chip")}};
  assistant.lItemSprites = {{ItemID::Diamond, engine::Sprites::Get("icons/diamond")},
                            {ItemID::Power, engine::Sprites::Get("icons/power")},
                            {ItemID::Chip, engine::Sprites::Get("icons/chip")}};
  assistant.lLanguageAsset = {{Language::English, &engine::Font::Latin(), &engine::Font::Latin()},
                              {Language::Korean, &engine::Font::Korean(), &engine::Font::Korean()}};
  assistant.collectionEffect = &kCollectionEffect;
  assistant.collectionArriveEffect = &fx::kCollectionArrive;
}

// The permanent boosters with their level tables, and the advertisement boosters counting their
// uses for the achievements.
void BuildBoosters(engine::Engine& engine) {
  auto& permanent = engine.CreateObject("PermanentBooster").AddComponent<PermanentBooster>();
  try {
    PermanentBoosterTables::Load(PermanentBoosterTables::DefaultFile()).ApplyTo(permanent);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the permanent boosters have no level tables: ") + e.what());
  }
  auto& ads = engine.CreateObject("AdsBooster").AddComponent<AdsBooster>();
  ads.onSpeedBoosterUsed = [] {
    if (AchievementManager::main) AchievementManager::main->AddSpeedBooster();
  };
  ads.onMoneyBoosterUsed = [] {
    if (AchievementManager::main) AchievementManager::main->AddMoneyBooster();
  };
}

}  // namespace

void BuildMainScene(engine::Engine& engine, const SceneOptions& options) {
  // The console first, so the actions the managers register at their creation find it.
  if (options.developer) {
    // Locked, with its lines folded away: the game stays playable until the developer opens it.
    auto& console = engine.CreateObject("DebugPanel").AddComponent<DebugPanel>();
    console.lockOnStart = true;
    console.hideNewCategories = true;
    engine.CreateObject("MyTest").AddComponent<MyTest>();
  }

  engine.CreateObject("Project").AddComponent<Project>();
  engine.CreateObject("ProfileAssistant").AddComponent<ProfileAssistant>();
  engine.CreateObject("TrueTime").AddComponent<TrueTime>();
  auto& pool = engine.CreateObject("MySpawnPool").AddComponent<MySpawnPool>();
  pool.myUI2ItemPrefab.emplace_back(&kCollectionEffect, 4);
  pool.myUI2ItemPrefab.emplace_back(&fx::kCollectionArrive, 2);
  pool.myUI2ItemPrefab.emplace_back(&fx::kPurchase, 1);
  pool.myUIItemPrefab.emplace_back(&kPowerTextEffect, 6);
  auto& assistant = engine.CreateObject("MyGameAssistant").AddComponent<MyGameAssistant>();
  FillAssistant(assistant);
  engine.CreateObject("MyGameManager").AddComponent<MyGameManager>();
  engine.CreateObject("LocalizationAssistant").AddComponent<LocalizationAssistant>();
  engine.CreateObject("AudioAssistant").AddComponent<AudioAssistant>();
  engine.CreateObject("ChipManager").AddComponent<ChipManager>().powerEffect = &kPowerTextEffect;
  BuildBoosters(engine);
  engine.CreateObject("TemporaryMoneyBooster").AddComponent<TemporaryMoneyBooster>();
  engine.CreateObject("Notifications").AddComponent<Notifications>();
  engine.CreateObject("TamselAnalytics").AddComponent<TamselAnalytics>();
  // Achievement tiers: content/tables/achievements.json.
  auto& achievements = engine.CreateObject("AchievementManager").AddComponent<AchievementManager>();
  try {
    AchievementTable::Load(AchievementTable::DefaultFile()).ApplyTo(achievements);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the game has no achievements: ") + e.what());
  }

  BuildCameras(engine, assistant);
  BuildInterface(engine, assistant, pool);
  BuildAdsLayout(engine);
  BuildSaveNotice(engine);
  BuildGameServicesLayout(engine);
  BoardLayout board = BuildBoard(engine);
  AddTurboHelp();
  // The level-up rewards, missions and achievements, with the buttons that lead to them.
  if (UIAssistant* ui = UIAssistant::main) BuildProgressPages(engine, ui->gameObject(), *ui);
  BuildScenery(engine, board.manager ? static_cast<int>(board.manager->lLevelInfo.size()) : 1);
  // The first session's hints and the buttons' ready badges, once everything they point at exists.
  if (UIAssistant* ui = UIAssistant::main) {
    BuildGuide(engine, ui->gameObject());
    AddReadyBadges(ui->gameObject());
  }
}

void RegisterMainScene(engine::Engine& engine, const SceneOptions& options) {
  engine.RegisterScene(kMainScene, {[options](engine::Engine& e) { BuildMainScene(e, options); }, {}});
}

void RegisterScriptVerbs() {
  RegisterBoosterScriptVerbs();
  RegisterBoardScriptVerbs(engine::ScriptVerbs::Default(), BoardSlotIndexes(),
                           [] { return OfflineEarningPopup::RewardCount; });
  RegisterServiceScriptChecks(engine::ScriptVerbs::Default());
  RegisterTurboBuildingScriptVerbs();
  RegisterMinigameScriptVerbs();
  RegisterProgressScriptChecks(engine::ScriptVerbs::Default());
  engine::ScriptPlayer::RegisterVerb("debug", [](const engine::ScriptArgs& args) {
    args.ExpectCount(1, 64, "the name of a console action, e.g. debug Clear Data");
    std::string name;
    for (const std::string& word : args.all()) {
      if (!name.empty()) name += ' ';
      name += word;
    }
    return engine::script_steps::Once([name](engine::ScriptContext&) {
      if (!DebugPanel::main)
        throw engine::ScriptError("debug: there is no developer console (run with --dev)");
      if (DebugPanel::Run(name)) return;
      std::string known;
      for (const std::string& action : DebugPanel::ActionNames())
        known += (known.empty() ? "\"" : ", \"") + action + "\"";
      throw engine::ScriptError("debug: the console has no action \"" + name + "\"" +
                                (known.empty() ? std::string(" (it has none)") : " (it has " + known + ")"));
    });
  });
}

}  // namespace scenes
