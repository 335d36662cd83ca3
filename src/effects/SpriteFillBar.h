#pragma once
// A vertical gauge of two pictures: `fillImage` grows up from its foot (its pivot) to the height of
// `fullFillImage`, by its y scale. It starts empty.
//
//   gauge.SetFillBar(left / float(total));   // clamped to 0..1
#include "engine/core/Object.h"

namespace chipmerge {

class SpriteFillBar : public engine::Component {
 public:
  engine::Transform* fullFillImage = nullptr;  // the gauge full: its y scale is the fill's at 1
  engine::Transform* fillImage = nullptr;

  void SetFillBar(float f);

 protected:
  void Awake() override;

 private:
  bool set_ = false;  // filled before it woke: it does not start empty then
};

}  // namespace chipmerge
