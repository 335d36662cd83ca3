#include "scenes/BuildingPage.h"

#include <cmath>
#include <string>
#include <utility>

#include "boosters/BoosterTables.h"
#include "boosters/BuildBoostItem.h"
#include "boosters/BuildingBlinkEffect.h"
#include "boosters/BuildingBoosterManager.h"
#include "boosters/BuildingBoosterWindow.h"
#include "core/MySpawnPool.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "labels/DinaLabel.h"
#include "scenes/BoostPages.h"
#include "scenes/BoosterPageParts.h"
#include "scenes/Scenery.h"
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
using engine::Vec3;
using engine::layout::At;
using engine::layout::Child;

constexpr float kCardTop = 350;  // the building world stays in view above the card
constexpr float kCardWidth = 688;
constexpr float kCardHeight = 912;
constexpr float kListWidth = 656;
constexpr float kRowWidth = 624;

// The world: the band above the board (world y 3.0 … 5.4), two rows of eight plots.
constexpr float kBandMiddle = 4.2f;
constexpr float kBackRowY = 3.92f, kFrontRowY = 3.08f;
constexpr float kPlotPitch = 0.88f;
constexpr float kModelScale = 0.4f;
constexpr int kPlotsPerRow = 8;
const Color kBlinkColor = Color::Hex(0xFFD36B);
// A bought building's row glows a deep teal; the others (and their pictures) are a flat grey.
constexpr Color kOwnedRow = Color::Hex(0x24505A);
constexpr Color kUnownedRow = Color::Hex(0x5A6180);

GameObject& WorldPart(GameObject& parent, const std::string& name, Vec3 at) {
  GameObject& object = parent.engine().CreateObject(name, &parent.transform());
  object.SetLayer(kSceneryLayer);
  object.transform().SetLocalPosition(at);
  return object;
}

engine::SpriteRenderer& Draw(GameObject& object, const engine::Sprite* sprite, int order, Color color = Color::White()) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.sortingOrder = order;
  renderer.color = color;
  return renderer;
}

// Building i stands in the back row when even, in front (half a plot over) when odd: the cheap
// ones at the left, the grand ones at the right.
Vec3 PlotOf(int i) {
  const bool front = i % 2 == 1;
  constexpr float kFrontShift = kPlotPitch / 2 - 0.2f;  // the rows stagger, the pair centred on the screen
  const float x = (static_cast<float>(i / 2) - (kPlotsPerRow - 1) / 2.f) * kPlotPitch + (front ? kFrontShift : 0) - kFrontShift / 2;
  return {x, front ? kFrontRowY : kBackRowY, front ? -0.1f : 0.f};
}

GameObject& BuildWorld(engine::Engine& engine, BuildingBoosterManager& manager, BuildingBoosterWindow& window) {
  GameObject& root = engine.CreateObject("BuildingScene");
  root.SetLayer(kSceneryLayer);
  root.SetActive(false);  // shown with the window, in the scenery's place

  GameObject& cameraObject = WorldPart(root, "BuildingCamera", {0, 0, 0});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = 6.4f;
  camera.depth = -1;
  camera.clear = false;
  camera.cullingMask = 1u << kSceneryLayer;
  window.cam = &camera;

  Draw(WorldPart(root, "Backdrop", {0, kBandMiddle, 1}), engine::Sprites::Get("buildings/city_backdrop"), 0);
  auto blink = std::make_shared<BuildingMaterial>();
  for (size_t i = 0; i < manager.lBoostInfo.size(); ++i) {
    const int index = static_cast<int>(i);
    const Vec3 plot = PlotOf(index);
    const int order = 10 + (index % 2) * 20 + index;  // the front row over the back row
    GameObject& pad = WorldPart(root, "Plot_" + std::to_string(i + 1), plot);
    pad.transform().SetLocalScale({0.36f, 0.1f, 1});
    Draw(pad, engine::Sprites::Get("circle"), order - 1, Color(1, 1, 1, 0.16f));
    GameObject& model = WorldPart(root, "Building_" + std::to_string(i + 1), plot);
    model.transform().SetLocalScale({kModelScale, kModelScale, 1});
    GameObject& look = WorldPart(model, "Look", {0, 0, 0});
    engine::SpriteRenderer& renderer = Draw(look, manager.lBoostInfo[i].icon, order);
    auto& effect = model.AddComponent<BuildingBlinkEffect>();
    effect.render = &renderer;
    effect.blinkMat = blink;
    effect.endColor = kBlinkColor;
    window.lBuildings.push_back(&effect);
  }
  return root;
}

// One row: the building in its well and its rate (the info block, which moves to the middle once
// the building is bought), and the buy button with the price in power.
const engine::Template kBuildingRow{"BuildBoostItem", [](GameObject& root) {
  auto& item = root.AddComponent<BuildBoostItem>();
  kit::ShopRow row = kit::BuildShopRow(root, {.plate = kOwnedRow,
                                              .picture = "buildings/building_01",
                                              .pictureWidth = 100,
                                              .pictureHeight = 114,
                                              .named = false,
                                              .rateColor = kTeal});
  item.infoTrans = &row.info->transform();
  item.icon = row.picture;
  item.bg = row.plateImage;
  item.rateLbl = row.rate;
  item.buyBtn = &kit::ShopPriceButton(row, "Buy", kAmber, "icons/power", item.costLbl);
  item.deActiveColor = kUnownedRow;
  kit::RowLabel(*item.rateLbl, PhraseKey("BuildingBoost/EarningInc"), item.refreshed,
                {{"0", [&item] { return item.bInfo ? DinaLabel::PercentWord(item.bInfo->boostRate, 0) : std::string(); }}});
  kit::RowLabel(*item.costLbl, nullptr, item.refreshed,
                {{"0", [&item] { return item.bInfo ? DinaLabel::ShortWord(item.bInfo->cost) : std::string(); }}});
}};

BuildingBoosterWindow& BuildWindow(GameObject& canvas, UIAssistant& ui, UIAssistant::Page*& page) {
  CPanel* cpanel = nullptr;
  GameObject& panel = Panel(canvas, "BuildingPanel", cpanel);
  GameObject& dim = Child(panel, "Dim");
  At(dim, 0, kCardTop - 8, 720, 1280 - kCardTop + 8);
  kit::Picture(dim, nullptr, kDeepShade, true);
  GameObject& card = Card(panel, (720 - kCardWidth) / 2, kCardTop, kCardWidth, kCardHeight, "buildings/building_07",
                          PhraseKey("BuildingBoost/Title"));
  auto& window = panel.AddComponent<BuildingBoosterWindow>();
  window.buildItems = &kBuildingRow;
  auto& pulse = card.transform().Find("Icon")->gameObject().AddComponent<engine::Animation>();
  pulse.AddClip("Pulse");
  window.upgradeAni = &pulse;

  constexpr float viewH = kCardHeight - 108 - 16, pad = 6;
  engine::ListView& list = kit::ScrollList(card, (kCardWidth - kListWidth) / 2, 108, kListWidth, viewH, kRowWidth);
  // The focus band lies over the top row; room below the last row lets every row scroll up into it.
  list.paddingTop = pad;
  list.paddingBottom = viewH - window.height - pad;
  const float middle = 1 - (pad + window.height / 2) / viewH, reach = window.height / 4 / viewH;
  list.focusMin = middle - reach;
  list.focusMax = middle + reach;
  window.scroller = &list;

  // The focus band's frame: two gold rules over the top row's edges.
  for (const auto& [name, y] : {std::pair{"FocusTop", 108.f + pad - 2}, std::pair{"FocusBottom", 108.f + pad + window.height - 2}})
    PictureAt(card, name, "square", (kCardWidth - kListWidth) / 2 + 8, y, kListWidth - 16, 4, Color(1, 0.8f, 0.3f, 0.9f))
        .preserveAspect = false;

  window.buildingUpEffect = &UpgradeBurst();
  window.btnUpEffect = &UpgradeBurst();
  UnderEffects(canvas, panel);
  page = &kit::AddPageOverField(ui, canvas, BuildingBoosterWindow::kPage, *cpanel);
  return window;
}

// The place's row, and the manager's badge on the place's opening button (its lower right corner).
void AddToPlace(BoostsPlace& place, BuildingBoosterManager& manager) {
  place.Add({"Buildings", "buildings/building_07", PhraseKey("BuildingBoost/Title"), BuildingBoosterWindow::kPage,
             {PhraseKey("Boosts/Buildings/status"),
              {{"built", "Buildings Built"}, {"total", "Buildings Total"}, {"rate", "Building Boost"}}},
             [] { return BuildingBoosterManager::main && BuildingBoosterManager::main->HasNotice(); }});
  if (!place.openButton) return;
  GameObject& badge = Child(*place.openButton, "BuildingNotice");
  At(badge, 150 - 30, 90 - 30, 36, 36);
  kit::Picture(badge, "board/new_badge");
  badge.SetActive(false);
  manager.notice = &badge;
}

}  // namespace

BuildingPage BuildBuildings(engine::Engine& engine, GameObject& canvas, UIAssistant& ui, BoostsPlace* place) {
  BuildingPage out;
  auto& manager = engine.CreateObject("BuildingBoosterManager").AddComponent<BuildingBoosterManager>();
  out.manager = &manager;
  try {
    manager.lBoostInfo = BoosterTables::LoadBuildings(BoosterTables::BuildingFile());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("there are no buildings: ") + e.what());
  }
  BuildingBoosterWindow& window = BuildWindow(canvas, ui, out.page);
  out.window = &window;
  window.buildingScene = &BuildWorld(engine, manager, window);
  if (engine::Transform* field = canvas.transform().Find("FieldPanel")) window.bandHud = &BandHud(field->gameObject());
  if (place) AddToPlace(*place, manager);
  return out;
}

}  // namespace scenes
