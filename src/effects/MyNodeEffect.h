#pragma once
// A strike effect that first scatters a little around its start, each axis on a curve of its own,
// then flies; at its end it waits for its trails to fade.
#include "effects/MyStrikeEffect.h"

namespace chipmerge {

class MyNodeEffect : public MyStrikeEffect {
 public:
  engine::Vec2 speedTime{0.12f, 0.22f};  // seconds of the scatter, drawn between the two
  engine::Vec3 offsetRange{36, 36, 0};   // how far the scatter goes on x and y, either way
  float _speed = 0;
  engine::Vec3 offsetPos{};

  void BeforeLauch() override;

 protected:
  engine::Routine BeforeLogic(engine::Vec3 start) override;
  engine::Routine Death() override;

 private:
  bool scattering_ = false;  // the x tween of the scatter runs
};

}  // namespace chipmerge
