#pragma once
// The rating dialog (the page "Review"): "yes" and "later". Its buttons react only `delayTime`
// seconds after the dialog first shows, and never while a panel clip runs; a press answers the
// waiting question and goes back to the page before. The back key answers "later".
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
}

namespace chipmerge {

class ReviewWindow : public engine::Component {
 public:
  engine::Ref<engine::Button> okbtn;
  engine::Ref<engine::Button> laterbtn;
  float delayTime = 1;
  bool isReady = false;

  void Answer(bool isOk);

 protected:
  void OnEnable() override;

 private:
  engine::Routine GetReady();
};

}  // namespace chipmerge
