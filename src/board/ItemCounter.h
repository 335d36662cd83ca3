#pragma once
// The shared counter refresh: every counter label, price button, store row and show/hide mask
// listens to `refresh` and recomputes itself. Whatever changes a count, the power balance or a
// booster calls RefreshAll().
//
// As a component it is a counter label: it shows the profile's count of `itemID` ("1,234,567") in
// the interface label and/or the world text on its object, whenever it is enabled and on every refresh.
#include "core/ItemID.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
class TextRenderer;
}  // namespace engine

namespace chipmerge {

class ItemCounter : public engine::Component {
 public:
  static inline engine::Notification<> refresh;

  engine::Label* label = nullptr;        // looked up on the object at creation when not set
  engine::TextRenderer* lbl = nullptr;   // looked up on the object at creation when not set
  ItemID itemID = ItemID::Diamond;

  static void RefreshAll();
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription subscription_;
};

}  // namespace chipmerge
