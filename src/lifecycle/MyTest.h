#pragma once
// Developer shortcuts for test scenes: the space key stops and restarts game time, and a few calls
// to save, reload and change the profile by hand.
#include "core/ItemID.h"
#include "engine/core/Object.h"

namespace chipmerge {

class MyTest : public engine::Component {
 public:
  void TestSave();                          // saves the profile
  void TestLoad();                          // reads the stored profile back
  void SetItemCount(ItemID item, int count);  // adds count to the item and refreshes the counters
  void TestGetVersion();                    // logs the application version as an error

 protected:
  void Update() override;
};

}  // namespace chipmerge
