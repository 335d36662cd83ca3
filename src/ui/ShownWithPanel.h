#pragma once
// Shows and hides another object together with this component's own object. The companion is
// not a child, so it keeps its own place in the drawing order (e.g. above all of the board's
// later children), yet goes when a full-screen page switches the board off.
//
//   board.AddComponent<ShownWithPanel>().companion = &helpRoot;
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace chipmerge {

class ShownWithPanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> companion;

 protected:
  void OnEnable() override { Follow(true); }
  void OnDisable() override { Follow(false); }

 private:
  void Follow(bool shown);
};

}  // namespace chipmerge
