#pragma once
// The new-chip window (the page "LastChipChange"): the two merged chips and the new chip of the
// next level. The board opens it before it raises lastLevel, so the window shows the chips of
// lastLevel and lastLevel + 1. Closing it sends the new chip flying to the power label; when it
// lands, the callback given to OpenWindow runs (the board then goes on).
//
//   LastChipChange::OpenWindow([] { ... });
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace chipmerge {

class ContentSound;

class LastChipChange : public engine::Component {
 public:
  static constexpr const char* kPage = "LastChipChange";
  static constexpr const char* kPowerIconTag = "power lbl icon";  // where the new chip flies
  static constexpr float kFlightSeconds = 1.5f;
  static constexpr float kShrinkSeconds = 2.0f;
  static constexpr float kShrinkScale = 0.4f;

  // Raised once when the window is closed; OpenWindow puts its callback here.
  static inline engine::Notification<> OnClose;

  engine::Image* curChip1 = nullptr;
  engine::Image* curChip2 = nullptr;
  engine::Image* nextChip = nullptr;
  engine::Transform* nextChiptrans = nullptr;
  engine::Button* closeBtn = nullptr;
  ContentSound* sound = nullptr;  // "1" .. "4" from the opening clip, "close"
  bool isClosed = false;
  engine::Label* levelLbl = nullptr;  // optional: "Level {0}" of the new chip
  engine::Label* powerLbl = nullptr;  // optional: its power per second
  // The rest of the window, faded out while the new chip flies off over the board.
  std::vector<engine::CanvasGroup*> fadeOnClose;
  // A stamp slammed next to the new chip as it lands (the opening clip's sound step 4): a template
  // with an AnimationEffect, made under `newStampPoint` and gone when the window closes.
  const engine::Template* newStamp = nullptr;
  engine::Transform* newStampPoint = nullptr;
  static constexpr int kLandedStep = 4;

  // Shows the window; onClose runs once it is closed. Without the page (or a page manager) the
  // window cannot open, and onClose runs at once so the caller is never stuck.
  static void OpenWindow(std::function<void()> onClose);

  void CloseBtn();
  // Opening clip events: the end of the opening, and its sound steps.
  void AnimationFinish();
  void Sound(int step);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Stamp();
  engine::Transform* restParent_ = nullptr;
  engine::Vec3 restPosition_;
  bool restKnown_ = false;
  bool protecting_ = false;  // this window holds the navigation lock
  int framesShown_ = 0;
};

}  // namespace chipmerge
