#pragma once
// The lucky wheel's prizes, costs and token refill. A spin costs a token and a watched
// advertisement, or diamonds; the prize is drawn by weight before the wheel moves (EmitReward),
// and every spin starts the two-hour refill unless one is pending. The refill sets the tokens to
// rewardSpinCount (it does not add).
//
//   std::optional<Reward> prize = SpinWheelAssistant::main->EmitReward();   // none: refused
//   ... the wheel turns and stops on prize->index ...
//   SpinWheelAssistant::main->PayReward(*prize);
#include <memory>
#include <optional>
#include <vector>

#include "core/ComponentAssistant.h"
#include "core/ItemID.h"
#include "rewards/SpinWheelTask.h"

namespace engine {
class GameObject;
}

namespace chipmerge {

struct Reward {
  enum class Type { Regular = 0, Rare = 1, Unique = 2 };

  int index = 0;  // the slot on the wheel
  ItemID item = ItemID::Diamond;
  Type type = Type::Regular;
  int count = 0;
  float weight = 1;
};

class SpinWheelAssistant : public ComponentAssistant<SpinWheelAssistant> {
 public:
  static constexpr const char* kPage = "SpinWheel";
  static constexpr int itemCount = 8;  // slots on the wheel, 45 degrees each
  static constexpr const char* kTable = "spin_prizes";  // content/tables/spin_prizes.json

  std::vector<Reward> rewards;  // in slot order; the table's when the scene gives none
  std::shared_ptr<SpinWheelTask> spinTask;
  int spineSecond = 7200;
  int rewardSpinCount = 5;
  int diamondSpinCost = 5;
  engine::GameObject* notice = nullptr;  // shown while the player has a token

  // The slot whose weight range holds r, for r in [0, sum of weights]; the last slot when rounding
  // leaves r above the total.
  static size_t DrawSlot(const std::vector<Reward>& table, double r);
  // Draws a prize and starts the refill timer if none is pending. None (nothing drawn or started)
  // when the table is empty, or when the timer would have to start while the clock is not known.
  std::optional<Reward> EmitReward();
  // A spin can start: there is a prize to draw and, with no refill pending, a known clock.
  bool CanSpin() const;
  // Pays a prize as it stands (the profile is saved with the next save).
  void PayReward(const Reward& reward);
  // The refill.
  void OnSpinTime();
  void RefreshNotice();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace chipmerge
