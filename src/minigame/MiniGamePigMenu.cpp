/*
 * Drives one visit to the minigame page, from showing it through any number of games to leaving
 * it. Enabling the page makes the level and fills the labels; either start button pays and then
 * goes through the shared StartGame, which resets the level and the counts. Fire spends balls,
 * Goal counts rescues, and GameOver brings the start buttons back and hands the count to the
 * result page. `isPlayGame` separates the two states and guards against starting or ending a game
 * twice.
 */
#include "minigame/MiniGamePigMenu.h"

#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "minigame/MiniGamePigLevel.h"
#include "minigame/MiniGamePigManager.h"
#include "minigame/MinigamePigResult.h"
#include "services/MyAdvertising.h"
#include "services/RewardedAdBtn.h"
#include "shell/MyGameAssistant.h"
#include "ui/AudioAssistant.h"
#include "ui/LocalizationAssistant.h"
#include "ui/UIAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

namespace {
constexpr float kPigFlightSeconds = 2;

std::string Times(int count) { return "X " + std::to_string(count); }
}  // namespace

// Sets the count and its label together; Goal deliberately bypasses this so that its label can lag
// behind the count.
void MiniGamePigMenu::SetRescueCount(int value) {
  rescueCount_ = value;
  if (rescueLbl) rescueLbl->text = Times(value);
}

void MiniGamePigMenu::SetCurLifeCount(int value) {
  curLifeCount_ = value;
  if (lifeCountLbl) lifeCountLbl->text = Times(value);
}

void MiniGamePigMenu::OnEnable() {
  main = this;
  // Remembered as the target that rescued pigs fly to in Goal.
  if (rescueLblTrans) rescueLblPos_ = rescueLblTrans->position();
  if (fireBtn) fireBtn->gameObject().SetActive(false);
  if (startBtnGroup) startBtnGroup->SetActive(true);
  isPlayGame = false;
  if (startAdsButton && startAdsButton->btn) Listen(startAdsButton->btn->onClick, [this] { StartWithAds(); });
  if (startDiamondBtn) Listen(startDiamondBtn->onClick, [this] { StartWithDiamonds(); });
  if (backBtn) Listen(backBtn->onClick, [this] { Back(); });
  if (fireBtn) Listen(fireBtn->onClick, [this] { Fire(); });
  Listen(ItemCounter::refresh, [this] { RefreshDiamondButton(); });

  MiniGamePigManager* manager = MiniGamePigManager::main;
  // Has to come before `curLevelInfo` is read below, because GetLevelGo is what sets it to the
  // chosen level.
  MiniGamePigLevel* level = manager ? manager->GetLevelGo() : nullptr;
  mpLevel = level;
  if (level) {
    level->menu = this;
    initalLifeCount = level->initalBallCount;
  }
  SetCurLifeCount(initalLifeCount);
  SetRescueCount(0);
  const MiniGamePigManager::LevelInfo* info = manager ? manager->curLevelInfo : nullptr;
  if (diffLbl) diffLbl->text = info ? std::to_string(info->rewardTimeWarpSecond) : "0";
  if (levelNameLbl) levelNameLbl->text = info ? Phrase(info->name) : "";
  RefreshDiamondButton();
}

void MiniGamePigMenu::OnDisable() {
  isPlayGame = false;
  // Another menu may have made itself `main` in the meantime, and its pointer must not be wiped.
  if (main == this) main = nullptr;
  // Dropped before ReturnVillage destroys the level it refers to.
  mpLevel = {};
  if (MiniGamePigManager* manager = MiniGamePigManager::main) manager->ReturnVillage();
}

void MiniGamePigMenu::RefreshDiamondButton() {
  if (!startDiamondBtn) return;
  const int cost = MiniGamePigManager::main ? MiniGamePigManager::main->diamondGameCost : 0;
  CurrentUser* user = CurrentUser::main.get();
  // Having exactly the cost is enough: 5 diamonds enable a 5-diamond game. Without a profile the
  // button stays disabled.
  startDiamondBtn->interactable = user && user->GetCount(ItemID::Diamond) >= cost;
}

void MiniGamePigMenu::StartWithAds() {
  CurrentUser* user = CurrentUser::main.get();
  MyAdvertising* ads = MyAdvertising::main;
  if (isPlayGame || !user || !ads || user->GetCount(ItemID::MinigamePig) <= 0) return;
  if (ads->CountOfReadyAds(AdType::Rewarded) <= 0) return;
  // The advertisement ends later, when this menu may no longer exist, so the callback holds a Ref
  // and looks the menu up again instead of capturing `this`.
  engine::Ref<MiniGamePigMenu> self(this);
  ads->ShowRewardedAds([self](bool watched) {
    MiniGamePigMenu* menu = self.get();
    CurrentUser* profile = CurrentUser::main.get();
    // The state is checked anew because it may have changed during the advertisement, for instance
    // through a game started with diamonds. The energy is taken only past this point, so an
    // unfinished advertisement costs nothing.
    if (!watched || !menu || !profile || menu->isPlayGame) return;
    (*profile)[ItemID::MinigamePig] -= 1;
    ItemCounter::RefreshAll();
    menu->StartGame();
  });
}

void MiniGamePigMenu::StartWithDiamonds() {
  CurrentUser* user = CurrentUser::main.get();
  MiniGamePigManager* manager = MiniGamePigManager::main;
  if (isPlayGame || !user || !manager || user->GetCount(ItemID::Diamond) < manager->diamondGameCost) return;
  // A named object, so it lives until the function returns and is still there when the diamonds
  // are deducted; an unnamed temporary would be gone before that line.
  const Ledger::Account account("minigame");
  (*user)[ItemID::Diamond] -= manager->diamondGameCost;
  ItemCounter::RefreshAll();
  StartGame();
}

// Expects the price to be paid already. Both ways of paying come through here, so a diamond game
// arms the refill timer as well.
void MiniGamePigMenu::StartGame() {
  if (MiniGamePigLevel* level = mpLevel.get()) level->ReStart();
  if (startBtnGroup) startBtnGroup->SetActive(false);
  if (fireBtn) fireBtn->gameObject().SetActive(true);
  isPlayGame = true;
  SetCurLifeCount(initalLifeCount);
  SetRescueCount(0);
  if (MiniGamePigManager* manager = MiniGamePigManager::main) manager->StartGame();
  // Last, so that the save comes after both the payment and the start of the refill timer.
  if (CurrentUser::main) CurrentUser::main->Save();  // the play or the diamonds are spent for good
}

void MiniGamePigMenu::Back() {
  UIAssistant* ui = UIAssistant::main;
  if (!ui) return;
  // During a game, going back opens the pause page instead of leaving, which would tear the level
  // down.
  if (isPlayGame)
    ui->ShowPage(kPausePage);
  else
    ui->ShowPreviousPage();
}

void MiniGamePigMenu::Fire() {
  MiniGamePigLevel* level = mpLevel.get();
  if (!level || curLifeCount_ <= 0) return;
  level->FireBall();
  SetCurLifeCount(curLifeCount_ - 1);
  // The last throw only hides the button. `isPlayGame` stays true until GameOver, so balls still
  // in flight can score.
  if (curLifeCount_ == 0 && fireBtn) fireBtn->gameObject().SetActive(false);
}

void MiniGamePigMenu::Goal(engine::Vec2 startPos) {
  // With two pigs in flight the count is already 2, so the first arrival shows "X 2" and the
  // second leaves it unchanged.
  ++rescueCount_;  // the label follows when the pig arrives
  AudioAssistant::Shot("slot nomatch");
  MyGameAssistant* assistant = MyGameAssistant::main;
  const engine::Sprite* pig = assistant ? assistant->GetSprite("Pig") : nullptr;
  engine::Ref<MiniGamePigMenu> self(this);
  MyGameAssistant::SpawnCollectionItem(pig, {startPos.x, startPos.y, 0}, rescueLblPos_, collectEffect,
                                       kPigFlightSeconds, "", [self] {
                                         MiniGamePigMenu* menu = self.get();
                                         if (!menu) return;
                                         if (menu->rescueLbl) menu->rescueLbl->text = Times(menu->rescueCount_);
                                         AudioAssistant::Shot("Item");
                                       });
}

void MiniGamePigMenu::GameOver() {
  // Makes a repeated call harmless: the result is handed over once per game.
  if (!isPlayGame) return;
  isPlayGame = false;
  if (startBtnGroup) startBtnGroup->SetActive(true);
  if (fireBtn) fireBtn->gameObject().SetActive(false);
  RefreshDiamondButton();
  MinigamePigResult::SetData(rescueCount_);
}

}  // namespace chipmerge
