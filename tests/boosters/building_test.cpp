// The buildings: bought once with power, each adding its rate to the income for good; the badge;
// the window's rows and its little world of models.
#include <gtest/gtest.h>

#include "board/ItemCounter.h"
#include "board/board_scene.h"
#include "boosters/BuildBoostItem.h"
#include "boosters/BuildingBlinkEffect.h"
#include "boosters/BuildingBoosterManager.h"
#include "boosters/BuildingBoosterWindow.h"
#include "core/CurrentUser.h"
#include "core/Reference.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "scenes/BuildingPage.h"
#include "scenes/PageKit.h"
#include "support/LogCapture.h"

namespace chipmerge {
namespace {

using testing::BoardScene;

// The board with the buildings as the main scene builds them (the table, the window, the world),
// the profile holding the buildings `bought` and the power `power`.
struct BuildingScene {
  BoardScene scene;
  scenes::BuildingPage page;

  explicit BuildingScene(std::vector<int> bought = {}, long long power = 0) {
    scene.StoredBoard(3);
    for (int index : bought) scene.StoredText(BuildingBoostInfo::savePrefix + std::to_string(index), "1");
    scene.extend = [this](engine::Engine& e, engine::GameObject& canvas) {
      page = scenes::BuildBuildings(e, canvas, *scene.ui);
      page.manager->notice = &e.CreateObject("Badge");
    };
    scene.Start();
    scene.manager->Initalize();
    CurrentUser::main->power(BigInteger(power));
    scene.Seconds(0.1);
  }
  BuildingBoosterManager& manager() { return *page.manager; }
  BuildingBoostInfo& building(int i) { return manager().lBoostInfo[static_cast<size_t>(i)]; }
  bool Badge() { return manager().notice->activeSelf(); }
};

TEST(Buildings, TheBoughtOnesAddTheirRatesToTheIncomeFromTheStart) {
  BuildingScene t({0, 2});
  EXPECT_FLOAT_EQ(BuildingBoosterManager::BoostRate, t.building(0).boostRate + t.building(2).boostRate);
  EXPECT_FLOAT_EQ(BuildingBoosterManager::BoostRate, 0.2f);
  ItemCounter::RefreshAll();
  EXPECT_FLOAT_EQ(t.scene.manager->totalPowerRate, 0.2f);
  EXPECT_TRUE(t.building(0).isActive());
  EXPECT_FALSE(t.building(1).isActive());
  EXPECT_EQ(Reference::Get("Building Boost"), 1);
}

TEST(Buildings, ABuildingBoughtWithExactlyItsPriceRaisesTheRateAndStaysBoughtAfterARestart) {
  BuildingScene t;
  BuildingBoostInfo& cheapest = t.building(0);
  const BigInteger cost = cheapest.cost;
  EXPECT_EQ(Reference::Get("Building Boost"), 0);
  CurrentUser::main->power(cost - 1);
  EXPECT_FALSE(t.Badge());
  EXPECT_FALSE(cheapest.BuyItem());  // one short: nothing changes
  EXPECT_EQ(CurrentUser::main->power(), cost - 1);
  EXPECT_FLOAT_EQ(BuildingBoosterManager::BoostRate, 0.f);

  CurrentUser::main->power(cost);
  EXPECT_TRUE(t.Badge());
  ASSERT_TRUE(cheapest.BuyItem());
  EXPECT_EQ(CurrentUser::main->power(), BigInteger(0));
  EXPECT_FALSE(t.Badge());
  EXPECT_FLOAT_EQ(t.scene.manager->totalPowerRate, cheapest.boostRate);  // the purchase refreshed the income
  EXPECT_EQ(CurrentUser::main->GetText(cheapest.saveKey), "1");
  CurrentUser::main->power(cost * 2);
  EXPECT_FALSE(cheapest.BuyItem());  // once only
  EXPECT_EQ(CurrentUser::main->power(), cost * 2);

  t.scene.Kill();  // the purchase was saved at once: a kill keeps it
  t.scene.Start();
  BuildingBoosterManager* manager = BuildingBoosterManager::main;
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->lBoostInfo[0].isActive());
  EXPECT_FLOAT_EQ(BuildingBoosterManager::BoostRate, manager->lBoostInfo[0].boostRate);
}

TEST(Buildings, TheBadgeWatchesTheCheapestUnboughtBuildingBelowTheLastOne) {
  struct Case {
    std::vector<const char*> costs;
    std::vector<int> bought;
    int watched;  // -1: none
  };
  for (const Case& c : {Case{{"30", "10", "20", "50"}, {}, 1}, Case{{"30", "10", "10", "50"}, {1}, 2},
                        Case{{"10", "10", "50"}, {}, 0}, Case{{"10", "20", "5"}, {}, -1},
                        Case{{"10", "20", "50"}, {0, 1}, -1}, Case{{"50", "50"}, {}, -1}}) {
    BoardScene scene;
    for (int index : c.bought) scene.StoredText(BuildingBoostInfo::savePrefix + std::to_string(index), "1");
    scene.extend = [&c](engine::Engine& e, engine::GameObject&) {
      auto& manager = e.CreateObject("BuildingBoosterManager").AddComponent<BuildingBoosterManager>();
      for (const char* cost : c.costs) manager.lBoostInfo.emplace_back()._cost = cost;
      manager.notice = &e.CreateObject("Badge");
    };
    scene.Start();
    BuildingBoosterManager& manager = *BuildingBoosterManager::main;
    EXPECT_EQ(manager.minCostItem ? manager.minCostItem->index : -1, c.watched);
    CurrentUser::main->power(BigInteger(1000));
    EXPECT_EQ(manager.notice->activeSelf(), c.watched >= 0);
  }
}

TEST(Buildings, ADamagedEntryIsLoggedAndReadsAsNotBought) {
  test_support::LogCapture log;
  BoardScene scene;
  scene.StoredText("BuildingBoostInfo1", "yes");
  scene.StoredText("BuildingBoostInfo2", "1");
  scene.extend = [](engine::Engine& e, engine::GameObject&) {
    auto& manager = e.CreateObject("BuildingBoosterManager").AddComponent<BuildingBoosterManager>();
    for (const char* cost : {"1", "2", "3"}) manager.lBoostInfo.emplace_back()._cost = cost;
  };
  scene.Start();
  EXPECT_FALSE(BuildingBoosterManager::main->lBoostInfo[1].isActive());
  EXPECT_TRUE(BuildingBoosterManager::main->lBoostInfo[2].isActive());
  EXPECT_FLOAT_EQ(BuildingBoosterManager::BoostRate, 0.1f);
  EXPECT_FALSE(log.Texts(engine::LogLevel::Error).empty());
}

TEST(BuildingWindow, TheRowInFocusMakesItsBuildingBlinkAndTheBoughtOnesStand) {
  BuildingScene t({1}, 0);
  BuildingBoosterWindow& window = *t.page.window;
  ASSERT_EQ(window.lBuildings.size(), t.manager().lBoostInfo.size());
  t.scene.ui->ShowPage(BuildingBoosterWindow::kPage);
  t.scene.Seconds(0.6);
  using State = BuildingBlinkEffect::State;
  // The list opens at its top: the first row is in focus.
  EXPECT_EQ(window.lBuildings[0]->state(), State::Blink);
  EXPECT_EQ(window.lBuildings[1]->state(), State::Active);
  EXPECT_EQ(window.lBuildings[2]->state(), State::DeActive);
  EXPECT_FALSE(window.lBuildings[2]->render->gameObject().activeSelf());

  // Scrolled down a row: the second building blinks, the first goes back into hiding.
  window.scroller->JumpTo(1);
  t.scene.Seconds(0.1);
  EXPECT_EQ(window.lBuildings[1]->state(), State::Blink);
  EXPECT_EQ(window.lBuildings[0]->state(), State::DeActive);
  // The blink runs the shared material from white towards its colour and back.
  const engine::Color seen = window.lBuildings[1]->render->color;
  EXPECT_NE(seen, engine::Color::White());
  EXPECT_EQ(seen, window.lBuildings[1]->blinkMat->color);

  // A purchase on the row in focus keeps it blinking, and the model stands afterwards.
  ItemCounter::RefreshAll();
  EXPECT_EQ(window.lBuildings[1]->state(), State::Blink);
  t.scene.ui->ShowPreviousPage();
  t.scene.Seconds(0.6);
  EXPECT_FALSE(window.buildingScene->activeSelf());
}

TEST(BuildingWindow, ARowShowsItsPriceAndRateAndBuysThroughItsButton) {
  BuildingScene t({}, 0);
  t.scene.ui->ShowPage(BuildingBoosterWindow::kPage);
  t.scene.Seconds(0.6);
  BuildingBoosterWindow& window = *t.page.window;
  engine::GameObject* view = window.scroller->ViewOf(0);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->name(), "Cell 0");
  BuildBoostItem& row = *view->GetComponent<BuildBoostItem>();
  EXPECT_EQ(row.costLbl->text, "19.500 K");
  EXPECT_FALSE(row.buyBtn->interactable);
  EXPECT_EQ(row.icon->color, row.deActiveColor);

  CurrentUser::main->power(t.building(0).cost);
  EXPECT_TRUE(row.buyBtn->interactable);  // the balance moved without a refresh
  row.Buy();
  EXPECT_TRUE(t.building(0).isActive());
  EXPECT_FALSE(row.buyBtn->gameObject().activeSelf());
  EXPECT_EQ(row.icon->color, engine::Color::White());
  EXPECT_EQ(row.infoTrans->localPosition(), engine::Vec3());
  EXPECT_EQ(window.lBuildings[0]->state(), BuildingBlinkEffect::State::Blink);  // still in focus
}

TEST(BuildingWindow, EveryPriceShowsInOneSizeUpToTheWidestAmount) {
  BuildingScene t({}, 0);
  t.scene.ui->ShowPage(BuildingBoosterWindow::kPage);
  t.scene.Seconds(0.6);
  for (int index : {0, 1, 2}) {
    SCOPED_TRACE(index);
    engine::GameObject* view = t.page.window->scroller->ViewOf(index);
    ASSERT_NE(view, nullptr);
    engine::Label& price = *view->GetComponent<BuildBoostItem>()->costLbl;
    EXPECT_EQ(price.fontSize, scenes::kit::kShopPriceSize);
    // The widest short amount fits at that size, so no price is shrunk below the others.
    price.text = "999.999 Az";
    EXPECT_LE(price.PreferredSize().x, engine::RectTransform::Of(price.gameObject()).rect().w);
  }
}

}  // namespace
}  // namespace chipmerge
