#pragma once
// A pooled interface message ("no free slot") that plays each time the pool hands it out: its text
// rises and fades, then it goes back to the pool.
#include "effects/MyIEffect.h"

namespace engine {
class Label;
}

namespace chipmerge {

class RisingTextEffect : public MyIEffect {
 public:
  engine::Label* text = nullptr;
  float seconds = 0.9f;
  float rise = 90;  // canvas units over the whole time; the fade takes the second half

  bool IsComplete() override { return done_; }
  void Launch() override;
  void BeforeLauch() override { done_ = false; }

 protected:
  // Handed out by the pool: it plays.
  void OnEnable() override;

 private:
  bool done_ = false;
};

}  // namespace chipmerge
