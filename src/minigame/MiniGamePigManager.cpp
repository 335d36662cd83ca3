#include "minigame/MiniGamePigManager.h"

#include <charconv>
#include <cmath>

#include "board/ItemCounter.h"
#include "board/LevelRoot.h"
#include "core/CurrentUser.h"
#include "core/TrueTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "minigame/MiniGamePigLevel.h"
#include "services/Notifications.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

using engine::DateTime;
using engine::TimeSpan;

namespace {

constexpr const char* kTimeValue = "time";

// A stored tick count as an instant; none for anything that is not one. Whole numbers are read
// exactly, other numbers (the key/value form writes floating-point values) by rounding.
std::optional<DateTime> TicksFrom(std::string_view text) {
  long long ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  if (error != std::errc() || end != text.data() + text.size()) {
    double value = 0;
    const auto [dEnd, dError] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (dError != std::errc() || dEnd != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    if (value < 0 || value > static_cast<double>(DateTime::MaxValue().ticks)) return std::nullopt;
    ticks = std::llround(value);
  }
  if (ticks < 0 || ticks > DateTime::MaxValue().ticks) return std::nullopt;
  return DateTime(ticks, engine::DateTimeKind::Utc);
}

}  // namespace

// ---------------------------------------------------------------- the refill timer

MiniGamePigManager::TimeTask::TimeTask(int seconds, std::function<void()> onMissionTime)
    : ScheduledTask(kID),
      delay(TimeSpan::FromSeconds(seconds)),
      user(CurrentUser::main.get()),
      OnMissionTime(std::move(onMissionTime)),
      second(seconds) {}

void MiniGamePigManager::TimeTask::Load(CurrentUser& profile) {
  user = &profile;
  nextMissionTime = LoadDueTime();
  // A damaged entry (logged by LoadDueTime) goes back to its default: nothing pending.
  if (!nextMissionTime && !profile.GetText(TimeKey()).empty()) ClearDueTime();
}

std::optional<ScheduledTask::NextCall> MiniGamePigManager::TimeTask::OnStart(DateTime) {
  if (!nextMissionTime) return std::nullopt;
  return NextCall([this] { Check(); }, *nextMissionTime);
}

void MiniGamePigManager::TimeTask::Check() {
  if (nextMissionTime && *nextMissionTime <= TrueTime::Now()) {
    if (OnMissionTime) OnMissionTime();
    nextMissionTime.reset();
    if (CurrentUser::main) {
      ClearDueTime();
      CurrentUser::main->Save();
    }
    ItemCounter::RefreshAll();
  }
  TrueTime::Unschedule(this);
}

void MiniGamePigManager::TimeTask::SetNextTime() {
  if (HasNext() || !TrueTime::IsKnown() || !CurrentUser::main) return;
  nextMissionTime = TrueTime::Now() + delay;
  StoreDueTime(*nextMissionTime);
  CurrentUser::main->Save();
  TrueTime::Schedule(shared_from_this());
  ItemCounter::RefreshAll();
  if (second > kNotifyAfterSeconds)
    Notifications::ScheduleNotification(kNotification, TimeSpan::FromSeconds(second),
                                        Phrase("notifications/Minigame/title"), Phrase("notifications/Minigame/msg"));
}

std::string MiniGamePigManager::TimeTask::GetTimer() const {
  if (!TrueTime::IsKnown() || !nextMissionTime) return "...";
  TimeSpan left = *nextMissionTime - TrueTime::Now();
  if (left < TimeSpan::Zero()) left = TimeSpan::Zero();
  const long long hours = left.ticks / TimeSpan::TicksPerHour;
  return engine::Format("{0:00}:{1:00}:{2:00}", hours, left.Minutes(), left.Seconds());
}

void MiniGamePigManager::TimeTask::Serialize(pugi::xml_node element) {
  if (nextMissionTime) element.append_attribute(kTimeValue).set_value(static_cast<long long>(nextMissionTime->ticks));
}

void MiniGamePigManager::TimeTask::Deserialize(pugi::xml_node element) {
  const pugi::xml_attribute time = element.attribute(kTimeValue);
  nextMissionTime = time ? TicksFrom(time.value()) : std::nullopt;
}

std::map<std::string, std::string> MiniGamePigManager::TimeTask::Serialize() {
  return {{kTimeValue, nextMissionTime ? std::to_string(nextMissionTime->ticks) : "null"}};
}

void MiniGamePigManager::TimeTask::Deserialize(const std::map<std::string, std::string>& values) {
  const auto it = values.find(kTimeValue);
  nextMissionTime = it == values.end() || it->second == "null" ? std::nullopt : TicksFrom(it->second);
}

// ---------------------------------------------------------------- the manager

void MiniGamePigManager::Start() {
  task = std::make_shared<TimeTask>(refillSecond, [this] { OnRefillTime(); });
  task->BindTo(*this);
  if (CurrentUser::main) task->Load(*CurrentUser::main);
  TrueTime::Schedule(task);
}

void MiniGamePigManager::OnDestroy() {
  if (task) TrueTime::Unschedule(task);
}

void MiniGamePigManager::OnRefillTime() {
  if (CurrentUser::main) CurrentUser::main->SetCount(ItemID::MinigamePig, rewardGameCount);
}

void MiniGamePigManager::StartGame() {
  if (task) task->SetNextTime();
}

void MiniGamePigManager::DestroyLevel() {
  if (engine::GameObject* level = SpawnedLevelGo.get()) {
    level->SetActive(false);  // out of the physics and off the screen this frame
    gameObject().engine().Destroy(*level);
  }
  SpawnedLevelGo = {};
}

MiniGamePigLevel* MiniGamePigManager::GetLevelGo() {
  if (curLevelIndex < 0 || curLevelIndex >= static_cast<int>(lLevelInfo.size())) return nullptr;
  DestroyLevel();
  curLevelInfo = &lLevelInfo[static_cast<size_t>(curLevelIndex)];
  if (!curLevelInfo->levelGoPrefab) return nullptr;
  engine::GameObject& level = gameObject().engine().Instantiate(*curLevelInfo->levelGoPrefab);
  SpawnedLevelGo = &level;
  if (LevelRoot* root = LevelRoot::main) root->SetMinigame(&level.transform());
  auto* mpLevel = level.GetComponent<MiniGamePigLevel>();
  if (!mpLevel) engine::Log::Error("MiniGamePigManager: the level template '" + curLevelInfo->levelGoPrefab->name +
                                   "' has no MiniGamePigLevel");
  return mpLevel;
}

void MiniGamePigManager::ReturnVillage() {
  DestroyLevel();
  if (LevelRoot* root = LevelRoot::main) root->ReturnLevel();
}

}  // namespace chipmerge
