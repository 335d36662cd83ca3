#include "scenes/Scenery.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/LevelManager.h"
#include "board/LevelPlayer.h"
#include "board/LevelRoot.h"
#include "board/PropMotion.h"
#include "core/MySpawnPool.h"
#include "effects/MyRandomAniBase.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/AssetFolders.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/Palette.h"
#include "scenes/SceneryBonus.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec3;
using json = nlohmann::json;

// Where the scenery stands: lifted so its floor
// (manifest y -5.65) meets the board's top edge at screen y 338 of 1280.
constexpr float kSceneryScale = 1.0f;
constexpr float kFloorScreenY = 3.02f;  // world y of the floor line (the board camera looks at 0)
constexpr float kFloorY = -5.65f;       // the floor line in the scenery's own units
constexpr float kBonusReach = 3.2f;     // how far from the middle a bonus cell may stand

// The animations of a character ("Ani" 0, 1, 2: idle, work, wave) with their lengths: each pays
// that many seconds of income at its end.
const std::vector<float> kAnimTimes{2.0f, 1.0f, 1.5f};

// The idle moves ("IdleInt" 0, 1, 2: breathe, look around, hop) with their weights; each is held
// for about a breath, so the next draw meets the breath's end.
const std::vector<chipmerge::IdleStateInfo> kIdleStates{{0, 4, 1.5f}, {1, 1.5f, 1.5f}, {2, 1, 1.5f}};

using chipmerge::PropMotion;
struct Prop {
  std::string sprite;
  float x = 0, y = 0;
  int order = 1;
  PropMotion::Motion motion;
};
struct Figure {
  std::string body, head, arm;
  float headX = 0, headY = 0, armX = 0, armY = 0, effectX = 0, effectY = 0;
  float x = 0, y = 0;
  bool facesLeft = false;
};
struct Place {
  std::string name, backdrop;
  std::vector<Prop> props;
  std::vector<Figure> figures;
};
struct Manifest {
  std::vector<Place> places;
  std::string shadow;
  std::map<std::string, int> order;
};

Manifest ReadManifest() {
  Manifest out;
  const auto path = engine::ContentFolder() / "art" / "scenery" / "sceneries.json";
  try {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot be read");
    const json doc = json::parse(in);
    out.shadow = doc.value("shadow", "");
    for (const auto& [key, value] : doc.at("order").items()) out.order[key] = value.get<int>();
    const json& characters = doc.at("characters");
    for (const json& s : doc.at("sceneries")) {
      Place place;
      place.name = s.value("name", "");
      place.backdrop = s.at("backdrop").get<std::string>();
      for (const json& p : s.value("props", json::array())) {
        Prop prop;
        prop.sprite = p.at("sprite").get<std::string>();
        prop.x = p.at("position")[0].get<float>();
        prop.y = p.at("position")[1].get<float>();
        prop.order = p.value("order", 1);
        if (p.contains("motion")) {
          const json& m = p["motion"];
          prop.motion.kind = m.value("kind", "");
          prop.motion.angle = m.value("angle", 0.f);
          prop.motion.period = m.value("period", 1.f);
          prop.motion.speed = m.value("speed", 0.f);
          prop.motion.amplitude = m.value("amplitude", 0.f);
          prop.motion.fade = m.value("fade", 0.f);
          prop.motion.min = m.value("min", 1.f);
          prop.motion.dx = m.value("dx", 0.f);
        }
        place.props.push_back(prop);
      }
      for (const json& c : s.value("characters", json::array())) {
        const json& who = characters.at(c.at("character").get<std::string>());
        const json& outfit = who.at("outfits").at(c.value("outfit", "work"));
        Figure figure;
        figure.body = outfit.at("body").get<std::string>();
        figure.head = outfit.at("head").get<std::string>();
        figure.arm = outfit.at("arm").get<std::string>();
        figure.headX = who.at("head")[0].get<float>();
        figure.headY = who.at("head")[1].get<float>();
        figure.armX = who.at("arm")[0].get<float>();
        figure.armY = who.at("arm")[1].get<float>();
        figure.effectX = who.at("effect")[0].get<float>();
        figure.effectY = who.at("effect")[1].get<float>() - 0.45f;  // at head height: the amount rises clear of the top bar
        figure.x = c.at("position")[0].get<float>();
        figure.y = c.at("position")[1].get<float>();
        figure.facesLeft = c.value("facing", "right") == "left";
        place.figures.push_back(figure);
      }
      out.places.push_back(std::move(place));
    }
  } catch (const std::exception& e) {
    engine::Log::Error("the scenery manifest " + path.string() + " is unusable (" + e.what() +
                       "); the board shows no scenery");
    out.places.clear();
  }
  return out;
}

const Manifest& TheManifest() {
  static const Manifest manifest = ReadManifest();
  return manifest;
}

// The light of a later round of the sceneries: a tint over every sprite.
Color RoundTint(int round) {
  switch (round % 4) {
    case 1: return palette::kDuskTint;
    case 2: return palette::kNightTint;
    case 3: return palette::kNeonTint;
    default: return Color::White();
  }
}

GameObject& Part(GameObject& parent, const std::string& name, float x, float y) {
  GameObject& object = parent.engine().CreateObject(name, &parent.transform());
  object.SetLayer(kSceneryLayer);
  object.transform().SetLocalPosition({x, y, 0});
  return object;
}

SpriteRenderer& Draw(GameObject& object, const std::string& sprite, int order, Color tint) {
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = engine::Sprites::Get(sprite);
  renderer.sortingOrder = order;
  renderer.color = tint;
  return renderer;
}

int OrderOf(const Manifest& manifest, const char* key, int fallback) {
  auto it = manifest.order.find(key);
  return it == manifest.order.end() ? fallback : it->second;
}

// One working character: Body with Head and Arm as its clips expect, a shadow at its feet, and the
// point its payouts float up from.
void BuildFigure(GameObject& root, const Manifest& manifest, const Figure& figure, bool mirrored, int index,
                 Color tint) {
  const float x = mirrored ? -figure.x : figure.x;
  const bool facesLeft = figure.facesLeft != mirrored;
  GameObject& character = Part(root, "Character_" + std::to_string(index + 1), x, figure.y);
  character.transform().SetLocalScale({facesLeft ? -1.f : 1.f, 1, 1});
  // Characters further right stand a little in front, so neighbours overlap the same way everywhere.
  const int depth = index * 4;
  if (!manifest.shadow.empty()) Draw(Part(character, "Shadow", 0, 0), manifest.shadow, OrderOf(manifest, "shadow", 10) + depth, tint);
  GameObject& body = Part(character, "Body", 0, 0);
  Draw(Part(body, "Look", 0, 0), figure.body, OrderOf(manifest, "body", 11) + depth, tint);
  GameObject& head = Part(body, "Head", figure.headX, figure.headY);
  Draw(Part(head, "Look", 0, 0), figure.head, OrderOf(manifest, "head", 12) + depth, tint);
  GameObject& arm = Part(body, "Arm", figure.armX, figure.armY);
  Draw(Part(arm, "Look", 0, 0), figure.arm, OrderOf(manifest, "arm", 13) + depth, tint);
  GameObject& effect = Part(character, "PowerEffectPos", figure.effectX, figure.effectY);

  auto& animator = character.AddComponent<engine::Animator>();
  animator.SetController("Character");
  auto& player = character.AddComponent<chipmerge::LevelPlayer>();
  player.animator = &animator;
  player.lAnimTime = kAnimTimes;
  player.powerEffectPos = &effect.transform();
  player.isBackgroundCamera = true;
  // While idle it mostly breathes, now and then looks around or hops.
  auto& idle = character.AddComponent<chipmerge::MyBlockRandomAni>();
  idle.animator = &animator;
  idle.idleInfos = kIdleStates;
}

// The bonus cell stands on the floor in the widest gap between the characters (or between the
// outer ones and the sides of the screen).
float BonusSpot(const Place& place, bool mirrored) {
  std::vector<float> xs{-kBonusReach, kBonusReach};
  for (const Figure& figure : place.figures) xs.push_back(mirrored ? -figure.x : figure.x);
  std::sort(xs.begin(), xs.end());
  float best = 0, widest = -1;
  for (size_t i = 1; i < xs.size(); ++i) {
    // A gap at a side counts half: the cell then has a character on one side only.
    const bool side = i == 1 || i + 1 == xs.size();
    const float gap = (xs[i] - xs[i - 1]) * (side ? 0.5f : 1.f);
    if (gap > widest) {
      widest = gap;
      best = (xs[i] + xs[i - 1]) / 2;
    }
  }
  return best;
}

void BuildPlace(GameObject& root, int level) {
  const Manifest& manifest = TheManifest();
  root.SetLayer(kSceneryLayer);
  auto& manager = root.AddComponent<chipmerge::LevelManager>();

  // The scenery's camera sees what the board camera sees, on the scenery's layer only.
  GameObject& cameraObject = Part(root, "SceneryCamera", 0, -kFloorScreenY / kSceneryScale - 5.65f);
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = 6.4f;
  camera.depth = -1;
  camera.clear = false;
  camera.cullingMask = 1u << kSceneryLayer;

  if (manifest.places.empty()) return;
  const int count = static_cast<int>(manifest.places.size());
  const Place& place = manifest.places[static_cast<size_t>((level - 1) % count)];
  const int round = (level - 1) / count;
  const bool mirrored = round % 2 == 1;
  const Color tint = RoundTint(round);

  Draw(Part(root, "Backdrop", 0, 0), place.backdrop, OrderOf(manifest, "backdrop", 0), tint);
  for (const Prop& prop : place.props) {
    GameObject& object = Part(root, "Prop", mirrored ? -prop.x : prop.x, prop.y);
    Draw(object, prop.sprite, prop.order, tint);
    if (!prop.motion.kind.empty()) object.AddComponent<PropMotion>(prop.motion);
  }
  for (size_t i = 0; i < place.figures.size(); ++i)
    BuildFigure(root, manifest, place.figures[i], mirrored, static_cast<int>(i), tint);
  AddBonusObject(root, {BonusSpot(place, mirrored), kFloorY, 0});

  manager.TestGetBgCamera();
  manager.TestGetAllPlayers();
  manager.TestGetAddPowerSlot();
}

}  // namespace

chipmerge::LevelRoot& BuildScenery(engine::Engine& engine, int levels) {
  // Templates are referred to by pointer for the life of the program: keep them in a deque that only grows.
  static std::deque<engine::Template> templates;
  while (static_cast<int>(templates.size()) < levels) {
    const int level = static_cast<int>(templates.size()) + 1;
    templates.push_back({"Scenery_" + std::to_string(level), [level](GameObject& root) { BuildPlace(root, level); }});
  }

  if (auto* pool = engine.FindObjectOfType<chipmerge::MySpawnPool>(true)) RegisterBonusEffects(*pool);

  GameObject& object = engine.CreateObject("LevelRoot");
  object.SetLayer(kSceneryLayer);
  object.transform().SetLocalPosition({0, kFloorScreenY + 5.65f * kSceneryScale, 0});
  object.transform().SetLocalScale({kSceneryScale, kSceneryScale, 1});
  auto& root = object.AddComponent<chipmerge::LevelRoot>();
  root.playerRoot = &object.transform();
  for (int i = 0; i < levels; ++i) root.lPlayers.push_back(&templates[static_cast<size_t>(i)]);
  return root;
}

}  // namespace scenes
