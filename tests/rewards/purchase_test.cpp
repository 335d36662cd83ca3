// The shop: real-money offers through the sandbox store (paid, cancelled, declined, pending, and a
// transaction left paid and unfinished by a kill), offers paid with diamonds, chips or an
// advertisement, and what each kind of content line grants.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "board/ItemCounter.h"
#include "board/board_scene.h"
#include "boosters/TemporaryMoneyBooster.h"
#include "core/CurrentUser.h"
#include "core/TrueTime.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "rewards/ItemGrant.h"
#include "rewards/MyIAPItem.h"
#include "rewards/MyPurchaseManager.h"
#include "scenes/AdsLayout.h"
#include "scenes/PrizePages.h"
#include "services/BillingJournal.h"
#include "services/MyAdvertising.h"
#include "services/SandboxAdProvider.h"
#include "services/SandboxBillingProvider.h"
#include "support/LogCapture.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge::testing {
namespace {

// Plays purchases through the shop page of a board scene, with sandbox providers standing for the
// store and the advertising network. A test prepares the profile, the store's journal and the
// provider's outcome, starts the scene, presses an offer, lets frames run, and then compares the
// item counts, the chip queue, the booster time and the journal. Profile and journal outlive Quit,
// so calling Start again plays the next launch of the game. The last test leaves the scene out and
// works on a journal file alone.
constexpr int kGemsSmall = 120;  // content/tables/shop_offers.json: gems_small

// Start is separate from the constructor so that a test can first store chips, write a journal or
// choose an outcome. The provider settings are static and outlive the scene: the constructor sets
// both, and the destructor puts the outcome back so that a test ending on Pending does not hand it
// to the next one.
class Shop : public ::testing::Test {
 protected:
  Shop() {
    SandboxAdProvider::SetFill(AdFill::Fill);
    SandboxBillingProvider::SetOutcome(BillingOutcome::Ok);
    scene.extend = [this](engine::Engine& e, engine::GameObject& canvas) {
      e.CreateObject("LocalizationAssistant").AddComponent<LocalizationAssistant>();
      e.CreateObject("TemporaryMoneyBooster").AddComponent<TemporaryMoneyBooster>();
      ads = scenes::BuildAdsLayout(e);
      ads.advertising->connectionCheckUrl = MyAdvertising::kNoCheck;
      scenes::BuildShopPage(e, canvas, *scene.ui);
    };
    scene.StoredBoard(3);
  }
  ~Shop() override { SandboxBillingProvider::SetOutcome(BillingOutcome::Ok); }

  void Start() {
    scene.Start();
    scene.ui->ShowPage(MyPurchaseManager::kPage);
    scene.Seconds(1);  // the store connects, the page opens
  }
  // Throws on an unknown id, so a renamed offer fails the test with its name and callers need no
  // null check. Use the reference only while the current scene runs, and look it up again after a
  // restart.
  MyIAPItem& Offer(const std::string& id) {
    for (MyIAPItem* item : scene.engine().FindObjectsOfType<MyIAPItem>())
      if (item->offerId == id) return *item;
    throw std::out_of_range("no offer " + id);
  }
  SandboxBillingSheet& Sheet() { return *scene.engine().FindObjectOfType<SandboxBillingSheet>(); }
  int Count(ItemID item) { return CurrentUser::main->GetCount(item); }
  // Writing to the profile alone gives no signal, so the shared refresh follows to bring whatever
  // shows the count up to date.
  void SetCount(ItemID item, int count) {
    CurrentUser::main->SetCount(item, count);
    ItemCounter::RefreshAll();
  }
  // Opens the journal afresh from the data folder, so it shows what the next launch would find.
  std::vector<BillingTransaction> Journal() { return BillingJournal::InDataFolder().Open(); }
  // Seconds of booster time granted so far.
  double BoosterSeconds() {
    // The booster is stored as the time it ends, in ticks, so this is the time left and it shrinks
    // as the clock runs. That is why the tests compare it with a tolerance of 2 seconds. No stored
    // text means no booster yet.
    const std::string end = CurrentUser::main->GetText(std::string(TemporaryMoneyBooster::kTaskId) + "time");
    if (end.empty()) return 0;
    return (engine::DateTime::FromTicksText(end, engine::DateTimeKind::Utc).value() - TrueTime::Now()).TotalSeconds();
  }
  // The journal an earlier run left: a paid transaction of the offer, never finished.
  void LeftPaid(const std::string& id, const std::string& offer, const std::string& product,
                const char* state = "purchased") {
    // The next number is 8 because the tests leave the transaction sandbox.7, and a new one must
    // not get the same id. The temporary stream closes at the end of the statement, so the file is
    // complete before Start reads it.
    std::ofstream(engine::DataFolder::Path() / BillingJournal::kFileName)
        << R"({"next": 8, "open": [{"id": ")" << id << R"(", "product": ")" << product << R"(", "offer": ")" << offer
        << R"(", "state": ")" << state << R"("}]})";
  }

  BoardScene scene;
  scenes::AdsLayout ads;
};

TEST_F(Shop, ARealMoneyOfferShowsTheStoresPriceAndGrantsOnlyWhenPaid) {
  const struct {
    BillingOutcome outcome;
    bool confirm;  // the player presses Buy (else the sheet is cancelled)
    int diamonds;
    size_t open;   // transactions the store still holds
  } cases[] = {
      {BillingOutcome::Ok, true, kGemsSmall, 0},
      {BillingOutcome::Ok, false, 0, 0},
      {BillingOutcome::Cancel, true, 0, 0},  // the player leaves the sheet before pressing anything
      {BillingOutcome::Fail, true, 0, 0},
      {BillingOutcome::Pending, true, 0, 1},
  };
  // Every round is a launch of its own. The journal is removed first so that the open count
  // belongs to this round alone, and the diamonds are set to 0 because the profile may still hold
  // those of the round before.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(BillingOutcomeName(c.outcome)) + (c.confirm ? ", confirmed" : ", cancelled"));
    std::filesystem::remove(engine::DataFolder::Path() / BillingJournal::kFileName);
    SandboxBillingProvider::SetOutcome(c.outcome);
    Start();
    SetCount(ItemID::Diamond, 0);
    MyIAPItem& offer = Offer("gems_small");
    EXPECT_EQ(offer.priceLbl->text, "$0.99");
    ASSERT_TRUE(offer.buyBtn->Click());
    ASSERT_TRUE(Sheet().IsShowing());
    // With the Cancel outcome the sheet has to close by itself within the two seconds below, so
    // neither button is pressed.
    if (c.outcome != BillingOutcome::Cancel) {
      if (c.confirm)
        Sheet().Confirm();
      else
        Sheet().Cancel();
    }
    scene.Seconds(2);
    EXPECT_FALSE(Sheet().IsShowing());
    EXPECT_EQ(Count(ItemID::Diamond), c.diamonds);
    // The purchase in progress must end in every case, including the one still pending, or the
    // shop would go on ignoring further purchases.
    EXPECT_FALSE(MyPurchaseManager::main->isProcess);
    EXPECT_EQ(Journal().size(), c.open);
    scene.Quit();
  }
}

// The second button does take the click; it is the purchase behind it that is dropped. Had it been
// queued, the sheet would still be showing after the one Confirm, and had it been paid too, the
// count would be 820 instead of 120.
TEST_F(Shop, ASecondRealMoneyPurchaseWhileOneIsInFlightIsIgnored) {
  Start();
  SetCount(ItemID::Diamond, 0);
  ASSERT_TRUE(Offer("gems_small").buyBtn->Click());
  ASSERT_TRUE(Offer("gems_large").buyBtn->Click());
  Sheet().Confirm();
  scene.Seconds(2);
  EXPECT_EQ(Count(ItemID::Diamond), kGemsSmall);
  EXPECT_FALSE(Sheet().IsShowing());
}

// A kill after the payment leaves the store's journal holding the paid transaction; a kill after
// the grant's save but before the store was told leaves the same journal and a profile that
// already names the transaction.
TEST_F(Shop, ATransactionPaidBeforeAKillIsGrantedAtTheNextStartExactlyOnce) {
  for (const bool grantedBefore : {false, true}) {
    SCOPED_TRACE(grantedBefore ? "granted before the kill" : "paid, not granted");
    // The second round expects 0 diamonds, so it has to begin from a profile without the 700 that
    // the first round granted.
    scene.StoredBoard(3);
    // The profile keeps the ids of granted transactions as a JSON array. In the second round the
    // id is already there, so the start must finish the transaction with the store without paying
    // for it again.
    scene.StoredText(MyPurchaseManager::kGrantedKey, grantedBefore ? R"(["sandbox.7"])" : "");
    LeftPaid("sandbox.7", "gems_large", "com.velmora.chipmerge.gems_large");
    Start();
    const int first = Count(ItemID::Diamond);
    EXPECT_TRUE(Journal().empty()) << "the store was told the transaction is done";
    scene.Quit();
    Start();
    EXPECT_EQ(Count(ItemID::Diamond), first) << "nothing more at the start after";
    scene.Quit();
    // What the first start granted: the offer's 700 diamonds once, or nothing when it was granted before.
    EXPECT_EQ(first, grantedBefore ? 0 : 700);
  }
}

// The three starts share one profile and one journal. The first finds the payment still deferred
// and keeps it open, the second sees it paid, grants 120 and closes it, and the third must add
// nothing. The outcome is changed before a start because the store settles old transactions while
// it connects.
TEST_F(Shop, APaymentPendingApprovalIsGrantedOnceAtALaterStartWhenTheStorePays) {
  LeftPaid("sandbox.7", "gems_small", "com.velmora.chipmerge.gems_small", "deferred");
  SandboxBillingProvider::SetOutcome(BillingOutcome::Pending);
  Start();
  EXPECT_EQ(Count(ItemID::Diamond), 0) << "still waiting";
  ASSERT_EQ(Journal().size(), 1u);
  scene.Quit();
  SandboxBillingProvider::SetOutcome(BillingOutcome::Ok);
  Start();
  EXPECT_EQ(Count(ItemID::Diamond), kGemsSmall);
  EXPECT_TRUE(Journal().empty());
  scene.Quit();
  Start();
  EXPECT_EQ(Count(ItemID::Diamond), kGemsSmall);
}

TEST_F(Shop, OffersPaidWithDiamondsOrChipsTakeThePriceOnlyWhenItIsThere) {
  scene.StoredChip(0, 2);
  scene.StoredChip(1, 2);
  Start();
  // 9 diamonds do not buy the crate (10); 10 do: 5 chips of one level wait for the board.
  SetCount(ItemID::Diamond, 9);
  Offer("chip_crate").BuyBtn();
  EXPECT_EQ(Count(ItemID::Diamond), 9);
  EXPECT_TRUE(scene.manager->sData.purchasedItem.empty());
  SetCount(ItemID::Diamond, 10);
  Offer("chip_crate").BuyBtn();
  EXPECT_EQ(Count(ItemID::Diamond), 0);
  const std::vector<int> queued = scene.manager->sData.purchasedItem;
  ASSERT_EQ(queued.size(), 5u);
  // Counting the entries equal to the first one gives 5 only when all five chips have the same
  // level.
  EXPECT_EQ(std::count(queued.begin(), queued.end(), queued.front()), 5);

  // The trade wants three level-2 chips; the board holds two, then three.
  Offer("chip_trade").BuyBtn();
  // A refused trade must leave both chips on the board and grant nothing, rather than take the
  // part of the price that is there.
  EXPECT_EQ(scene.ChipCount(), 2);
  EXPECT_EQ(BoosterSeconds(), 0);
  scene.manager->FreeSlots().front()->SpawnChip(2, false, false, false);
  scene.Seconds(1);
  Offer("chip_trade").BuyBtn();
  scene.Seconds(0.1);
  // Three chips on the board less the three of the price leave none, which also shows that the
  // crate's five are still in the queue. The 3 diamonds are all from the trade, since the crate
  // had used up the 10.
  EXPECT_EQ(scene.ChipCount(), 0);
  EXPECT_EQ(Count(ItemID::Diamond), 3);
  EXPECT_NEAR(BoosterSeconds(), 300, 2);
}

TEST_F(Shop, TheAdvertisementOfferGrantsOnlyAfterAWatchedAdvertisement) {
  Start();
  scene.Seconds(6);
  SetCount(ItemID::Diamond, 0);
  SandboxAdProvider::SetFill(AdFill::Skip);
  Offer("free_gems").BuyBtn();
  scene.Seconds(4);
  EXPECT_EQ(Count(ItemID::Diamond), 0);
  SandboxAdProvider::SetFill(AdFill::Fill);
  scene.Seconds(3);
  Offer("free_gems").BuyBtn();
  scene.Seconds(6);
  // The count is read straight after Close, with no frame in between, so the grant has to happen
  // while the page closes.
  ads.page->Close();
  EXPECT_EQ(Count(ItemID::Diamond), 5);
}

TEST_F(Shop, EachKindOfContentLineGrantsWhatItIsWorth) {
  Start();
  const struct {
    ItemID item;
    int count;
    int diamonds;       // granted diamonds
    size_t chips;       // chips queued for the board
    double boosterSeconds;
  } cases[] = {
      {ItemID::Diamond, 7, 7, 0, 0},
      {ItemID::randomChipBox, 3, 0, 3, 0},
      {ItemID::PowerBooster_5_Min, 1, 0, 0, 300},
      {ItemID::PowerBooster_1_Hour, 4, 0, 0, 3600},     // once, whatever the count
      {ItemID::PowerBooster_12_Hour, 1, 0, 0, 43200},
      {ItemID::Spin, 2, 0, 0, 0},
      {ItemID::noads, 1, 0, 0, 0},
      {ItemID::MinigamePig, 1, 0, 0, 0},
  };
  // Diamonds and the chip queue are cleared for each line, while spins and booster time are
  // compared with their values from before. The spin, noads and MinigamePig lines expect no change
  // in anything measured here.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.item));
    SetCount(ItemID::Diamond, 0);
    const int spins = Count(ItemID::Spin);
    scene.manager->sData.purchasedItem.clear();
    const double booster = BoosterSeconds();
    MyPurchaseManager::ItemPack::Purchase(std::vector<MyPurchaseManager::ItemPack>{{c.item, c.count}}, ItemID::Diamond,
                                          0, nullptr, -1);
    EXPECT_EQ(Count(ItemID::Diamond), c.diamonds);
    EXPECT_EQ(Count(ItemID::Spin), spins);
    ASSERT_EQ(scene.manager->sData.purchasedItem.size(), c.chips);
    // The level of a boxed chip is not fixed, so only its range is checked: from 1 up to the
    // adsPurchaseLevel of the last level info.
    for (int level : scene.manager->sData.purchasedItem) {
      EXPECT_GE(level, 1);
      EXPECT_LE(level, scene.manager->lLevelInfo.back().adsPurchaseLevel);
    }
    // Boosters add up, so only the difference counts: after the 5 minutes, one hour moves the time
    // left from about 300 to about 3900 seconds, a gain of 3600.
    EXPECT_NEAR(BoosterSeconds() - booster, c.boosterSeconds, 2);
  }
}

TEST(SandboxStoreJournal, KeepsOpenTransactionsAcrossARestartAndSetsADamagedFileAside) {
  test_support::TempFolder folder("journal");
  const auto file = folder / BillingJournal::kFileName;
  {
    BillingJournal journal(file);
    const auto paid = journal.Add("p1", "offer1", TransactionState::Purchased);
    ASSERT_TRUE(paid);
    journal.Add("p2", "offer2", TransactionState::Deferred);
    // Finishing the first transaction leaves only the second open. The scope then ends this
    // journal, so the next one knows only what reached the file.
    journal.Finish(paid->id);
  }
  BillingJournal again(file);
  ASSERT_EQ(again.Open().size(), 1u);
  EXPECT_EQ(again.Open()[0].offerId, "offer2");
  EXPECT_EQ(again.Open()[0].state, TransactionState::Deferred);
  const auto third = again.Add("p3", "offer3", TransactionState::Purchased);
  // One transaction is open, yet the new id is 3: the number comes from the stored counter, not
  // from how many are left.
  EXPECT_EQ(third->id, "sandbox.3") << "ids are never reused";

  // The JSON breaks off in the middle of the list. The journal must then start empty and keep the
  // unreadable file under a new name instead of writing over it.
  std::ofstream(file) << "{\"next\": 4, \"open\": [";
  test_support::LogCapture log;
  BillingJournal damaged(file);
  EXPECT_TRUE(damaged.Open().empty());
  EXPECT_TRUE(std::filesystem::exists(folder / (std::string(BillingJournal::kFileName) + ".damaged")));
}

}  // namespace
}  // namespace chipmerge::testing
