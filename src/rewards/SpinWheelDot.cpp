/*
 * Makes a ring of lights out of one dot and switches them by time. The first dot to wake becomes
 * the controller, creates the others and runs LightProgram, which only swaps the shared pattern
 * func. Each dot asks that pattern in its own Update whether it is lit at the present time, so the
 * dots need no messages between them to stay in step.
 */
#include "rewards/SpinWheelDot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"

namespace chipmerge {

namespace {

double Now() { return engine::Engine::Current().time().unscaledTime; }

// How far apart two angles in degrees are, the short way round (0..180).
double Apart(double a, double b) {
  // 350 and 10 differ by 340, which is 20 the short way round.
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

long Rounded(double v) { return std::lround(v); }

}  // namespace

// Rounding 2t flips the result every half second: t = 0.2 rounds to 0 and is lit, t = 0.3 rounds
// to 1 and is dark.
bool SpinWheelDot::AllBlink(const SpinWheelDot&, double t) { return Rounded(2 * t) % 2 == 0; }

bool SpinWheelDot::TurningArc(const SpinWheelDot& dot, double t) { return Apart(dot.angle * 360.0, t * 360.0) <= 40; }

bool SpinWheelDot::Alternate(const SpinWheelDot& dot, double t) {
  // Even dots are lit while the rounded second is even and odd dots while it is odd, so the two
  // groups swap once a second.
  return std::abs(Rounded(t) % 2) == std::abs(dot.index % 2);
}

bool SpinWheelDot::OpposedArcs(const SpinWheelDot& dot, double t) {
  // The forward arc spans 60 degrees in all, the one running backwards 30.
  return Apart(dot.angle * 360.0, t * 360.0) <= 30 || Apart(dot.angle * 360.0, -t * 360.0) <= 15;
}

// Compares with the fraction of the second: at 0.5 the dots of the first half turn are lit, and at
// a whole second none is.
bool SpinWheelDot::Fill(const SpinWheelDot& dot, double t) { return dot.angle < t - std::floor(t); }

void SpinWheelDot::Awake() {
  if (!image) image = GetComponent<engine::Image>();
  // The copies made below are SpinWheelDots too. They find the controller already set and stop
  // here, so they build no rings of their own.
  if (controller) return;
  controller = this;
  all.clear();
  all.push_back(this);
  // The copies go round the centre of the parent's rectangle, where the controller is anchored.
  engine::RectTransform& own = engine::RectTransform::Of(gameObject());
  const engine::Vec2 at = own.anchoredPosition();
  for (int i = 1; i < count; ++i) {
    engine::GameObject& copy = engine::Engine::Current().CreateObject(gameObject().name(), transform().parent());
    copy.transform().SetLocalScale(transform().localScale());
    copy.transform().SetLocalRotation(transform().localRotation());
    // Each copy is the controller's position rotated about the anchor: with count 8, copy 2 is a
    // quarter turn on, which takes (0, 100) to (-100, 0).
    const double turn = static_cast<double>(i) / count * 2 * M_PI;
    const float c = static_cast<float>(std::cos(turn)), s = static_cast<float>(std::sin(turn));
    engine::RectTransform& rect = engine::RectTransform::Of(copy);
    rect.SetAnchors(own.anchorMin(), own.anchorMax());
    rect.SetPivot(own.pivot());
    rect.SetSizeDelta(own.sizeDelta());
    rect.SetAnchoredPosition({at.x * c - at.y * s, at.x * s + at.y * c});
    auto& picture = copy.AddComponent<engine::Image>();
    if (image) {
      picture.color = image->color;
      picture.preserveAspect = image->preserveAspect;
      picture.raycastTarget = false;
    }
    auto& dot = copy.AddComponent<SpinWheelDot>();
    dot.image = &picture;
    dot.index = i;
    dot.angle = static_cast<float>(i) / static_cast<float>(count);
    dot.unlitSprite = unlitSprite;
    dot.litSprite = litSprite;
    // Comes after the image and sprites are set, since Show draws with them.
    dot.Show(false);
    all.push_back(&dot);
  }
  Show(false);
}

void SpinWheelDot::OnEnable() {
  if (controller == this) StartRoutine(LightProgram());
}

void SpinWheelDot::OnDestroy() {
  std::erase(all, this);
  if (controller == this) {
    // Clearing both statics lets a later ring choose its own controller and makes Update do
    // nothing in dots that outlive this one.
    controller = nullptr;
    func = nullptr;
  }
}

void SpinWheelDot::Update() {
  if (!func) return;
  const bool lit = func(*this, Now());
  // The sprite is written only when the light changes.
  if (lit != state) Show(lit);
}

void SpinWheelDot::Show(bool lit) {
  state = lit;
  if (image) image->sprite = lit ? litSprite : unlitSprite;
}

engine::Routine SpinWheelDot::LightProgram() {
  constexpr double kPatternSeconds = 2;
  const auto frac = [] { return Now() - std::floor(Now()); };
  const auto nearWhole = [frac] { return frac() <= 0.05; };
  while (true) {
    for (Pattern pattern : {Pattern(AllBlink), Pattern(TurningArc), Pattern(Alternate), Pattern(OpposedArcs)}) {
      func = pattern;
      co_await engine::WaitForSecondsRealtime(kPatternSeconds);
    }
    // The ring fills with the fraction of the second, so the pattern starts within 0.05 s after a
    // whole second, while the ring is still nearly empty.
    co_await engine::WaitUntil(nearWhole);
    func = Fill;
    // Moves past that 0.05 s window; without it the next wait would end at once. With it the
    // filling runs for about one second, until the ring is full.
    co_await engine::WaitForSecondsRealtime(0.2);
    co_await engine::WaitUntil(nearWhole);
  }
}

}  // namespace chipmerge
