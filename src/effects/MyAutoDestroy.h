#pragma once
// Destroys its object `delay` seconds after it is enabled, or at once when it is disabled, so a
// piece of an effect left in the scene never stays.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace chipmerge {

class MyAutoDestroy : public engine::Component {
 public:
  float delay = 10;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine DestroyLater();
};

}  // namespace chipmerge
