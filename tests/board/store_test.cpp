// The chip store, the quick-buy button, the two-for-one offer and the "not enough" page, on the
// board the main scene builds, with an advertising client that answers at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/CheckItemCount.h"
#include "board/ChipStore.h"
#include "board/ChipStoreItem.h"
#include "board/CurChipBuyBtn.h"
#include "board/SuggestionChipBigSale.h"
#include "board/ItemCounter.h"
#include "board/board_scene.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "core/MySpawnPool.h"
#include "core/UserUtils.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "scenes/StorePage.h"
#include "services/MyAdvertising.h"
#include "services/RewardedAdBtn.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {
namespace {

using testing::BoardScene;

// A client whose rewarded advertisement is ready while `fill` holds and ends as `result` says.
struct AdScript {
  bool fill = true;
  AdShowResult result = AdShowResult::Finished;
  // Counts each Show call, including one that ends as Failed because `fill` is off.
  int shown = 0;
};

// Answers inside the call itself, so a test sees the outcome of a click without running frames.
// The script is shared with the test and read at each call, which lets a test change the fill or
// the result after the client is up.
class InstantRewarded final : public RewardedAdUnit {
 public:
  explicit InstantRewarded(std::shared_ptr<AdScript> script) : script_(std::move(script)) {}
  bool IsReady() const override { return script_->fill; }
  void Load(AdAnswer onLoaded) override { onLoaded(script_->fill, script_->fill ? "" : "no fill"); }
  void Show(std::function<void(AdShowResult)> ended) override {
    ++script_->shown;
    // Without fill the result is Failed, whatever the script's `result` says.
    ended(script_->fill ? script_->result : AdShowResult::Failed);
  }

 private:
  std::shared_ptr<AdScript> script_;
};

// Ready at any time and closed within the same call, so an interstitial does not hold up a page
// that a test opens.
class InstantInterstitial final : public InterstitialAdUnit {
 public:
  bool IsReady() const override { return true; }
  void Load(AdAnswer onLoaded) override { onLoaded(true, ""); }
  void Show(std::function<void()> closed) override { closed(); }
};

// Hands out plain pointers to its own members, so the units live exactly as long as the client.
class InstantClient final : public AdProvider {
 public:
  explicit InstantClient(std::shared_ptr<AdScript> script) : rewarded_(std::move(script)) {}
  void Initialize(AdAnswer onAnswer) override { onAnswer(true, ""); }
  RewardedAdUnit* rewardedAds() override { return &rewarded_; }
  InterstitialAdUnit* nonRewardedAds() override { return &interstitial_; }

 private:
  InstantRewarded rewarded_;
  InstantInterstitial interstitial_;
};

// One scene at a time: a scene owns the data folder, the device clock and the statics below.
class StoreScene {
 public:
  StoreScene() {
    // These statics survive from one scene to the next. A leftover flag could change how purchases
    // behave, and one test expects the interstitial counter to stand at exactly 1 after a single
    // opening.
    ChipStore::isShowSuggestion = false;
    MyAdvertising::CallNonRewardAds = 0;
  }
  // Cleared here as well, so tests that do not go through this class start without the flag.
  ~StoreScene() { ChipStore::isShowSuggestion = false; }

  // A profile at highest level `lastLevel` with the store pages and advertising in the scene.
  void Start(int lastLevel, const BigInteger& power, int diamonds = 0) {
    // The order matters: the stored profile and the extend callback have to be in place before
    // scene.Start, and the balances are set afterwards on the live user.
    scene.StoredBoard(lastLevel);
    scene.extend = [this](engine::Engine& e, engine::GameObject& canvas) {
      e.CreateObject("LocalizationAssistant").AddComponent<LocalizationAssistant>();
      auto& advertising = e.CreateObject("MyAdvertising").AddComponent<MyAdvertising>();
      advertising.connectionCheckUrl = MyAdvertising::kNoCheck;
      // The capture copies the shared pointer, so the client made later and the test hold the same
      // AdScript.
      advertising.obtainClient = [script = ads] { return std::make_unique<InstantClient>(script); };
      pages = scenes::BuildStorePages(canvas, *scene.ui);
      engine::GameObject& bar = e.CreateObject("BottomBar", &canvas.transform());
      engine::RectTransform::Of(bar);
      buttons = scenes::BuildStoreButtons(bar);
    };
    scene.Start();
    CurrentUser::main->power(power);
    CurrentUser::main->SetCount(ItemID::Diamond, diamonds);
    // The client comes up only after a delay; the extra half second makes sure it has passed
    // before readiness is asserted.
    scene.Seconds(MyAdvertising::kClientDelaySeconds + 0.5);  // the client is up
    ASSERT_TRUE(MyAdvertising::main->IsReady());
  }

  void ShowStore() {
    scene.ui->ShowPage(ChipStore::kPage);
    scene.Seconds(1);
    ASSERT_EQ(Page(), ChipStore::kPage);
  }
  std::string Page() { return scene.ui->GetCurrentPage()->name; }

  // The row view of catalogue entry `index`, scrolled into sight.
  ChipStoreItem& Row(int index) {
    // Brings the row into sight and runs one frame so that a view is bound to it. Views are
    // recycled, so the returned reference stands for this row only until the list scrolls again.
    pages.list->JumpTo(index);
    scene.engine().RunFrame();
    engine::GameObject* view = pages.list->ViewOf(index);
    // Throws because a gtest ASSERT needs a void function, and this one returns a reference.
    if (!view) throw std::runtime_error("row " + std::to_string(index) + " is not in sight");
    return *view->GetComponent<ChipStoreItem>();
  }

  // Zero-based, while levels count from 1: Info(3) is the chip of level 4.
  ChipInfo& Info(int index) { return scene.manager->lChipInfos[static_cast<size_t>(index)]; }
  // Levels bought and still waiting to be placed, as the board record keeps them in order of
  // purchase.
  std::vector<int> Queue() { return scene.BoardRecord()->purchasedItem; }
  // A rise of 30 percent in whole numbers. Multiplying first keeps the fraction until the end: a
  // price of 7 gives 9100 / 1000 = 9, whereas dividing 1300 by 1000 first would give 1 and no
  // rise.
  static BigInteger Raised(const BigInteger& price) { return price * 1300 / 1000; }

  std::shared_ptr<AdScript> ads = std::make_shared<AdScript>();
  BoardScene scene;
  scenes::StorePages pages;
  scenes::StoreButtons buttons;
};

// StoreScene is kept apart from the gtest fixture so that looping tests can create a fresh one for
// each case.
class Store : public ::testing::Test, public StoreScene {};

// A missing part counts as not shown. Only the object's own flag is read, not whether its parents
// are active.
bool Shown(const engine::Component* part) { return part && part->gameObject().activeSelf(); }

// ------------------------------------------------------------------ rows

TEST_F(Store, RowsAtLevelTenFollowTheHighestLevelAndTheAdvertisementLevel) {
  Start(10, BigInteger(1'000'000'000), 100);
  // The table below is built on this: level 8 is row 7, the row before it sells for diamonds, the
  // earlier ones for power, and the later ones are locked.
  ASSERT_EQ(scene.manager->curLevelInfo.adsPurchaseLevel, 8);
  const int n = static_cast<int>(scene.manager->lChipInfos.size());
  // With at least 14 chips, n - 3 is 11 or more, so the last row sold lies beyond the fixed rows
  // of the table.
  ASSERT_GE(n, 14);
  ShowStore();
  EXPECT_EQ(pages.list->rowCount(), n - 2);  // the two highest levels are never sold
  // Each opening counts an interstitial opportunity and starts at the advertisement's row.
  EXPECT_EQ(MyAdvertising::CallNonRewardAds, 1);
  ASSERT_FALSE(pages.list->visibleRows().empty());
  EXPECT_EQ(pages.list->visibleRows().front(), 7);

  // Exactly one way applies to a row; the checks below also make sure that the controls of the
  // other three are hidden.
  enum class Way { Power, Diamonds, Ads, Locked };
  struct Case {
    int row;
    Way way;
    std::string unlock;  // the locked row's text
    bool black;
  };
  // A locked row opens four levels above its own: row 8 is level 9 and names 13, row 9 names 14.
  // From row 10 on the text is a question mark and the icon is black.
  const std::vector<Case> cases{
      {0, Way::Power, "", false},        {3, Way::Power, "", false},       {5, Way::Power, "", false},
      {6, Way::Diamonds, "", false},     {7, Way::Ads, "", false},  // level 8 is the advertisement's
      {8, Way::Locked, "13", false},     {9, Way::Locked, "14", false},    {10, Way::Locked, "?", true},
      {n - 3, Way::Locked, "?", true},
      // Back up the list: recycled views must not keep the black or the lock of their last row.
      {4, Way::Power, "", false},        {0, Way::Power, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row));
    ChipStoreItem& row = Row(c.row);
    // Compares addresses: the row works on the manager's own entry, not on a copy, so a raised
    // price is seen by both.
    EXPECT_EQ(row.ci, &Info(c.row));
    EXPECT_EQ(row.icon->sprite, Info(c.row).icon);
    EXPECT_EQ(row.icon->color == engine::Color::Black(), c.black);
    EXPECT_EQ(row.powerLbl->text, BInterger::FormattedValue(Info(c.row).power, 3) + "/sec");
    EXPECT_EQ(Shown(row.moneyPurchaseBtn), c.way == Way::Power);
    EXPECT_EQ(Shown(row.diamondPurchaseBtn), c.way == Way::Diamonds);
    EXPECT_EQ(Shown(row.adsBtn), c.way == Way::Ads);
    EXPECT_EQ(row.candAdsPurchase, c.way == Way::Ads);
    EXPECT_EQ(row.lockedGo->activeSelf(), c.way == Way::Locked);
    if (c.way == Way::Power) {
      EXPECT_EQ(row.costLbl->text, BInterger::FormattedValue(Info(c.row).GetCurLevelCost(), 3));
      EXPECT_TRUE(row.moneyPurchaseBtn->interactable);
    }
    if (c.way == Way::Diamonds) {
      EXPECT_EQ(row.diamondCostLbl->text, std::to_string(Info(c.row).diamondCost));
    }
    if (c.way == Way::Locked) {
      // The icon uses the same distance of four, clamped to the catalogue: with 14 chips, row 11
      // would point at index 15 and shows index 13 instead.
      EXPECT_EQ(row.unLockLevel->text, c.unlock);
      // The chip that opens the row, or the catalogue's last one.
      EXPECT_EQ(row.unlockLevelIcon->sprite, Info(std::min(c.row + 4, n - 1)).icon);
    }
  }
}

TEST_F(Store, APriceButtonIsGreyedUntilTheBalanceCoversIt) {
  Start(10, BigInteger(0), 0);
  ShowStore();
  ChipStoreItem& row = Row(2);
  EXPECT_FALSE(row.moneyPurchaseBtn->interactable);
  EXPECT_FALSE(Row(6).diamondPurchaseBtn->interactable);
  CurrentUser::main->power(Info(2).GetCurLevelCost());
  CurrentUser::main->SetCount(ItemID::Diamond, Info(6).diamondCost);
  // Makes the rows look at the balance now, without waiting for their own poll.
  ItemCounter::RefreshAll();
  EXPECT_TRUE(Row(6).diamondPurchaseBtn->interactable);
  // Fetched again instead of using `row`: scrolling to row 6 may have given that view to another
  // entry.
  EXPECT_TRUE(Row(2).moneyPurchaseBtn->interactable);
}

// Income arrives without a counter refresh: the open store's price buttons look every second, as
// the quick buy does.
TEST_F(Store, PriceButtonsFollowTheBalanceWhileTheStoreStaysOpen) {
  Start(10, BigInteger(0), 0);
  ShowStore();
  // Rows 5 (power) and 6 (diamonds) in sight together, so neither is bound again on the way.
  ChipStoreItem& power = Row(5);
  engine::GameObject* diamondView = pages.list->ViewOf(6);
  ASSERT_NE(diamondView, nullptr);
  ChipStoreItem& diamonds = *diamondView->GetComponent<ChipStoreItem>();
  EXPECT_FALSE(power.moneyPurchaseBtn->interactable);
  EXPECT_FALSE(diamonds.diamondPurchaseBtn->interactable);
  CurrentUser::main->power(Info(5).GetCurLevelCost());
  CurrentUser::main->SetCount(ItemID::Diamond, Info(6).diamondCost);
  // Slightly longer than the poll interval, so at least one look at the new balance falls within
  // it.
  scene.Seconds(ChipStoreItem::kPollSeconds + 0.1);
  EXPECT_TRUE(power.moneyPurchaseBtn->interactable);
  EXPECT_TRUE(diamonds.diamondPurchaseBtn->interactable);
  // The other direction: a button that was enabled must turn grey again when the balance drops.
  CurrentUser::main->power(BigInteger(0));
  scene.Seconds(ChipStoreItem::kPollSeconds + 0.1);
  EXPECT_FALSE(power.moneyPurchaseBtn->interactable);
  // Both views still show their first rows, so the changes came from polling and not from a new
  // binding.
  EXPECT_EQ(power.index, 5);
  EXPECT_EQ(diamonds.index, 6);
}

// ------------------------------------------------------------------ purchases

TEST(StorePurchase, PowerAndAdvertisementPurchasesRaiseThePriceButDiamondsDoNot) {
  struct Case {
    int row;
    ChipStoreItem::BuyType type;
    bool raises;
  };
  // An advertisement costs no power and no diamonds, yet it raises the power price like a paid
  // purchase; diamonds leave that price as it was.
  for (const Case c : {Case{3, ChipStoreItem::BuyType::Money, true}, Case{6, ChipStoreItem::BuyType::Diamond, false},
                       Case{7, ChipStoreItem::BuyType::Ads, true}}) {
    SCOPED_TRACE("row " + std::to_string(c.row));
    StoreScene fresh;  // each purchase on a profile of its own
    fresh.Start(10, BigInteger(1'000'000'000), 100);
    // Below any possible draw, so the purchase goes straight through.
    fresh.pages.chipStore->suggestionProbability = -1;  // no offer gets in the way here
    fresh.ShowStore();
    ChipStoreItem& row = fresh.Row(c.row);
    // Both prices are read before the click, since the click itself may raise them.
    const BigInteger price = fresh.Info(c.row).GetCurLevelCost();
    const int diamondPrice = fresh.Info(c.row).diamondCost;

    engine::Button* button = c.type == ChipStoreItem::BuyType::Money     ? row.moneyPurchaseBtn
                             : c.type == ChipStoreItem::BuyType::Diamond ? row.diamondPurchaseBtn
                                                                         : row.adsBtn->btn.get();
    ASSERT_TRUE(button->Click());
    // The queue holds levels, not rows: row 3 is queued as level 4.
    EXPECT_EQ(fresh.Queue(), std::vector<int>{c.row + 1});
    EXPECT_EQ(fresh.Info(c.row).GetCurLevelCost(), c.raises ? StoreScene::Raised(price) : price);
    // Only the power purchase takes power, and it takes the old price, not the raised one.
    EXPECT_EQ(CurrentUser::main->power(),
              BigInteger(1'000'000'000) - (c.type == ChipStoreItem::BuyType::Money ? price : BigInteger(0)));
    EXPECT_EQ(CurrentUser::main->GetCount(ItemID::Diamond),
              100 - (c.type == ChipStoreItem::BuyType::Diamond ? diamondPrice : 0));
    EXPECT_EQ(fresh.ads->shown, c.type == ChipStoreItem::BuyType::Ads ? 1 : 0);
    // The row shows the new price at once.
    if (c.type == ChipStoreItem::BuyType::Money) {
      EXPECT_EQ(row.costLbl->text, BInterger::FormattedValue(StoreScene::Raised(price), 3));
    }
    EXPECT_EQ(fresh.Page(), ChipStore::kPage);
  }
}

TEST_F(Store, ASkippedAdvertisementGrantsNothingAndAFullBoardStillQueuesOne) {
  Start(10, BigInteger(0));
  ShowStore();
  const BigInteger price = Info(7).GetCurLevelCost();
  // Takes effect at the next Show, so the client that is already running can be told to skip now
  // and to finish later.
  ads->result = AdShowResult::Skipped;
  ASSERT_TRUE(Row(7).adsBtn->btn->Click());
  EXPECT_TRUE(Queue().empty());
  EXPECT_EQ(Info(7).GetCurLevelCost(), price);

  // Places chips of level 1 until the manager refuses, which means that no slot is free.
  while (scene.manager->PurchaseItemNow(1)) {
  }
  ads->result = AdShowResult::Finished;
  ASSERT_TRUE(Row(7).adsBtn->btn->Click());
  // A watched advertisement cannot be given back, so unlike the paid purchases in the next test it
  // is queued even on a full board.
  EXPECT_EQ(Queue(), std::vector<int>{8});  // it waits for a free slot
}

TEST_F(Store, AFullBoardRefusesPowerAndDiamondPurchasesAndChargesNothing) {
  Start(10, BigInteger(1'000'000'000), 100);
  // Filled before the store opens, so the refusals below come from the missing slot and not from a
  // short balance.
  while (scene.manager->PurchaseItemNow(1)) {
  }
  ShowStore();
  const BigInteger price = Info(3).GetCurLevelCost();
  // The click itself is accepted, because the balance covers the price; the purchase is refused
  // behind it, before anything is charged.
  ASSERT_TRUE(Row(3).moneyPurchaseBtn->Click());
  ASSERT_TRUE(Row(6).diamondPurchaseBtn->Click());
  EXPECT_TRUE(Queue().empty());
  EXPECT_EQ(CurrentUser::main->power(), BigInteger(1'000'000'000));
  EXPECT_EQ(CurrentUser::main->GetCount(ItemID::Diamond), 100);
  EXPECT_EQ(Info(3).GetCurLevelCost(), price);
  // A full board does not lead to the "not enough" page; that one is kept for a short balance.
  EXPECT_EQ(Page(), ChipStore::kPage);
}

TEST(StorePurchase, NotEnoughOpensItsPageAndBuysNothing) {
  for (const ChipStoreItem::BuyType type : {ChipStoreItem::BuyType::Money, ChipStoreItem::BuyType::Diamond}) {
    const bool money = type == ChipStoreItem::BuyType::Money;
    SCOPED_TRACE(money ? "power" : "diamonds");
    StoreScene fresh;
    const int row = money ? 3 : 6;
    fresh.Start(10, BigInteger(0), 0);
    fresh.ShowStore();
    // One short of the price.
    const BigInteger price = fresh.Info(row).GetCurLevelCost();
    // Only the currency under test is raised to just below the price. The other stays at 0, so the
    // page must name the right item.
    if (money)
      CurrentUser::main->power(price - 1);
    else
      CurrentUser::main->SetCount(ItemID::Diamond, fresh.Info(row).diamondCost - 1);
    ItemCounter::RefreshAll();
    ChipStoreItem& item = fresh.Row(row);
    item.Buy(type);  // the greyed button cannot be pressed; the rule holds for any caller
    fresh.scene.Seconds(1);
    EXPECT_EQ(fresh.Page(), CheckItemCount::kPage);
    EXPECT_EQ(CheckItemCount::Item, money ? ItemID::Power : ItemID::Diamond);
    EXPECT_TRUE(fresh.Queue().empty());
    EXPECT_EQ(fresh.Info(row).GetCurLevelCost(), price);
    EXPECT_EQ(CurrentUser::main->power(), money ? price - 1 : BigInteger(0));
    EXPECT_EQ(CurrentUser::main->GetCount(ItemID::Diamond), money ? 0 : fresh.Info(row).diamondCost - 1);
    // Without an in-app store its button leads back to the store.
    ASSERT_TRUE(fresh.pages.checkItemCount->okBtn->Click());
    fresh.scene.Seconds(1);
    EXPECT_EQ(fresh.Page(), ChipStore::kPage);
  }
}

TEST(CheckItemCountRule, PaysOnlyWhenAskedAndOpensThePageOnlyForPowerOrDiamonds) {
  struct Case {
    ItemID item;
    int have, count;
    bool reduce;
    bool ok;
    int left;
    bool page;
  };
  // Having exactly the count is enough. Success takes the count only when `reduce` is set: 10 - 4
  // leaves 6, while 10 of 10 without it leaves 10. A refusal takes nothing. Spin is refused
  // although 99 are held, and opens no page.
  const std::vector<Case> cases{
      {ItemID::Power, 10, 10, false, true, 10, false}, {ItemID::Power, 10, 4, true, true, 6, false},
      {ItemID::Power, 10, 11, true, false, 10, true},  {ItemID::Diamond, 5, 5, true, true, 0, false},
      {ItemID::Diamond, 4, 5, true, false, 4, true},   {ItemID::Spin, 99, 1, true, false, 99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.item)) + " " + std::to_string(c.count));
    BoardScene scene;
    scenes::StorePages pages;
    // Captures locals of this loop pass by reference, which holds because the scene is started and
    // used within the same pass.
    scene.extend = [&pages, &scene](engine::Engine&, engine::GameObject& canvas) {
      pages = scenes::BuildStorePages(canvas, *scene.ui);
    };
    scene.StoredBoard(3);
    scene.Start();
    scene.Seconds(1);
    // Power is a big integer and the other items are plain counts; the small numbers of the table
    // let both be compared as int.
    auto read = [&] {
      return c.item == ItemID::Power ? CurrentUser::main->power().ToInt() : CurrentUser::main->GetCount(c.item);
    };
    if (c.item == ItemID::Power)
      CurrentUser::main->power(BigInteger(c.have));
    else
      CurrentUser::main->SetCount(c.item, c.have);
    EXPECT_EQ(CheckItemCount::Check(c.item, BigInteger(c.count), c.reduce), c.ok);
    EXPECT_EQ(read(), c.left);
    scene.Seconds(1);
    EXPECT_EQ(scene.ui->GetCurrentPage()->name, c.page ? CheckItemCount::kPage : UIAssistant::kFieldPage);
  }
}

// ------------------------------------------------------------------ quick buy

TEST_F(Store, QuickBuyPlacesTheChipBelowTheAdvertisementLevelAtOnceForItsPrice) {
  Start(10, BigInteger(1'000'000'000));
  // The button checks its state once a second, so this lets at least one check pass before its
  // chip and price are read.
  scene.Seconds(1.1);
  CurChipBuyBtn& quick = *buttons.quickBuy;
  ASSERT_EQ(quick.ci, &Info(6));  // level 7, one below the advertisement's 8
  const BigInteger price = Info(6).GetCurLevelCost();
  EXPECT_EQ(quick.costLbl->text, BInterger::FormattedValue(price, 3));
  EXPECT_EQ(quick.chipIcon->sprite, scene.manager->chipUISprite[6]);
  ASSERT_TRUE(quick.buyBtn->Click());

  // Counts the chips on the board itself. A purchase that went through the queue would have left
  // an entry in Queue() instead.
  int placed = 0;
  for (Slot* slot : Slot::all) {
    if (!slot->chip) continue;
    ++placed;
    EXPECT_EQ(slot->chip->level(), 7);
    EXPECT_FALSE(slot->chip->isPacking());  // grown in place, no box
  }
  EXPECT_EQ(placed, 1);
  EXPECT_TRUE(Queue().empty());
  EXPECT_EQ(CurrentUser::main->power(), BigInteger(1'000'000'000) - price);
  // Quick buy follows the same price rule as a power purchase in the store: pay the old price,
  // then raise it by 30 percent.
  EXPECT_EQ(Info(6).GetCurLevelCost(), Raised(price));
  EXPECT_EQ(quick.costLbl->text, BInterger::FormattedValue(Raised(price), 3));
  // The bought chip is the only one on the board, so the total equals its power alone.
  EXPECT_EQ(scene.manager->totalPower, Info(6).power);
}

TEST_F(Store, QuickBuyOnAFullBoardShowsTheNoFreeSlotEffectAndChargesNothing) {
  Start(10, BigInteger(1'000'000'000));
  while (scene.manager->PurchaseItemNow(1)) {
  }
  scene.Seconds(1.5);  // the message of the last refusal is gone
  // Pool items can outlast their use, so finding one is not enough: it must come from the
  // message's prefab and be spawned at this moment.
  const auto shownMessages = [this] {
    std::vector<SpawnPoolItem*> shown;
    for (SpawnPoolItem* item : scene.engine().FindObjectsOfType<SpawnPoolItem>())
      if (item->poolKey == scene.manager->noEmptySlotLblEffect && item->isSpawned) shown.push_back(item);
    return shown;
  };
  // A clean start, so the one message found after the click must come from that click.
  ASSERT_TRUE(shownMessages().empty());
  const BigInteger price = buttons.quickBuy->ci->GetCurLevelCost();
  ASSERT_TRUE(buttons.quickBuy->buyBtn->Click());
  EXPECT_EQ(CurrentUser::main->power(), BigInteger(1'000'000'000));
  // A refusal must not raise the price either, or the next purchase would cost more for nothing.
  EXPECT_EQ(buttons.quickBuy->ci->GetCurLevelCost(), price);
  const std::vector<SpawnPoolItem*> shown = shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->transform().position(), scene.assistant->center->position());  // the board centre
}

TEST_F(Store, QuickBuyIsGreyedWhileThePowerFallsShort) {
  Start(10, BigInteger(0));
  scene.Seconds(1.1);
  CurChipBuyBtn& quick = *buttons.quickBuy;
  // Not enough power for its chip at a balance of 0.
  EXPECT_FALSE(quick.buyBtn->interactable);
  CurrentUser::main->power(quick.ci->GetCurLevelCost());  // no refresh: the button looks every second
  scene.Seconds(1.1);
  EXPECT_TRUE(quick.buyBtn->interactable);
}

// ------------------------------------------------------------------ the two-for-one offer

class OfferScene : public StoreScene {
 public:
  // The store at level 10 and a power purchase of row 3 that the offer takes over.
  void OpenOffer() {
    Start(10, BigInteger(1'000'000'000));
    // Set after Start, which fills `pages`, and before the purchase, which decides on the offer. A
    // probability of 1 makes the offer certain as long as an advertisement is ready.
    pages.chipStore->suggestionProbability = 1;
    ShowStore();
    // Kept from before the click, because the tests compare both the charge and the raised price
    // with it.
    price = Info(3).GetCurLevelCost();
    ASSERT_TRUE(Row(3).moneyPurchaseBtn->Click());
    scene.Seconds(1);
    ASSERT_EQ(Page(), SuggestionChipBigSale::kPage);
  }
  BigInteger price;
};

// For tests that need one scene; those that try several answers create an OfferScene for each.
class Offer : public ::testing::Test, public OfferScene {};

TEST_F(Offer, ItShowsTheChipAndTwoForOneAndChargesNothingYet) {
  OpenOffer();
  SuggestionChipBigSale& offer = *pages.suggestion;
  // The row index, not the level; the chip bought through the offer is queued as level 4.
  EXPECT_EQ(SuggestionChipBigSale::ChipIndex, 3);
  EXPECT_EQ(SuggestionChipBigSale::Multiplay, 2);
  EXPECT_EQ(offer.chipImage->sprite, Info(3).icon);
  EXPECT_EQ(offer.multiplyLbl->text, "X 2");
  EXPECT_EQ(offer.messageLbl->text, Phrase("SuggestionChipBigSale/Msg", 1));
  // Guards the line above: if the phrase were missing and the lookup gave back its key, both sides
  // there would still match.
  EXPECT_NE(offer.messageLbl->text, "SuggestionChipBigSale/Msg");
  // A third to all of the diamond price, at least 1.
  const int full = Info(3).diamondCost;
  // The discount is drawn, so each of the three outcomes is accepted. A full price of 10 gives 10,
  // 5 or 3; a full price of 2 gives 2, 1 or, since 2 / 3 is 0, the minimum of 1.
  EXPECT_TRUE(offer.diamondCost == std::max(1, full) || offer.diamondCost == std::max(1, full / 2) ||
              offer.diamondCost == std::max(1, full / 3));
  EXPECT_EQ(offer.diamondCostLbl->text, std::to_string(offer.diamondCost));
  EXPECT_TRUE(Queue().empty());
  EXPECT_EQ(CurrentUser::main->power(), BigInteger(1'000'000'000));
  EXPECT_EQ(Info(3).GetCurLevelCost(), price);
}

TEST(OfferAnswer, EitherAnswerPaysOnePriceRaisesTheLevelOnceAndReturnsToTheBoard) {
  struct Case {
    const char* name;
    bool advertisement;
    AdShowResult result;
    std::vector<int> queued;
  };
  // Declining queues one chip of level 4, watching queues two; the price paid is the same in both
  // cases.
  const std::vector<Case> cases{
      {"declined", false, AdShowResult::Finished, {4}},
      {"watched", true, AdShowResult::Finished, {4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfferScene fresh;
    fresh.OpenOffer();
    fresh.ads->result = c.result;
    SuggestionChipBigSale& offer = *fresh.pages.suggestion;
    engine::Button* button = c.advertisement ? offer.showAdsBtn->btn.get() : offer.closeBtn;
    ASSERT_TRUE(button->Click());
    // The result is ignored on purpose: the press may be refused or accepted, but queue, power and
    // price below must show a single payment.
    button->Click();  // a second press while the page leaves pays nothing more
    fresh.scene.Seconds(1);
    EXPECT_EQ(fresh.Queue(), c.queued);
    EXPECT_EQ(CurrentUser::main->power(), BigInteger(1'000'000'000) - fresh.price);
    // Raised once, even when two chips were granted.
    EXPECT_EQ(fresh.Info(3).GetCurLevelCost(), StoreScene::Raised(fresh.price));
    EXPECT_EQ(fresh.Page(), UIAssistant::kFieldPage);
    // The static pointer to the offered chip is cleared once the offer is answered, so it does not
    // stay behind for the next scene.
    EXPECT_EQ(SuggestionChipBigSale::ChipInfo, nullptr);
    // Saved at once: a profile read back from the device holds the payment.
    EXPECT_EQ(UserUtils::ReadProfileFromDevice()->power(), CurrentUser::main->power());
  }
}

// In Korean the numbers carry Korean units: the rates, the offer's count and the level covers.
TEST_F(Offer, InKoreanRatesAndTheOffersCountReadAsKorean) {
  // Stored before OpenOffer, which starts the scene and with it the localization, so the texts are
  // built in this language from the beginning.
  engine::Preferences::Instance().SetString(LocalizationAssistant::kLanguagePreference, "Korean");
  OpenOffer();
  EXPECT_EQ(pages.suggestion->multiplyLbl->text, "2개");
  EXPECT_EQ(Row(0).powerLbl->text, "초당 " + BInterger::FormattedValue(Info(0).power, 3));
}

TEST_F(Store, InKoreanTheLevelCoversReadAsKorean) {
  engine::Preferences::Instance().SetString(LocalizationAssistant::kLanguagePreference, "Korean");
  // Highest level 3, with the tags read from the covers of the hidden slots that open by level.
  Start(3, BigInteger(0));
  int levelTags = 0;
  for (const auto& hidden : scene.board.hiddenSlots) {
    // Slots without a level rule carry no level tag and are passed over.
    if (!hidden.byLevel) continue;
    ++levelTags;
    auto* tag = hidden.cover->GetComponentInChildren<engine::TextRenderer>();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->text, "레벨 " + std::to_string(hidden.requireLevel));
  }
  // Without this the test would pass even if the loop had found no level cover at all.
  EXPECT_GT(levelTags, 0);
}

TEST_F(Offer, AFailedAdvertisementGrantsNothingAndTheOfferStays) {
  OpenOffer();
  // The purchase has already turned into an offer here; only the advertisement shown from the
  // offer page is skipped.
  ads->result = AdShowResult::Skipped;
  ASSERT_TRUE(pages.suggestion->showAdsBtn->btn->Click());
  scene.Seconds(1);
  EXPECT_EQ(Page(), SuggestionChipBigSale::kPage);
  EXPECT_TRUE(Queue().empty());
  // The price is not taken when the advertisement starts, so a skipped one needs no refund.
  EXPECT_EQ(CurrentUser::main->power(), BigInteger(1'000'000'000));
  // Closing it still buys the one chip.
  ASSERT_TRUE(pages.suggestion->closeBtn->Click());
  EXPECT_EQ(Queue(), std::vector<int>{4});
}

TEST_F(Offer, NoFurtherOfferForFiveMinutesOfDeviceTime) {
  OpenOffer();
  ASSERT_TRUE(pages.suggestion->closeBtn->Click());
  scene.Seconds(1);
  ShowStore();
  // Returns the page reached after a purchase attempt: the store for a plain purchase, the offer
  // page when the offer took over.
  const auto buy = [this] {
    Row(3).moneyPurchaseBtn->Click();
    scene.Seconds(1);
    return Page();
  };
  // The probability is still 1 and an advertisement is ready, so only the pause can hold the offer
  // back.
  EXPECT_EQ(buy(), ChipStore::kPage);  // a plain purchase
  // Five minutes after the offer, on the device clock.
  const double left = static_cast<double>(ChipStore::nextTime.ticks - engine::DeviceClock::UtcNow().ticks) /
                      engine::TimeSpan::TicksPerSecond;
  // The bounds, 290 to 300 seconds, leave room for the few seconds the scene has run since the
  // pause began.
  EXPECT_GT(left, 4 * 60 + 50);
  EXPECT_LE(left, 5 * 60);
  // Moves the device clock without running frames, to two seconds before the end of the pause.
  engine::DeviceClock::Advance(left - 2);
  EXPECT_EQ(buy(), ChipStore::kPage);  // a second short of it
  // Together the two steps add up to exactly `left`, so from here on the pause has run out.
  engine::DeviceClock::Advance(2);
  // Past the pause the first purchase only lifts the block; the next one may be an offer again.
  EXPECT_EQ(buy(), ChipStore::kPage);
  EXPECT_EQ(buy(), SuggestionChipBigSale::kPage);
  // One chip from the closed offer and three from the plain purchases. The last attempt opened an
  // offer that is still unanswered, so it has queued nothing.
  EXPECT_EQ(Queue(), (std::vector<int>{4, 4, 4, 4}));
}

TEST_F(Offer, NoOfferWithoutAReadyAdvertisement) {
  Start(10, BigInteger(1'000'000'000));
  // With a certain offer, the missing advertisement is the only thing left that can prevent it.
  pages.chipStore->suggestionProbability = 1;
  // Switched off after Start has asserted that advertising is ready; the unit reads the script at
  // each query, so it stops being ready at once.
  ads->fill = false;
  ShowStore();
  ASSERT_TRUE(Row(3).moneyPurchaseBtn->Click());
  scene.Seconds(1);
  EXPECT_EQ(Page(), ChipStore::kPage);
  // The purchase is not lost: it goes through as a plain one for a single chip.
  EXPECT_EQ(Queue(), std::vector<int>{4});
}

TEST(OfferMultiplier, IsTwoBelowOneAndAPowerOfTwoUpToSixteen) {
  struct Case {
    int d;
    std::optional<int> m;
  };
  // Both sides of each limit: up to 1 the answer is 2, from 2 to 4 it is two to the power of d, so
  // 2 gives 4 and 4 gives 16, and from 5 on there is no multiplier.
  for (const Case c : {Case{-30, 2}, Case{0, 2}, Case{1, 2}, Case{2, 4}, Case{4, 16}, Case{5, std::nullopt},
                       Case{40, std::nullopt}}) {
    SCOPED_TRACE(c.d);
    // Compares optionals, so having no value is an answer of its own and differs from any number.
    EXPECT_EQ(ChipStore::MultiplierFor(c.d), c.m);
  }
}

}  // namespace
}  // namespace chipmerge
