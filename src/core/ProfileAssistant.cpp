/*
 * Owns the moments at which the profile is loaded, stamped and saved. Awake installs the
 * first-start inventory hook, reads the profile into CurrentUser::main and subscribes to page
 * changes; pause and quit both go through SavePlaySession. The debug actions work on the same
 * CurrentUser::main and are static, so their delegates hold no pointer to this object.
 */
#include "core/ProfileAssistant.h"

#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "core/DebugPanel.h"
#include "core/TrueTime.h"
#include "core/UserUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "ui/UIAssistant.h"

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

// Both branches give a UTC time, so callers need not know which clock answered.
engine::DateTime ProfileAssistant::UtcNow() {
  if (TrueTime::IsKnown()) return TrueTime::Now();
  return engine::DateTime::SpecifyKind(engine::DeviceClock::UtcNow(), engine::DateTimeKind::Utc);
}

void ProfileAssistant::Awake() {
  // Installed before the read, so the hook is already in place while ReadProfileFromDevice runs.
  // It captures this, which is why OnDestroy clears it.
  CurrentUser::firstStartInventorySource = [this]() -> const std::vector<InitialItem>* { return &firstStartInventory; };
  CurrentUser::main = UserUtils::ReadProfileFromDevice();
  startTime = UtcNow();

  onShowPage_ = engine::Subscription(UIAssistant::onShowPage, [](const UIAssistant::Page& page) {
    // The profile is looked up when the page is shown, so a profile replaced by ClearData is the
    // one saved.
    if (page.HasTag("SAVE") && CurrentUser::main) CurrentUser::main->Save();
  });

  DebugPanel::AddDelegate("Clear Data", [] { ClearData(); });
  DebugPanel::AddDelegate("Add Diamond", [] { AddDiamond(); });
  DebugPanel::AddDelegate("Add Some Stuff", [] { AddSomeStuff(); });
}

// The offline-earnings routine joins the start step with the offline earnings.
void ProfileAssistant::Start() { isStarted = true; }

void ProfileAssistant::OnApplicationPause(bool paused) {
  // Resuming does nothing here.
  if (paused) SavePlaySession();
}

void ProfileAssistant::OnApplicationQuit() { SavePlaySession(); }

void ProfileAssistant::OnDestroy() {
  onShowPage_.Reset();
  CurrentUser::firstStartInventorySource = nullptr;
}

void ProfileAssistant::SavePlaySession() {
  if (!CurrentUser::main) {
    engine::Log::Error("ProfileAssistant: there is no profile to save");
    return;
  }
  const engine::DateTime now = UtcNow();
  // Set before Save, so the saved profile includes the moment of leaving.
  CurrentUser::main->SetText(PausedTime, now.ToTicksText());
  // The play-time report to the achievements (whole seconds since startTime, then startTime = now)
  // and the three return reminders join here with the achievements and the notifications.
  CurrentUser::main->Save();
}

// The profile in memory is replaced first, so a save during quitting cannot bring the old one
// back. Saving after DeleteAll keeps the deletion from wiping what the save writes.
void ProfileAssistant::ClearData() {
  CurrentUser::main = UserUtils::NewProfile();
  engine::Preferences::Instance().DeleteAll();
  CurrentUser::main->Save();
  if (engine::Engine::HasCurrent()) engine::Engine::Current().Quit();
}

void ProfileAssistant::AddDiamond() {
  if (!CurrentUser::main) return;
  (*CurrentUser::main)[ItemID::Diamond] += 1000;
  ItemCounter::RefreshAll();
}

void ProfileAssistant::AddSomeStuff() {
  if (!CurrentUser::main) return;
  for (ItemID item : kItemKinds) {
    if (item == ItemID::noads) continue;
    (*CurrentUser::main)[item] += 9999;
    // Runs once per changed kind, so ten times for the eleven kinds listed.
    ItemCounter::refresh.Invoke();
  }
}

}  // namespace chipmerge
