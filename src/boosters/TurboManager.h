#pragma once
// The turbo: taps on the field push a gauge and a rate that speeds up the scenery. For now it keeps
// the tally of every tap ever made, which the analytics report with each new chip level, and the
// tap income `touchPower` that taps and bonus objects pay from; the gauge, the rate and the item
// shop join it with the turbo itself.
#include <string>

#include "board/ITurbo.h"
#include "core/BigInteger.h"
#include "core/ComponentAssistant.h"
#include "engine/core/Notification.h"

namespace chipmerge {

class TurboManager : public ComponentAssistant<TurboManager>, public ITurbo {
 public:
  static constexpr const char* kTouchCountSaveKey = "TouchCountSaveKey";

  // All taps ever made. Reads like an int; assigning stores it and writes it to the profile as an
  // integer (kept in memory until the profile is saved).
  class TouchCount {
   public:
    operator int() const { return value_; }  // NOLINT: reads like the count
    int get() const { return value_; }
    TouchCount& operator=(int value);

   private:
    friend class TurboManager;
    explicit TouchCount(TurboManager& owner) : owner_(owner) {}
    TouchCount(const TouchCount&) = delete;
    TurboManager& owner_;
    int value_ = 0;
  };

  // OnChangeTurbo (of ITurbo) is raised whenever boosterRate is set; the scenery's characters then
  // animate at 1 + the rate.

  std::string TouchCountSaveKey = kTouchCountSaveKey;
  TouchCount touchCount{*this};
  // The board's boosted income per second (ChipManager::Boosted of its total power and money
  // rates), kept current on every counter refresh and every change of the board's total power.
  BigInteger touchPower;

  void Refresh();
  float boosterRate = 0;  // the current turbo rate; 0 until the turbo is tapped

  // What the board reads.
  int Taps() const override { return touchCount.get(); }
  BigInteger TapIncome() const override { return touchPower; }
  float TurboRate() const override { return boosterRate; }

 protected:
  void Start() override;

 private:
  engine::Subscription counterRefresh_;
  engine::Subscription totalPowerChange_;
};

}  // namespace chipmerge
