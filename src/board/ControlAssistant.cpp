#include "board/ControlAssistant.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/IClickSlot.h"
#include "board/IHoverSlot.h"
#include "board/Slot.h"
#include "engine/platform/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "shell/HelpManager.h"
#include "shell/MyGameAssistant.h"

namespace chipmerge {

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

// The guided first step limits the board to its own slots.
bool GuidedStepExcludes(int slotIndex) {
  ChipManager* manager = ChipManager::main;
  if (!manager || !manager->isTurboHelp) return false;
  const std::vector<int>& allowed = manager->turboHelpSlotIndexs;
  return std::find(allowed.begin(), allowed.end(), slotIndex) == allowed.end();
}

template <class T>
T* ComponentOf(const engine::RaycastHit2D& hit) {
  engine::GameObject* object = hit.gameObject();
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

bool ControlAssistant::IsOverUI() { return engine::EventSystem::IsOverUI(); }

bool ControlAssistant::IsTouchPlatform(std::string_view platformName) {
  return platformName == "Android" || platformName == "iOS";
}

void ControlAssistant::Awake() {
  isMobilePlatform = IsTouchPlatform(engine::Application::platformName());
  UseQueries(isMobilePlatform);
  // A merge game is watched more than touched: the screen must not dim while it runs.
  engine::Application::KeepScreenOn(true);
}

// Started on every enable, so a manager switched off and on again keeps reading the input.
void ControlAssistant::OnEnable() { StartRoutine(FrameRoutine()); }

void ControlAssistant::UseQueries(bool mobile) {
  if (mobile) {
    TouchCount = [] { return Input::touchCount(); };
    IsBegan = [] { return Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began; };
    IsEnd = [] {
      if (Input::touchCount() == 0) return false;
      const TouchPhase phase = Input::GetTouch(0).phase;
      return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    };
    IsPress = [] { return Input::touchCount() == 1; };
    IsAnyPress = [] { return Input::touchCount() > 0; };
    GetPoint = [this] { return ToBoard(Input::GetTouch(0).position); };
    TwoFingerDist = [] {
      if (Input::touchCount() < 2) return 0.f;
      return Vec2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
    };
  } else {
    TouchCount = [] { return Input::GetMouseButton(0) ? 1 : 0; };
    IsBegan = [] { return Input::GetMouseButtonDown(0); };
    IsEnd = [] { return Input::GetMouseButtonUp(0); };
    IsPress = [] { return Input::GetMouseButton(0); };
    IsAnyPress = [] { return Input::GetMouseButton(0); };
    GetPoint = [this] { return ToBoard(Input::mousePosition()); };
    TwoFingerDist = [] { return 0.f; };
  }
}

engine::Camera* ControlAssistant::ConvertingCamera() const {
  if (controlCamera) return controlCamera;
  if (MyGameAssistant* assistant = MyGameAssistant::main; assistant && assistant->mainCamera)
    return assistant->mainCamera;
  return engine::Camera::Main();
}

Vec2 ControlAssistant::ToBoard(Vec2 screen) const {
  engine::Camera* camera = ConvertingCamera();
  if (!camera) {
    if (!warnedNoCamera_) engine::Log::Error("ControlAssistant: there is no camera to turn touches into board points");
    warnedNoCamera_ = true;
    return screen;
  }
  return camera->ScreenPointToRay(screen).origin.xy();
}

engine::Routine ControlAssistant::FrameRoutine() {
  for (;;) {
    co_await engine::NextFrame{};
    // Away from the board nothing is read, so a drag in progress waits as it is.
    MyGameAssistant* assistant = MyGameAssistant::main;
    if (!assistant || assistant->curPageName != kBoardPage) continue;
    const bool began = IsBegan();
    const bool press = IsPress();
    // The interface is asked only where its answer counts (a raycast through every canvas): when a
    // touch begins, and while a tutorial step holds a drag.
    const bool overUI = (began || (press && filling && HelpManager::IsHelping)) && IsOverUI();
    Control(began, press, overUI, IsAnyPress() ? GetPoint() : Vec2{});
  }
}

IHoverSlot* ControlAssistant::HoverTarget() {
  IHoverSlot* target = ComponentOf<IHoverSlot>(hit);
  return target && target->IsReady() ? target : nullptr;
}

IHoverSlot* ControlAssistant::LiveHoverSlot() const { return hoverOwner_ ? hoverSlot : nullptr; }

void ControlAssistant::SetHoverSlot(IHoverSlot* slot) {
  hoverSlot = slot;
  hoverOwner_ = dynamic_cast<engine::Component*>(slot);
}

void ControlAssistant::Control(bool isBegan, bool isPress, bool isOverUI, Vec2 point) {
  isBeganed = isBegan;
  isPressed = isPress;
  IsOverUIed = isOverUI;

  if (isBegan) {
    if (isOverUI) return;  // a touch that begins on the interface starts nothing
    hit = engine::Physics2D::Raycast(point, Vec2{}, std::numeric_limits<float>::infinity(), boardLayers);
    if (!hit) return;
    IClickSlot* clickable = ComponentOf<IClickSlot>(hit);
    if (!clickable) return;
    Slot* slot = dynamic_cast<Slot*>(clickable);
    if (!slot) {
      clickable->Click(point);
      filling = false;
      if (Slot* from = startSlot.get()) {
        from->Release(nullptr);
        startSlot = nullptr;
      }
      return;
    }
    if (GuidedStepExcludes(slot->slotIndex)) return;
    if (!slot->chip) return;
    if (slot->chip->isPacking()) {
      slot->chip->UnPacking();
      return;
    }
    if (!slot->IsReady()) return;
    // A drag the board page lost sight of is let go before another begins, so no chip is left
    // hanging away from its slot.
    if (Slot* previous = startSlot.get(); previous && previous != slot) previous->Release(nullptr);
    filling = true;
    startSlot = slot;
  } else if (!filling) {
    return;
  }

  if (isPress) {
    if (isOverUI && HelpManager::IsHelping) return;  // a tutorial step keeps this frame to itself
    hit = engine::Physics2D::Raycast(point, Vec2{}, std::numeric_limits<float>::infinity(), boardLayers);
    SetHoverSlot(HoverTarget());
    OnHoverSlot.Invoke(hoverSlot);
    if (Slot* from = startSlot.get()) from->Drag(point);
    return;
  }

  // The finger is up, or a second finger came down: release over the last pressed frame's target.
  if (Slot* from = startSlot.get()) {
    IHoverSlot* target = LiveHoverSlot();
    if (target && GuidedStepExcludes(target->SlotIndex())) target = nullptr;
    from->Release(target);
  }
  OnHoverSlot.Invoke(nullptr);
  filling = false;
  startSlot = nullptr;
  SetHoverSlot(nullptr);
}

}  // namespace chipmerge
