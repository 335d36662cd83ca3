#include "scenes/BoardLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "board/Chip.h"
#include "board/ChipCatalogue.h"
#include "board/AutoActiveSlot.h"
#include "board/ChipManager.h"
#include "board/ControlAssistant.h"
#include "board/LastChipChange.h"
#include "board/Slot.h"
#include "board/SlotActiveBtn.h"
#include "board/SlotActiveManager.h"
#include "board/SlotPurchaseWindow.h"
#include "board/TrashSlot.h"
#include "boosters/TurboManager.h"
#include "core/MyGameAssistant.h"
#include "core/MySpawnPool.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "rewards/HelpManager.h"
#include "rewards/MissionManager.h"
#include "scenes/PageKit.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
#include "ui/ContentAnimator.h"
#include "ui/ContentSound.h"
#include "ui/LocalizationAssistant.h"
#include "ui/ShowPageBtn.h"
#include "ui/UIAssistant.h"

namespace scenes {

namespace {

// The shared palette.
using kit::kTeal;
using kit::kGold;
using kit::kRose;
using kit::kCream;
using kit::kDim;
using kit::kCard;
using kit::kDiamondText;
using kit::kMuted;

using kit::Centered;
using kit::PhraseCaption;
using kit::Picture;
using kit::Text;

using engine::layout::Child;

using namespace chipmerge;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::RectTransform;
using engine::SpriteRenderer;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec3;

// Draw order on the board camera.
constexpr int kBackplateOrder = -10;
constexpr int kSocketOrder = 0;
constexpr int kMarkOrder = 1;
constexpr int kFxOrder = 3;
constexpr int kChipOrder = 10;
constexpr int kOpenFxOrder = 12;

constexpr float kArtFit = kSlotPitch / 1.4f;     // the art is drawn for 140-unit cells
constexpr float kSlotArtScale = 0.97f * kArtFit;  // the socket leaves a thin gap between cells
constexpr float kChipArtScale = 0.9f * kArtFit;   // chips sit inside the socket's rim
constexpr float kSpawnHeight = 7.4f;    // dropped chips fall from just above the screen

constexpr Color kInk = Color::Hex(0x10131F);
constexpr Color kBubble = Color::Hex(0x1B2140, 0.94f);

// The hidden cells of the bottom row: bought with diamonds (requireLevel 0) or opened by level.
struct HiddenCell {
  int identity;
  int requireLevel;
  int price;
};
constexpr int kLockPrice = 50;
constexpr HiddenCell kHiddenCells[] = {{25, 0, kLockPrice}, {26, 0, kLockPrice}, {27, 6, 0}, {28, 8, 0}};
constexpr int kTrashRow = kBoardRows - 1;
constexpr int kTrashColumn = kBoardColumns - 1;

// ------------------------------------------------------------------ small scene components

// Turns its object steadily (the rays behind the new chip).
class Spin : public engine::Component {
 public:
  float degreesPerSecond = 30;

 protected:
  void Update() override {
    transform().SetLocalRotation(transform().localRotation() +
                                 degreesPerSecond * engine::Engine::Current().time().unscaledDeltaTime);
  }
};

// A pooled interface effect that plays when handed out and goes back to the pool when done: a
// short text that rises and fades, or sparks that fly apart.
class BoardPopEffect : public SpawnPoolItem {
 public:
  Label* text = nullptr;                 // rises and fades
  std::vector<engine::Transform*> sparks;  // fly outwards and fade
  float seconds = 0.9f;

 protected:
  void Awake() override { SpawnPoolItem::Awake(); }
  void OnEnable() override {
    engine::Tweens::Kill(gameObject());
    if (text) {
      engine::Transform& t = text->transform();
      t.SetLocalPosition(Vec3::Zero());
      text->color.a = 1;
      engine::Tweens::LocalMoveY(t, 90, seconds).SetEase(engine::Ease::OutCubic).SetTarget(gameObject());
      engine::Tweens::Fade(*text, 0, seconds * 0.5f).SetDelay(seconds * 0.5f).SetTarget(gameObject());
    }
    for (size_t i = 0; i < sparks.size(); ++i) {
      engine::Transform& t = *sparks[i];
      const float angle = (static_cast<float>(i) / static_cast<float>(sparks.size())) * 2 * engine::kPi + 0.3f;
      t.SetLocalPosition(Vec3::Zero());
      t.SetLocalScale(Vec3::One());
      engine::Tweens::LocalMove(t, {std::cos(angle) * 110, std::sin(angle) * 110, 0}, seconds)
          .SetEase(engine::Ease::OutCubic)
          .SetTarget(gameObject());
      engine::Tweens::Scale(t, 0.2f, seconds).SetEase(engine::Ease::InQuad).SetTarget(gameObject());
    }
    engine::Tweens::Delay(seconds, [this] { DespawnItem(); }).SetTarget(gameObject());
  }
  void OnDisable() override { engine::Tweens::Kill(gameObject()); }
};

// The tutorial's finger: presses on the focus point, slides by `offset` and lets go, over and over.
class DragHint : public engine::Component {
 public:
  engine::Transform* focus = nullptr;
  engine::Transform* finger = nullptr;
  engine::CanvasGroup* fingerGroup = nullptr;
  Vec2 offset;  // interface units from the first chip to the second

 protected:
  void Update() override {
    if (!focus || !finger) return;
    time_ += engine::Engine::Current().time().unscaledDeltaTime;
    const float cycle = 1.8f;
    const float t = std::fmod(time_, cycle);
    float along = 0, scale = 1, alpha = 1;
    if (t < 0.3f) {
      scale = 1.25f - 0.35f * (t / 0.3f);  // pressing down
      alpha = t / 0.3f;
    } else if (t < 1.2f) {
      const float u = (t - 0.3f) / 0.9f;
      along = u * u * (3 - 2 * u);
      scale = 0.9f;
    } else {
      along = 1;
      scale = 0.9f + 0.3f * ((t - 1.2f) / 0.6f);
      alpha = 1 - (t - 1.2f) / 0.6f;
    }
    const Vec3 start = focus->position();
    finger->SetPosition({start.x + offset.x * along, start.y + offset.y * along, start.z});
    finger->SetLocalScale({scale, scale, 1});
    if (fingerGroup) fingerGroup->alpha = alpha;
  }

 private:
  float time_ = 0;
};

// Removes its object once its time is up (a one-off effect that nobody takes back).
class DestroyAfter : public engine::Component {
 public:
  float seconds = 1;

 protected:
  void Update() override {
    left_ -= engine::Engine::Current().time().deltaTime;
    if (left_ <= 0 && !gameObject().IsDestroyed()) gameObject().engine().Destroy(gameObject());
  }
  void Start() override { left_ = seconds; }

 private:
  float left_ = 1;
};

// Grows and fades its picture once, when it first shows.
class FlashOut : public engine::Component {
 public:
  SpriteRenderer* renderer = nullptr;
  float growth = 1.8f;
  float seconds = 0.5f;

 protected:
  void Start() override {
    engine::Transform& t = transform();
    engine::Tweens::Scale(t, t.localScale() * growth, seconds).SetEase(engine::Ease::OutCubic);
    if (renderer) engine::Tweens::Fade(*renderer, 0, seconds).SetEase(engine::Ease::InQuad);
  }
};

// Announces the slots a new highest level opens once the new-chip window has closed: the
// level-up reward popup will take this over when it exists.
class AnnounceSlotsOnNewLevel : public engine::Component {
 protected:
  void OnEnable() override {
    changed_ = engine::Subscription(ChipManager::OnChangeLastChipLevel, [](int) { AutoActiveSlot::OnChangeSlot.Invoke(); });
  }
  void OnDisable() override { changed_.Reset(); }

 private:
  engine::Subscription changed_;
};

// ------------------------------------------------------------------ building blocks


SpriteRenderer& Sprite(GameObject& object, const char* sprite, int order, Color color = Color::White()) {
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = engine::Sprites::Get(sprite);
  renderer.sortingOrder = order;
  renderer.color = color;
  return renderer;
}

void Scale(GameObject& object, float s) { object.transform().SetLocalScale({s, s, 1}); }

ContentAnimator& Clips(GameObject& object, std::initializer_list<std::pair<const char*, const char*>> clips) {
  object.AddComponent<engine::Animation>();
  auto& animator = object.AddComponent<ContentAnimator>();
  for (const auto& [name, library] : clips) animator.AddClip(name, library);
  return animator;
}

ContentSound& Sounds(GameObject& object, std::initializer_list<std::pair<const char*, const char*>> sounds) {
  auto& player = object.AddComponent<ContentSound>();
  for (const auto& [name, effect] : sounds) player.clips.push_back({name, effect});
  return player;
}





// ------------------------------------------------------------------ templates

// A chip: its picture and box under Root (the shake moves both), the opening glow beside them.
const engine::Template kChipTemplate{"Chip", [](GameObject& root) {
  auto& chip = root.AddComponent<Chip>();
  chip.cAni = &Clips(root, {{"Merge", "ChipMerge"}, {"Shake", "ChipShake"}, {"open", "ChipOpen"}});
  chip.sound = &Sounds(root, {{"open", "pop"}});

  GameObject& picture = Child(root, "Root");
  chip.root = &picture.transform();
  GameObject& image = Child(picture, "Image");
  Scale(image, kChipArtScale);
  chip.chipImage = &Sprite(image, "chips/chip_01", kChipOrder);

  GameObject& box = Child(picture, "Packing");
  box.transform().SetLocalPosition({0, 0, -0.01f});  // over its own chip, under a dragged one
  Scale(box, kChipArtScale);
  chip.packingImage = &Sprite(box, "board/box", kChipOrder);
  chip.packingGo = &box;
  box.SetActive(false);

  GameObject& glow = Child(root, "OpenEffect");
  Sprite(glow, "board/slot_hover", kOpenFxOrder, kGold);
  chip.openEffectGo = &glow;
  glow.SetActive(false);
}};

// The no-free-slot message, shown at the centre of the screen.
const engine::Template kNoEmptySlotEffect{"NoEmptySlotEffect", [](GameObject& root) {
  RectTransform::Of(root).Place({0.5f, 0.5f}, {520, 80});
  auto& effect = root.AddComponent<BoardPopEffect>();
  GameObject& text = Child(root, "Text");
  RectTransform::Of(text).Stretch();
  Label& label = Text(text, 40, kRose);
  label.outlineWidth = 3;
  text.AddComponent<PhraseCaption>(PhraseKey("Board/NoEmptySlot"));
  effect.text = &label;
  effect.seconds = 1.1f;
}};

// Sparks where a chip went into the trash.
const engine::Template kTrashBurst{"TrashBurst", [](GameObject& root) {
  RectTransform::Of(root).Place({0.5f, 0.5f}, {0, 0});
  auto& effect = root.AddComponent<BoardPopEffect>();
  effect.seconds = 0.55f;
  for (int i = 0; i < 7; ++i) {
    GameObject& spark = Child(root, "Spark" + std::to_string(i));
    RectTransform::Of(spark).Place({0.5f, 0.5f}, {34, 34});
    Picture(spark, "star", i % 2 ? kRose : kGold);
    effect.sparks.push_back(&spark.transform());
  }
}};

// Where a hidden cell opens: a flash of light and gold and teal sparks flying out of the cell.
const engine::Template kSlotUnlockBurst{"SlotUnlockBurst", [](GameObject& root) {
  GameObject& flash = Child(root, "Flash");
  Scale(flash, kSlotArtScale);
  flash.AddComponent<FlashOut>().renderer = &Sprite(flash, "board/slot_hover", kOpenFxOrder, kGold);
  for (const auto& [name, color, count] : {std::tuple{"Gold", kGold, 18}, std::tuple{"Teal", kTeal, 12}}) {
    GameObject& sparks = Child(root, name);
    auto& burst = sparks.AddComponent<engine::ParticleBurst>();
    burst.sprite = engine::Sprites::Get("star");
    burst.sortingOrder = kOpenFxOrder + 1;
    burst.burstCount = count;
    burst.duration = 0.1f;
    burst.lifetime = {0.45f, 0.8f};
    burst.speed = {1.6f, 3.4f};
    burst.startSize = {0.14f, 0.3f};
    burst.drag = 2.5f;
    burst.angularSpeed = {-240, 240};
    burst.startColor = color;
    burst.endColor = Color(color.r, color.g, color.b, 0);
  }
  root.AddComponent<DestroyAfter>().seconds = 1.0f;
}};

// A tag on a cover plate's lower edge, under the padlock: a pill (with its icon drawn in) and a text
// right of the icon.
// The tag under a cover; returns the object of its text.
GameObject& CoverTag(GameObject& cover, const char* sprite, const std::string& caption, Color color) {
  GameObject& tag = Child(cover, "Tag");
  tag.transform().SetLocalPosition({0, -0.53f, -0.01f});
  Sprite(tag, sprite, kMarkOrder + 1);
  GameObject& amount = Child(tag, "Text");
  amount.transform().SetLocalPosition({0.1f, 0.0f, -0.01f});
  auto& text = amount.AddComponent<engine::TextRenderer>();
  text.text = caption;
  text.fontSize = 0.2f;
  text.color = color;
  text.outlineColor = kInk;
  text.outlineWidth = 2;
  text.sortingOrder = kMarkOrder + 2;
  return amount;
}

// The tutorial's speech bubble, over the third row of the board (empty while the tutorial runs).
Label& Bubble(GameObject& root) {
  GameObject& bubble = Child(root, "Bubble");
  Centered(bubble, 360, 640.f - CellPosition(2, 0).y * 100.f, 620, 118);  // 100 points per board unit
  Picture(bubble, "ui/panel", kBubble);
  GameObject& text = Child(bubble, "Text");
  RectTransform::Of(text).Stretch();
  RectTransform::Of(text).SetOffsetMin({28, 10});
  RectTransform::Of(text).SetOffsetMax({-28, -10});
  Label& label = Text(text, 32, kCream);
  label.wrap = true;
  return label;
}

// The tutorial's first step: a finger drags one guided chip onto the other; a bubble explains.
engine::Template MakeDragHelp(Vec2 offset) {
  return {"HelpChipSwap", [offset](GameObject& root) {
    RectTransform::Of(root).Stretch();
    GameObject& focus = Child(root, "Focus");
    RectTransform::Of(focus).Place({0.5f, 0.5f}, {140, 140});
    Picture(focus, "board/slot_outline", Color(1, 1, 1, 0.9f));
    root.AddComponent<HelpItem>().focusTrans = &focus.transform();

    // The finger: a soft touch mark with a bright core.
    GameObject& finger = Child(root, "Finger");
    RectTransform::Of(finger).Place({0.5f, 0.5f}, {76, 76});
    auto& hint = root.AddComponent<DragHint>();
    Picture(finger, "circle", Color(1, 1, 1, 0.22f));
    hint.fingerGroup = &finger.AddComponent<engine::CanvasGroup>();
    GameObject& core = Child(finger, "Core");
    RectTransform::Of(core).Place({0.5f, 0.5f}, {30, 30});
    Picture(core, "circle", Color(1, 1, 1, 0.7f));
    hint.focus = &focus.transform();
    hint.finger = &finger.transform();
    hint.offset = offset;

    Bubble(root).gameObject().AddComponent<PhraseCaption>(PhraseKey("Help/ChipSwap/0"));
  }};
}

// A step that only says something, for a few seconds.
engine::Template MakeBubbleHelp(const char* name, const char* phrase) {
  return {name, [phrase](GameObject& root) {
    RectTransform::Of(root).Stretch();
    Bubble(root).gameObject().AddComponent<PhraseCaption>(phrase);
  }};
}

// ------------------------------------------------------------------ the board

Slot& BuildSlot(GameObject& parent, int identity, Vec3 position) {
  GameObject& object = Child(parent, "Slot_" + std::to_string(identity));
  object.transform().SetLocalPosition(position);
  auto& collider = object.AddComponent<engine::BoxCollider2D>();
  collider.isTrigger = true;
  collider.size = {kSlotPitch, kSlotPitch};
  Clips(object, {{"Drop", "SlotDrop"}, {"Merge", "SlotMerge"}});
  Sounds(object, {{"Drop", "slot drop"}, {"Merge", "merge"}, {"NotMatch", "slot nomatch"}});
  auto& slot = object.AddComponent<Slot>();
  slot.slotIndex = identity;

  GameObject& socket = Child(object, "Socket");
  Scale(socket, kSlotArtScale);
  Sprite(socket, "board/slot", kSocketOrder);

  // An empty socket carries a faint ring; the one under the finger lights up fully.
  GameObject& outline = Child(object, "Outline");
  Scale(outline, kSlotArtScale);
  Sprite(outline, "board/slot_outline", kMarkOrder, Color(1, 1, 1, 0.16f));
  slot.slotOutline = &outline;

  GameObject& hover = Child(object, "Hover");
  Scale(hover, kSlotArtScale);
  Sprite(hover, "board/slot_hover", kMarkOrder);
  GameObject& ring = Child(hover, "Ring");
  Sprite(ring, "board/slot_outline", kMarkOrder + 1);
  slot.horverGo = &hover;
  hover.SetActive(false);

  GameObject& fx = Child(object, "Fx");
  Sprite(fx, "board/slot_hover", kFxOrder, kGold);
  fx.SetActive(false);

  GameObject& chips = Child(object, "Chips");
  slot.chipParent = &chips.transform();
  return slot;
}

TrashSlot& BuildTrash(GameObject& parent, Vec3 position) {
  GameObject& object = Child(parent, "Trash");
  object.transform().SetLocalPosition(position);
  auto& collider = object.AddComponent<engine::BoxCollider2D>();
  collider.isTrigger = true;
  collider.size = {kSlotPitch, kSlotPitch};
  Clips(object, {{"Trash", "TrashAni"}});
  auto& trash = object.AddComponent<TrashSlot>();
  trash.effect = &kTrashBurst;

  GameObject& bin = Child(object, "Bin");
  Scale(bin, kSlotArtScale);
  Sprite(bin, "board/trash", kSocketOrder);
  GameObject& hover = Child(object, "Hover");
  Scale(hover, kSlotArtScale);
  Sprite(hover, "board/slot_hover", kMarkOrder, kRose);
  trash.horverGo = &hover;
  hover.SetActive(false);
  return trash;
}

// ------------------------------------------------------------------ the new-chip window

LastChipChange& BuildNewChipWindow(GameObject& canvas, UIAssistant& ui) {
  GameObject& panelObject = Child(canvas, "LastChipChangePanel");
  RectTransform::Of(panelObject).Stretch();
  CPanel& panel = CPanel::AddTo(panelObject, "NewChipShow", "NewChipHide");
  auto& window = panelObject.AddComponent<LastChipChange>();
  window.sound = &Sounds(panelObject, {{"1", "pop"}, {"2", "pop"}, {"3", "whoosh"}, {"4", "levelup"}, {"close", "UIButton"}});

  GameObject& dim = Child(panelObject, "Dim");
  RectTransform::Of(dim).Stretch();
  Picture(dim, nullptr, kDim).raycastTarget = true;  // the board under the window takes no touches
  window.fadeOnClose.push_back(&dim.AddComponent<engine::CanvasGroup>());

  GameObject& card = Child(panelObject, "Card");
  Centered(card, 360, 640, 620, 780);
  Picture(card, "ui/panel", kCard);
  window.fadeOnClose.push_back(&card.AddComponent<engine::CanvasGroup>());

  GameObject& title = Child(card, "Title");
  Centered(title, 310, 78, 560, 70);
  Text(title, 46, kGold).outlineWidth = 3;
  title.AddComponent<PhraseCaption>(PhraseKey("LastChipChange/Title"));

  // The two chips that were merged: chip + chip.
  GameObject& merged = Child(card, "Merged");
  Centered(merged, 310, 178, 400, 110);
  GameObject& first = Child(merged, "CurChip1");
  Centered(first, 100, 55, 104, 104);
  window.curChip1 = &Picture(first, "chips/chip_01");
  GameObject& plus = Child(merged, "Plus");
  Centered(plus, 200, 52, 60, 60);
  Text(plus, 50, kCream).text = "+";
  GameObject& second = Child(merged, "CurChip2");
  Centered(second, 300, 55, 104, 104);
  window.curChip2 = &Picture(second, "chips/chip_01");
  GameObject& arrow = Child(card, "Arrow");
  Centered(arrow, 310, 252, 60, 40);
  Text(arrow, 36, kGold).text = "\u25BC";  // a small down-pointing triangle

  // The new chip in a soft halo with slowly turning rays.
  GameObject& glow = Child(card, "Glow");
  Centered(glow, 310, 420, 440, 440);
  glow.AddComponent<engine::CanvasGroup>();
  GameObject& rays = Child(glow, "Rays");
  RectTransform::Of(rays).Place({0.5f, 0.5f}, {0, 0});
  rays.AddComponent<Spin>().degreesPerSecond = 18;
  for (int i = 0; i < 12; ++i) {
    GameObject& ray = Child(rays, "Ray" + std::to_string(i));
    RectTransform::Of(ray).Place({0.5f, 0.5f}, {26, 430});
    ray.transform().SetLocalRotation(static_cast<float>(i) * 15.f);
    Image& beam = Picture(ray, "square", Color(1.f, 0.78f, 0.22f, 0.16f));
    beam.preserveAspect = false;
  }
  for (const auto& [size, alpha] : {std::pair{320.f, 0.16f}, std::pair{230.f, 0.22f}, std::pair{160.f, 0.3f}}) {
    GameObject& halo = Child(glow, "Halo");
    RectTransform::Of(halo).Place({0.5f, 0.5f}, {size, size});
    Picture(halo, "circle", Color(1.f, 0.8f, 0.32f, alpha));
  }
  GameObject& next = Child(card, "NextChip");
  Centered(next, 310, 420, 250, 250);
  window.nextChip = &Picture(next, "chips/chip_02");
  window.nextChiptrans = &next.transform();

  GameObject& level = Child(card, "Level");
  Centered(level, 310, 588, 520, 56);
  window.levelLbl = &Text(level, 40, kCream);
  GameObject& power = Child(card, "Power");
  Centered(power, 310, 636, 520, 44);
  window.powerLbl = &Text(power, 32, kGold);

  GameObject& close = Child(card, "Close");
  Centered(close, 310, 712, 320, 84);
  Image& face = Picture(close, "ui/button", kTeal);
  face.raycastTarget = true;
  window.closeBtn = &close.AddComponent<engine::Button>();
  close.AddComponent<AndroidBackButton>();  // the back key closes the window as the button does
  GameObject& caption = Child(close, "Text");
  RectTransform::Of(caption).Stretch();
  Text(caption, 36, Color::White());
  caption.AddComponent<PhraseCaption>(PhraseKey("LastChipChange/Close"));

  UIAssistant::Page page;
  page.name = LastChipChange::kPage;
  page.panels.emplace_back(&panel);
  if (engine::Transform* field = canvas.transform().Find("FieldPanel"))
    if (CPanel* fieldPanel = field->gameObject().GetComponent<CPanel>()) page.ignoring_panels.emplace_back(fieldPanel);
  ui.AddPage(std::move(page));
  return window;
}

// ------------------------------------------------------------------ the slot purchase window

// A card over the dimmed board: the locked cell, what buying it does, the buy button with the
// price in diamonds, and a way back (the back key presses it too).
SlotPurchaseWindow& BuildSlotPurchaseWindow(GameObject& canvas, UIAssistant& ui) {
  GameObject& panelObject = Child(canvas, "SlotPurchasePanel");
  panelObject.SetActive(false);  // nothing wakes before the page first shows, with every field set
  RectTransform::Of(panelObject).Stretch();
  CPanel& panel = CPanel::AddTo(panelObject);
  auto& window = panelObject.AddComponent<SlotPurchaseWindow>();

  GameObject& dim = Child(panelObject, "Dim");
  RectTransform::Of(dim).Stretch();
  Picture(dim, nullptr, kDim).raycastTarget = true;  // the board under the card takes no touches

  GameObject& card = Child(panelObject, "Card");
  Centered(card, 360, 640, 600, 660);
  Picture(card, "ui/panel", kCard).raycastTarget = true;

  GameObject& title = Child(card, "Title");
  Centered(title, 300, 70, 540, 70);
  Text(title, 46, kGold).outlineWidth = 3;
  title.AddComponent<PhraseCaption>(PhraseKey("SlotPurchase/Title"));

  // The locked cell in a soft halo.
  for (const auto& [size, alpha] : {std::pair{250.f, 0.12f}, std::pair{190.f, 0.2f}}) {
    GameObject& halo = Child(card, "Halo");
    Centered(halo, 300, 232, size, size);
    Picture(halo, "circle", Color(kDiamondText.r, kDiamondText.g, kDiamondText.b, alpha));
  }
  GameObject& cell = Child(card, "Cell");
  Centered(cell, 300, 232, 170, 170);
  Picture(cell, "board/locked_slot");

  GameObject& message = Child(card, "Message");
  Centered(message, 300, 392, 520, 90);
  Label& text = Text(message, 30, kCream);
  text.wrap = true;
  message.AddComponent<PhraseCaption>(PhraseKey("SlotPurchase/Msg"));

  GameObject& buy = Child(card, "Buy");
  Centered(buy, 300, 502, 320, 96);
  Picture(buy, "ui/button", kTeal).raycastTarget = true;
  window.buyBtn = &buy.AddComponent<engine::Button>();
  GameObject& diamond = Child(buy, "Diamond");
  Centered(diamond, 124, 48, 58, 58);
  Picture(diamond, "icons/diamond");
  GameObject& cost = Child(buy, "Cost");
  Centered(cost, 225, 48, 120, 70);  // from just right of the diamond
  window.costLbl = &Text(cost, 44, Color::White(), TextAnchor::MiddleLeft);
  window.costLbl->outlineWidth = 3;

  GameObject& back = Child(card, "Back");
  Centered(back, 300, 602, 220, 64);
  Picture(back, "ui/button", kMuted).raycastTarget = true;
  back.AddComponent<engine::Button>();
  back.AddComponent<ShowPageBtn>().isShowPreviousPage = true;
  back.AddComponent<AndroidBackButton>();
  GameObject& caption = Child(back, "Text");
  RectTransform::Of(caption).Stretch();
  Text(caption, 30, kCream);
  caption.AddComponent<PhraseCaption>(PhraseKey("Common/Cancel"));

  UIAssistant::Page page;
  page.name = SlotActiveBtn::kPage;
  page.panels.emplace_back(&panel);
  if (engine::Transform* field = canvas.transform().Find("FieldPanel"))
    if (CPanel* fieldPanel = field->gameObject().GetComponent<CPanel>()) page.ignoring_panels.emplace_back(fieldPanel);
  ui.AddPage(std::move(page));
  return window;
}

// ------------------------------------------------------------------ tutorial steps

void AddBoardHelps(HelpManager& help, const std::vector<Slot*>& slots) {
  auto find = [&](int identity) -> Slot* {
    for (Slot* slot : slots)
      if (slot->slotIndex == identity) return slot;
    return nullptr;
  };
  Slot* from = find(5);
  Slot* to = find(6);
  if (!from || !to) return;
  // The drag runs in interface units: one board unit is one camera pixel-per-unit wide.
  float pointsPerUnit = 100;
  if (MyGameAssistant* assistant = MyGameAssistant::main; assistant && assistant->mainCamera)
    pointsPerUnit = assistant->mainCamera->pixelsPerUnit();
  const Vec3 a = from->transform().position();
  const Vec3 b = to->transform().position();
  static engine::Template dragStep;
  static const engine::Template doneStep = MakeBubbleHelp("HelpChipSwapDone", PhraseKey("Help/ChipSwap/1"));
  static const engine::Template turboStep = MakeBubbleHelp("HelpTurboIntro", PhraseKey("Help/Turbo/Intro"));
  dragStep = MakeDragHelp({(b.x - a.x) * pointsPerUnit, (b.y - a.y) * pointsPerUnit});

  HelpManager::Help chipSwap;
  chipSwap.key = "ChipSwap";
  chipSwap.helpGos.push_back({false, 0, &from->transform(), true, &dragStep});
  chipSwap.helpGos.push_back({true, 0.5f, nullptr, false, &doneStep});  // under the new-chip window
  help.lHelps.push_back(std::move(chipSwap));

  HelpManager::Help turbo;
  turbo.key = "Turbo";
  turbo.helpGos.push_back({true, 4.0f, nullptr, false, &turboStep});
  help.lHelps.push_back(std::move(turbo));
}

}  // namespace

std::vector<int> BoardSlotIndexes() {
  std::vector<int> out;
  for (int row = 0; row < kBoardRows; ++row)
    for (int column = 0; column < kBoardColumns; ++column)
      if (!(row == kTrashRow && column == kTrashColumn)) out.push_back(row * kBoardColumns + column);
  return out;
}

std::vector<int> HiddenSlotIndexes() {
  std::vector<int> out;
  for (const HiddenCell& cell : kHiddenCells) out.push_back(cell.identity);
  return out;
}

Vec3 CellPosition(int row, int column) {
  const float x = (static_cast<float>(column) - (kBoardColumns - 1) / 2.f) * kSlotPitch;
  const float y = kBoardCentreY + ((kBoardRows - 1) / 2.f - static_cast<float>(row)) * kSlotPitch;
  return {x, y, 0};
}

BoardLayout BuildBoard(engine::Engine& engine) {
  BoardLayout layout;
  ChipManager* manager = ChipManager::main;
  if (!manager) manager = &engine.CreateObject("ChipManager").AddComponent<ChipManager>();
  layout.manager = manager;
  try {
    ChipCatalogue::Load(ChipCatalogue::DefaultFile()).ApplyTo(*manager);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the board has no chip catalogue: ") + e.what());
  }
  manager->spawnPackingSprite = engine::Sprites::Get("board/box");
  manager->purchasedPackingSprite = engine::Sprites::Get("board/box_purchased");
  manager->noEmptySlotLblEffect = &kNoEmptySlotEffect;

  // The managers the board reports to, when the scene does not bring them itself.
  if (!ControlAssistant::main) engine.CreateObject("ControlAssistant").AddComponent<ControlAssistant>();
  if (!MissionManager::main) engine.CreateObject("MissionManager").AddComponent<MissionManager>();
  if (!TurboManager::main) engine.CreateObject("TurboManager").AddComponent<TurboManager>();

  GameObject& root = engine.CreateObject("Board");
  layout.root = &root;
  GameObject& backplate = Child(root, "Backplate");
  backplate.transform().SetLocalPosition({0, kBoardCentreY, 0});
  SpriteRenderer& plate = Sprite(backplate, "board/board_bg", kBackplateOrder);
  if (plate.sprite) {
    const Vec2 size = plate.sprite->worldSize();
    const float w = kBoardColumns * kSlotPitch + 0.34f, h = kBoardRows * kSlotPitch + 0.34f;
    backplate.transform().SetLocalScale({w / size.x, h / size.y, 1});
  }

  GameObject& spawnHeight = Child(root, "ChipSpawnHeight");
  spawnHeight.transform().SetLocalPosition({0, kSpawnHeight, 0});
  if (MyGameAssistant* assistant = MyGameAssistant::main) {
    assistant->chipPrefab = &kChipTemplate;
    assistant->chipSpawnHeight = &spawnHeight.transform();
    if (ControlAssistant* input = ControlAssistant::main; input && !input->controlCamera)
      input->controlCamera = assistant->mainCamera;
  }

  root.AddComponent<AnnounceSlotsOnNewLevel>();
  for (int row = 0; row < kBoardRows; ++row) {
    for (int column = 0; column < kBoardColumns; ++column) {
      const Vec3 at = CellPosition(row, column);
      if (row == kTrashRow && column == kTrashColumn) {
        layout.trash = &BuildTrash(root, at);
        continue;
      }
      const int identity = row * kBoardColumns + column;
      Slot& slot = BuildSlot(root, identity, at);
      layout.slots.push_back(&slot);
      const auto* hidden = std::find_if(std::begin(kHiddenCells), std::end(kHiddenCells),
                                        [identity](const HiddenCell& cell) { return cell.identity == identity; });
      if (hidden == std::end(kHiddenCells)) continue;
      BoardLayout::HiddenSlot cell{&slot.gameObject(), nullptr, identity, hidden->requireLevel, hidden->price};
      GameObject& cover = Child(root, (hidden->requireLevel > 0 ? "LevelCover_" : "Lock_") + std::to_string(identity));
      cover.transform().SetLocalPosition(at);
      Scale(cover, kSlotArtScale);
      Sprite(cover, "board/locked_slot", kSocketOrder);
      cell.cover = &cover;
      if (hidden->requireLevel > 0) {
        auto& byLevel = cover.AddComponent<AutoActiveSlot>();
        byLevel.targetSlot = &slot.gameObject();
        byLevel.effectGo = &kSlotUnlockBurst;
        byLevel.requireLevel = hidden->requireLevel;
        CoverTag(cover, "board/level_tag", "", kGold)
            .AddComponent<kit::PhraseCaption>(chipmerge::PhraseKey("Board/LevelTag"), hidden->requireLevel);
        cell.byLevel = &byLevel;
      } else {
        // A tap on the lock reaches it through the board's input, as a tap on a slot does.
        auto& hit = cover.AddComponent<engine::BoxCollider2D>();
        hit.isTrigger = true;
        hit.size = {kSlotPitch / kSlotArtScale, kSlotPitch / kSlotArtScale};  // the whole cell
        auto& lock = cover.AddComponent<SlotActiveBtn>();
        lock.targetSlot = &slot.gameObject();
        lock.effectGo = &kSlotUnlockBurst;
        lock.identifier = identity;
        lock.diamondCount = hidden->price;
        CoverTag(cover, "bonus/price_tag", std::to_string(lock.diamondCount), kDiamondText);
        cell.lock = &lock;
      }
      slot.gameObject().SetActive(false);
      layout.hiddenSlots.push_back(cell);
    }
  }

  // The slots meant to open by level, in order; the covers open them.
  auto& slotManager = engine.CreateObject("SlotActiveManager").AddComponent<SlotActiveManager>();
  for (const BoardLayout::HiddenSlot& cell : layout.hiddenSlots)
    if (cell.byLevel) slotManager.lTargets.push_back({cell.requireLevel, cell.slot, cell.cover});
  layout.slotActiveManager = &slotManager;

  UIAssistant* ui = UIAssistant::main;
  GameObject* canvas = ui ? &ui->gameObject() : nullptr;
  if (canvas) {
    LastChipChange& window = BuildNewChipWindow(*canvas, *ui);
    layout.newChipWindow = &window;
    SlotPurchaseWindow& purchase = BuildSlotPurchaseWindow(*canvas, *ui);
    layout.purchaseWindow = &purchase;
    // Above the pages, under the effect layers and the flying icons.
    if (engine::Transform* effects = canvas->transform().Find("Effects")) {
      window.transform().SetSiblingIndex(effects->GetSiblingIndex());
      purchase.transform().SetSiblingIndex(effects->GetSiblingIndex());
    }

    GameObject& helpRoot = Child(*canvas, "HelpRoot");
    RectTransform::Of(helpRoot).Stretch();
    if (engine::Transform* field = canvas->transform().Find("FieldPanel"))
      helpRoot.transform().SetSiblingIndex(field->GetSiblingIndex() + 1);
    HelpManager* help = HelpManager::main;
    if (!help) help = &engine.CreateObject("HelpManager").AddComponent<HelpManager>();
    if (!help->helpRoot) help->helpRoot = &helpRoot.transform();
    AddBoardHelps(*help, layout.slots);
  } else {
    engine::Log::Error("the board's window and tutorial need the interface; build the board after it");
  }

  if (MySpawnPool* pool = engine.FindObjectOfType<MySpawnPool>(true)) {
    pool->myUI2ItemPrefab.emplace_back(&kTrashBurst, 2);
    pool->myUI2ItemPrefab.emplace_back(&kNoEmptySlotEffect, 1);
  }
  return layout;
}

}  // namespace scenes
