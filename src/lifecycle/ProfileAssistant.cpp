/*
 * Loads the profile, keeps it on the disk and turns time away into an offer. Leaving stores the
 * moment under PausedTime; on start or resume a routine waits for a quiet board, adds that absence
 * to any uncollected offer and gives the popup an amount. The used moment is then replaced by
 * OfferedAwayTime, which the popup's collect event erases. startTime marks where unreported play
 * begins and moves on at each leaving and resume.
 */
#include "lifecycle/ProfileAssistant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "boosters/PermanentBooster.h"
#include "core/CurrentUser.h"
#include "core/DebugPanel.h"
#include "core/Project.h"
#include "core/TrueTime.h"
#include "core/UserUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "lifecycle/MyGameManager.h"
#include "rewards/AchievementManager.h"
#include "rewards/OfflineEarningPopup.h"
#include "services/Notifications.h"
#include "shell/HelpManager.h"
#include "shell/MyGameAssistant.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/UIAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

namespace {

// Every item kind in ascending value order; keep in step with ItemID.
constexpr ItemID kItemKinds[] = {
    ItemID::coin,           ItemID::Diamond,           ItemID::noads,
    ItemID::Spin,           ItemID::Power,             ItemID::Chip,
    ItemID::randomChipBox,  ItemID::PowerBooster_5_Min, ItemID::PowerBooster_1_Hour,
    ItemID::PowerBooster_12_Hour, ItemID::MinigamePig,
};

}  // namespace

void ProfileAssistant::Awake() {
  // Set before the profile is read, so that the inventory is already there if the read has to
  // build a first-start profile.
  CurrentUser::firstStartInventorySource = [this]() -> const std::vector<InitialItem>* { return &firstStartInventory; };
  CurrentUser::main = UserUtils::ReadProfileFromDevice();
  startTime = TrueTime::UtcNow();

  onShowPage_ = engine::Subscription(UIAssistant::onShowPage, [](const UIAssistant::Page& page) {
    // The profile is looked up at each call and not captured, because ClearData puts another one
    // in its place.
    if (page.HasTag("SAVE") && CurrentUser::main) CurrentUser::main->Save();
  });
  offerCollected_ = engine::Subscription(OfflineEarningPopup::OnCollect, [this] { OfflineEarningsCollected(); });

  // The debug actions capture nothing, so they stay valid after this object is gone.
  DebugPanel::AddDelegate("Clear Data", [] { ClearData(); });
  DebugPanel::AddDelegate("Add Diamond", [] { AddDiamond(); });
  DebugPanel::AddDelegate("Add Some Stuff", [] { AddSomeStuff(); });
}

void ProfileAssistant::Start() {
  StartOfflineEarnings();
  StartRoutine(AutoSaveRoutine());
  isStarted = true;
}

engine::Routine ProfileAssistant::AutoSaveRoutine() {
  bool failing = false;
  while (true) {
    // After a failed save the next try comes soon: the disk may have room again, the folder be back.
    co_await engine::WaitForSecondsRealtime(failing ? kRetrySaveSeconds : kAutoSaveSeconds);
    // The result sets the next wait: one failure shortens it from 30 to 5 seconds, one success
    // restores it. With no profile the flag keeps its last value.
    if (CurrentUser::main) failing = !CurrentUser::main->Save();
  }
}

void ProfileAssistant::OnApplicationPause(bool paused) {
  if (paused) {
    SavePlaySession();
    return;
  }
  startTime = TrueTime::UtcNow();  // the time away is no play time
  // A resume that comes before Start is left alone, since Start launches the first offer itself.
  if (isStarted) StartOfflineEarnings();
}

void ProfileAssistant::StartOfflineEarnings() { cMoney = StartHeldRoutine(OfflineEarningsRoutine()); }

// With 3 hours away, a 2 hour limit, a rate of 0.5 and a power of 10, the time is cut to 7200
// seconds and shown as 02:00:00; 7200 x 1.5 pays 10800 seconds, so the amount is 108000. The rate
// raises the pay and not the time shown. Under 50 seconds timeText is left untouched.
BigInteger ProfileAssistant::OfflineEarnings(engine::TimeSpan away, const BigInteger& totalPower, float offlineRate,
                                             int maxHours, std::string* timeText) {
  if (away.TotalSeconds() < kMinAwaySeconds) return BigInteger(0);
  const engine::TimeSpan cap = engine::TimeSpan::FromHours(maxHours);
  if (away > cap) away = cap;
  if (timeText) *timeText = engine::Format("{0:d2}:{1:d2}:{2:d2}", away.Hours(), away.Minutes(), away.Seconds());
  const double paidSeconds = std::trunc(away.TotalSeconds() * (1.0 + static_cast<double>(offlineRate)));
  return totalPower * BigInteger(static_cast<long long>(paidSeconds));
}

engine::Routine ProfileAssistant::OfflineEarningsRoutine() {
  co_await engine::WaitUntil([] { return MyGameManager::main && MyGameManager::main->IsStart; });
  co_await engine::WaitForSeconds(2);  // the board settles first
  // All three conditions must hold at the same look; if one fails, the next look comes a second
  // later.
  while (!(MyGameAssistant::CanPopup && CPanel::uiAnimation == 0 && !HelpManager::IsHelping))
    co_await engine::WaitForSeconds(1);
  OfferOfflineEarnings();
}

void ProfileAssistant::OfferOfflineEarnings() {
  if (!CurrentUser::main) return;
  CurrentUser& user = *CurrentUser::main;
  const int maxHours = Project::main ? Project::main->MaxOfflineEarnHour : 2;
  const engine::TimeSpan cap = engine::TimeSpan::FromHours(maxHours);
  // An offer the last run showed and the player never collected comes back, with any time away since.
  engine::TimeSpan away = std::min(OfferedAway(user.GetText(OfferedAwayTime)), cap);
  // Remembers that the stored leaving time went into this offer, so that it is erased only once
  // the offer has been made.
  bool leftUsed = false;
  if (const std::string stored = user.GetText(PausedTime); !stored.empty()) {
    if (const std::optional<engine::DateTime> left = engine::DateTime::FromTicksText(stored, engine::DateTimeKind::Utc)) {
      // Back within 50 s, the entry stays for the next pause.
      if (const engine::TimeSpan since = TrueTime::UtcNow() - *left; since.TotalSeconds() >= kMinAwaySeconds) {
        away += std::min(since, cap);
        leftUsed = true;
      }
    } else {
      engine::Log::Warning("ProfileAssistant: the stored leaving time is unreadable; no offline earnings for it");
      // Erased so that the same unreadable text is not met and logged again at the next start or
      // resume.
      user.SetText(PausedTime, "");
    }
  }
  if (away.TotalSeconds() < kMinAwaySeconds) return;  // first start, or already collected
  // Each part was capped alone, but their sum can still pass the limit: with 2 hours allowed, 1.5
  // on offer and 5 away give 1.5 + 2 = 3.5, cut back to 2.
  away = std::min(away, cap);
  const float offlineRate = PermanentBooster::main ? PermanentBooster::main->CurRate(BoostType::PermanantOfflineEarnings) : 0.f;
  std::string timeText;
  const BigInteger amount = OfflineEarnings(away, ChipManager::main ? ChipManager::main->totalPower : BigInteger(0),
                                            offlineRate, maxHours, &timeText);
  // A board without power earns nothing. Returning here leaves PausedTime in place, so the time
  // away is not used up by an offer that was never shown.
  if (amount <= BigInteger(0)) return;
  OfflineEarningPopup::SetReward(amount, 2, Phrase("OfflineEarn/Msg", timeText, maxHours));
  if (leftUsed) user.SetText(PausedTime, "");
  // Kept until collected, and on the disk at once: a kill now does not lose the offer.
  user.SetText(OfferedAwayTime, std::to_string(away.ticks));
  user.Save();
}

engine::TimeSpan ProfileAssistant::OfferedAway(const std::string& text) {
  long long ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // The whole text must be one number: "12x" stops at the x and counts as no offer, as do an empty
  // text, a number too large for long long and a negative one.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || ticks < 0) return engine::TimeSpan();
  return engine::TimeSpan::FromTicks(ticks);
}

void ProfileAssistant::OfflineEarningsCollected() {
  if (CurrentUser::main) CurrentUser::main->SetText(OfferedAwayTime, "");
}

void ProfileAssistant::OnApplicationQuit() { SavePlaySession(); }

void ProfileAssistant::OnDestroy() {
  onShowPage_.Reset();
  offerCollected_.Reset();
  // The source captured this object and must not be called once it is gone.
  CurrentUser::firstStartInventorySource = nullptr;
}

void ProfileAssistant::SavePlaySession() {
  if (!CurrentUser::main) {
    engine::Log::Error("ProfileAssistant: there is no profile to save");
    return;
  }
  // One clock reading is the leaving time, the end of the play reported now and the start of the
  // next stretch. A quit right after a pause therefore reports only the time between the two.
  const engine::DateTime now = TrueTime::UtcNow();
  CurrentUser::main->SetText(PausedTime, now.ToTicksText());
  // Whole seconds only: 90.7 are reported as 90. A clock that was set back gives 0 and not a
  // negative play time.
  const auto played = static_cast<int>(std::max(0.0, std::trunc((now - startTime).TotalSeconds())));
  if (AchievementManager::main) AchievementManager::main->AddPlayTime(played);
  startTime = now;
  CurrentUser::main->Save();
  const std::string title = Phrase("notifications/Auto Collect Money Title");
  const std::string message = Phrase("notifications/Auto Collect Money Msg");
  Notifications::ScheduleNotification("AutoCollectMoney", engine::TimeSpan::FromHours(24), title, message);
  Notifications::ScheduleNotification("AutoCollectMoney1", engine::TimeSpan::FromHours(48), title, message);
  Notifications::ScheduleNotification("AutoCollectMoney2", engine::TimeSpan::FromHours(72), title, message);
}

void ProfileAssistant::ClearData() {
  CurrentUser::main = UserUtils::NewProfile();
  engine::Preferences::Instance().DeleteAll();
  // Saved after the preferences are deleted, so that the deletion cannot take away what this save
  // writes.
  CurrentUser::main->Save();
  if (engine::Engine::HasCurrent()) engine::Engine::Current().Quit();
}

void ProfileAssistant::AddDiamond() {
  if (!CurrentUser::main) return;
  const Ledger::Account account("developer");
  (*CurrentUser::main)[ItemID::Diamond] += 1000;
  ItemCounter::RefreshAll();
}

void ProfileAssistant::AddSomeStuff() {
  if (!CurrentUser::main) return;
  for (ItemID item : kItemKinds) {
    if (item == ItemID::noads) continue;
    (*CurrentUser::main)[item] += 9999;
    ItemCounter::refresh.Invoke();  // after each item, as the console promises
  }
}

}  // namespace chipmerge
