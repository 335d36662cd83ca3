// The tutorial's steps on the board: the guided first merge and the bubbles that explain the board.
#include "scenes/BoardParts.h"

#include <string>
#include <utility>

#include "board/Slot.h"
#include "shell/MyGameAssistant.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "rewards/DragHint.h"
#include "shell/HelpManager.h"
#include "scenes/PageKit.h"
#include "ui/LocalizationAssistant.h"

namespace scenes::boardkit {

namespace {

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

}  // namespace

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

}  // namespace scenes::boardkit
