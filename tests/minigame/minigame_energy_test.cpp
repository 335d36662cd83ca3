// The minigame's energy: the refill timer a game start sets going, its stored due time, the refill
// itself (also after a restart later on), its reminder and its text.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "minigame/minigame_scene.h"
#include "services/Notifications.h"

namespace chipmerge {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using testing::kMinigameStart;
using testing::MinigameScene;

std::optional<DateTime> StoredDue() {
  const std::string& text = CurrentUser::main->GetText("MiniGamePigTasktime");
  if (text.empty()) return std::nullopt;
  return DateTime::FromTicksText(text, engine::DateTimeKind::Utc);
}

// The minigame's reminder among those the scene asks for (the other services ask for theirs).
const Notifications::Request* MinigameReminder() {
  for (const Notifications::Request& r : Notifications::requests)
    if (r.name == "minigame") return &r;
  return nullptr;
}

TEST(MinigameEnergy, AGameStartSetsTheRefillOnceAndItSetsTheEnergyBackToFive) {
  Notifications::requests.clear();
  MinigameScene scene;
  scene.Seed();
  scene.Start();
  MiniGamePigManager& manager = scene.manager();
  EXPECT_EQ(scene.user().GetCount(ItemID::MinigamePig), 5);  // the first-start plays
  EXPECT_FALSE(StoredDue());
  EXPECT_EQ(manager.task->GetTimer(), "...");

  const DateTime started = TrueTime::Now();
  manager.StartGame();
  ASSERT_TRUE(StoredDue());
  EXPECT_EQ(*StoredDue(), started + TimeSpan::FromSeconds(7200));
  EXPECT_EQ(manager.task->GetTimer(), "02:00:00");
  const Notifications::Request* reminder = MinigameReminder();
  ASSERT_NE(reminder, nullptr);
  EXPECT_EQ(reminder->when, started + TimeSpan::FromSeconds(7200));

  // A later start while the refill is pending keeps the first due time.
  scene.Seconds(90);
  manager.StartGame();
  EXPECT_EQ(*StoredDue(), started + TimeSpan::FromSeconds(7200));
  EXPECT_EQ(manager.task->GetTimer(), "01:58:30");

  // The refill sets the count, whatever it was. (The clock jumps, as after the phone slept.)
  scene.user().SetCount(ItemID::MinigamePig, 9);
  TrueTime::now = *TrueTime::now + TimeSpan::FromSeconds(7200 - 91);
  scene.Seconds(0.5);
  EXPECT_EQ(scene.user().GetCount(ItemID::MinigamePig), 9);
  TrueTime::now = *TrueTime::now + TimeSpan::FromSeconds(1);
  scene.Seconds(0.1);
  EXPECT_EQ(scene.user().GetCount(ItemID::MinigamePig), 5);
  EXPECT_FALSE(StoredDue());
  EXPECT_EQ(manager.task->GetTimer(), "...");
}

TEST(MinigameEnergy, ARefillDueWhileTheGameWasClosedComesAtTheNextStart) {
  MinigameScene scene;
  scene.Seed();
  scene.Start();
  scene.user().SetCount(ItemID::MinigamePig, 0);
  scene.manager().StartGame();
  const DateTime due = *StoredDue();
  scene.Stop();

  // An hour later it is still pending, and keeps its time.
  scene.Start(kMinigameStart.AddHours(1));
  EXPECT_EQ(scene.user().GetCount(ItemID::MinigamePig), 0);
  EXPECT_EQ(*StoredDue(), due);
  scene.Stop();

  // Three hours later it is paid at once.
  scene.Start(kMinigameStart.AddHours(3));
  EXPECT_EQ(scene.user().GetCount(ItemID::MinigamePig), 5);
  EXPECT_FALSE(StoredDue());
}

TEST(MinigameEnergy, ADamagedStoredDueTimeMeansNoRefillAndIsReset) {
  MinigameScene scene;
  scene.Seed([](CurrentUser& user) { user.SetText("MiniGamePigTasktime", "tomorrow"); });
  scene.Start();
  EXPECT_FALSE(scene.manager().task->HasNext());
  EXPECT_EQ(scene.user().GetText("MiniGamePigTasktime"), "");
  scene.manager().StartGame();
  EXPECT_TRUE(StoredDue());
}

// A profile written by an earlier version holds the tick count as text: it is read to the tick.
TEST(MinigameEnergy, AStoredDueTimeOfAnEarlierVersionIsReadToTheTick) {
  MinigameScene scene;
  scene.Seed([](CurrentUser& user) { user.SetText("MiniGamePigTasktime", "639336132000000000"); });
  scene.Start();
  ASSERT_TRUE(scene.manager().task->HasNext());
  EXPECT_EQ(*scene.manager().task->nextMissionTime, kMinigameStart.AddHours(1));
  EXPECT_EQ(scene.user().GetText("MiniGamePigTasktime"), "639336132000000000");
  scene.manager().StartGame();  // pending: the start keeps it
  EXPECT_EQ(*StoredDue(), kMinigameStart.AddHours(1));
}

TEST(MinigameEnergy, TheTaskWritesItsTimeAndReadsWhatItCanOfAStoredOne) {
  MiniGamePigManager::TimeTask task(7200, {});
  const DateTime due = kMinigameStart.AddHours(2);
  task.nextMissionTime = due;

  pugi::xml_document doc;
  pugi::xml_node element = doc.append_child("task");
  task.Serialize(element);
  EXPECT_EQ(element.attribute("time").as_llong(), due.ticks);
  MiniGamePigManager::TimeTask read(7200, {});
  read.Deserialize(element);
  EXPECT_EQ(read.nextMissionTime, due);
  EXPECT_EQ(task.Serialize(), (std::map<std::string, std::string>{{"time", std::to_string(due.ticks)}}));

  const struct {
    std::map<std::string, std::string> values;
    std::optional<DateTime> read;
  } cases[] = {
      {{{"time", std::to_string(due.ticks)}}, due},              // exact, to the tick
      {{{"time", "6.39336168e+17"}}, DateTime(639336168000000000, engine::DateTimeKind::Utc)},  // a number in floating point
      {{{"time", "null"}}, std::nullopt},                        // nothing pending
      {{}, std::nullopt},
      {{{"time", "soon"}}, std::nullopt},
      {{{"time", "-5"}}, std::nullopt},
      {{{"time", "1e300"}}, std::nullopt},                       // no date is that far
      {{{"time", "nan"}}, std::nullopt},
  };
  for (const auto& c : cases) {
    MiniGamePigManager::TimeTask t(7200, {});
    t.nextMissionTime = due;
    t.Deserialize(c.values);
    EXPECT_EQ(t.nextMissionTime, c.read) << (c.values.empty() ? "(none)" : c.values.begin()->second);
  }
  MiniGamePigManager::TimeTask idle(7200, {});
  EXPECT_EQ(idle.Serialize(), (std::map<std::string, std::string>{}));  // nothing pending, nothing written
}

TEST(MinigameEnergy, AShortRefillAsksForNoReminder) {
  Notifications::requests.clear();
  MinigameScene scene;
  scene.Seed();
  scene.Start();
  auto task = std::make_shared<MiniGamePigManager::TimeTask>(3600, [] {});
  task->SetNextTime();
  EXPECT_TRUE(task->HasNext());
  EXPECT_EQ(MinigameReminder(), nullptr);
  TrueTime::Unschedule(task);
}

}  // namespace
}  // namespace chipmerge
