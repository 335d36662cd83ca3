/*
 * Builds the daily reward, wheel and shop pages, and the card frame they share. Item pictures and
 * the starting tokens are registered first, then the pages are built, and last come the two
 * buttons on the board, because the wheel's badge is handed to an assistant that must exist by
 * then. Steps whose manager or field panel is absent are skipped and the rest goes on.
 */
#include "scenes/PrizePages.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "lifecycle/ProfileAssistant.h"
#include "rewards/MyPurchaseManager.h"
#include "rewards/SpinWheelAssistant.h"
#include "scenes/PageKit.h"
#include "shell/MyGameAssistant.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/ShowPageBtn.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::layout::Child;
using namespace kit;

}  // namespace

// Only a closable card gets a back key handler here; for the others the caller must provide the
// way out.
PrizeCard BuildPrizeCard(GameObject& canvas, const std::string& name, const char* titleKey, float w, float h, float y,
                         bool closable) {
  PrizeCard out;
  GameObject& panelObject = Child(canvas, name + "Panel");
  panelObject.SetActive(false);  // every field is set before the page first wakes it
  engine::RectTransform::Of(panelObject).Stretch();
  out.panel = &chipmerge::CPanel::AddTo(panelObject);
  Dim(panelObject);
  GameObject& card = Child(panelObject, "Card");
  Centered(card, 360, y, w, h);
  Picture(card, "ui/panel", kCard, true);
  out.card = &card;
  // The title is centred, so room for the cross is kept at both ends: a card 640 wide leaves 640 -
  // 212 = 428 points when closable and 500 otherwise. Longer titles shrink.
  engine::Label& title = Caption(card, "Title", titleKey, w / 2, 62, closable ? w - 2 * kCornerCloseRoom : w - 140, 70, 46, kGold);
  title.outlineWidth = 3;
  // The back key component sits on the cross itself, so key and tap lead to the same previous
  // page.
  if (closable) {
    CornerClose(card, w).gameObject().AddComponent<chipmerge::AndroidBackButton>().isShowPreviousPage = true;
  }
  return out;
}

// Entries are appended to the managers' lists without a check for duplicates, so call this once
// per set of managers.
PrizePages BuildPrizePages(engine::Engine& engine, GameObject& canvas, chipmerge::UIAssistant& ui) {
  // The prizes' pictures, where the board's icons leave off.
  if (chipmerge::MyGameAssistant* assistant = chipmerge::MyGameAssistant::main) {
    using chipmerge::ItemID;
    // The three boosters share one picture, whatever their length.
    for (const auto& [item, sprite] : {std::pair{ItemID::Spin, "rewards/spin_token"},
                                       std::pair{ItemID::randomChipBox, "bonus2/giftbox"},
                                       std::pair{ItemID::PowerBooster_5_Min, "rewards/booster"},
                                       std::pair{ItemID::PowerBooster_1_Hour, "rewards/booster"},
                                       std::pair{ItemID::PowerBooster_12_Hour, "rewards/booster"}})
      assistant->lItemSprites.push_back({item, engine::Sprites::Get(sprite)});
  }

  // A new profile starts with a full set of spin tokens.
  if (chipmerge::ProfileAssistant* profile = chipmerge::ProfileAssistant::main)
    profile->firstStartInventory.push_back({chipmerge::ItemID::Spin, 5});

  // Only the daily reward's builder returns pointers, and they are the whole result of this
  // function.
  PrizePages out = BuildDailyRewardPage(engine, canvas, ui);
  BuildSpinWheelPage(engine, canvas, ui);
  BuildShopPage(engine, canvas, ui);

  // Without a field panel the pages still exist, but these buttons do not.
  if (engine::Transform* field = canvas.transform().Find("FieldPanel")) {
    GameObject& column = Child(field->gameObject(), "PrizeButtons");
    // Inside this 180-point strip the discs are centred at x = 34 and 134. That leaves 20 points
    // between the discs but only 4 between their 96-point captions.
    Centered(column, 568, 256, 180, 84);  // under the top bar's band, clear of the board and the turbo gauge
    GameObject& wheel = SideButton(column, "WheelButton", 34, 42, "rewards/spin_token",
                                   chipmerge::PhraseKey("SpinWheel/Button"), chipmerge::SpinWheelAssistant::kPage);
    // The badge that says a free spin is waiting.
    GameObject& notice = Badge(wheel, "Notice", 54, -8, 34);
    // The badge is hidden when made, and without an assistant nothing here shows it.
    if (chipmerge::SpinWheelAssistant* assistant = chipmerge::SpinWheelAssistant::main) assistant->notice = &notice;
    SideButton(column, "ShopButton", 134, 42, "icons/diamond", chipmerge::PhraseKey("Shop/Button"),
               chipmerge::MyPurchaseManager::kPage);
  }
  return out;
}

}  // namespace scenes
