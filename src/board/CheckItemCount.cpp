/*
 * Tests whether the profile can pay an amount of power or diamonds, takes it on request, and opens
 * the shortfall page otherwise. Check stores the item in the static Item before anything else,
 * because OnEnable reads it to choose the page's picture. An unsupported item or a missing profile
 * returns false without opening the page.
 */
#include "board/CheckItemCount.h"

#include <string>

#include "core/CurrentUser.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "shell/MyGameAssistant.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

namespace {

void ShowNotEnough() {
  UIAssistant* ui = UIAssistant::main;
  // A missing page costs only the display: Check still returns false, so the purchase is refused
  // either way.
  if (!ui || !ui->FindPage(CheckItemCount::kPage)) {
    engine::Log::Warning("CheckItemCount: the scene has no page \"CheckItemCount\"; the shortfall is not shown");
    return;
  }
  ui->ShowPage(CheckItemCount::kPage);
}

}  // namespace

bool CheckItemCount::Check(ItemID item, const BigInteger& count, bool reduce) {
  Item = item;
  if (item != ItemID::Power && item != ItemID::Diamond) return false;
  CurrentUser* user = CurrentUser::main.get();
  if (!user) {
    engine::Log::Error("CheckItemCount: no profile is loaded; nothing is affordable");
    return false;
  }
  if (item == ItemID::Power) {
    const BigInteger power = user->power();
    // An equal balance is enough: 800 power pays a count of 800 and leaves 0.
    if (power >= count) {
      if (reduce) user->power(power - count);
      return true;
    }
  } else {
    const int diamonds = user->GetCount(ItemID::Diamond);
    // The comparison is made as BigInteger because count may lie beyond the int range.
    if (BigInteger(diamonds) >= count) {
      // count <= diamonds, so it fits an int.
      if (reduce) user->SetCount(ItemID::Diamond, diamonds - count.ToInt());
      return true;
    }
  }
  ShowNotEnough();
  return false;
}

// Every showing may be for another item.
void CheckItemCount::OnEnable() {
  if (okBtn) Listen(okBtn->onClick, [this] { OkBtn(); });
  if (!itemImage) return;
  const MyGameAssistant* assistant = MyGameAssistant::main;
  itemImage->sprite = assistant ? assistant->GetItemSprite(Item) : nullptr;
  // Set at each showing, so an image switched off for one item comes back for the next that has a
  // sprite.
  itemImage->SetEnabled(itemImage->sprite != nullptr);  // a sprite-less image would be a flat block
}

void CheckItemCount::OkBtn() {
  if (UIAssistant::ProtectPreviousPage) return;
  UIAssistant* ui = UIAssistant::main;
  if (!ui) return;
  if (ui->FindPage(kStorePage))
    ui->ShowPage(kStorePage);
  else
    ui->ShowPreviousPage();  // no in-app store in this build: back to where the player was
}

}  // namespace chipmerge
