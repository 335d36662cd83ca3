#pragma once
// Our own advertising network, in the game: it serves house advertisements on a full-screen page
// of the game's interface, so every advertisement path of the game runs for real on a desktop,
// headless, in tests and in scripts.
//
// A load answers after kLoadSeconds of unscaled time. A shown advertisement covers the screen with
// the creative, a countdown ("Reward in 5") and, for rewarded ones, a Skip button; the close button
// (AdClose) appears when the countdown ends. Closing then reports Finished; Skip reports Skipped.
// An interstitial can be closed at once.
//
// What the network does is one setting (the command line's --ads):
//   Fill  loads and plays
//   Skip  loads and plays, but the viewer leaves early: Skipped
//   Fail  every load fails
//   None  nothing ever fills: loads are never answered, so nothing is ever ready
//
//   SandboxAdProvider::SetFill(AdFill::Skip);   // applies to the loads and shows that follow
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "services/AdProvider.h"

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine

namespace chipmerge {

enum class AdFill { Fill, Skip, Fail, None };

// "fill", "skip", "fail", "none" (letter case ignored); none for anything else.
std::optional<AdFill> ParseAdFill(std::string_view text);
const char* AdFillName(AdFill fill);  // "fill", ...

enum class AdFormat { Rewarded, Interstitial };

// The full-screen advertisement page and the clock of the sandbox network. It sits on an object that
// stays active (its routines keep the network's time); `page` is what shows during a viewing.
class SandboxAdPage : public engine::Component {
 public:
  static constexpr int kSortingOrder = 20000;  // above every page and popup, under the console

  // --- layout (the scene's) ---
  engine::Ref<engine::GameObject> page;     // shown while an advertisement plays
  engine::Ref<engine::Label> countdown;      // "Reward in 5", then "Reward granted"
  engine::Ref<engine::Button> close;         // shown when the viewer may leave
  engine::Ref<engine::Button> skip;          // rewarded only: leave early, without the reward
  engine::Ref<engine::Button> backKey;       // the device back key presses it
  engine::Ref<engine::RectTransform> movingTile;  // the creative's motion: a tile slides into its row...
  engine::Ref<engine::Transform> bloom;           // ... and the matched row bursts into a flower
  engine::Vec2 tileFrom{}, tileTo{};              // the tile's anchored positions before and after

  // --- settings ---
  double rewardSeconds = 5;     // the countdown of a rewarded advertisement
  double leaveEarlySeconds = 2;  // how far into it the viewer of the Skip setting leaves

  bool IsShowing() const { return ended_ != nullptr; }
  AdFormat format() const { return format_; }
  // Whole seconds left of the countdown, as shown (0 once it ended).
  int SecondsLeft() const;
  bool CanClose() const;

  // Starts a viewing; `ended` gets how it ended. Failed at once while another one plays.
  void Present(AdFormat format, bool viewerLeavesEarly, std::function<void(AdShowResult)> ended);
  // The viewer's buttons: Close ends it (Finished once the countdown ran out, else Skipped),
  // Skip ends a rewarded one early. Each does nothing when its button is not offered.
  void Close();
  void Skip();
  void BackKey();  // closes when closing is offered; otherwise the key does nothing
  // Hides the page without any answer (its network went away).
  void Dismiss();

  // Runs `action` after that many unscaled seconds, unless the handle is dropped first.
  [[nodiscard]] engine::RoutineHandle After(double seconds, std::function<void()> action);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine Delay(double seconds, std::function<void()> action);
  engine::Routine Countdown();
  engine::Routine Motion();
  void ShowCountdown();
  void End(AdShowResult result);
  void Hide();

  std::function<void(AdShowResult)> ended_;
  AdFormat format_ = AdFormat::Rewarded;
  double deadline_ = 0;  // unscaled time the countdown ends
  bool countdownDone_ = false;
  engine::RoutineHandle countdownRoutine_, motionRoutine_, leaveRoutine_;
};

class SandboxAdProvider final : public AdProvider {
 public:
  static constexpr double kLoadSeconds = 1.5;  // unscaled
  static constexpr double kInitSeconds = 0.2;

  static void SetFill(AdFill fill) { fill_ = fill; }
  static AdFill Fill() { return fill_; }

  explicit SandboxAdProvider(SandboxAdPage& page);
  ~SandboxAdProvider() override;
  SandboxAdProvider(const SandboxAdProvider&) = delete;
  SandboxAdProvider& operator=(const SandboxAdProvider&) = delete;

  void Initialize(AdAnswer onAnswer) override;
  RewardedAdUnit* rewardedAds() override;
  InterstitialAdUnit* nonRewardedAds() override;

 private:
  class Unit;
  class Rewarded;
  class Interstitial;

  static inline AdFill fill_ = AdFill::Fill;

  engine::Ref<SandboxAdPage> page_;
  // Keeps an answer on its way; dropping its handle (with the network) stops it.
  void Await(engine::RoutineHandle answer);

  std::vector<engine::RoutineHandle> pending_;  // answers on their way
  bool initialized_ = false;
  bool showing_ = false;  // one of ours is on the page
  std::unique_ptr<Rewarded> rewarded_;
  std::unique_ptr<Interstitial> interstitial_;
};

}  // namespace chipmerge
