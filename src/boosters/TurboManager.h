#pragma once
// The turbo: taps on the field pay a tenth of a second's income each, push a gauge up and set a rate
// that speeds up the scenery's workers (they pay at the end of each work cycle, so faster cycles
// mean faster income). Every tap sets the rate to 100 % and lets it fall to the item's rate over
// 0.6 s; outside made state the gauge loses 0.3 taps every 0.1 s, so only more than three taps a
// second fill it. Thirty taps' worth of gauge make the turbo: it then holds for 60 s, draining 0.5
// a second, and taps pay 1.5 times as much. The item (a level bought with diamonds) sets the rate
// the workers keep between taps.
//
//   TurboManager::main->OnTouch(tapPoint);   // what the field's tap target does
//   TurboManager::main->TurboItemLevelUp();  // false without enough diamonds or at the last item
//
// Only the tally of taps ("TouchCountSaveKey") and the item index ("turboItemIndexSaveKey") are
// kept; the gauge and the rate start at 0 in every run.
#include <string>
#include <vector>

#include "board/ITurbo.h"
#include "core/BigInteger.h"
#include "core/ComponentAssistant.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace engine {
class Animation;
class Image;
class Slider;
struct Sprite;
}  // namespace engine

namespace chipmerge {

// One level of the turbo.
struct TurboItem {
  const engine::Sprite* itemSprite = nullptr;
  float boostRate = 0;                        // 0.5: the workers run at 1.5 times speed
  int priceDiamondCount = 0;                  // charged when moving up to this item
  const engine::Template* effect = nullptr;   // shown at the tap point while this item is current
};

class TurboManager : public ComponentAssistant<TurboManager>, public ITurbo {
 public:
  static constexpr const char* kTouchCountSaveKey = "TouchCountSaveKey";
  static constexpr const char* kTurboItemIndexSaveKey = "turboItemIndexSaveKey";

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

  // The current turbo rate. Reads like a float; assigning stores it, updates the power per second and raises OnChangeTurbo (of ITurbo), on which the workers animate at 1 + it.
  class BoosterRate {
   public:
    operator float() const { return value_; }  // NOLINT: reads like the rate
    float get() const { return value_; }
    BoosterRate& operator=(float value);

   private:
    friend class TurboManager;
    explicit BoosterRate(TurboManager& owner) : owner_(owner) {}
    BoosterRate(const BoosterRate&) = delete;
    TurboManager& owner_;
    float value_ = 0;
  };

  // --- scene ---
  std::vector<TurboItem> lTurboItems;  // at least one
  engine::Animation* effectAni = nullptr;   // played on every tap outside made state
  std::string effectClip = "Pulse";
  engine::Slider* turboGage = nullptr;      // 0 … 1
  engine::Image* gageBar = nullptr;         // the gauge's fill
  engine::Color turboGageColor = engine::Color::White();
  const engine::Template* touchEffect = nullptr;  // the flying label (a TurboTouchEffect, pool group UI)
  engine::Transform* tEffectTarget = nullptr;     // where the labels fly; the power label when not set

  // --- tuning ---
  float turboTime = 60;
  int makeTurboCount = 30;
  float PickRate = 1;
  float pickTime = 0.6f;
  float decTouchCount = 0.3f;
  static constexpr double kNormalStepSeconds = 0.1;
  static constexpr double kMadeStepSeconds = 1.0;

  // --- state ---
  std::string TouchCountSaveKey = kTouchCountSaveKey;
  std::string turboItemIndexSaveKey = kTurboItemIndexSaveKey;
  TouchCount touchCount{*this};
  int turboItemIndex = 0;
  const TurboItem* curTurboItem = nullptr;
  const TurboItem* nextTurboItem = nullptr;  // none at the last item
  engine::Color gageNormalColor = engine::Color::White();
  float invMaxValue = 1.f / 30;
  // The board's boosted income per second (ChipManager::Boosted of its total power and money
  // rates), kept current on every counter refresh and every change of the board's total power.
  BigInteger touchPower;
  BigInteger tPower;  // the same with the turbo rate, for the label
  BoosterRate boosterRate{*this};
  float curTouch = 0;  // the gauge in taps, 0 … makeTurboCount
  static inline bool IsTurbo = false;  // tapping is being rewarded
  bool isTurboMade = false;
  engine::TweenHandle pickTween;

  void OnTouch(engine::Vec2 point);
  bool TurboItemLevelUp();
  bool IsMaxTurbo() const { return turboItemIndex >= static_cast<int>(lTurboItems.size()) - 1; }
  void Refresh();

  // What the board reads.
  int Taps() const override { return touchCount.get(); }
  BigInteger TapIncome() const override { return touchPower; }
  float TurboRate() const override { return boosterRate.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetItems();
  void SetGauge();
  void EndTurbo();
  engine::Routine Decay();
  engine::Subscription counterRefresh_;
  engine::Subscription totalPowerChange_;
};

}  // namespace chipmerge
