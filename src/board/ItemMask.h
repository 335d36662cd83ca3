#pragma once
// Shows, hides or locks objects by comparing two values: a number, a reference value or the count of
// an item in the profile. Refreshed at start, whenever enabled and on every counter refresh.
//
//   A = Item(Diamond), mustBe = EqualGreater, B = Number 50, action = LockButton:
//   the buttons are clickable exactly while the player has at least 50 diamonds.
#include <string>
#include <vector>

#include "core/ItemID.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"

namespace chipmerge {

enum class ComparisonOperator { Less = 0, Greater = 1, Equal = 2, EqualLess = 3, EqualGreater = 4 };
enum class ComparisonSource { Number = 0, Reference = 1, Item = 2 };
enum class ComparisonAction { Deactivate = 0, LockButton = 1 };

class ItemMask : public engine::Component {
 public:
  struct Value {
    ComparisonSource source = ComparisonSource::Number;
    int value = 1;
    std::string reference;
    ItemID compareItemID = ItemID::Diamond;
    int Get() const;
  };

  Value A;
  ComparisonOperator mustBe = ComparisonOperator::EqualGreater;
  Value B;
  bool allChild = true;
  std::vector<engine::GameObject*> targets;
  ComparisonAction action = ComparisonAction::Deactivate;

  static bool Compare(int a, ComparisonOperator op, int b);
  void Refresh();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Apply(engine::GameObject& object, bool flag) const;
  engine::Subscription refresh_;
  bool started_ = false;
};

}  // namespace chipmerge
