#include "scenes/demo/MotionDemo.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Label.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Color kSky = Color::Hex(0x1B2140);
constexpr Color kGround = Color::Hex(0x3A4468);
constexpr Color kText = Color::Hex(0xF4F1E8);
constexpr Color kBallColors[] = {Color::Hex(0x3DDBA4), Color::Hex(0xFFB547), Color::Hex(0x5AA9FF),
                                 Color::Hex(0xFF6F91), Color::Hex(0xC38FFF), Color::Hex(0xF4F1E8)};

// Writes "<caption>: N" into a label whenever the count changes.
struct Counter {
  Label* label = nullptr;
  std::string caption;
  int count = 0;
  void Add() {
    ++count;
    if (label) label->text = caption + ": " + std::to_string(count);
  }
};

// The floor counts every ball that lands on it, once per touch.
struct BounceCounter : Component, ICollisionHandler2D {
  explicit BounceCounter(Counter& counter) : counter_(counter) {}
  void OnCollisionEnter2D(const Collision2D&) override { counter_.Add(); }
  Counter& counter_;
};

// Receives the animator's events: the end of each cycle, and the hammer's knock.
struct CycleCounter : Component {
  explicit CycleCounter(Counter& counter) : counter_(counter) {}
  void Awake() override {
    DefineMessage("AnimationFinish", [this](const MessageArg&) { counter_.Add(); });
    DefineMessage("SoundPlay", [this](const MessageArg&) { effects_.PlayOneShot(AudioClips::Get("pop"), 0.4f); });
  }
  Counter& counter_;
  EffectPlayer effects_;
};

// Keeps the counters alive as long as the scene: they belong to its root object.
struct MotionDemoState : Component {
  Counter bounces{nullptr, "Bounces"};
  Counter cycles{nullptr, "Cycles"};
};

GameObject& SpriteObject(Engine& engine, const std::string& name, const char* sprite, Vec3 position, Vec3 scale,
                         Color color, Transform* parent = nullptr, int order = 0) {
  GameObject& object = engine.CreateObject(name, parent);
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalScale(scale);
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = Sprites::Get(sprite);
  renderer.color = color;
  renderer.sortingOrder = order;
  return object;
}

Label& CornerLabel(GameObject& canvas, const std::string& name, const std::string& text, float top, float size) {
  GameObject& object = canvas.engine().CreateObject(name, &canvas.transform());
  RectTransform& rt = RectTransform::Of(object);
  rt.SetAnchors({0, 1}, {1, 1});
  rt.SetPivot({0.5f, 1});
  rt.SetSizeDelta({-64, size * 1.6f});
  rt.SetAnchoredPosition({0, -top});
  Label& label = object.AddComponent<Label>();
  label.text = text;
  label.fontSize = size;
  label.color = kText;
  label.alignment = TextAnchor::MiddleLeft;
  label.raycastTarget = false;
  return label;
}

void BuildMotionDemo(Engine& engine) {
  EventSystem::Install(engine);
  GameObject& root = engine.CreateObject("MotionDemo");
  auto& state = root.AddComponent<MotionDemoState>();

  GameObject& cameraObject = engine.CreateObject("Camera");
  cameraObject.SetTag("MainCamera");
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = 6.4f;
  camera.backgroundColor = kSky;

  // The ground and a ramp: static bodies (colliders without a rigidbody).
  GameObject& floor = SpriteObject(engine, "Floor", "square", {0, -5.2f, 0}, {25, 4, 1}, kGround);
  floor.AddComponent<BoxCollider2D>().size = {0.32f, 0.32f};
  floor.AddComponent<BounceCounter>(state.bounces);
  GameObject& ramp = SpriteObject(engine, "Ramp", "square", {1.3f, -0.6f, 0}, {8, 0.7f, 1}, kGround);
  ramp.transform().SetLocalRotation(12);  // balls roll off its low end onto the ground
  ramp.AddComponent<BoxCollider2D>().size = {0.32f, 0.32f};
  // Walls just outside the screen keep the balls in sight.
  for (float x : {-3.75f, 3.75f}) {
    GameObject& wall = engine.CreateObject("Wall");
    wall.transform().SetLocalPosition({x, 0, 0});
    wall.AddComponent<BoxCollider2D>().size = {0.3f, 14};
  }

  // Balls dropped from different heights, each bouncing a little differently.
  for (int i = 0; i < 6; ++i) {
    float x = -0.4f + 0.75f * static_cast<float>(i);
    float y = 1.5f + 0.9f * static_cast<float>(i % 3);
    GameObject& ball = SpriteObject(engine, "Ball" + std::to_string(i + 1), "circle", {x, y, 0}, {1.1f, 1.1f, 1},
                                    kBallColors[i], nullptr, 2);
    auto& collider = ball.AddComponent<CircleCollider2D>();
    collider.radius = 0.31f;
    collider.bounciness = 0.55f + 0.07f * static_cast<float>(i);
    ball.AddComponent<Rigidbody2D>();
  }

  // A character whose cycles are played by an animator: Body with Head and Arm, as its clips expect.
  // The animated parts keep a unit scale (the clips animate it); their looks are children.
  GameObject& character = engine.CreateObject("Character");
  character.transform().SetLocalPosition({-2.4f, -4.56f, 0});  // standing on the ground
  character.transform().SetLocalScale({1.4f, 1.4f, 1});
  GameObject& body = engine.CreateObject("Body", &character.transform());
  SpriteObject(engine, "Torso", "square", {0, 0.55f, 0}, {3.4f, 3.4f, 1}, Color::Hex(0x5AA9FF), &body.transform(), 1);
  GameObject& head = engine.CreateObject("Head", &body.transform());
  head.transform().SetLocalPosition({0, 1.45f, 0});
  SpriteObject(engine, "Face", "circle", {0, 0.05f, 0}, {1.3f, 1.2f, 1}, Color::Hex(0xFFD9A8), &head.transform(), 2);
  SpriteObject(engine, "Eye", "circle", {0.22f, 0.1f, 0}, {0.16f, 0.16f, 1}, Color::Hex(0x1B2140),
               &head.transform(), 3);
  GameObject& arm = engine.CreateObject("Arm", &body.transform());
  arm.transform().SetLocalPosition({0.45f, 0.95f, 0});  // the shoulder: the arm turns about it
  SpriteObject(engine, "Sleeve", "square", {0, -0.38f, 0}, {0.7f, 2.4f, 1}, Color::Hex(0x3D7FD9), &arm.transform(), 3);
  SpriteObject(engine, "Hammer", "square", {0.12f, -0.82f, 0}, {1.6f, 0.8f, 1}, Color::Hex(0xFFB547),
               &arm.transform(), 4);
  auto& animator = character.AddComponent<Animator>();
  animator.SetController("Character");
  animator.SetInteger("Ani", 1);  // the working cycle
  character.AddComponent<CycleCounter>(state.cycles);

  GameObject& canvas = engine.CreateObject("Motion");
  canvas.AddComponent<Canvas>();
  Label& title = CornerLabel(canvas, "Title", "Physics & animation", 48, 52);
  title.outlineColor = Color::Hex(0x0B0E1C);
  title.outlineWidth = 3;
  state.bounces.label = &CornerLabel(canvas, "Bounces", "Bounces: 0", 140, 34);
  state.cycles.label = &CornerLabel(canvas, "Cycles", "Cycles: 0", 196, 34);
}

}  // namespace

void RegisterMotionDemoScene(Engine& engine) { engine.RegisterScene(kMotionDemoScene, {BuildMotionDemo, {}}); }

}  // namespace scenes
