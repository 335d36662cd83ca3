// The board's income: the boosted rate, payouts and their arithmetic, the scenery's characters who
// pay them, the scenery per level, the balance label and the count masks.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "board/CurPowerDisplayer.h"
#include "board/ItemCounter.h"
#include "board/ItemMask.h"
#include "board/LevelManager.h"
#include "board/LevelPlayer.h"
#include "board/LevelRoot.h"
#include "board/board_scene.h"
#include "boosters/AdsBooster.h"
#include "boosters/BuildingBoosterManager.h"
#include "boosters/TurboManager.h"
#include "core/BInterger.h"
#include "effects/EffectRandom.h"
#include "engine/animation/Animator.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "scenes/Scenery.h"

namespace chipmerge {
namespace {

using testing::BoardScene;

// Reads the balance anew at each call. Tests compare it with an earlier reading, so the amount the
// player starts with does not matter.
BigInteger Power() { return CurrentUser::main->power(); }

TEST(Income, BoostedRateAndPayoutsTruncateAsTheyGo) {
  struct Case {
    long long totalPower;
    float rate;
    long long boosted;
  };
  // 7 x 1.5 = 10.5 is cut to 10, not rounded up, and a rate of 0 gives the power back unchanged.
  for (const Case& c : {Case{1001, 0.f, 1001}, Case{7, 0.5f, 10}, Case{1000, 0.5f, 1500}, Case{0, 0.5f, 0}})
    EXPECT_EQ(ChipManager::Boosted(BigInteger(c.totalPower), c.rate), BigInteger(c.boosted)) << c.totalPower;

  BoardScene scene;
  scene.StoredBoard(3);
  scene.Start();
  ChipManager& manager = *scene.manager;
  // Both fields are set by hand and no frame runs before the payouts, so the expected sums rest on
  // these two values alone.
  manager.totalPowerRate = 0.5f;
  manager.timeWarpPowerPerSec = BigInteger(1500);
  const BigInteger before = Power();
  // The booster factor counts twice: 1500 x trunc(0.25 x 1000 x 1.5) / 1000.
  manager.AddPower(0.25f, nullptr, false);
  // 0.25 x 1000 x 1.5 = 375, and 1500 x 375 / 1000 = 562.5, cut to 562.
  EXPECT_EQ(Power() - before, BigInteger(562));
  // A character of value 2.0 among four pays 1500 x 750 / 1000 per cycle.
  manager.AddPower(2.0f / 4, nullptr, false);
  // The balance is still compared with the first reading, so this is both payouts together: 562 +
  // 1125 = 1687.
  EXPECT_EQ(Power() - before, BigInteger(1687));
}

TEST(Income, TheBoostersRatesAddUpAtEveryCounterRefreshButNotTheTurbos) {
  BoardScene scene;
  scene.StoredBoard(3);
  scene.StoredChip(0, 3);
  scene.Start();
  auto& ads = scene.engine().CreateObject("AdsBooster").AddComponent<AdsBooster>();
  auto& turbo = scene.engine().CreateObject("TurboManager").AddComponent<TurboManager>();
  scene.engine().CreateObject("BuildingBoosterManager").AddComponent<BuildingBoosterManager>();
  scene.manager->Initalize();
  // Taken after Initalize has worked out the income of the stored chip. The check that it is above
  // zero matters, because with no income the comparisons below would hold whatever the rate.
  const BigInteger base = scene.manager->totalPower;
  ASSERT_GT(base, BigInteger(0));

  // The three rates differ so that the sum tells which ones were counted: 0.5 + 0.2 = 0.7, while
  // the turbo would make it 1.7.
  ads.moneyBusterRate = 0.5f;
  BuildingBoosterManager::BoostRate = 0.2f;
  turbo.boosterRate = 1.f;
  ItemCounter::RefreshAll();
  // BoostRate is static and would outlive this test, so it goes back to zero as soon as the
  // refresh has used it. The manager keeps the rate it worked out, which is what the checks read.
  BuildingBoosterManager::BoostRate = 0;
  EXPECT_FLOAT_EQ(scene.manager->totalPowerRate, 0.7f);
  EXPECT_EQ(scene.manager->timeWarpPowerPerSec, ChipManager::Boosted(base, 0.7f));
  EXPECT_EQ(scene.manager->totalPower, base);  // only placements and discards recompute it
}

// A character on the Character controller (idle 2 s, work 1 s, wave 1.5 s; each ends with
// AnimationFinish), told to keep to one animation.
LevelPlayer& Worker(engine::Engine& e, int playerCount, float value) {
  engine::GameObject& object = e.CreateObject("Worker");
  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController("Character");
  auto& player = object.AddComponent<LevelPlayer>();
  player.animator = &animator;
  // The share of a payout is the value divided by this count: 2.0 among 4 is 0.5, or 750
  // thousandths at a rate of 0.5.
  player.playerCount = playerCount;
  player.lAnimTime = {value};
  return player;
}

TEST(Income, ACharacterPaysItsShareAtTheEndOfEachCycleAndTheTurboMakesItPayFaster) {
  BoardScene scene;
  scene.StoredBoard(3);
  scene.Start();
  ChipManager& manager = *scene.manager;
  auto& turbo = scene.engine().CreateObject("TurboManager").AddComponent<TurboManager>();
  LevelPlayer& worker = Worker(scene.engine(), 4, 2.0f);  // the idle cycle: 2 s
  // Moves the start of the measured spans off the cycle ends. With the worker about 0.1 s into its
  // cycle, 4 s contain the ends near 2 s and 4 s, clear of the borders.
  scene.Seconds(0.1);
  manager.totalPowerRate = 0.5f;
  manager.timeWarpPowerPerSec = BigInteger(1500);

  BigInteger before = Power();
  scene.Seconds(4.0);
  EXPECT_EQ(Power() - before, BigInteger(2 * 1125));  // two cycles of 1500 x 750 / 1000

  turbo.boosterRate = 1.f;
  // Changing boosterRate does not reach the animator by itself; the worker takes up its new speed,
  // 1 + 1 = 2, from this event.
  TurboManager::OnChangeTurbo.Invoke();
  EXPECT_FLOAT_EQ(worker.animator->speed, 2.f);
  before = Power();
  scene.Seconds(4.0);
  // At double speed a cycle lasts 1 s, so 4 s hold four payouts. Each is still 1125: the turbo
  // raises how often the worker pays, not the amount, and totalPowerRate stays as it was.
  EXPECT_EQ(Power() - before, BigInteger(4 * 1125));
  EXPECT_FLOAT_EQ(manager.totalPowerRate, 0.5f);
}

TEST(Income, AnEmptyBoardPaysZeroAndStillUpdatesTheBalance) {
  BoardScene scene;
  scene.StoredBoard(3);
  scene.Start();
  auto& label = scene.engine().CreateObject("Balance").AddComponent<engine::Label>();
  auto& display = label.gameObject().AddComponent<CurPowerDisplayer>();
  display.lbl = &label;
  scene.manager->Initalize();
  const BigInteger before = Power();
  // No chip was stored, so even a full share comes to zero. The call still has to go through the
  // balance update that the label follows.
  scene.manager->AddPower(1.f, nullptr, false);
  EXPECT_EQ(Power(), before);
  // Long enough for a count-up on the label to finish before its text is read.
  scene.Seconds(1.0);
  EXPECT_EQ(label.text, BInterger::FormattedValue(before, 3));
}

TEST(BalanceLabel, CountsUpInSevenStepsAndJumpsWhenANewPayoutComesMeanwhile) {
  BoardScene scene;
  scene.StoredBoard(3);
  scene.Start();
  auto& label = scene.engine().CreateObject("Balance").AddComponent<engine::Label>();
  auto& display = label.gameObject().AddComponent<CurPowerDisplayer>();
  display.lbl = &label;
  scene.Seconds(0.1);

  // With false the text is set at once, which gives the count-up a known start. From 0 to 700 in
  // seven steps makes 100 per step.
  display.SetText(false, BigInteger(0));
  EXPECT_EQ(label.text, "0");
  display.SetText(true, BigInteger(700));
  EXPECT_EQ(label.text, "100");  // the first step shows at once
  scene.Seconds(0.1);
  EXPECT_EQ(label.text, "200");
  display.SetText(true, BigInteger(900));  // during the count-up: straight to the newest balance
  EXPECT_EQ(label.text, "900");
  // Runs past the time the interrupted count-up would have needed, to show that its remaining
  // steps do not overwrite 900.
  scene.Seconds(1.0);
  EXPECT_EQ(label.text, "900");

  label.gameObject().SetActive(false);  // hidden: shown when it comes back
  display.SetText(true, BigInteger(1234));
  label.gameObject().SetActive(true);
  // No frame runs after the reactivation, so the newest balance must be there as soon as the
  // object is active.
  EXPECT_EQ(label.text, BInterger::FormattedValue(BigInteger(1234), 3));
}

TEST(Scenery, EachLevelHasItsSceneryAndLevelsBeyondTheTemplatesKeepTheLast) {
  BoardScene scene;
  scene.StoredBoard(3);
  scene.Start();
  std::vector<engine::Template> templates;
  for (int level = 1; level <= 20; ++level)
    templates.push_back({"Scenery_" + std::to_string(level), [](engine::GameObject& root) {
                           // Gives each scenery one LevelManager, so that counting them later
                           // tells how many sceneries exist.
                           root.AddComponent<LevelManager>();
                         }});
  auto& root = scene.engine().CreateObject("LevelRoot").AddComponent<LevelRoot>();
  // The root keeps pointers into the vector, so they are taken once it is complete; a later
  // push_back could move the elements and leave them dangling.
  for (const engine::Template& t : templates) root.lPlayers.push_back(&t);
  scene.Seconds(0.1);

  ChipManager::OnChangeLastChipLevel.Invoke(20);
  ASSERT_TRUE(root.curPlayer);
  EXPECT_EQ(root.curPlayer->name(), "Scenery_20");
  EXPECT_EQ(&root.curPlayer->transform().parent()->gameObject(), &root.gameObject());
  // There is no template 21, so both the scenery and curLevel stay at 20.
  ChipManager::OnChangeLastChipLevel.Invoke(21);
  EXPECT_EQ(root.curPlayer->name(), "Scenery_20");
  EXPECT_EQ(root.curLevel, 20);
  // Lets frames pass before the count, so that the sceneries replaced above have been removed.
  scene.Seconds(0.1);
  EXPECT_EQ(scene.engine().FindObjectsOfType<LevelManager>().size(), 1u);  // the old ones are gone

  // Clears the scenery but not the level, which is how ReturnLevel can bring back number 20.
  root.SetMinigame(nullptr);
  EXPECT_FALSE(root.curPlayer);
  root.ReturnLevel();
  EXPECT_EQ(root.curPlayer->name(), "Scenery_20");
}

TEST(Scenery, PagesTaggedBgoffAndBgonSwitchTheSceneryCamera) {
  BoardScene scene;
  scene.StoredBoard(3);
  scene.Start();
  engine::GameObject& object = scene.engine().CreateObject("Scenery");
  auto& manager = object.AddComponent<LevelManager>();
  auto& camera = scene.engine().CreateObject("SceneryCamera", &object.transform()).AddComponent<engine::Camera>();
  // Finds the camera among the children and stores it in bgCamera, the one the pages switch.
  manager.TestGetBgCamera();
  scene.Seconds(0.1);
  ASSERT_EQ(manager.bgCamera, &camera);
  EXPECT_EQ(LevelManager::main, &manager);

  struct Case {
    std::vector<std::string> tags;
    bool on;
  };
  UIAssistant::Page page;
  // The camera carries its state from case to case, so the order matters: the untagged page leaves
  // it off after BGOFF, and POPUP leaves it on after BGON. When a page has both tags, BGOFF wins.
  for (const Case& c : {Case{{"BGOFF"}, false}, Case{{}, false}, Case{{"BGON"}, true}, Case{{"POPUP"}, true},
                        Case{{"BGOFF", "BGON"}, false}}) {
    page.tags = c.tags;
    UIAssistant::onShowPage.Invoke(page);
    EXPECT_EQ(camera.enabled(), c.on) << (c.tags.empty() ? "untagged" : c.tags.front());
  }
  // Deactivating the scenery must clear the static main pointer.
  object.SetActive(false);
  EXPECT_EQ(LevelManager::main, nullptr);
}

// A character's animator watched: the end of each cycle (its pay), and each time it left its
// breath for another idle move, with how far into its pass the breath was on the frame before.
class IdleWatch : public engine::Component {
 public:
  int paid = 0;
  std::vector<float> leftAt;  // the breath's share of its pass played, one frame before it left
  std::set<std::string> states;

 protected:
  void Awake() override {
    DefineMessage("AnimationFinish", [this](const engine::MessageArg&) { ++paid; });
  }
  void LateUpdate() override {
    const engine::AnimatorStateInfo state = GetComponent<engine::Animator>()->GetCurrentState();
    states.insert(state.name);
    // normalizedTime also counts whole passes, so taking off its floor leaves the part of the
    // current one: 3.99 becomes 0.99.
    if (last_.name == "Idle" && state.name != "Idle") leftAt.push_back(last_.normalizedTime - std::floor(last_.normalizedTime));
    // Stored last, so that the comparison above still sees the state of the frame before.
    last_ = state;
  }

 private:
  engine::AnimatorStateInfo last_;
};

TEST(Scenery, TheCharactersIdleByRandomMovesThatEachWaitForTheBreathsEndAndPayAsOne) {
  BoardScene scene;
  scene.StoredBoard(3);
  scene.Start();
  // A fixed seed makes the random choice of moves the same in every run.
  EffectRandom().Seed(2);
  engine::Engine& e = scene.engine();
  e.BeginBuild();
  LevelRoot& root = scenes::BuildScenery(e, 1);
  e.EndBuild();
  root.SetLevel(1);
  scene.Seconds(0.1);
  const std::vector<LevelPlayer*> players = e.FindObjectsOfType<LevelPlayer>();
  ASSERT_GE(players.size(), 2u);
  std::vector<IdleWatch*> watched;
  for (LevelPlayer* player : players) {
    // With a single entry the player has nothing but idling to choose, so work and wave cycles
    // cannot disturb the count of payouts.
    player->aniValue = {{0, 2.0f}};  // idle only, for the whole run
    player->curAni = {0, 2.0f};
    player->animator->SetInteger("Ani", 0);
    watched.push_back(&player->gameObject().AddComponent<IdleWatch>());
  }

  scene.Seconds(80);
  std::set<std::string> seen;
  size_t switches = 0;
  for (IdleWatch* watch : watched) {
    // 80 s at one payout every 2 s make 40; the tolerance of 1 covers a cycle cut by either end of
    // the run.
    EXPECT_NEAR(watch->paid, 40, 1);  // a breath's pay every 2 s, whichever move
    seen.insert(watch->states.begin(), watch->states.end());
    switches += watch->leftAt.size();
    // A pass of 2 s is 120 frames, so on the frame before its end the share is about 119/120 =
    // 0.992. The limit of 0.9875 allows half a frame more and rejects a breath left two frames
    // early.
    for (float share : watch->leftAt) EXPECT_GT(share, 1 - 1.5f / 120) << "a breath cut short";
  }
  // Without a fair number of switches the check of the shares would pass with little or nothing to
  // test.
  EXPECT_GT(switches, 10u);
  EXPECT_EQ(seen, (std::set<std::string>{"Idle", "IdleLook", "IdleHop"}));
}

TEST(ItemMaskTest, LocksButtonsExactlyWhileTheComparisonHolds) {
  BoardScene scene;
  scene.StoredBoard(3);
  scene.Start();
  engine::GameObject& object = scene.engine().CreateObject("Mask");
  auto& button = scene.engine().CreateObject("Buy", &object.transform()).AddComponent<engine::Button>();
  engine::GameObject& badge = scene.engine().CreateObject("Badge");
  auto& mask = object.AddComponent<ItemMask>();
  mask.A.source = ComparisonSource::Item;
  mask.A.compareItemID = ItemID::Diamond;
  mask.mustBe = ComparisonOperator::EqualGreater;
  mask.B.value = 50;
  mask.action = ComparisonAction::LockButton;
  CurrentUser::main->SetCount(ItemID::Diamond, 49);
  // The first frames apply the mask for the count of 49, which fails "at least 50" and leaves the
  // button not interactable. At 50 the comparison holds and the button can be used; that change is
  // picked up by RefreshAll.
  scene.Seconds(0.1);
  EXPECT_FALSE(button.interactable);
  CurrentUser::main->SetCount(ItemID::Diamond, 50);
  ItemCounter::RefreshAll();
  EXPECT_TRUE(button.interactable);

  // The comparisons, and hiding instead of locking.
  EXPECT_TRUE(ItemMask::Compare(1, ComparisonOperator::Less, 2));
  EXPECT_FALSE(ItemMask::Compare(2, ComparisonOperator::Greater, 2));
  EXPECT_TRUE(ItemMask::Compare(2, ComparisonOperator::Equal, 2));
  EXPECT_TRUE(ItemMask::Compare(2, ComparisonOperator::EqualLess, 2));
  // The badge is not a child of the mask, so it has to be named as a target. The condition is
  // still "at least 50", and a count of 3 fails it, which hides the badge.
  mask.allChild = false;
  mask.targets = {&badge};
  mask.action = ComparisonAction::Deactivate;
  CurrentUser::main->SetCount(ItemID::Diamond, 3);
  ItemCounter::RefreshAll();
  EXPECT_FALSE(badge.activeSelf());
}

}  // namespace
}  // namespace chipmerge
