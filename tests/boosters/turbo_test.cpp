// The turbo: taps pay a tenth of a second's income, push the gauge and the rate the workers speed
// up by; thirty quick taps make the turbo for 60 s; items are bought with diamonds.
#include <gtest/gtest.h>

#include "board/ItemCounter.h"
#include "board/LevelPlayer.h"
#include "board/TurboTouchEffect.h"
#include "board/board_scene.h"
#include "boosters/CurTurboItemInfo.h"
#include "boosters/TurboBoosterShop.h"
#include "boosters/TurboManager.h"
#include "core/CurrentUser.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Button.h"
#include "scenes/TurboLayout.h"
#include "ui/LocalizationAssistant.h"
#include "support/LogCapture.h"

namespace chipmerge {
namespace {

using testing::BoardScene;

// The board with the turbo as the main scene builds it (items from the table, gauge, shop page),
// started and past its start-up, so the turbo's decay runs.
struct TurboScene {
  // The callback set in the constructor captures this and fills turbo anew at each start, so
  // pointers taken from it before a restart must be fetched again afterwards.
  BoardScene scene;
  scenes::TurboLayout turbo;

  explicit TurboScene(int diamonds = 0, std::string itemIndex = "") {
    scene.StoredBoard(3);
    // The item index has to be in the profile before Start, when the manager reads it. An empty
    // argument stores nothing, as in a new profile.
    if (!itemIndex.empty()) scene.StoredText(TurboManager::kTurboItemIndexSaveKey, itemIndex);
    scene.extend = [this](engine::Engine& e, engine::GameObject& canvas) {
      e.CreateObject("LocalizationAssistant").AddComponent<LocalizationAssistant>();
      turbo = scenes::BuildTurbo(e, canvas, *scene.ui);
    };
    scene.Start();
    scene.manager->Initalize();
    scene.Seconds(0.1);
    // Set after the start and not stored before it, so these diamonds belong to the first run; a
    // restart shows what the profile kept.
    if (diamonds) CurrentUser::main->SetCount(ItemID::Diamond, diamonds);
  }
  TurboManager& manager() { return *turbo.manager; }
  // The board earns `perSecond` (no money boosters).
  void Income(long long perSecond) {
    // Overwrites the board's own sum, then lets the manager take up the new income; without the
    // refresh its taps could pay by the old one.
    scene.manager->totalPower = BigInteger(perSecond);
    manager().Refresh();
  }
  void Tap() { manager().OnTouch({0, 4.2f}); }
  // Taps `count` times, `perSecond` taps a second.
  void Taps(int count, double perSecond) {
    // Time also runs after the last tap, so the gauge has already drained for one more interval
    // when this returns.
    for (int i = 0; i < count; ++i) {
      Tap();
      scene.Seconds(1.0 / perSecond);
    }
  }
  BigInteger Power() { return CurrentUser::main->power(); }
};

TEST(Turbo, ATapPaysATenthOfTheIncomeWhenItsLabelArrivesAndNeverNothing) {
  struct Case {
    long long income;
    bool made;
    long long paid;
    const char* label;
  };
  // A tenth of 5 rounds down to 0 and is raised to the minimum of 1. A tenth of 1000 is 100, and
  // the made turbo turns that into 150, while the label spells out the factor and the plain
  // amount.
  for (const Case& c : {Case{5, false, 1, "1"}, Case{1000, false, 100, "100"}, Case{1000, true, 150, "1.5 X 100"}}) {
    SCOPED_TRACE(c.income);
    TurboScene t;
    t.Income(c.income);
    // Sets the made state by hand, so the pay is tested without thirty taps that would pay as
    // well.
    t.manager().isTurboMade = c.made;
    const BigInteger before = t.Power();
    t.Tap();
    TurboTouchEffect* label = nullptr;
    // Label objects may be in the scene without being in use, so the one in flight is picked out.
    for (TurboTouchEffect* flying : t.scene.engine().FindObjectsOfType<TurboTouchEffect>())
      if (flying->isFlying()) label = flying;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->lbl->text, c.label);
    EXPECT_EQ(t.Power(), before);  // nothing until it lands
    // Long enough for the label to land, which is when the amount is credited.
    t.scene.Seconds(1.7);
    EXPECT_EQ(t.Power() - before, BigInteger(c.paid));
  }
}

TEST(Turbo, EveryTapSetsTheFullRateWhichFallsToTheItemsRateAndToNothingOnceTheGaugeEmpties) {
  TurboScene t;
  t.Tap();
  EXPECT_FLOAT_EQ(t.manager().boosterRate, 1.f);
  EXPECT_TRUE(TurboManager::IsTurbo);
  // The fall is gradual: after 0.2 s the rate is between the full 1 and the first item's 0.5.
  t.scene.Seconds(0.2);
  EXPECT_GT(t.manager().boosterRate, 0.5f);
  EXPECT_LT(t.manager().boosterRate, 1.f);
  t.scene.Seconds(0.35);  // the gauge (1 tap) empties within 0.5 s; the fall has ended too
  EXPECT_FLOAT_EQ(t.manager().boosterRate, 0.f);
  EXPECT_FALSE(TurboManager::IsTurbo);

  // While the gauge holds, the rate rests at the item's between taps.
  t.Taps(10, 10);
  // Ten taps in a second put in 10 and lose about 3. Another 0.7 s take about 2.1, so some 5 taps
  // are left and the rate rests at the item's instead of dropping to 0.
  t.scene.Seconds(0.7);
  EXPECT_GT(t.manager().curTouch, 0.f);
  EXPECT_FLOAT_EQ(t.manager().boosterRate, t.manager().curTurboItem->boostRate);
}

TEST(Turbo, ThirtyQuickTapsMakeTheTurboForSixtySecondsAndTheWorkersRunFaster) {
  TurboScene t;
  t.Income(1000);
  engine::GameObject& object = t.scene.engine().CreateObject("Worker");
  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController("Character");
  // The worker is put together by hand with one animation time, so the test has an animator whose
  // speed it can read.
  auto& worker = object.AddComponent<LevelPlayer>();
  worker.animator = &animator;
  worker.lAnimTime = {1.0f};
  t.scene.Seconds(0.1);
  EXPECT_FLOAT_EQ(animator.speed, 1.f);

  t.Taps(40, 20);  // the gauge loses 3 taps a second: at 20 a second it is full by the 36th
  ASSERT_TRUE(t.manager().isTurboMade);
  // Right after a tap the rate is above the item's, so the speed is read when it has settled at 1
  // + 0.5 = 1.5.
  t.scene.Seconds(0.7);  // the last tap's fall
  const float itemRate = t.manager().curTurboItem->boostRate;
  EXPECT_FLOAT_EQ(t.manager().boosterRate, itemRate);
  EXPECT_FLOAT_EQ(animator.speed, 1.f + itemRate);
  EXPECT_EQ(t.manager().gageBar->color, t.manager().turboGageColor);

  // Taps in made state pay 1.5 times and leave the gauge alone.
  const float gauge = t.manager().curTouch;
  const BigInteger before = t.Power();
  t.Tap();
  EXPECT_EQ(t.manager().curTouch, gauge);
  t.scene.Seconds(1.7);
  // A lower bound and not an equality, because labels from the quick taps before may still land in
  // this span and pay too.
  EXPECT_GE(t.Power() - before, BigInteger(150));

  t.scene.Seconds(55);  // about 58 s since it was made
  EXPECT_TRUE(t.manager().isTurboMade);
  // About 64 s since the turbo was made, so its 60 s are over. The state, the rate, the gauge, its
  // colour and the worker's speed must all be back to normal together.
  t.scene.Seconds(6);
  EXPECT_FALSE(t.manager().isTurboMade);
  EXPECT_FALSE(TurboManager::IsTurbo);
  EXPECT_FLOAT_EQ(t.manager().boosterRate, 0.f);
  EXPECT_FLOAT_EQ(t.manager().curTouch, 0.f);
  EXPECT_FLOAT_EQ(t.manager().turboGage->value(), 0.f);
  EXPECT_FLOAT_EQ(animator.speed, 1.f);
  EXPECT_EQ(t.manager().gageBar->color, t.manager().gageNormalColor);
}

TEST(Turbo, ThirtyTapsAtOnceFillTheGauge) {
  TurboScene t;
  // No time passes between these taps, so nothing drains and the gauge holds exactly 29, one short
  // of full.
  for (int i = 0; i < 29; ++i) t.Tap();
  EXPECT_FALSE(t.manager().isTurboMade);
  t.Tap();
  EXPECT_TRUE(t.manager().isTurboMade);
  EXPECT_FLOAT_EQ(t.manager().turboGage->value(), 1.f);
}

TEST(Turbo, ThreeTapsASecondNeverFillTheGauge) {
  TurboScene t;
  // The gauge drains 3 taps a second, just what comes in, so it hovers around a single tap. Ninety
  // taps are three times what a full gauge needs, so a slow build-up would show.
  t.Taps(90, 3);
  EXPECT_FALSE(t.manager().isTurboMade);
  EXPECT_LT(t.manager().curTouch, 2.f);
}

TEST(TapTally, IsKeptInTheProfileAcrossARestart) {
  BoardScene scene;
  scene.Start();
  ASSERT_TRUE(TurboManager::main);
  EXPECT_EQ(TurboManager::main->touchCount, 0);
  // Assigning to touchCount writes the profile at once, as the next line checks; no time has to
  // pass and nothing has to be saved by hand.
  TurboManager::main->touchCount = TurboManager::main->touchCount + 41;
  EXPECT_EQ(CurrentUser::main->GetText(TurboManager::kTouchCountSaveKey), "41");
  scene.Quit();
  scene.Start();
  // The manager is looked up through main again, since the restart builds a new one.
  EXPECT_EQ(TurboManager::main->touchCount, 41);
}

TEST(TurboItems, AnItemIsBoughtWithDiamondsAndKeptAndRefusedWhenTheyAreShort) {
  TurboScene t(29);
  // This reference is good until Quit. After the restart the test goes through t.turbo.manager,
  // which the new start has filled again.
  TurboManager& turbo = t.manager();
  EXPECT_EQ(CurrentUser::main->GetText(TurboManager::kTurboItemIndexSaveKey), "0");  // written at the first start
  ASSERT_EQ(turbo.nextTurboItem->priceDiamondCount, 30);
  EXPECT_FALSE(turbo.TurboItemLevelUp());
  EXPECT_EQ(turbo.turboItemIndex, 0);
  EXPECT_EQ(CurrentUser::main->GetCount(ItemID::Diamond), 29);

  // The price is 30, so 31 leave exactly 1: the price is taken once and the rest is kept.
  CurrentUser::main->SetCount(ItemID::Diamond, 31);
  EXPECT_TRUE(turbo.TurboItemLevelUp());
  EXPECT_EQ(turbo.turboItemIndex, 1);
  // The current item is a pointer into the manager's own list and not a copy, so the addresses are
  // compared.
  EXPECT_EQ(turbo.curTurboItem, &turbo.lTurboItems[1]);
  EXPECT_EQ(CurrentUser::main->GetCount(ItemID::Diamond), 1);

  t.scene.Quit();
  t.scene.Start();
  EXPECT_EQ(t.turbo.manager->turboItemIndex, 1);
  EXPECT_EQ(CurrentUser::main->GetCount(ItemID::Diamond), 1);
}

TEST(TurboItems, AnIndexThatIsNoItemIsLoggedAndStartsOver) {
  // Text that is no number, an index below the list and one beyond it are treated alike: item 0 is
  // used and the record is rewritten to "0".
  for (const char* stored : {"x", "-1", "99"}) {
    SCOPED_TRACE(stored);
    // Must be created before the scene, whose constructor already starts the game and reads the
    // index.
    test_support::LogCapture log;
    TurboScene t(0, stored);
    EXPECT_EQ(t.manager().turboItemIndex, 0);
    EXPECT_EQ(CurrentUser::main->GetText(TurboManager::kTurboItemIndexSaveKey), "0");
    EXPECT_FALSE(log.Texts(engine::LogLevel::Error).empty());
  }
}

TEST(TurboItems, TheShopOffersTheNextItemOrShowsTheCurrentAndSaysMaxAtTheEnd) {
  struct Case {
    std::string index;
    bool curOnly;
    int diamonds;
    const char* level;
    const char* effect;
    const char* cost;
    bool buyable;
  };
  // Item 0 is shown as level 1, so the offer from it is "Lv.2", from 50 to 75 percent. It can be
  // bought with 30 diamonds but not with 29. Showing the current item alone costs "0" and leaves
  // the button on even without diamonds. Index 5 is the last item: nothing follows, so the button
  // is off however many diamonds there are.
  for (const Case& c : {Case{"0", false, 30, "Lv.2", "50.0% \u2192 75.0% ", "30", true},
                        Case{"0", false, 29, "Lv.2", "50.0% \u2192 75.0% ", "30", false},
                        Case{"0", true, 0, "Lv.1", "50.0%", "0", true},
                        Case{"5", false, 999, "Max", "+200.0%", "Max", false}}) {
    SCOPED_TRACE(c.index + (c.curOnly ? " current only" : ""));
    TurboScene t(c.diamonds, c.index);
    TurboBoosterShop& shop = *t.turbo.shop;
    // Set before Refresh, which chooses by it between the offer and the current item.
    shop.isCurOnly = c.curOnly;
    shop.Refresh();
    EXPECT_EQ(shop.levelLbl->text, c.level);
    EXPECT_EQ(shop.effectLbl->text, c.effect);
    EXPECT_EQ(shop.costLbl->text, c.cost);
    EXPECT_EQ(shop.diamondPurchaseBtn->interactable, c.buyable);
    auto* badge = t.scene.engine().FindObjectOfType<CurTurboItemInfo>(true);
    ASSERT_NE(badge, nullptr);
    badge->Refresh();
    // The badge shows the item in use, so it stays at +50.0% for index 0 in both modes of the shop
    // and whatever the diamonds.
    EXPECT_EQ(badge->effectLbl->text, c.index == "5" ? "+200.0%" : "+50.0%");
  }
}

}  // namespace
}  // namespace chipmerge
