/*
 * Carries one level-up step from opening to closing. OnEnable copies the step's lines into detail
 * and starts RewardRoutine, which waits for the page animations, builds the rows through AddRow
 * and moves the manager on with NextTarget. AddRow both pays and displays a line, so building a
 * row a second time would pay it a second time. UIAssistant::ProtectPreviousPage blocks closing
 * meanwhile, and granting_ records that this window set it; FinishGrant releases both. What a line
 * does to the scene waits for CloseBtnClicked, which therefore needs detail to outlive the grant.
 */
#include "rewards/LevelUpRewardWindow.h"

#include <optional>

#include "board/AutoActiveSlot.h"
#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "core/BInterger.h"
#include "core/BigInteger.h"
#include "core/CurrentUser.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "rewards/LevelUpRewardWindowItem.h"
#include "shell/MyGameAssistant.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/UIAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

void LevelUpRewardWindow::OnEnable() {
  if (closeBtn) Listen(closeBtn->onClick, [this] { CloseBtnClicked(); });
  LevelUpRewardManager* manager = LevelUpRewardManager::main;
  // With nothing due the routine is not started and the lock is not taken, so this window does not
  // hold up its own close button. Old lines are dropped too, or closing would raise their events
  // again.
  if (!manager || !manager->targetRewardData) {
    engine::Log::Warning("LevelUpRewardWindow: no level-up reward is due; the popup shows nothing");
    detail.clear();
    ClearRows();
    return;
  }
  // The window works on its own list because NextTarget moves the manager on while the rows are
  // still showing and CloseBtnClicked still has to go through these lines.
  detail = manager->targetRewardData->lDetails;
  if (titleLbl) titleLbl->text = Phrase("LevelUpReward/Title", manager->targetRewardData->requireChipLevel);
  StartRoutine(RewardRoutine());
}

void LevelUpRewardWindow::ClearRows() {
  // AddRow created these objects, and rows_ holds plain pointers to them, so the list is emptied
  // together with the destruction.
  for (engine::GameObject* row : rows_) row->engine().Destroy(*row);
  rows_.clear();
}

engine::Routine LevelUpRewardWindow::RewardRoutine() {
  // Locked ahead of the first wait, so the page cannot be closed by its button while the
  // animations run and nothing has been paid yet.
  UIAssistant::ProtectPreviousPage = true;
  granting_ = true;  // from here on the window holds the lock
  ClearRows();  // the rows of an earlier opening
  co_await engine::NextFrame{};  // the page's own opening clip starts after it has woken this window
  const auto panelBusy = [] { return CPanel::uiAnimation > 0; };
  co_await engine::WaitWhile(panelBusy);
  if (ani) {
    ani->Play();
    const auto playing = [this] { return ani->isPlaying(); };
    co_await engine::WaitWhile(playing);
  }
  // There is no co_await between the first AddRow and NextTarget, so the payments and the step
  // forward happen in one go, with no frame in between.
  for (size_t i = 0; i < detail.size(); ++i) AddRow(detail[i], static_cast<int>(i));
  // Granted together with the payment, so no save in between keeps the one without the other.
  if (LevelUpRewardManager* manager = LevelUpRewardManager::main) manager->NextTarget();
  co_await engine::WaitForSeconds(kHoldSeconds);
  FinishGrant();
}

void LevelUpRewardWindow::FinishGrant() {
  // Reached from the end of the routine and from OnDisable; whichever comes second finds the flag
  // down and does nothing. The flag also keeps an opening that had no reward due from releasing a
  // lock it did not take.
  if (!granting_) return;
  granting_ = false;
  UIAssistant::ProtectPreviousPage = false;
  if (CurrentUser::main) CurrentUser::main->Save();
}

void LevelUpRewardWindow::OnDisable() {
  // Hidden before the hold ended (another page forced over it): the step is had; unlock and keep it.
  FinishGrant();
}

// Builds the row and pays the line in the same call. Rows are stacked downwards by index: row 0
// sits at y 0, row 1 at -118, row 2 at -236.
void LevelUpRewardWindow::AddRow(const Detail& line, int index) {
  if (!rItemPrefab) {
    engine::Log::Error("LevelUpRewardWindow: the page has no row template");
    return;
  }
  engine::Transform* parent = itemParent ? itemParent : &transform();
  engine::GameObject& row = gameObject().engine().Instantiate(*rItemPrefab, parent);
  // Recorded before the component check below can return, so ClearRows also removes a row that
  // turned out to be unusable.
  rows_.push_back(&row);
  row.transform().SetLocalPosition({0, -kRowPitch * static_cast<float>(index), 0});
  row.transform().SetLocalRotation(0);
  row.transform().SetLocalScale(engine::Vec3::One());
  auto* item = row.GetComponent<LevelUpRewardWindowItem>();
  if (!item) {
    engine::Log::Error("LevelUpRewardWindow: the row template makes no LevelUpRewardWindowItem");
    return;
  }
  // Only the inner root grows when the row has one, which leaves the placement and scale of the
  // row itself alone. It starts at 0.6 and reaches full size after kScaleInSeconds; the end of
  // that tween launches the counter.
  engine::Transform& grow = item->childRoot ? *item->childRoot : row.transform();
  grow.SetLocalScale({0.6f, 0.6f, 0.6f});
  engine::TweenHandle scaleIn = engine::Tweens::Scale(grow, 1.f, kScaleInSeconds);

  MyGameAssistant* assistant = MyGameAssistant::main;
  engine::Transform& from = item->mTrans ? *item->mTrans : row.transform();
  // The amount is in the profile already; the counter's flight only shows it arriving.
  auto flyTo = [&from, &row](ItemID kind, engine::Transform* label, std::string text) {
    // The callback runs after AddRow has returned, so it captures by value. start points into the
    // row and is usable only while the row exists, which is what alive tells.
    engine::Ref<engine::GameObject> alive(&row);
    engine::Transform* start = &from;
    return [kind, label, text, alive, start] {
      if (!alive) return;  // the page went before the row had scaled in
      // Read when the flight starts, not when the row was built. Without a target label the flight
      // begins and ends at this same point.
      const engine::Vec3 at = start->position();
      const engine::Vec3 to = label ? label->position() : at;
      MyGameAssistant::SpawnCollectionItem(kind, at, to, nullptr, kFlightSeconds, text, [] { ItemCounter::RefreshAll(); });
    };
  };
  // Active and Slot lines are only displayed here; their effect follows in CloseBtnClicked.
  // Diamond and Power lines change the balance right away.
  switch (line.rewardItem) {
    case RewardType::Active:
    case RewardType::Slot:
      item->SetInfo(line.icon, Phrase(line.msgKey));
      break;
    case RewardType::Diamond: {
      const Ledger::Account account("level-up rewards");
      if (CurrentUser::main) (*CurrentUser::main)[ItemID::Diamond] += line.rewardCount;
      const std::string text = std::to_string(line.rewardCount);
      item->SetInfo(line.icon, text);
      scaleIn.OnComplete(flyTo(ItemID::Diamond, assistant ? assistant->diamondLbl : nullptr, text));
      break;
    }
    case RewardType::Power: {
      // The reward is text and goes into a BigInteger, so it is not bound to the range of int.
      // Text that does not parse becomes 0: the balance stays as it was, and the row still appears
      // with a formatted zero.
      const std::optional<BigInteger> parsed = BigInteger::TryParse(line.powerReward);
      if (!parsed)
        engine::Log::Error("LevelUpRewardWindow: the power reward \"" + line.powerReward + "\" is no number; nothing is paid");
      const BigInteger amount = parsed.value_or(BigInteger(0));
      const Ledger::Account account("level-up rewards");
      if (CurrentUser::main) CurrentUser::main->power(CurrentUser::main->power() + amount);
      const std::string text = BInterger::FormattedValue(amount, 3);
      item->SetInfo(line.icon, text);
      scaleIn.OnComplete(flyTo(ItemID::Power, assistant ? assistant->powerLbl : nullptr, text));
      break;
    }
  }
}

void LevelUpRewardWindow::CloseBtnClicked() {
  if (UIAssistant::ProtectPreviousPage) return;
  UIAssistant* ui = UIAssistant::main;
  // The page is left first, so the objects switched on and the events raised below take effect
  // with the previous page requested.
  if (ui) ui->ShowPreviousPage();
  for (const Detail& line : detail) {
    if (line.activeGo) { line.activeGo->SetActive(true); }
    if (line.OnEvent) line.OnEvent->Invoke(line.eventString);
    if (line.rewardItem == RewardType::Slot) AutoActiveSlot::OnChangeSlot.Invoke();
  }
  // Emptied before the next step is raised: that may open this window again, and OnEnable would
  // fill detail anew, so a later clear would wipe the new lines.
  detail.clear();
  // A step whose level was reached together with this one comes next.
  if (LevelUpRewardManager* manager = LevelUpRewardManager::main; manager && manager->IsDue())
    manager->OnChangeChipLevel(ChipManager::main->lastLevel);
}

}  // namespace chipmerge
