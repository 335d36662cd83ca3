#pragma once
// What the board reads from the turbo, which sits above the board (it pays from the board's
// income): the tally of every tap, the tap income and the rate the scenery's characters speed up
// by. The turbo manager answers; the board finds it through Current().
#include "core/BigInteger.h"
#include "engine/core/Notification.h"

namespace chipmerge {

class ITurbo {
 public:
  // Raised whenever the turbo's rate is set.
  static inline engine::Notification<> OnChangeTurbo;

  // The turbo constructed last and not destroyed since; null without one.
  static ITurbo* Current() { return current_; }

  virtual int Taps() const = 0;
  virtual BigInteger TapIncome() const = 0;
  virtual float TurboRate() const = 0;

 protected:
  ITurbo() { current_ = this; }
  ITurbo(const ITurbo&) = delete;
  ITurbo& operator=(const ITurbo&) = delete;
  virtual ~ITurbo() {
    if (current_ == this) current_ = nullptr;
  }

 private:
  static inline ITurbo* current_ = nullptr;
};

}  // namespace chipmerge
