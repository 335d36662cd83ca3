// The new-chip window: the page that shows a chip level reached for the first time.
#include "scenes/BoardParts.h"

#include <string>
#include <utility>

#include "board/LastChipChange.h"
#include "effects/AnimationEffect.h"
#include "effects/MyAutoDestroy.h"
#include "effects/TargetTransSync.h"
#include "engine/animation/Animation.h"
#include "ui/ContentAnimator.h"
#include "engine/core/Spin.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "scenes/PageKit.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/UIAssistant.h"

namespace scenes::boardkit {

namespace {

// The "new" stamp slammed beside the new chip as it lands; it stays on the card until the window
// closes (or, left open, for half a minute).
const engine::Template kNewStamp{"NewChipStamp", [](GameObject& root) {
  RectTransform::Of(root).Place({0.5f, 0.5f}, {116, 116});
  Picture(root, "board/new_badge");
  root.AddComponent<engine::CanvasGroup>();
  root.AddComponent<engine::Animation>();
  root.AddComponent<ContentAnimator>().AddClip("Effect", "NewChipStamp");
  root.AddComponent<AnimationEffect>().aniAfterDelay = 30;
  root.AddComponent<MyAutoDestroy>().delay = 30;
}};

}  // namespace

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

  // A glow under the new chip once the card fades: it copies the chip's place and size, so it
  // flies and shrinks with it to the balance (under the card until then).
  GameObject& flightGlow = Child(panelObject, "FlightGlow");
  RectTransform::Of(flightGlow).Place({0.5f, 0.5f}, {340, 340});
  Picture(flightGlow, "bonus2/glow", Color(1.f, 0.8f, 0.32f, 0.9f));
  auto& follow = flightGlow.AddComponent<TargetTransSync>();
  follow.isPosition = true;
  follow.isScale = true;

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
  rays.AddComponent<engine::Spin>().degreesPerSecond = 18;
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
  GameObject& stampPoint = Child(card, "StampPoint");
  Centered(stampPoint, 310 + 96, 420 - 92, 0, 0);
  window.newStamp = &kNewStamp;
  window.newStampPoint = &stampPoint.transform();
  follow.target = &next.transform();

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

  kit::AddPageOverField(ui, canvas, LastChipChange::kPage, panel);
  return window;
}

}  // namespace scenes::boardkit
