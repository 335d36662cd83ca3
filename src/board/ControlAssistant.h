#pragma once
// The board's input: turns the finger (on a phone) or the left mouse button (elsewhere) into board
// gestures. A tap on a clickable scene object clicks it, a tap on a packed chip opens it, and a
// press on a ready chip drags it from its slot, telling every slot what is under the finger each
// pressed frame (OnHoverSlot) and releasing the chip over the last pressed frame's target.
//
// Works only while the page "Field" shows; a touch that begins on the interface starts nothing.
//
//   Listen(ControlAssistant::main->OnHoverSlot, [this](IHoverSlot* under) { ... });  // in OnEnable
//   if (ControlAssistant::main->IsBegan()) ...   // the same queries serve the camera controls
#include <functional>
#include <string_view>

#include "core/ComponentAssistant.h"
#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {
class Camera;
}

namespace chipmerge {

class IHoverSlot;
class Slot;

class ControlAssistant : public ComponentAssistant<ControlAssistant> {
 public:
  static constexpr const char* kBoardPage = "Field";

  // Raised on every pressed frame of a drag with what is under the finger (none when nothing ready
  // is), and with none when the drag ends.
  engine::Notification<IHoverSlot*> OnHoverSlot;
  bool filling = false;                // a drag is in progress
  engine::Ref<Slot> startSlot;         // the slot the drag started from
  IHoverSlot* hoverSlot = nullptr;     // what was under the finger on the last pressed frame, if ready
  engine::RaycastHit2D hit;            // the last point query
  uint32_t boardLayers = engine::LayerBit(0);  // the layers a touch finds slots and clickables on
  engine::Camera* controlCamera = nullptr;  // screen -> board; the board camera when the scene sets none
  bool isMobilePlatform = false;       // a touch platform; decided at creation

  // The input queries, chosen at creation for the platform.
  std::function<int()> TouchCount;
  std::function<bool()> IsBegan;
  std::function<bool()> IsEnd;
  std::function<bool()> IsPress;
  std::function<bool()> IsAnyPress;
  std::function<engine::Vec2()> GetPoint;  // the first finger (or the mouse) as a board point
  std::function<float()> TwoFingerDist;

  // The values passed to the latest Control call.
  bool isBeganed = false;
  bool isPressed = false;
  bool IsOverUIed = false;

  // An interface event system exists and the pointer (first finger, else the mouse) is over it.
  static bool IsOverUI();
  // Phones and tablets are touch platforms; everything else uses the mouse queries.
  static bool IsTouchPlatform(std::string_view platformName);

  // One frame of input: the began and pressed flags, whether the pointer is over the interface, and
  // the board point under it.
  void Control(bool isBegan, bool isPress, bool isOverUI, engine::Vec2 point);
  // Installs the query set of a touch platform (true) or of a mouse platform (false).
  void UseQueries(bool mobile);
  // The camera the queries convert through: controlCamera, else the board camera, else the main one.
  engine::Camera* ConvertingCamera() const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine FrameRoutine();
  // The ready IHoverSlot of the object the last query hit, or none.
  IHoverSlot* HoverTarget();
  engine::Vec2 ToBoard(engine::Vec2 screen) const;
  // The hover target when it still exists (slots may be destroyed with their scene).
  IHoverSlot* LiveHoverSlot() const;
  void SetHoverSlot(IHoverSlot* slot);

  engine::Ref<engine::Component> hoverOwner_;  // the component behind hoverSlot
  mutable bool warnedNoCamera_ = false;
};

}  // namespace chipmerge
