#pragma once
// The first session's hints: each one points at a feature the first time it can be used, once per
// profile. A hint is a one-step help of HelpManager (its key is the help's key) that takes no
// touches: it goes when the player taps anywhere (the tap still does what it does), when the thing
// it points at is done, when another page opens, or after its display time.
//
// A hint waits until the screen has been free for kQuietSeconds: the board's page shown with no
// panel clip running, no help running, no navigation lock, no reward flying and no advertisement
// on the screen (MyGameAssistant::CanPopup). The popups that look for a free screen (every 10 s at
// the most) so come first. Hints come one at a time, in the order of the list: each waits for the
// ones before it, so the first session teaches one thing after another.
//
//   hints.hints.push_back({"QuickBuy", [] { return CanBuy(); }, [] { return &button; }, false, {}});
//
// Profile: "GuideHint" + key holds "1" once the hint has been shown; any other text is damaged,
// set aside and read as not shown.
#include <functional>
#include <string>
#include <vector>

#include "core/ComponentAssistant.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace chipmerge {

struct GuideHint {
  std::string key;                                // the help's key
  std::function<bool()> ready;                    // the feature can be used now
  std::function<engine::Transform*()> target;     // where the hint points (may give null: no ring)
  bool isField = false;                           // the target is on the board
  std::function<bool()> done;                     // the player did it: the hint goes (may be empty)
};

class GuideHints : public ComponentAssistant<GuideHints> {
 public:
  static constexpr const char* kSavePrefix = "GuideHint";
  static constexpr double kLookSeconds = 0.5;  // how often a free screen is looked for
  static constexpr double kQuietSeconds = 10.5;  // longer than the slowest popup's look
  static constexpr double kShowSeconds = 6;      // an ignored hint goes after this long

  // Nothing covers the board: a hint (or anything else that opens by itself) may show now.
  static bool ScreenIsFree();
  // A reward is on its way to its counter (or a reward sequence holds the navigation lock): the
  // player watches it land first.
  static bool RewardLanding();

  std::vector<GuideHint> hints;

  bool WasShown(const std::string& key);
  // The hint shown now, or null, and what it points at (null once that is gone).
  const GuideHint* Current() const { return current_; }
  engine::GameObject* CurrentTarget() const { return current_ ? target_.get() : nullptr; }

 protected:
  void Start() override;

 private:
  engine::Routine Watch();
  engine::Routine Follow(const GuideHint& hint);
  bool Show(const GuideHint& hint);

  const GuideHint* current_ = nullptr;
  engine::Ref<engine::GameObject> target_;
};

}  // namespace chipmerge
