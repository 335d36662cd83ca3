#pragma once
// The affordability test every purchase goes through, and its "not enough" page.
//
//   if (!CheckItemCount::Check(ItemID::Diamond, price, true)) return;  // paid, or the page is up
//
// Check pays only when asked to (`reduce`) and only when the balance covers the count. When power or
// diamonds fall short it opens the page "CheckItemCount", which shows the item's picture and an OK
// button that leads to the in-app store ("IAPStore"), or back to the page before while the scene
// has no such store.
#include "core/BigInteger.h"
#include "core/ItemID.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace chipmerge {

class CheckItemCount : public engine::Component {
 public:
  static constexpr const char* kPage = "CheckItemCount";
  static constexpr const char* kStorePage = "IAPStore";

  // The item of the last check; the page shows its picture.
  static inline ItemID Item = ItemID::coin;

  engine::Image* itemImage = nullptr;
  engine::Button* okBtn = nullptr;

  // True when the profile holds at least `count` of the item (power or diamonds); with `reduce` the
  // count is then taken. Power or diamonds short: the page opens and nothing is taken. Any other
  // item is never affordable here and opens nothing.
  static bool Check(ItemID item, const BigInteger& count, bool reduce);

  // The OK button: the in-app store when the scene has it, else back to the page before.
  void OkBtn();

 protected:
  void OnEnable() override;
};

}  // namespace chipmerge
