/*
 * Shows the engine's interface elements working together: buttons, a slider with fills, toggles
 * and a long list on one canvas, over a sky and floating icons drawn by two cameras. The world is
 * built before the interface, because the interface looks up both cameras and the stars by name to
 * let toggles control them. The reactions are small functions that hold references to the elements
 * they change, so those elements must live as long as the controls. For the list, ChipRows
 * supplies and rebinds row views, ChipRow fills and paints one row, and the focus events change
 * its colour and the label above the list.
 */
#include "scenes/demo/DemoScene.h"

#include <cmath>
#include <string>

#include "engine/core/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace scenes {

namespace {

using engine::layout::Child;
using engine::layout::At;

using namespace engine;

// One palette for the whole screen: deep ink, cards a step lighter, three accents.
constexpr Color kNight = Color::Hex(0x12162A);
// The sky's clear colour while the night toggle is off; kNight is used while it is on.
constexpr Color kDusk = Color::Hex(0x2B2452);
constexpr Color kCard = Color::Hex(0x222941);
constexpr Color kRow = Color::Hex(0x2B3350);
constexpr Color kRowAlt = Color::Hex(0x283049);
// Replaces the striped row colours for a row in focus.
constexpr Color kRowFocus = Color::Hex(0x2F5B63);
constexpr Color kWell = Color::Hex(0x161B2F);
constexpr Color kText = Color::Hex(0xF3F5FA);
constexpr Color kMuted = Color::Hex(0x8F9AB8);
constexpr Color kTeal = Color::Hex(0x33D1A0);
constexpr Color kAmber = Color::Hex(0xFFB547);
constexpr Color kRose = Color::Hex(0xFF6B8B);
constexpr Color kSky = Color::Hex(0x4FA3FF);

// Layer numbers are bit positions in a camera's culling mask: 8 gives 1 << 8 = 256 and 9 gives
// 512. The two must differ, or each camera would also draw the other's sprites.
constexpr int kBackgroundLayer = 8;
constexpr int kForegroundLayer = 9;
// Rows count from 0 to 99 inside the code and from 1 to 100 on the screen.
constexpr int kRows = 100;

// Joins texts by appending (g++ 12 warns falsely about "literal" + std::string at -O2).
template <class... T> std::string Join(const T&... parts) {
  // Appends the parts from left to right. Each part must be something std::string::append takes
  // alone, such as a string or a literal; a number has to go through Number first.
  std::string out;
  (out.append(parts), ...);
  return out;
}
std::string Number(long long n) { return std::to_string(n); }


// Lays an element out by its top-left corner inside its parent, y downwards, as on a screenshot.

Image& Picture(GameObject& parent, const std::string& name, float x, float y, float w, float h, Color color,
               const char* sprite = "ui/panel") {
  GameObject& object = Child(parent, name);
  At(object, x, y, w, h);
  Image& image = object.AddComponent<Image>();
  image.sprite = sprite ? Sprites::Get(sprite) : nullptr;
  // A sprite with a border is cut into slices so that its corners keep their shape at any size;
  // others are simply stretched. The pointer is tested first because there may be no sprite.
  image.type = image.sprite && !image.sprite->border.empty() ? Image::Type::Sliced : Image::Type::Simple;
  image.color = color;
  return image;
}

Label& Text(GameObject& parent, const std::string& name, std::string text, float x, float y, float w, float h,
            float size, Color color, TextAnchor alignment = TextAnchor::MiddleLeft) {
  GameObject& object = Child(parent, name);
  At(object, x, y, w, h);
  Label& label = object.AddComponent<Label>();
  label.text = std::move(text);
  label.fontSize = size;
  label.color = color;
  label.alignment = alignment;
  label.raycastTarget = false;  // texts never take the finger from what they sit on
  return label;
}

Button& MakeButton(GameObject& parent, const std::string& name, const std::string& text, float x, float y,
                   Color color) {
  Image& face = Picture(parent, name, x, y, 190, 84, color, "ui/button");
  // The caption's box covers 4 to 68 of the 84 points, so the text sits a little above the middle,
  // on the face of the pill and clear of its lower lip.
  Text(face.gameObject(), "Label", text, 0, 4, 190, 64, 32, kWell, TextAnchor::MiddleCenter);
  Button& button = face.gameObject().AddComponent<Button>();
  return button;
}

// Cards leave 32 points free on both sides: 32 + 656 = 688 of 720. The caption object is named
// after the card, as in "ButtonsCaption", and the card itself lets taps through.
Image& Card(GameObject& canvas, const std::string& name, const std::string& caption, float y, float h) {
  Image& card = Picture(canvas, name, 32, y, 656, h, kCard);
  card.raycastTarget = false;
  Text(card.gameObject(), Join(name, "Caption"), caption, 28, 12, 420, 36, 22, kMuted);
  return card;
}

// A check box with its label; the mark is a smaller rounded square in the accent.
Toggle& MakeToggle(GameObject& parent, const std::string& name, const std::string& text, float x, float y, float w,
                   Color accent) {
  GameObject& root = Child(parent, name);
  At(root, x, y, w, 48);
  Image& hit = root.AddComponent<Image>();  // the whole row takes the tap
  // An invisible image can still be hit. Box, mark and text have their raycasts off, so a tap
  // anywhere on the row arrives at this one object, which also carries the toggle.
  hit.color = Color::Clear();
  Image& box = Picture(root, "Box", 0, 6, 36, 36, kWell);
  Image& mark = Picture(box.gameObject(), "Mark", 7, 7, 22, 22, accent);
  mark.raycastTarget = false;
  box.raycastTarget = false;
  // The text starts 10 points after the 36-point box. Without wrapping it stays on one line even
  // if it is wider than the space given.
  Text(root, "Label", text, 46, 0, w - 46, 48, 26, kText).wrap = false;
  Toggle& toggle = root.AddComponent<Toggle>();
  // The box reacts to presses, while the mark is what appears and disappears with the toggle's
  // state.
  toggle.SetTargetGraphic(&box);
  toggle.graphic = &mark;
  return toggle;
}

// Floats up and down with a slight sway, so the foreground camera's sprites visibly live.
class Bob : public Component {
 public:
  // The period is in seconds and is divided by, so it must not be zero. The phase is a share of a
  // period: 0.5 starts half a swing later.
  Bob(float amplitude, float period, float phase) : amplitude_(amplitude), period_(period), phase_(phase) {}

 protected:
  // The resting place is read once at the start. Update sets the position from it every frame, so
  // moving the object later from elsewhere has no lasting effect.
  void Start() override { home_ = transform().localPosition(); }
  void Update() override {
    const double t = gameObject().engine().time().time;
    // With a period of 2.4 and phase 0, a time of 0.6 gives a quarter turn and s = 1: the sprite
    // is a full amplitude above its resting place. The sum stays in double until the sine is
    // taken, so the motion does not get coarse after a long run.
    const float s = static_cast<float>(std::sin((t / period_ + phase_) * 2 * kPi));
    transform().SetLocalPosition(home_ + Vec3(0, amplitude_ * s, 0));
    transform().SetLocalRotation(6 * s);
  }

 private:
  float amplitude_, period_, phase_;
  Vec3 home_;
};

std::string RowName(int row, bool korean) {
  const int level = row + 1;
  return Join(korean ? "칩 레벨 " : "Chip level ", Number(level));
}

std::string RowIncome(int row) {
  // Starting with 5LL keeps the multiplication in 64 bits. Row 9 gives 5 * 10 * 10 = 500, and row
  // 99 gives 50000.
  const long long perSecond = 5LL * (row + 1) * (row + 1);
  const std::string digits = Number(perSecond);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three. For "50000" that
    // is at i = 2, giving "50,000"; the test for i > 0 keeps "500" from becoming ",500".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return Join("+", grouped, "/sec");
}

// The parts of one list row, so that a reused row is rebound without searching.
class ChipRow : public Component {
 public:
  // ChipRows::Build sets these pointers before the first Show, which uses them unchecked.
  Image* background = nullptr;
  Image* icon = nullptr;
  Label* name = nullptr;
  Label* income = nullptr;
  Label* number = nullptr;
  int row = -1;
  bool focused = false;

  // Binds the view to another row. `focused` stays as it is, because only the list's enter and
  // leave events change it.
  void Show(int r, bool korean) {
    row = r;
    static const char* const kIcons[] = {"icons/chip", "icons/power", "icons/diamond"};
    // The icons repeat every three rows: rows 0, 3 and 6 show the chip. A negative row would index
    // outside the array.
    icon->sprite = Sprites::Get(kIcons[r % 3]);
    name->text = RowName(r, korean);
    income->text = RowIncome(r);
    number->text = Join("#", Number(r + 1));
    Paint();
  }
  void SetFocused(bool value) {
    focused = value;
    Paint();
  }

 private:
  void Paint() { background->color = focused ? kRowFocus : (row % 2 == 0 ? kRow : kRowAlt); }
};

// The list's data: a hundred chip levels, named in English or Korean.
class ChipRows : public Component, public ListViewDataSource {
 public:
  // Read whenever a row is bound, so a change shows on the rows in sight only after the list
  // reloads.
  bool korean = false;

  int RowCount(ListView&) override { return kRows; }
  // The inset takes 6 points off the top and the bottom, which leaves 64, the height of the number
  // and name boxes. A change here needs those boxes changed too.
  float RowHeight(ListView&, int) override { return 76; }
  GameObject& RowView(ListView& list, int row, GameObject* reused) override {
    // A view the list hands back is used again with its parts; a new one is built only when there
    // is none. The ChipRow looked up below is there because views come from Build.
    GameObject& view = reused ? *reused : Build(list);
    // The name follows the content: a reused view that now shows row 4 is called "Row 5", so a
    // search by name finds what is on the screen.
    view.SetName(Join("Row ", Number(row + 1)));
    view.GetComponent<ChipRow>()->Show(row, korean);
    return view;
  }

 private:
  GameObject& Build(ListView& list) {
    // Needs the scroll rect's content to be set, so the data source may be connected only after
    // that.
    GameObject& view = Child(list.scrollRect()->content->gameObject(), "Row");
    RectTransform::Of(view);
    auto& parts = view.AddComponent<ChipRow>();
    parts.background = &view.AddComponent<Image>();
    parts.background->sprite = Sprites::Get("ui/panel");
    parts.background->type = Image::Type::Sliced;
    // The row's parts hang from its left and right edges; its width comes from the list.
    GameObject& inset = Child(view, "Inset");
    RectTransform::Of(inset).Stretch();
    RectTransform::Of(inset).SetOffsetMin({10, 6});
    RectTransform::Of(inset).SetOffsetMax({-14, -6});
    // Made without a sprite, since Show picks one for each row.
    parts.icon = &Picture(inset, "Icon", 6, 4, 56, 56, Color::White(), nullptr);
    parts.icon->preserveAspect = true;
    parts.icon->raycastTarget = false;
    parts.number = &Text(inset, "Number", "", 74, 0, 80, 64, 22, kMuted);
    parts.name = &Text(inset, "Name", "", 140, 0, 260, 64, 30, kText);
    GameObject& right = Child(inset, "Income");
    RectTransform& rt = RectTransform::Of(right);
    // Tied to the right edge over the full height, with the pivot on that edge: the income stays
    // 220 points wide and flush right whatever width the list gives the row. Text places by the
    // top left corner, so the label is set up by hand here.
    rt.SetAnchors({1, 0}, {1, 1});
    rt.SetPivot({1, 0.5f});
    rt.SetSizeDelta({220, 0});
    rt.SetAnchoredPosition({0, 0});
    parts.income = &right.AddComponent<Label>();
    parts.income->fontSize = 28;
    parts.income->color = kAmber;
    parts.income->alignment = TextAnchor::MiddleRight;
    parts.income->raycastTarget = false;
    return view;
  }
};

void BuildWorld(Engine& engine) {
  // Behind everything: a sky of soft discs and a few stars.
  GameObject& back = engine.CreateObject("BackgroundCamera");
  back.transform().SetPosition({0, 0, -10});
  Camera& backCamera = back.AddComponent<Camera>();
  // Half the visible height in world units. The view is 12.8 units high, so on a 1280-point screen
  // one unit is 100 points. Both cameras use the same value, so their sprites share one scale.
  backCamera.orthographicSize = 6.4f;
  backCamera.depth = 0;
  backCamera.cullingMask = 1u << kBackgroundLayer;
  backCamera.backgroundColor = kNight;

  struct Disc {
    float x, y, scale;
    Color color;
  };
  const Disc discs[] = {
      {-3.2f, 5.4f, 7.5f, Color::Hex(0x3B4FBF, 0.22f)}, {3.4f, 2.2f, 9.0f, Color::Hex(0x7A3FBF, 0.16f)},
      {-2.8f, -2.6f, 8.0f, Color::Hex(0x1F8FA8, 0.14f)}, {3.0f, -5.8f, 7.0f, Color::Hex(0x3B4FBF, 0.18f)},
  };
  GameObject& sky = engine.CreateObject("Sky");
  for (const Disc& d : discs) {
    GameObject& o = engine.CreateObject("Disc", &sky.transform());
    o.SetLayer(kBackgroundLayer);
    // The cameras look from z = -10, so the discs at z = 1 lie behind the stars at z = 0.
    o.transform().SetLocalPosition({d.x, d.y, 1});
    o.transform().SetLocalScale({d.scale, d.scale, 1});
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = Sprites::Get("circle");
    r.color = d.color;
  }
  // The stars have a parent of their own so that one switch hides them all while the discs stay.
  GameObject& stars = engine.CreateObject("Stars", &sky.transform());
  // In the header and in the margins beside the cards, where the sky shows.
  const Vec2 starAt[] = {{-3.15f, 6.05f}, {-1.9f, 6.2f}, {-2.3f, 4.45f}, {1.2f, 6.2f}, {2.1f, 4.5f},
                         {3.44f, 2.3f}, {-3.44f, 0.4f}, {3.44f, -2.1f}, {-3.44f, -4.7f}};
  for (size_t i = 0; i < std::size(starAt); ++i) {
    GameObject& o = engine.CreateObject("Star", &stars.transform());
    o.SetLayer(kBackgroundLayer);
    // Stars beyond 3.4 sit in the 32-point strip beside the cards: 3.44 units is 344 points from
    // the middle, 16 from the edge. They all get the small size, while the header's stars cycle
    // through 0.3, 0.38 and 0.46.
    const bool margin = std::abs(starAt[i].x) > 3.4f;
    const float s = margin ? 0.3f : 0.3f + 0.08f * static_cast<float>(i % 3);
    o.transform().SetLocalPosition({starAt[i].x, starAt[i].y, 0});
    o.transform().SetLocalScale({s, s, 1});
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = Sprites::Get("star");
    r.color = Color(1, 1, 1, 0.55f);
  }

  // In front of the sky, behind the interface: icons floating around the title.
  GameObject& front = engine.CreateObject("ForegroundCamera");
  front.SetTag("MainCamera");
  front.transform().SetPosition({0, 0, -10});
  Camera& frontCamera = front.AddComponent<Camera>();
  frontCamera.orthographicSize = 6.4f;
  frontCamera.depth = 1;
  // Drawn second because of its greater depth; clearing here would wipe out the sky.
  frontCamera.clear = false;
  frontCamera.cullingMask = 1u << kForegroundLayer;

  struct Floater {
    const char* sprite;
    float x, y, scale, phase;
  };
  const Floater floaters[] = {
      {"icons/chip", -2.85f, 5.2f, 0.95f, 0.0f},
      {"icons/power", 2.95f, 5.62f, 0.85f, 0.3f},
      {"icons/diamond", 2.9f, 4.62f, 0.7f, 0.6f},
  };
  for (const Floater& f : floaters) {
    GameObject& o = engine.CreateObject("Floater");
    o.SetLayer(kForegroundLayer);
    o.transform().SetLocalPosition({f.x, f.y, 0});
    o.transform().SetLocalScale({f.scale, f.scale, 1});
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = Sprites::Get(f.sprite);
    // The phases 0, 0.3 and 0.6 keep the three icons from moving in step.
    o.AddComponent<Bob>(0.08f, 2.4f, f.phase);
  }
}

void BuildInterface(Engine& engine) {
  GameObject& demo = engine.CreateObject("Demo");
  demo.AddComponent<Canvas>();

  // Title, in both languages.
  Label& title = Text(demo, "Title", "Merge chips!", 0, 44, 720, 84, 64, kText, TextAnchor::MiddleCenter);
  title.outlineColor = Color::Hex(0x0B0E1C);
  title.outlineWidth = 3;
  Text(demo, "Subtitle", "칩을 합쳐 보세요!", 0, 128, 720, 56, 36, kAmber, TextAnchor::MiddleCenter);

  // Buttons: a tap counter, a reset, and one that is locked.
  Image& buttons = Card(demo, "Buttons", "BUTTONS", 212, 212);
  // The three buttons are 190 wide with gaps of 15: they start at 28, 233 and 438, and the last
  // ends at 628, leaving 28 to the card's edge.
  Button& tap = MakeButton(buttons.gameObject(), "TapButton", "Tap me", 28, 56, kTeal);
  Button& reset = MakeButton(buttons.gameObject(), "ResetButton", "Reset", 233, 56, kAmber);
  Button& locked = MakeButton(buttons.gameObject(), "LockedButton", "Locked", 438, 56, kRose);
  locked.interactable = false;
  Label& taps = Text(buttons.gameObject(), "TapCount", "Taps: 0", 28, 156, 420, 40, 30, kText);
  Text(buttons.gameObject(), "LockedNote", "disabled", 438, 156, 190, 40, 22, kMuted, TextAnchor::MiddleCenter);

  // A slider that drives two filled images.
  Image& fills = Card(demo, "Fills", "SLIDER & FILLS", 444, 196);
  GameObject& sliderRoot = Child(fills.gameObject(), "PowerSlider");
  At(sliderRoot, 28, 64, 400, 52);
  Image& sliderHit = sliderRoot.AddComponent<Image>();
  // The invisible hit area is 52 points high around a track of 20, so the slider is easier to
  // catch with a finger.
  sliderHit.color = Color::Clear();
  Image& track = Picture(sliderRoot, "Track", 0, 16, 400, 20, kWell, "ui/button");
  track.raycastTarget = false;
  GameObject& fillArea = Child(sliderRoot, "FillArea");
  At(fillArea, 0, 16, 400, 20);
  Image& fill = Picture(fillArea, "Fill", 0, 0, 0, 0, kTeal, "ui/button");
  // Takes its size from the fill area, which replaces the zeros given above.
  RectTransform::Of(fill.gameObject()).Stretch();
  fill.raycastTarget = false;
  GameObject& handleArea = Child(sliderRoot, "HandleArea");
  RectTransform::Of(handleArea).Stretch();
  Image& handle = Picture(handleArea, "Handle", 0, 0, 0, 0, kText, "circle");
  RectTransform& handleRect = RectTransform::Of(handle.gameObject());
  handleRect.SetPivot({0.5f, 0.5f});
  handleRect.SetSizeDelta({48, 0});
  handleRect.SetAnchoredPosition({0, 0});
  Slider& slider = sliderRoot.AddComponent<Slider>();
  slider.fillRect = &RectTransform::Of(fill.gameObject());
  slider.handleRect = &handleRect;
  slider.SetTargetGraphic(&handle);
  Label& value = Text(fills.gameObject(), "PowerValue", "Power 50%", 28, 128, 400, 44, 30, kText);

  Image& gauge = Picture(fills.gameObject(), "GaugeBack", 500, 40, 128, 128, kWell, "circle");
  gauge.raycastTarget = false;
  Image& radial = Picture(gauge.gameObject(), "Gauge", 0, 0, 128, 128, kAmber, "circle");
  radial.type = Image::Type::Filled;
  radial.fillMethod = Image::FillMethod::Radial360;
  radial.fillOrigin = Image::RadialTop;
  radial.raycastTarget = false;
  // A disc in the card's colour over the radial fill turns it into a ring 22 points wide (22 + 84
  // + 22 = 128). It has to come after the fill and before the number to lie between them.
  Image& hole = Picture(gauge.gameObject(), "Hole", 22, 22, 84, 84, kCard, "circle");
  hole.raycastTarget = false;
  Label& percent = Text(gauge.gameObject(), "GaugeValue", "50", 0, 0, 128, 128, 30, kText, TextAnchor::MiddleCenter);
  Image& columnBack = Picture(fills.gameObject(), "ColumnBack", 450, 40, 26, 128, kWell, "ui/button");
  columnBack.raycastTarget = false;
  Image& column = Picture(columnBack.gameObject(), "Column", 0, 0, 26, 128, kSky, "square");
  column.type = Image::Type::Filled;
  column.fillMethod = Image::FillMethod::Vertical;
  column.fillOrigin = Image::Bottom;
  column.raycastTarget = false;

  // Toggles: two switches of their own and a language pair that is a group.
  Image& toggles = Card(demo, "Toggles", "TOGGLES", 660, 122);
  Toggle& night = MakeToggle(toggles.gameObject(), "NightToggle", "Night sky", 28, 56, 170, kTeal);
  Toggle& sparkle = MakeToggle(toggles.gameObject(), "SparkleToggle", "Sparkles", 214, 56, 162, kTeal);
  ToggleGroup& languages = toggles.gameObject().AddComponent<ToggleGroup>();
  Toggle& english = MakeToggle(toggles.gameObject(), "EnglishToggle", "EN", 404, 56, 86, kSky);
  Toggle& korean = MakeToggle(toggles.gameObject(), "KoreanToggle", "한국어", 500, 56, 128, kSky);
  // These first states match what is already built: night colour, visible floating icons, English
  // rows. Nothing has to react, so no event is sent.
  night.SetIsOnWithoutNotify(true);
  sparkle.SetIsOnWithoutNotify(true);
  english.SetIsOnWithoutNotify(true);
  // In a group, choosing one toggle switches the other off. The Korean toggle therefore reports
  // both directions, and the English one needs no listener.
  english.SetGroup(&languages);
  korean.SetGroup(&languages);

  // The list: a hundred rows, of which only those in sight exist.
  Image& listCard = Card(demo, "List", "CHIP LIST", 800, 452);
  Label& focus = Text(listCard.gameObject(), "FocusLabel", "", 260, 12, 368, 36, 22, kTeal, TextAnchor::MiddleRight);
  Image& viewport = Picture(listCard.gameObject(), "ChipList", 16, 54, 624, 382, kWell, "ui/panel");
  // Cuts off the rows that stick out at the top and bottom while scrolling.
  viewport.gameObject().AddComponent<RectMask2D>();
  GameObject& content = Child(viewport.gameObject(), "Content");
  // Spans the viewport's width, less 8 points on each side, and hangs from its top edge. With the
  // pivot at the top, the content grows downwards as its height increases.
  RectTransform::Of(content).SetAnchors({0, 1}, {1, 1});
  RectTransform::Of(content).SetPivot({0.5f, 1});
  RectTransform::Of(content).SetOffsetMin({8, 0});
  RectTransform::Of(content).SetOffsetMax({-8, 0});
  ScrollRect& scroll = viewport.gameObject().AddComponent<ScrollRect>();
  scroll.content = &RectTransform::Of(content);
  ListView& list = viewport.gameObject().AddComponent<ListView>();
  list.paddingTop = 8;
  list.paddingBottom = 8;
  list.spacing = 6;
  list.focusMin = 0.45f;
  list.focusMax = 0.55f;
  ChipRows& rows = viewport.gameObject().AddComponent<ChipRows>();

  // --- reactions ---
  auto count = std::make_shared<int>(0);
  // The counter is shared by the tap and reset functions and outlives this call through its shared
  // pointer. The references are to components in the scene, not to local objects.
  tap.onClick.Subscribe([count, &taps, &tap] {
    taps.text = Join("Taps: ", Number(++*count));
    // Ends a punch still running from the tap before, so that quick taps do not start from a
    // half-swollen button.
    Tweens::Kill(tap.gameObject(), true);
    Tweens::PunchScale(tap.transform(), {0.12f, 0.12f, 0}, 0.3f, 6);
  });
  auto showValue = [&value, &radial, &column, &percent](float v) {
    // Rounds to the nearest whole number: 0.666 shows as 67, where cutting off would give 66.
    const int whole = static_cast<int>(std::lround(v * 100));
    value.text = Join("Power ", Number(whole), "%");
    percent.text = Number(whole);
    radial.fillAmount = v;
    column.fillAmount = v;
  };
  slider.onValueChanged.Subscribe(showValue);
  slider.SetValueWithoutNotify(0.5f);
  // The value was set silently, so the texts and both fills are brought to 50% by hand.
  showValue(0.5f);
  reset.onClick.Subscribe([count, &taps, &slider, &list] {
    *count = 0;
    taps.text = "Taps: 0";
    // Unlike the silent setting above, this one goes through the event, so showValue updates the
    // texts and fills.
    slider.SetValue(0.5f);
    list.JumpTo(0);
  });

  // Found once and kept by the listeners. The lookups are used unchecked, so the names must match
  // those given in BuildWorld.
  Camera* backCamera = engine.Find("BackgroundCamera")->GetComponent<Camera>();
  GameObject* stars = engine.Find("Stars");
  night.onValueChanged.Subscribe([backCamera, stars](bool on) {
    backCamera->backgroundColor = on ? kNight : kDusk;
    stars->SetActive(on);
  });
  Camera* frontCamera = engine.Find("ForegroundCamera")->GetComponent<Camera>();
  // No other camera draws the foreground layer, so switching this one off hides all the floating
  // icons, though they keep moving.
  sparkle.onValueChanged.Subscribe([frontCamera](bool on) { frontCamera->SetEnabled(on); });
  korean.onValueChanged.Subscribe([&rows, &list, &focus](bool on) {
    // The language is set first because the reload reads it for each row. The label is emptied
    // before the reload, since doing it afterwards could erase the new announcement.
    rows.korean = on;
    focus.text = "";
    list.ReloadData();  // the row in focus announces itself again, in the new language
  });

  list.onRowEnterFocus.Subscribe([&focus, &rows](int row, GameObject& view) {
    view.GetComponent<ChipRow>()->SetFocused(true);
    focus.text = Join(rows.korean ? "초점: " : "In focus: ", RowName(row, rows.korean));
  });
  // Only the row's colour goes back; the label keeps its text until another row comes into focus.
  list.onRowLeaveFocus.Subscribe([](int, GameObject& view) { view.GetComponent<ChipRow>()->SetFocused(false); });
  list.SetDataSource(&rows);  // after the focus listeners, so the first row in focus is announced too
}

void BuildDemo(Engine& engine) {
  EventSystem::Install(engine);
  Tweens::Install(engine);  // a click starts the first tween from inside the event system's pass
  BuildWorld(engine);
  BuildInterface(engine);
}

}  // namespace

void RegisterDemoScene(engine::Engine& engine) {
  // The builder asks for its sprites by name, and the loading step registered beside it brings
  // them in.
  engine.RegisterScene(kDemoScene, {BuildDemo, {[] { engine::Sprites::LoadAll(); }}});
}

}  // namespace scenes
