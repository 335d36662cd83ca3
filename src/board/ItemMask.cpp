/*
 * Compares A with B and puts the result on the children, the listed targets or both, either as
 * active state or as a button's interactable flag. Start does the first refresh and then
 * subscribes to the shared counter signal; enabling refreshes again.
 */
#include "board/ItemMask.h"

#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "core/Reference.h"
#include "engine/ui/Selectable.h"

namespace chipmerge {

int ItemMask::Value::Get() const {
  switch (source) {
    case ComparisonSource::Number: return value;
    case ComparisonSource::Reference: return Reference::Get(reference);
    case ComparisonSource::Item: return CurrentUser::main ? CurrentUser::main->GetCount(compareItemID) : 0;
  }
  return 0;
}

// With A = 50 and B = 50, EqualGreater and EqualLess hold while Greater and Less do not.
bool ItemMask::Compare(int a, ComparisonOperator op, int b) {
  switch (op) {
    case ComparisonOperator::Less: return a < b;
    case ComparisonOperator::Greater: return a > b;
    case ComparisonOperator::Equal: return a == b;
    case ComparisonOperator::EqualLess: return a <= b;
    case ComparisonOperator::EqualGreater: return a >= b;
  }
  return false;
}

void ItemMask::Start() {
  started_ = true;
  Refresh();
  refresh_ = engine::Subscription(ItemCounter::refresh, [this] { Refresh(); });
}

void ItemMask::OnEnable() {
  // An enable that comes before Start is skipped, as Start does that first refresh itself.
  if (started_) Refresh();
}

// The subscription lasts until destruction, not until disabling, so a mask that is switched off
// stays subscribed.
void ItemMask::OnDestroy() { refresh_.Reset(); }

void ItemMask::Apply(engine::GameObject& object, bool flag) const {
  if (action == ComparisonAction::Deactivate) {
    if (object.activeSelf() != flag) object.SetActive(flag);
  } else if (auto* button = object.GetComponent<engine::Selectable>()) {
    button->interactable = flag;
  }
}

void ItemMask::Refresh() {
  const bool flag = Compare(A.Get(), mustBe, B.Get());
  if (allChild)
    for (engine::Transform* child : transform().children()) Apply(child->gameObject(), flag);
  for (engine::GameObject* target : targets)
    if (target) Apply(*target, flag);
}

}  // namespace chipmerge
