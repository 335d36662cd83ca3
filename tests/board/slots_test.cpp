// Hidden slots opened by level or bought with diamonds, the bonus cell of the scenery and the
// object that pays when it is hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "board/AddPowerClickSlot.h"
#include "board/AddPowerDummy.h"
#include "board/AutoActiveSlot.h"
#include "board/ControlAssistant.h"
#include "board/LastChipChange.h"
#include "board/LevelManager.h"
#include "board/SlotActiveBtn.h"
#include "board/SlotPurchaseWindow.h"
#include "board/TurboTouchEffect.h"
#include "board/board_scene.h"
#include "boosters/TurboManager.h"
#include "core/CurrentUser.h"
#include "effects/MyFollowTarget.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "scenes/SceneryBonus.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
namespace {

using engine::GameObject;
using engine::Vec3;
using testing::BoardScene;

// The board's hidden cells: 25 and 26 are locks, 27 and 28 open at levels 6 and 8.
constexpr int kLock = 25;
constexpr int kLevelSix = 27;
constexpr int kLevelEight = 28;

const scenes::BoardLayout::HiddenSlot& Hidden(const BoardScene& scene, int identity) {
  for (const auto& cell : scene.board.hiddenSlots)
    if (cell.identity == identity) return cell;
  throw std::out_of_range("no hidden cell " + std::to_string(identity));
}

// Open: the slot is on the board and its cover is gone.
bool IsOpen(const BoardScene& scene, int identity) {
  const auto& cell = Hidden(scene, identity);
  const bool onBoard = std::find(Slot::all.begin(), Slot::all.end(), cell.slot->GetComponent<Slot>()) != Slot::all.end();
  EXPECT_EQ(cell.slot->activeSelf(), !cell.cover->activeSelf()) << "slot " << identity << " and its cover";
  return onBoard && cell.slot->activeSelf();
}

int UnlockEffects(BoardScene& scene) {
  int count = 0;
  for (GameObject* object : scene.engine().RootObjects())
    if (object->name() == "SlotUnlockBurst" && !object->IsDestroyed()) ++count;
  return count;
}

struct LevelCase {
  int lastLevel;
  bool sixOpen;
  bool eightOpen;
};

class LevelCovers : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelCovers, OpenAtStartWhenTheHighestLevelReachesThem) {
  const LevelCase c = GetParam();
  BoardScene scene;
  scene.StoredBoard(c.lastLevel);
  scene.Start();
  scene.Seconds(0.2);
  EXPECT_EQ(IsOpen(scene, kLevelSix), c.sixOpen);
  EXPECT_EQ(IsOpen(scene, kLevelEight), c.eightOpen);
  EXPECT_EQ(Hidden(scene, kLevelSix).byLevel->isActiveSlot(), c.sixOpen);
  EXPECT_FALSE(IsOpen(scene, kLock));  // a lock never opens by level
  EXPECT_EQ(UnlockEffects(scene), 0);  // only an opening in play shows the effect
}

INSTANTIATE_TEST_SUITE_P(Slots, LevelCovers,
                         ::testing::Values(LevelCase{5, false, false}, LevelCase{6, true, false},
                                           LevelCase{8, true, true}, LevelCase{20, true, true}));

TEST(LevelCover, ReachedInPlayOpensWhenTheSlotChangeIsAnnounced) {
  BoardScene scene;
  scene.StoredBoard(5);
  scene.StoredChip(0, 5);
  scene.StoredChip(1, 5);
  scene.Start();
  scene.manager->Initalize();
  scene.Seconds(0.2);
  ASSERT_FALSE(IsOpen(scene, kLevelSix));

  scene.DragFrom(0, scene.At(1));
  scene.slot(0).Release(&scene.slot(1));
  scene.Seconds(1.5);
  scene.board.newChipWindow->closeBtn->Click();
  scene.Seconds(2);
  ASSERT_EQ(scene.manager->lastLevel, 6);
  // Not at the level itself: the level-up reward that names the slot announces it when it closes.
  EXPECT_FALSE(IsOpen(scene, kLevelSix));
  AutoActiveSlot::OnChangeSlot.Invoke();
  EXPECT_TRUE(IsOpen(scene, kLevelSix));
  EXPECT_FALSE(IsOpen(scene, kLevelEight));
  EXPECT_EQ(UnlockEffects(scene), 1);
  AutoActiveSlot::OnChangeSlot.Invoke();  // an open cover no longer listens
  EXPECT_EQ(UnlockEffects(scene), 1);

  // The new slot is a slot like the others: a chip moves onto it.
  scene.DragFrom(1, scene.At(kLevelSix));
  scene.slot(1).Release(&scene.slot(kLevelSix));
  ASSERT_NE(scene.chip(kLevelSix), nullptr);
  EXPECT_EQ(scene.chip(kLevelSix)->level(), 6);
}

// The lock of slot 25 tapped, with these diamonds, and the window's buy button pressed.
class Lock : public ::testing::Test {
 protected:
  void TapAndBuy(int diamonds) {
    scene.StoredBoard(3);
    scene.Start();
    (*CurrentUser::main)[ItemID::Diamond] = diamonds;
    lock = Hidden(scene, kLock).lock;
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->saveKey, "SlotActiveBtnSaveKey25");
    lock->Click({});
    scene.Seconds(0.6);
    ASSERT_EQ(scene.ui->GetCurrentPage()->name, "SlotPurchaseWindow");
    EXPECT_EQ(scene.board.purchaseWindow->costLbl->text, "50");
    scene.board.purchaseWindow->buyBtn->Click();
    scene.Seconds(0.6);
  }
  BoardScene scene;
  SlotActiveBtn* lock = nullptr;
};

TEST_F(Lock, BuyingWithExactlyThePriceOpensTheSlotForGood) {
  TapAndBuy(50);
  EXPECT_EQ((*CurrentUser::main)[ItemID::Diamond], 0);
  EXPECT_EQ(CurrentUser::main->GetText("SlotActiveBtnSaveKey25"), "True");
  EXPECT_TRUE(lock->isPurchased());
  EXPECT_TRUE(IsOpen(scene, kLock));
  EXPECT_FALSE(IsOpen(scene, 26));  // the other lock is its own
  EXPECT_EQ(UnlockEffects(scene), 1);
  EXPECT_TRUE(scene.ui->IsFieldPage());

  // The next run over the same profile.
  scene.Quit();
  scene.Start();
  scene.Seconds(0.1);
  EXPECT_TRUE(IsOpen(scene, kLock));
  EXPECT_FALSE(IsOpen(scene, 26));
  EXPECT_EQ((*CurrentUser::main)[ItemID::Diamond], 0);
  EXPECT_EQ(UnlockEffects(scene), 0);
}

TEST_F(Lock, ShortOfThePriceNothingHappensAndTheWindowStays) {
  TapAndBuy(49);
  EXPECT_EQ((*CurrentUser::main)[ItemID::Diamond], 49);
  EXPECT_EQ(CurrentUser::main->GetText("SlotActiveBtnSaveKey25"), "");
  EXPECT_FALSE(lock->isPurchased());
  EXPECT_FALSE(IsOpen(scene, kLock));
  EXPECT_EQ(scene.ui->GetCurrentPage()->name, "SlotPurchaseWindow");
}

struct StoredLock {
  const char* entry;
  bool open;
};

class StoredLocks : public ::testing::TestWithParam<StoredLock> {};

// The entry is read as a truth value; anything else keeps the slot locked (and can still be bought).
TEST_P(StoredLocks, TheProfileEntryDecides) {
  BoardScene scene;
  scene.StoredBoard(3);
  scene.StoredText("SlotActiveBtnSaveKey25", GetParam().entry);
  scene.Start();
  scene.Seconds(0.1);
  EXPECT_EQ(IsOpen(scene, kLock), GetParam().open);
}

INSTANTIATE_TEST_SUITE_P(Slots, StoredLocks,
                         ::testing::Values(StoredLock{"True", true}, StoredLock{"true", true},
                                           StoredLock{"False", false}, StoredLock{"", false},
                                           StoredLock{"yes", false}));

// A scenery holding one bonus cell, whose manager wakes it every second.
class BonusCell : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.StoredBoard(4);
    scene.StoredChip(0, 4);
    scene.StoredChip(1, 3);
    scene.Start();
    engine::Engine& e = scene.engine();
    e.BeginBuild();
    // The interface's effect layer and camera, where the cell's mark goes.
    scene.assistant->effectPoolTrans = &e.CreateObject("Effects").transform();
    GameObject& ui = e.CreateObject("UICamera");
    ui.transform().SetPosition({360, 640, 0});
    scene.assistant->uiCamera = &ui.AddComponent<engine::Camera>();
    scene.assistant->uiCamera->orthographicSize = 640;
    GameObject& scenery = e.CreateObject("Scenery");
    manager = &scenery.AddComponent<LevelManager>();
    manager->delayTimeMin = manager->delayTimeMax = 1;
    cell = &scenes::AddBonusObject(scenery, {1, 2, 0});
    manager->TestGetAddPowerSlot();
    e.EndBuild();
    scene.manager->Initalize();  // the board's power counts from here
    scene.Seconds(0.1);
    touchPower = TurboManager::main->touchPower;
    ASSERT_GT(touchPower, BigInteger(0));
  }
  // A tap through the board's input at the cell's middle (a sleeping cell's collider is off), and
  // one that reaches the cell however its collider stands.
  void Tap() {
    const engine::Vec2 at = cell->effectPos->position().xy();
    ControlAssistant::main->Control(true, true, false, at);
    ControlAssistant::main->Control(false, false, false, at);
  }
  void Click() { cell->Click(cell->effectPos->position().xy()); }
  BigInteger Power() { return CurrentUser::main->power(); }

  BoardScene scene;
  LevelManager* manager = nullptr;
  AddPowerClickSlot* cell = nullptr;
  BigInteger touchPower;
};

TEST_F(BonusCell, TappedAwakeItPaysThreeTapsIncomeOnceWhenTheLabelArrives) {
  ASSERT_EQ(manager->lAddSlots, std::vector<AddPowerClickSlot*>{cell});
  const BigInteger before = Power();
  Tap();  // asleep
  Click();
  scene.Seconds(0.8);
  EXPECT_FALSE(cell->isPlaying);
  EXPECT_EQ(Power(), before);

  scene.Seconds(0.3);
  ASSERT_TRUE(cell->isPlaying);
  Tap();
  EXPECT_FALSE(cell->isPlaying);
  Tap();  // the same wake-up
  Click();
  EXPECT_EQ(Power(), before);  // paid on arrival
  scene.Seconds(2);
  EXPECT_EQ(Power(), before + touchPower * 3);
  int flown = 0;
  for (TurboTouchEffect* label : scene.engine().FindObjectsOfType<TurboTouchEffect>(true)) flown += label->power == touchPower * 3;
  EXPECT_EQ(flown, 1);
}

TEST_F(BonusCell, UntappedItSleepsAfterItsClipAndTheNextWakeUpWaitsForThat) {
  scene.Seconds(1.0);
  ASSERT_TRUE(cell->isPlaying);
  EXPECT_TRUE(cell->collider->enabled());
  scene.Seconds(4.1);  // the "Play" clip is over
  EXPECT_FALSE(cell->isPlaying);
  EXPECT_FALSE(cell->collider->enabled());
  scene.Seconds(0.7);
  EXPECT_FALSE(cell->isPlaying);
  scene.Seconds(0.4);  // a second after it fell asleep
  EXPECT_TRUE(cell->isPlaying);
}

TEST_F(BonusCell, ItsMarkStandsOverItOnTheScreenOnlyWhileAwakeAndGoesWithIt) {
  const auto marks = [&] { return scene.engine().FindObjectsOfType<MyFollowTarget>(true); };
  ASSERT_EQ(marks().size(), 1u);
  MyFollowTarget& mark = *marks().front();
  EXPECT_EQ(mark.transform().parent(), scene.assistant->effectPoolTrans);
  EXPECT_FALSE(mark.gameObject().activeSelf());  // asleep
  scene.Seconds(1.0);
  ASSERT_TRUE(cell->isPlaying);
  ASSERT_TRUE(mark.gameObject().activeSelf());
  const Vec3 screen = scene.assistant->mainCamera->WorldToScreenPoint(cell->effectPos->position());
  EXPECT_NEAR(mark.transform().position().x, screen.x, 1e-3f);
  EXPECT_NEAR(mark.transform().position().y, screen.y, 1e-3f);
  Tap();
  EXPECT_FALSE(mark.gameObject().activeSelf());

  scene.engine().Destroy(cell->transform().parent()->gameObject());  // a new level's scenery replaces it
  scene.Seconds(0.1);
  EXPECT_TRUE(marks().empty());
}

TEST(HitDummy, ContactsWhileTheBodyMovesPayOnce) {
  BoardScene scene;
  scene.StoredBoard(4);
  scene.StoredChip(0, 4);
  scene.Start();
  engine::Engine& e = scene.engine();
  GameObject& dummy = e.CreateObject("Dummy");
  dummy.transform().SetPosition({1, 1, 0});
  GameObject& body = e.CreateObject("Body", &dummy.transform());
  body.transform().SetLocalPosition({0, 0.5f, 0});
  GameObject& ball = e.CreateObject("Ball");
  auto& ballCollider = ball.AddComponent<engine::CircleCollider2D>();
  e.BeginBuild();
  auto& hit = dummy.AddComponent<AddPowerDummy>();
  hit.bodyTrans = &body.transform();
  hit.effectPos = &dummy.transform();
  e.EndBuild();
  scene.manager->Initalize();
  scene.Seconds(0.1);
  const BigInteger before = CurrentUser::main->power();

  hit.OnTriggerEnter2D(ballCollider);
  const BigInteger once = CurrentUser::main->power() - before;
  ASSERT_GT(once, BigInteger(0));
  scene.Seconds(0.1);
  EXPECT_NE(body.transform().localPosition(), Vec3(0, 0.5f, 0));  // knocked away
  hit.OnTriggerEnter2D(ballCollider);
  hit.OnHit();
  EXPECT_EQ(CurrentUser::main->power() - before, once);

  scene.Seconds(0.2);  // the knock is over: back at rest, and hits count again
  EXPECT_FALSE(hit.isPunching);
  EXPECT_EQ(body.transform().localPosition(), Vec3(0, 0.5f, 0));
  hit.OnHit();
  EXPECT_EQ(CurrentUser::main->power() - before, once * 2);
}

}  // namespace
}  // namespace chipmerge
