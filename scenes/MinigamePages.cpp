/*
 * Builds the pig minigame into a scene: its levels as templates of physics parts, and the pages
 * that lead to them. BuildMinigame is the way in: it loads the level designs once per program,
 * keeps one template per design, lists them in the manager in the same order and then builds the
 * pages. A template calls BuildLevel later, when a level is made from it, and lays field, camera,
 * launcher and aiming helpers under one root. The page builders fill in pointers on their
 * components while the panels are still inactive. The play page comes before the pause and result
 * pages, because both take its panel.
 */
#include "scenes/MinigamePages.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

#include "board/ItemCounter.h"
#include "core/MySpawnPool.h"
#include "scenes/EffectTemplates.h"
#include "effects/MyEnergyBarUI.h"
#include "effects/MyParticleEffect.h"
#include "effects/MyRandomAniBase.h"
#include "effects/OnEnterEffect.h"
#include "effects/RandomMove.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "labels/DinaKeySwitch.h"
#include "labels/DinaLabel.h"
#include "lifecycle/ProfileAssistant.h"
#include "effects/SpriteFillBar.h"
#include "effects/TransformContrainLookUp.h"
#include "minigame/MiniGamPigBall.h"
#include "minigame/MiniGamePigAim.h"
#include "minigame/MiniGamePigBlink.h"
#include "minigame/MiniGamePigEnergyBar.h"
#include "minigame/MiniGamePigLevel.h"
#include "minigame/MiniGamePigLevelFile.h"
#include "minigame/MiniGamePigManager.h"
#include "minigame/MiniGamePigMenu.h"
#include "minigame/MiniGamePigMover.h"
#include "minigame/MiniGamePigPath.h"
#include "minigame/MinigamePigResult.h"
#include "minigame/MinigamePiglLevelBtn.h"
#include "rewards/AchievementManager.h"
#include "scenes/BoardParts.h"
#include "scenes/PageKit.h"
#include "services/RewardedAdBtn.h"
#include "shell/MyGameAssistant.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/ShowPageBtn.h"

namespace scenes {

namespace {

using namespace chipmerge;
using namespace kit;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::RectTransform;
using engine::SpriteRenderer;
using engine::TextAnchor;
using engine::Vec2;
using engine::layout::Child;

// The levels are played far to the side of the board's world, so no other camera sees them.
constexpr float kFieldOffsetX = 200;
// This sets the collider alone: the ball's picture is drawn at its sprite's own size, so a new
// radius needs a picture to match.
constexpr float kBallRadius = 0.22f;
constexpr float kBallMass = 0.75f;  // 500 / 0.75 for one 1/60 s step: about 11 units a second
constexpr float kFrameThickness = 0.4f;

// ------------------------------------------------------------------ the level

GameObject& Part(GameObject& parent, const std::string& name, Vec2 at, int layer = kMinigameLevelLayer) {
  // The position is local to the parent, so everything under the field moves with the field's
  // offset and a part can be given in plain field coordinates.
  GameObject& object = parent.engine().CreateObject(name, &parent.transform());
  object.SetLayer(layer);
  object.transform().SetLocalPosition({at.x, at.y, 0});
  return object;
}

// The sprite may come back null when the name is unknown; the callers that need its size then
// count it as 1 x 1.
SpriteRenderer& Draw(GameObject& object, const char* sprite, int order, Color tint = Color::White()) {
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = engine::Sprites::Get(sprite);
  renderer.sortingOrder = order;
  renderer.color = tint;
  return renderer;
}

// A picture stretched to `size` world units on its own child, so the collider keeps its own size.
void DrawSized(GameObject& object, const char* sprite, Vec2 size, int order, Color tint = Color::White()) {
  // The look takes over the object's layer, since the level camera draws by layer and would leave
  // out a child on another one.
  GameObject& look = Part(object, "Look", {0, 0}, object.layer());
  SpriteRenderer& renderer = Draw(look, sprite, order, tint);
  const Vec2 native = renderer.sprite ? renderer.sprite->worldSize() : Vec2{1, 1};
  // Scale is wanted size over native size: a 4 x 0.5 wall from a 2 x 1 picture gets (2, 0.5). The
  // floor of 0.01 keeps an empty picture from dividing by zero.
  look.transform().SetLocalScale({size.x / std::max(native.x, 0.01f), size.y / std::max(native.y, 0.01f), 1});
}

// A strip of tiles of `sprite` along x, each as high as the strip and about as wide as its own look.
void DrawTiled(GameObject& object, const char* sprite, Vec2 size, int order) {
  const engine::Sprite* tile = engine::Sprites::Get(sprite);
  const Vec2 native = tile ? tile->worldSize() : Vec2{1, 1};
  // Tile width when the picture is scaled to the strip's height with its proportions kept. A 6.2 x
  // 0.5 strip of a square picture gives 0.5.
  const float tileWidth = native.x * size.y / std::max(native.y, 0.01f);
  // Rounded to whole tiles and never below one, so a strip shorter than half a tile still shows
  // something. In the 6.2 x 0.5 case, 12.4 becomes 12.
  const int count = std::max(1, static_cast<int>(std::lround(size.x / std::max(tileWidth, 0.01f))));
  // The tiles are then stretched a little to fill the strip exactly: 6.2 / 12 is about 0.517 each
  // instead of 0.5, with no gap or overhang at the ends.
  const float width = size.x / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    // Tiles are centred on the object, as the collider is. The first centre lies half a tile in
    // from the left end, at -3.1 + 0.258 in the example.
    GameObject& look = Part(object, "Tile", {-size.x / 2 + width * (static_cast<float>(i) + 0.5f), 0}, object.layer());
    Draw(look, sprite, order).sprite = tile;
    look.transform().SetLocalScale({width / std::max(native.x, 0.01f), size.y / std::max(native.y, 0.01f), 1});
  }
}

// The size is in the object's own units. The objects given here are not scaled, only their looks
// are, so these are world units.
void Box(GameObject& object, Vec2 size, float bounce, float friction = 0.3f) {
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  box.size = size;
  box.bounciness = bounce;
  box.friction = friction;
}

// The ball tells goals and destroyers apart by these tags, so they come from the constants of
// MiniGamPigBall and not from strings repeated here. Solid parts fall through to the plain tag.
const char* TagOf(MiniGamePigPart::Role role) {
  switch (role) {
    case MiniGamePigPart::Role::Goal: return MiniGamPigBall::kGoalTag;
    case MiniGamePigPart::Role::Destroy: return MiniGamPigBall::kDestroyTag;
    case MiniGamePigPart::Role::Solid: break;
  }
  return "Untagged";
}

// Where a ball strikes a bumper: a quick spray of amber sparks, on the level's layer so its camera
// shows it. Pooled; each strike plays one.
const engine::Template kBumperSparks{"BumperSparks", [](GameObject& root) {
  root.SetLayer(kMinigameLevelLayer);
  GameObject& sparks = Child(root, "Sparks");
  // The layer is set on the child as well as on the root, because the sparks themselves sit on the
  // child and the level camera's mask picks objects by layer.
  sparks.SetLayer(kMinigameLevelLayer);
  boardkit::Sparks(sparks, {"star", 30, 10, {0.25f, 0.45f}, {3, 6}, {0.18f, 0.34f}, 3, 0, {-300, 300}, kAmber});
  root.AddComponent<MyParticleEffect>();
}};

// Turns one entry of a level design into an object with look, collider and behaviour. The kind
// picks the shape and the role picks the tag, so for fixed goals and spikes the design has to keep
// the two in agreement: a Goal kind with a Solid role would look like a goal but carry the plain
// tag.
void BuildPart(GameObject& field, const MiniGamePigPart& part, int index) {
  using Kind = MiniGamePigPart::Kind;
  // The index counts from 0 and the name from 1, so the design's first part is Part_1.
  GameObject& object = Part(field, "Part_" + std::to_string(index + 1), part.at);
  // The rotation goes on the object itself, so the look and the collider turn together.
  object.transform().SetLocalRotation(part.angle);
  object.SetTag(TagOf(part.role));
  switch (part.kind) {
    case Kind::Wall:
      DrawSized(object, "minigame/wall", part.size, 10);
      Box(object, part.size, part.bounce);
      break;
    case Kind::Ramp:
      DrawSized(object, "minigame/ramp", part.size, 10);
      // A third of the default friction of 0.3, so balls slide down a ramp more readily than along
      // a wall.
      Box(object, part.size, part.bounce, 0.1f);
      break;
    case Kind::Bumper: {
      // A bumper is round and uses only the radius of its design; the part's size is not read. The
      // look is as wide as the collider, twice the radius.
      DrawSized(object, "minigame/bumper", {part.radius * 2, part.radius * 2}, 12);
      auto& circle = object.AddComponent<engine::CircleCollider2D>();
      circle.radius = part.radius;
      circle.bounciness = part.bounce;
      boardkit::Sounds(object, {{"sound", "pop"}});
      auto& strike = object.AddComponent<OnEnterEffect>();
      // The effect is held by pointer, which is why the sparks template is a constant of the whole
      // program and not a local.
      strike.effect = &kBumperSparks;
      strike.canAnimation = false;
      break;
    }
    case Kind::Goal:
      DrawSized(object, "minigame/goal", part.size, 14);
      Box(object, part.size, 0);
      break;
    case Kind::Destroyer:
      DrawTiled(object, "minigame/spikes", part.size, 14);
      Box(object, part.size, 0);
      break;
    case Kind::Mover:
    case Kind::Spinner: {
      // Movers and spinners share one build and differ only in their travel, period and spin
      // values. Their role also decides the look, so a moving goal or moving spikes can be
      // recognised by the player.
      if (part.role == MiniGamePigPart::Role::Destroy)
        DrawTiled(object, "minigame/spikes", part.size, 14);
      else
        DrawSized(object, part.role == MiniGamePigPart::Role::Goal ? "minigame/goal" : "minigame/mover", part.size, 14);
      auto& body = object.AddComponent<engine::Rigidbody2D>();
      // A kinematic body is moved by code and not by gravity or contacts, so balls that hit the
      // part do not push it off its course.
      body.SetBodyType(engine::RigidbodyType2D::Kinematic);
      Box(object, part.size, part.bounce);
      auto& mover = object.AddComponent<MiniGamePigMover>();
      mover.body = &body;
      mover.travel = part.travel;
      // A period of zero or less, as when the design gives none, becomes 4, so the mover gets a
      // positive period in either case.
      mover.period = part.period > 0 ? part.period : 4;
      mover.spin = part.spin;
      break;
    }
  }
}

// The walls round the field: the sides and the roof (the floor is the level's own business).
void BuildFrame(GameObject& field) {
  // Four units more than the field's height, centred on its middle, so the side walls run 2 units
  // past both the top and the bottom and leave no gap at the corners.
  const float height = kFieldTop - kFieldBottom + 4;
  const float middle = (kFieldTop + kFieldBottom) / 2;
  // Mirrors one wall to both sides. Its centre is half a thickness (0.2) outside the field edge
  // less 0.08, so its inner face stands 0.08 inside the edge.
  for (const float side : {-1.f, 1.f}) {
    GameObject& wall = Part(field, side < 0 ? "LeftWall" : "RightWall",
                            {side * (kFieldHalfWidth + kFrameThickness / 2 - 0.08f), middle});
    DrawSized(wall, "minigame/wall", {kFrameThickness, height}, 9);
    Box(wall, {kFrameThickness, height}, 0.3f);
  }
  // The roof has a collider but no picture. Its lower face lies exactly at kFieldTop, and its
  // width reaches past the outer faces of both side walls.
  GameObject& roof = Part(field, "Roof", {0, kFieldTop + kFrameThickness / 2});
  Box(roof, {2 * kFieldHalfWidth + 2 * kFrameThickness, kFrameThickness}, 0.3f);
}

const engine::Template kBall{"MiniGamPigBall", [](GameObject& root) {
  // Balls have a layer of their own, so that BuildLevel can switch off collisions between them and
  // leave them out of the aiming mask while the camera still draws them.
  root.SetLayer(kMinigameBallLayer);
  SpriteRenderer& look = Draw(root, "minigame/ball", 35);
  const Vec2 native = look.sprite ? look.sprite->worldSize() : Vec2{1, 1};
  (void)native;
  auto& body = root.AddComponent<engine::Rigidbody2D>();
  // The ball starts kinematic so that gravity does not pull it out of the launcher while it waits
  // to be thrown.
  body.SetBodyType(engine::RigidbodyType2D::Kinematic);
  body.SetMass(kBallMass);
  body.SetAngularDamping(0.5f);
  auto& circle = root.AddComponent<engine::CircleCollider2D>();
  circle.radius = kBallRadius;
  circle.bounciness = 0.55f;
  circle.friction = 0.2f;
  auto& blink = root.AddComponent<MiniGamePigBlink>();
  blink.target = &look;
  auto& ball = root.AddComponent<MiniGamPigBall>();
  ball.rigid = &body;
  // The blink is reached through this list, so an animation added to the ball later has to be
  // entered here as well.
  ball.lAnim = {&blink};
  // The ball rolls; the light on it stays at its top left.
  GameObject& shine = Part(root, "Shine", {0, 0}, kMinigameBallLayer);
  // One sorting order above the ball, otherwise the ball's own picture could hide the light.
  Draw(shine, "minigame/ball_shine", 36);
  shine.AddComponent<TransformContrainLookUp>();
}};

// A lost ball's burst: rose sparks flying out of a fading glow.
const engine::Template kBallBurst{"MiniGamPigBallBurst", [](GameObject& root) {
  fx::Burst(root, {.sparks = 8,
                   .sparkSize = 30,
                   .oddSparkSize = 20,
                   .sparkSprite = "star",
                   .colors = {kAmber, kRose},
                   .distance = 90,
                   .oddDistance = 60,
                   .turn = 120,
                   .pieces = {1, 0.2f, engine::Ease::OutQuad},
                   .duration = 0.6f,
                   .glowSize = 70,
                   .glowSprite = "circle",
                   .glowColor = Color(kRose.r, kRose.g, kRose.b, 0.55f),
                   .glowScaling = {0.5f, 2.0f, engine::Ease::OutCubic},
                   .glowShare = 0.6f,
                   .fadeGlow = true});
}};

// Lays out a whole level under the root: field, camera, frame, the design's parts, launcher, ball
// gauge and path. The level component comes last, when the objects it points to exist. The design
// is read by reference while building.
void BuildLevel(GameObject& root, const MiniGamePigLevelDesign& design) {
  root.SetLayer(kMinigameLevelLayer);
  // Balls pass through each other: the next one waits in the launcher right where a thrown one
  // leaves, and would push it away.
  engine::PhysicsWorld2D::Of(root.engine()).IgnoreLayerCollision(kMinigameBallLayer, kMinigameBallLayer);
  GameObject& field = Part(root, "Field", {kFieldOffsetX, 0});

  // The camera is a child of the field, so it shares the sideways offset and looks at the field's
  // centre without a position of its own.
  GameObject& cameraObject = Part(field, "MinigameCamera", {0, 0});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = 6.4f;
  camera.depth = -1;
  // The camera does not clear the screen before it draws, so the level is laid over what is
  // already there.
  camera.clear = false;
  // Both layers are needed: with the level layer alone, the balls would fly unseen.
  camera.cullingMask = engine::LayerBit(kMinigameLevelLayer) | engine::LayerBit(kMinigameBallLayer);

  // Sorting orders run from back to front: backdrop 0, frame 9, parts 10 to 14, barrel 30, base
  // and tube 31, tube filling 32, ball 35 and its shine 36. A new part should fit into this row.
  Draw(Part(field, "Backdrop", {0, 0}), "minigame/backdrop", 0);
  BuildFrame(field);
  for (size_t i = 0; i < design.parts.size(); ++i) BuildPart(field, design.parts[i], static_cast<int>(i));

  GameObject& base = Part(field, "LauncherBase", design.launcher);
  Draw(base, "minigame/launcher_base", 31);
  // The barrel hangs under the launcher while the base is a separate object at the same spot, so
  // turning the launcher turns the barrel and leaves the base still.
  GameObject& launcher = Part(field, "Launcher", design.launcher);
  Draw(Part(launcher, "Barrel", {0, 0}), "minigame/launcher", 30);
  // Scaled to length 1, so the target below stands 3 units from the launcher however long the
  // design's aim is. An aim of (3, 4) becomes (0.6, 0.8) and the target's offset (1.8, 2.4). The
  // aim must not be zero, or this divides by zero.
  const Vec2 aim = design.aim / design.aim.Length();
  GameObject& target = Part(field, "DirectionTarget", design.launcher + aim * 3.f);

  // The tube beside the launcher: its filling shows the balls left.
  GameObject& tube = Part(field, "BallTube", design.launcher + Vec2{0.78f, -0.42f});
  Draw(tube, "minigame/tube", 31);
  GameObject& filling = Part(tube, "Filling", {0, 0.04f});
  Draw(filling, "minigame/tube_fill", 32);
  // The gauge works with two transforms, the tube as the full measure and the filling as the part
  // that shows the level.
  auto& gauge = tube.AddComponent<SpriteFillBar>();
  gauge.fullFillImage = &tube.transform();
  gauge.fillImage = &filling.transform();

  GameObject& path = Part(field, "Path", {0, 0});
  auto& line = path.AddComponent<PathLine>();
  line.dot = engine::Sprites::Get("circle");
  line.color = Color(kCream.r, kCream.g, kCream.b, 0.95f);
  line.dotSize = 0.2f;

  auto& level = root.AddComponent<MiniGamePigLevel>();
  level.initalBallCount = design.balls;
  level.cam = &camera;
  level.destroyEffect = &kBallBurst;
  level.levelRoot = &field.transform();
  level.ballRoot = &launcher.transform();
  level.directionTarget = &target.transform();
  level.ballPrefab = &kBall;
  // The ball layer is left out of this mask, so the waiting ball and those in flight do not count
  // as obstacles.
  level.collision_layers = engine::LayerBit(kMinigameLevelLayer);
  level.pathLine = &line;
  // The same constant as on the ball's rigid body. The two must stay equal, or the level would
  // reckon with another mass than the one that is thrown.
  level.ballMass = kBallMass;
  level.ballGauge = &gauge;
  // Denser than one dot a unit, so the path reads as a line across the small field.
  level.pointCount = 29;
  // 29 points half a unit apart have 28 gaps between them, about 14 units of path. Changing one of
  // the two numbers changes the length as well as the density.
  level.point_distance = 0.5f;
  root.AddComponent<MiniGamePigAim>().level = &level;
}

// ------------------------------------------------------------------ the pages

GameObject& Panel(GameObject& canvas, const std::string& name) {
  // Base of the four pages. The CPanel added here is what the page builders fetch again when they
  // register their page with the assistant.
  GameObject& panel = Child(canvas, name);
  panel.SetActive(false);  // nothing wakes before the page first shows, with every field set
  RectTransform::Of(panel).Stretch();
  CPanel::AddTo(panel);
  return panel;
}

GameObject& Icon(GameObject& parent, const std::string& name, const char* sprite, float x, float y, float size) {
  GameObject& icon = Child(parent, name);
  Centered(icon, x, y, size, size);
  Picture(icon, sprite);
  return icon;
}

// A one-line text that shrinks instead of wrapping, so long numbers and translations stay inside
// the box given here.
Label& Value(GameObject& parent, const std::string& name, float x, float y, float w, float h, float size,
             Color color = Color::White(), TextAnchor alignment = TextAnchor::MiddleLeft) {
  GameObject& object = Child(parent, name);
  Centered(object, x, y, w, h);
  Label& label = Text(object, size, color, alignment, 3);
  label.wrap = false;
  label.shrinkToFit = true;
  return label;
}

// A card's golden title.
void Title(GameObject& card, const char* key, float x, float y, float w, float size) {
  GameObject& title = Child(card, "Title");
  // The box is 1.4 times the letter size, 61.6 points high for size 44, to leave room for the
  // outline and for letters that reach below the line.
  Centered(title, x, y, w, size * 1.4f);
  Text(title, size, kGold).outlineWidth = 3;
  title.AddComponent<PhraseCaption>(key);
}

// The level menu: the energy with its refill time, then one row per level with its reward.
void BuildLevelMenu(GameObject& canvas, UIAssistant& ui, const std::vector<const MiniGamePigLevelDesign*>& levels) {
  GameObject& panelObject = Panel(canvas, "MinigameLevelsPanel");
  GameObject& dim = Child(panelObject, "Dim");
  RectTransform::Of(dim).Stretch();
  // The dim catches touches, so the buttons of the page behind it cannot be pressed through the
  // menu.
  Picture(dim, nullptr, kDim).raycastTarget = true;

  const float rowHeight = 118;
  // The card grows with the number of levels. The rows begin at 250 and 96 points remain below
  // them for the close button: five levels give 346 + 590 = 936.
  const float cardHeight = 346 + rowHeight * static_cast<float>(levels.size());
  GameObject& card = Child(panelObject, "Card");
  Centered(card, 360, 650, 640, cardHeight);
  Picture(card, "ui/panel", kCard).raycastTarget = true;
  // The pig over the menu hovers about its place.
  GameObject& hovering = Icon(card, "Pig", "minigame/pig", 320, 28, 120);
  auto& hover = hovering.AddComponent<RandomMove>();
  // Read after Icon has placed the pig, because the hover limits are set around this point: 10
  // points to each side and 7 up and down.
  const engine::Vec3 rest = hovering.transform().localPosition();
  hover.waitTime = {0.2f, 0.8f};
  hover.moveTime = {0.8f, 1.6f};
  hover.limitX = {rest.x + 10, rest.x - 10};
  hover.limitY = {rest.y + 7, rest.y - 7};
  Title(card, PhraseKey("Minigame/Title"), 320, 120, 560, 44);

  GameObject& energy = Child(card, "Energy");
  Centered(energy, 320, 188, 560, 64);
  Picture(energy, "ui/button", kWell);
  Icon(energy, "Icon", "minigame/energy", 40, 32, 52);
  Label& count = Value(energy, "Count", 120, 32, 110, 56, 36, kPowerText);
  auto& counter = count.gameObject().AddComponent<ItemCounter>();
  counter.label = &count;
  counter.itemID = ItemID::MinigamePig;
  Label& timer = Value(energy, "Timer", 380, 32, 330, 56, 26, kSoftText, TextAnchor::MiddleRight);
  // The plays left as a strip along the well's foot: the change shows as a paler trail.
  GameObject& strip = Child(energy, "EnergyBar");
  // The strip is placed by its corner, unlike its neighbours, which are placed by their centres.
  // It leaves 20 points free at both ends of the 560 wide well.
  engine::layout::At(strip, 20, 52, 520, 8);
  auto& energyBar = strip.AddComponent<MyEnergyBarUI>();
  energyBar.bg = &Picture(strip, nullptr, kDim);
  // Both fills are set up alike, so trail and bar cover the same area and differ only in colour
  // and in how far they are filled.
  const auto fill = [&strip](const char* name, Color color) {
    GameObject& part = Child(strip, name);
    RectTransform::Of(part).Stretch();
    Image& image = Picture(part, nullptr, color);
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    return &image;
  };
  // The trail is made before the bar, as Dim is made before Card, so that the bar lies over it and
  // only the difference shows.
  energyBar.burn = fill("Burn", Color(1, 1, 1, 0.55f));
  energyBar.bar = fill("Bar", kPowerText);
  energyBar.tweenTime = 0.45f;
  energyBar.ease = engine::Ease::OutQuad;
  strip.AddComponent<MiniGamePigEnergyBar>().bar = &energyBar;
  AddDinaLabel(timer, PhraseKey("Minigame/Full"), {{"0", "refill pig Time"}}, kTimerPeriod);
  auto& refill = timer.gameObject().AddComponent<DinaKeySwitch>();
  refill.onKey = PhraseKey("Minigame/Refill");
  refill.offKey = PhraseKey("Minigame/Full");
  // Asks the manager anew at each call instead of keeping a pointer to it. With no manager or no
  // task, the answer is no and the timer shows the Full phrase.
  refill.isOn = [] { return MiniGamePigManager::main && MiniGamePigManager::main->task && MiniGamePigManager::main->task->HasNext(); };

  for (size_t i = 0; i < levels.size(); ++i) {
    // The centre of the row's slot: 309 for the first level, 427 for the second. The row itself is
    // 14 points lower than its slot, which makes the gap between rows.
    const float y = 250 + rowHeight * static_cast<float>(i) + rowHeight / 2;
    GameObject& row = Child(card, "Level_" + std::to_string(i + 1));
    Centered(row, 320, y, 580, rowHeight - 14);
    Picture(row, "ui/button", kRow, true);
    row.AddComponent<engine::Button>();
    // This index must match the manager's lLevelInfo. It does because BuildMinigame fills that
    // list and the one used here in the same loop.
    row.AddComponent<MinigamePiglLevelBtn>().levelIndex = static_cast<int>(i);
    GameObject& number = Child(row, "Number");
    Centered(number, 52, (rowHeight - 14) / 2, 68, 68);
    Picture(number, "circle", kBarButton);
    Value(number, "Text", 34, 34, 60, 60, 34, Color::White(), TextAnchor::MiddleCenter).text = std::to_string(i + 1);
    Label& name = Value(row, "Name", 250, 34, 300, 44, 30, kCream);
    // The pointer leads into the design's own name. It stays valid because the designs live in a
    // static deque and are not moved once stored.
    name.gameObject().AddComponent<PhraseCaption>(levels[i]->name.c_str());
    Label& stars = Value(row, "Stars", 250, 74, 300, 30, 24, kGold);
    stars.text = std::string();
    // One star more for each row, up to five: the first level gets one, the fifth and all later
    // ones get five.
    for (size_t s = 0; s <= i && s < 5; ++s) stars.text += "\u2605";
    Icon(row, "Clock", "minigame/clock", 440, (rowHeight - 14) / 2, 44);
    Value(row, "Reward", 520, (rowHeight - 14) / 2, 100, 44, 28, kPowerText)
        .gameObject()
        .AddComponent<PhraseCaption>("Minigame/Seconds", levels[i]->rewardTimeWarpSecond);
  }

  // 58 points above the card's foot, and 38 below the end of the last row's slot, whatever the
  // number of levels.
  engine::Button& close = CloseButton(card, 320, cardHeight - 58);
  // The button and the Android back key are told the same thing, to show the previous page, so
  // both ways out agree.
  close.gameObject().AddComponent<ShowPageBtn>().isShowPreviousPage = true;
  close.gameObject().AddComponent<AndroidBackButton>().isShowPreviousPage = true;

  AddPageOverField(ui, canvas, kMinigameLevelsPage, *panelObject.GetComponent<CPanel>(), {"BGON"});
}

struct PlayPage {
  CPanel* panel = nullptr;
  MiniGamePigMenu* menu = nullptr;
};

// The play page: the level fills the screen between a top bar (back, the balls left, the pigs
// rescued, the level's seconds) and the bottom controls (the two ways to start, or the fire button).
PlayPage BuildPlayPage(GameObject& canvas, UIAssistant& ui) {
  GameObject& panelObject = Panel(canvas, "MinigamePanel");
  // The menu is added first and its fields are filled as the widgets come into being. This works
  // because the panel is inactive until the page shows.
  auto& menu = panelObject.AddComponent<MiniGamePigMenu>();

  GameObject& top = Child(panelObject, "TopBar");
  Centered(top, 360, 62, 696, 100);
  Picture(top, "ui/panel", kBar, true);
  GameObject& back = Child(top, "Back");
  Centered(back, 56, 50, 84, 76);
  Picture(back, "ui/button", kWell, true);
  Value(back, "Arrow", 42, 38, 60, 60, 44, kIconTint, TextAnchor::MiddleCenter).text = "\u2039";
  menu.backBtn = &back.AddComponent<engine::Button>();
  // Not told to show the previous page, unlike the level menu's close button: the menu component
  // holds this button and decides what going back means during play.
  back.AddComponent<AndroidBackButton>();
  menu.levelNameLbl = &Value(top, "LevelName", 250, 50, 250, 60, 30, kCream, TextAnchor::MiddleCenter);

  Icon(top, "BallIcon", "minigame/ball", 410, 50, 44);
  menu.lifeCountLbl = &Value(top, "Balls", 480, 50, 90, 56, 32);
  Icon(top, "PigIcon", "minigame/pig", 550, 50, 52);
  menu.rescueLbl = &Value(top, "Rescued", 620, 50, 90, 56, 32, kTeal);
  menu.rescueLblTrans = &menu.rescueLbl->transform();

  GameObject& reward = Child(panelObject, "Reward");
  Centered(reward, 600, 140, 200, 46);
  Picture(reward, "ui/button", kShade);
  Icon(reward, "Clock", "minigame/clock", 30, 23, 36);
  menu.diffLbl = &Value(reward, "Seconds", 112, 23, 110, 40, 26, kPowerText);

  GameObject& bottom = Child(panelObject, "Bottom");
  Centered(bottom, 360, 1186, 696, 164);
  Picture(bottom, "ui/panel", kBar, true);
  GameObject& start = Child(bottom, "Start");
  // Start spans the whole bar and holds both start buttons and the aiming hint, so switching this
  // one object hides or shows all three.
  RectTransform::Of(start).Stretch();
  menu.startBtnGroup = &start;

  // For energy and an advertisement: the energy count and the advertisement mark on the button.
  GameObject& ads = Child(start, "Ads");
  Centered(ads, 200, 82, 330, 120);
  Picture(ads, "ui/button", kTeal, true);
  auto& adsButton = ads.AddComponent<engine::Button>();
  auto& rewarded = ads.AddComponent<RewardedAdBtn>();
  rewarded.btn = &adsButton;
  // The menu gets the advertisement wrapper and not the plain button, while the diamond start
  // below is handed over as a plain button.
  menu.startAdsButton = &rewarded;
  Value(ads, "Play", 165, 36, 300, 50, 34, Color::White(), TextAnchor::MiddleCenter)
      .gameObject()
      .AddComponent<PhraseCaption>(PhraseKey("Minigame/Play"));
  Icon(ads, "Energy", "minigame/energy", 90, 86, 40);
  Label& energy = Value(ads, "Count", 150, 86, 70, 40, 28, kInk);
  energy.outlineWidth = 0;
  auto& counter = energy.gameObject().AddComponent<ItemCounter>();
  counter.label = &energy;
  counter.itemID = ItemID::MinigamePig;
  Icon(ads, "AdMark", "store/ad", 240, 86, 44);

  GameObject& diamonds = Child(start, "Diamonds");
  Centered(diamonds, 528, 82, 260, 120);
  Picture(diamonds, "ui/button", kBlue, true);
  menu.startDiamondBtn = &diamonds.AddComponent<engine::Button>();
  Value(diamonds, "Play", 130, 36, 240, 50, 34, Color::White(), TextAnchor::MiddleCenter)
      .gameObject()
      .AddComponent<PhraseCaption>(PhraseKey("Minigame/Play"));
  Icon(diamonds, "Diamond", "icons/diamond", 100, 86, 40);
  // The price is fixed text, not read from anywhere, so it has to be changed by hand together with
  // the real cost.
  Value(diamonds, "Cost", 150, 86, 60, 40, 28, Color::White()).text = "5";

  // Fire is a sibling of Start, not its child, because it takes the same place: it covers 138 to
  // 558 across the bar, over parts of both start buttons (35 to 365 and 398 to 658). The two are
  // meant to be shown in turn.
  GameObject& fire = Child(bottom, "Fire");
  Centered(fire, 348, 82, 420, 120);
  Picture(fire, "ui/button", kRose, true);
  menu.fireBtn = &fire.AddComponent<engine::Button>();
  Value(fire, "Text", 210, 60, 400, 80, 44, Color::White(), TextAnchor::MiddleCenter)
      .gameObject()
      .AddComponent<PhraseCaption>(PhraseKey("Minigame/Fire"));

  // Aiming hint, over the field while waiting to start, clear of the spikes along the floor.
  GameObject& hint = Child(start, "Hint");
  // The negative height puts the hint above the bar: the bar's top is at 1186 - 82 = 1104, so the
  // hint is centred at 1030 on the page.
  Centered(hint, 348, -74, 600, 44);
  Label& hintText = Text(hint, 26, kCream);
  hintText.wrap = false;
  hintText.shrinkToFit = true;
  hint.AddComponent<PhraseCaption>(PhraseKey("Minigame/Hint"));

  UIAssistant::Page page;
  page.name = MiniGamePigManager::kPage;
  page.panels.emplace_back(panelObject.GetComponent<CPanel>());
  page.tags = {"BGOFF"};
  ui.AddPage(std::move(page));
  // The panel is handed back because the pause and result pages have to name it as the page they
  // lie over.
  return {panelObject.GetComponent<CPanel>(), &menu};
}

// Shared ground of the pause and result pages. The dim takes the touches meant for the play page,
// so Fire and Back cannot be pressed under the card. The card is 600 wide, so 300 is its middle.
GameObject& CardOverPlay(GameObject& panelObject, float height) {
  GameObject& dim = Child(panelObject, "Dim");
  RectTransform::Of(dim).Stretch();
  Picture(dim, nullptr, kDim).raycastTarget = true;
  GameObject& card = Child(panelObject, "Card");
  Centered(card, 360, 620, 600, height);
  Picture(card, "ui/panel", kCard).raycastTarget = true;
  return card;
}

// The page's own panel goes into panels and the play panel into ignoring_panels, since these pages
// lie over play and do not replace it.
void AddPageOverPlay(UIAssistant& ui, const std::string& name, GameObject& panelObject, CPanel& play, float timeScale) {
  UIAssistant::Page page;
  page.name = name;
  page.panels.emplace_back(panelObject.GetComponent<CPanel>());
  page.ignoring_panels.emplace_back(&play);
  page.timeScale = timeScale;
  ui.AddPage(std::move(page));
}

// Paused: the balls stand still (time scale 0) until the game goes on, or is left.
void BuildPausePage(GameObject& canvas, UIAssistant& ui, CPanel& play) {
  GameObject& panelObject = Panel(canvas, "MinigamePausePanel");
  GameObject& card = CardOverPlay(panelObject, 420);
  Icon(card, "Pig", "minigame/pig", 300, 80, 110);
  Title(card, PhraseKey("Minigame/Pause/Title"), 300, 170, 520, 44);
  engine::Button& resume = CaptionButton(card, "Resume", 300, 260, 340, 84, kTeal, "Minigame/Resume");
  // Resume returns to whichever page came before, so it leads back to the level only when the
  // pause was opened from the play page.
  resume.gameObject().AddComponent<ShowPageBtn>().isShowPreviousPage = true;
  resume.gameObject().AddComponent<AndroidBackButton>().isShowPreviousPage = true;
  engine::Button& leave = CaptionButton(card, "Leave", 300, 360, 340, 70, kMuted, "Minigame/Leave");
  // Leave names the level menu outright, because the previous page here would be the level itself.
  leave.gameObject().AddComponent<ShowPageBtn>().page = kMinigameLevelsPage;
  AddPageOverPlay(ui, MiniGamePigMenu::kPausePage, panelObject, play, 0);
}

// The result: (pigs) x power per second x seconds = the reward, paid by Collect.
void BuildResultPage(GameObject& canvas, UIAssistant& ui, CPanel& play) {
  GameObject& panelObject = Panel(canvas, "MinigameResultPanel");
  auto& result = panelObject.AddComponent<MinigamePigResult>();
  result.onRoundWon = [] {
    // The achievement manager is looked up when a round is won, and a scene without one skips the
    // count.
    if (chipmerge::AchievementManager::main) chipmerge::AchievementManager::main->AddZombie();
  };
  GameObject& card = CardOverPlay(panelObject, 560);
  Title(card, PhraseKey("Minigame/Result/Title"), 300, 70, 520, 46);

  GameObject& sum = Child(card, "Sum");
  Centered(sum, 300, 200, 560, 110);
  Picture(sum, "ui/button", kWell);
  Icon(sum, "Pig", "minigame/pig", 50, 55, 64);
  // The labels of this row are left empty here and handed to the result component. Only the
  // multiplication signs and icons between them are fixed.
  result.rescueCountLbl = &Value(sum, "Rescued", 122, 55, 70, 50, 32, kTeal);
  Value(sum, "Times1", 176, 55, 30, 50, 30, kSoftText, TextAnchor::MiddleCenter).text = "\u00d7";
  Icon(sum, "Power", "icons/power", 218, 55, 48);
  result.totalPowerPerSecLbl = &Value(sum, "PerSecond", 306, 55, 110, 50, 30, kPowerText);
  Value(sum, "Times2", 384, 55, 30, 50, 30, kSoftText, TextAnchor::MiddleCenter).text = "\u00d7";
  Icon(sum, "Clock", "minigame/clock", 424, 55, 44);
  result.diffLbl = &Value(sum, "Seconds", 500, 55, 90, 50, 30, kPowerText);

  GameObject& total = Child(card, "Total");
  Centered(total, 300, 330, 420, 100);
  Icon(total, "Power", "icons/power", 70, 50, 80);
  result.resultLbl = &Value(total, "Reward", 266, 50, 280, 90, 56, kPowerText);

  engine::Button& collect = CaptionButton(card, "Collect", 300, 470, 320, 90, kTeal, "Minigame/Collect");
  // Collect has no ShowPageBtn: the result component holds the button itself, so that the reward
  // is paid before the page is left.
  result.closeBtn = &collect;
  collect.gameObject().AddComponent<AndroidBackButton>();
  AddPageOverPlay(ui, MinigamePigResult::kPage, panelObject, play, 1);
}

// The way in: a round pig button over the board's top right corner.
void BuildEntry(GameObject& fieldPanel) {
  GameObject& button = Child(fieldPanel, "MinigameButton");
  Centered(button, 600, 150, 92, 92);  // left of the turbo gauge at the band's right edge
  Picture(button, "circle", kBarButton, true);
  // The pig idles at random: mostly resting, now and then a wiggle, a squash or a peek.
  GameObject& pig = Icon(button, "Pig", "minigame/pig", 46, 42, 70);
  // The animator sits on the pig's picture and not on the button, so the idle moves shift neither
  // the touch area nor the count badge.
  pig.AddComponent<engine::Animator>().SetController("PigIdle");
  pig.AddComponent<MyBlockRandomAni>().idleInfos = {{0, 4, 2.5f}, {1, 1, 0.8f}, {2, 1, 0.7f}, {3, 1, 1.2f}};
  GameObject& count = Child(button, "Count");
  Centered(count, 74, 76, 40, 40);
  Picture(count, "circle", kRose);
  Label& label = Value(count, "Text", 20, 20, 36, 36, 24, Color::White(), TextAnchor::MiddleCenter);
  auto& counter = label.gameObject().AddComponent<ItemCounter>();
  counter.label = &label;
  counter.itemID = ItemID::MinigamePig;
  button.AddComponent<engine::Button>();
  // The button opens the level menu and not a level, so the player picks a level there first.
  button.AddComponent<ShowPageBtn>().page = kMinigameLevelsPage;
}

}  // namespace

// Called once for each scene that is built. Designs and templates are shared between the calls,
// while the manager, the list entries and the pages are made anew. Pool, profile and assistant are
// optional: when one is not found, its entry is skipped and the rest is still built.
MiniGamePigManager& BuildMinigame(engine::Engine& engine, GameObject& canvas, UIAssistant& ui, GameObject& fieldPanel) {
  // Templates are referred to by pointer for the life of the program: a deque only grows.
  static std::deque<engine::Template> templates;
  // A deque as well, because the template functions and the menu captions keep addresses into it,
  // and adding to the end of a deque does not move its elements.
  static std::deque<MiniGamePigLevelDesign> designs;
  // Read once per program: the level list stays as the first scene found it.
  if (designs.empty())
    for (MiniGamePigLevelDesign& level : LoadMiniGamePigLevels()) designs.push_back(std::move(level));
  // Tops up the templates until there is one per design, at the same index. With five designs the
  // first scene adds five and later scenes add none.
  while (templates.size() < designs.size()) {
    // The lambda captures this pointer by value. A reference to the loop's local would dangle by
    // the time the level is made.
    const MiniGamePigLevelDesign* design = &designs[templates.size()];
    templates.push_back({"MiniGamePigLevel_" + std::to_string(templates.size() + 1),
                         [design](GameObject& root) { BuildLevel(root, *design); }});
  }

  auto& manager = engine.CreateObject("MiniGamePigManager").AddComponent<MiniGamePigManager>();
  std::vector<const MiniGamePigLevelDesign*> levels;
  for (size_t i = 0; i < designs.size(); ++i) {
    levels.push_back(&designs[i]);
    // Entry i joins the design's name and reward with its template, so a level index from the menu
    // finds all three.
    manager.lLevelInfo.push_back({designs[i].name, designs[i].rewardTimeWarpSecond, &templates[i]});
  }
  // The two effects go into different lists of the pool, the ball's burst into the one for the
  // interface and the bumper sparks into the one for items.
  if (auto* pool = engine.FindObjectOfType<MySpawnPool>(true)) {
    pool->myUI2ItemPrefab.emplace_back(&kBallBurst, 2);
    pool->itemPrefab.emplace_back(&kBumperSparks, 2);
  }
  // A new player starts with a full set of plays.
  if (auto* profile = engine.FindObjectOfType<ProfileAssistant>(true))
    profile->firstStartInventory.push_back({ItemID::MinigamePig, manager.rewardGameCount});
  // Registers the pig's picture under the key "Pig", which code that asks the assistant for this
  // sprite has to spell the same way.
  if (MyGameAssistant* assistant = MyGameAssistant::main)
    assistant->lSpriteInfo.push_back({"Pig", engine::Sprites::Get("minigame/pig")});

  BuildLevelMenu(canvas, ui, levels);
  // Must come before the pause and result pages, which are given this page's panel.
  PlayPage play = BuildPlayPage(canvas, ui);
  BuildPausePage(canvas, ui, *play.panel);
  BuildResultPage(canvas, ui, *play.panel);
  BuildEntry(fieldPanel);
  return manager;
}

}  // namespace scenes
