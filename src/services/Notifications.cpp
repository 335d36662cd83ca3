/*
 * Keeps a list of timed reminders in a JSON file and hands them to the desktop when their time
 * comes and the game is away. Awake restores the list and drops what is overdue, Update checks it
 * at intervals, and scheduling or cancelling edits it and saves through Changed. The lists and the
 * off switch are shared by static calls, while the file and the desktop connection belong to the
 * current instance; with none, changes stay in memory.
 */
#include "services/Notifications.h"

#include <algorithm>
#include <cerrno>
#include <exception>

#include <nlohmann/json.hpp>

#include "core/DebugPanel.h"
#include "core/TrueTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/Preferences.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

namespace {

using json = nlohmann::json;

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

Notifications::Notifications() = default;
Notifications::~Notifications() = default;

void Notifications::Awake() {
  DebugPanel::AddDelegate("Test Notification (10 sec.)", [] {
    ScheduleNotification("DailyReward", engine::TimeSpan::FromSeconds(10), Phrase("notifications/DailyReward/title"),
                         Phrase("notifications/DailyReward/msg"));
  });
  ProtectNotification = engine::Preferences::Instance().GetInt(kProtectKey, 0) == 1;
  try {
    // If this throws, file_ stays empty, which Load and Changed both take as having nowhere to
    // store.
    file_ = engine::DataFolder::Path() / kFileName;
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("notifications are kept for this run only: ") + e.what());
  }
  Load();
  // Headless runs record what they would show and never reach the desktop.
  if (!engine::Application::isHeadless()) desktop_ = engine::DesktopNotifier::Connect();
  DeliverDue(false);  // what fell due while the game was closed is dropped
}

void Notifications::Load() {
  if (file_.empty()) return;
  engine::datafile::ReadResult read = engine::datafile::Read(file_);
  if (read.error) {
    if (read.error != ENOENT) engine::Log::Warning("notifications: cannot read " + file_.string());
    return;
  }
  json stored = json::parse(read.text, nullptr, false);
  // The parse above yields a discarded value instead of throwing. The object test must precede the
  // lookup, because indexing an array by a string throws; a missing key gives null, which fails
  // the array test.
  if (stored.is_discarded() || !stored.is_object() || !stored["requests"].is_array()) {
    engine::Log::Warning("notifications: " + file_.string() + " is damaged; its requests are dropped");
    return;
  }
  for (const json& entry : stored["requests"]) {
    // The try sits inside the loop so that one entry with a missing or mistyped field costs only
    // itself.
    try {
      Request request{entry.at("name").get<std::string>(),
                      engine::DateTime(entry.at("when").get<int64_t>(), engine::DateTimeKind::Utc),
                      entry.at("title").get<std::string>(), entry.at("message").get<std::string>()};
      // A request made in this run before the file was read is the newer one.
      const bool known = std::any_of(requests.begin(), requests.end(),
                                     [&](const Request& r) { return r.name == request.name; });
      if (!known && requests.size() < kMaxRequests) requests.push_back(std::move(request));
    } catch (const std::exception&) {
      engine::Log::Warning("notifications: a damaged request in " + file_.string() + " is dropped");
    }
  }
}

void Notifications::Changed() {
  Notifications* self = main;
  if (!self || self->file_.empty()) return;
  json list = json::array();
  for (const Request& r : requests)
    list.push_back({{"name", r.name}, {"when", r.when.ticks}, {"title", r.title}, {"message", r.message}});
  json stored = {{"requests", std::move(list)}};
  // The replace handler swaps invalid UTF-8 in a title or message for a substitute character; the
  // default would throw here.
  const std::string failure = engine::datafile::ReplaceAtomically(
      self->file_, stored.dump(2, ' ', false, json::error_handler_t::replace));
  if (!failure.empty()) engine::Log::Warning("notifications: cannot write " + self->file_.string() + ": " + failure);
}

void Notifications::Update() {
  // Unscaled time keeps the checks going at the same pace when game time is slowed or stopped.
  sinceCheck_ += gameObject().engine().time().unscaledDeltaTime;
  if (sinceCheck_ < kCheckSeconds) return;
  sinceCheck_ = 0;
  DeliverDue(gameObject().engine().paused());
}

// Due requests are first moved out of the list, then reported, then the shorter list is saved. A
// time equal to now counts as due. With the game in front they are dropped and not added to
// delivered.
void Notifications::DeliverDue(bool gameAway) {
  if (ProtectNotification || requests.empty()) return;
  const engine::DateTime now = TrueTime::UtcNow();
  std::vector<Request> due;
  for (auto it = requests.begin(); it != requests.end();) {
    if (it->when.ticks <= now.ticks) {
      due.push_back(std::move(*it));
      it = requests.erase(it);
    } else {
      ++it;
    }
  }
  if (due.empty()) return;
  Notifications* self = main;
  for (Request& request : due) {
    if (!gameAway) {
      engine::Log::Info("notification " + Quoted(request.name) + " fell due with the game in front: dropped");
      continue;
    }
    engine::Log::Info("notification " + Quoted(request.name) + " delivered: " + request.title);
    if (self && self->desktop_) {
      std::string error;
      if (!self->desktop_->Show(engine::Application::productName(), request.title, request.message, &error))
        engine::Log::Warning("the desktop did not show notification " + Quoted(request.name) + ": " + error);
    }
    // Moved only after logging and showing, which still need its strings; beyond the limit the
    // oldest delivery goes.
    delivered.push_back(std::move(request));
    if (delivered.size() > kKeptDeliveries) delivered.pop_front();
  }
  Changed();
}

void Notifications::ScheduleNotification(const std::string& name, engine::TimeSpan span, const std::string& title,
                                         const std::string& message) {
  ScheduleNotificationUTC(name, TrueTime::UtcNow() + span, title, message);
}

void Notifications::ScheduleNotification(const std::string& name, engine::DateTime when, const std::string& title,
                                         const std::string& message) {
  ScheduleNotificationUTC(name, engine::DateTime::SpecifyKind(when.ToUniversalTime(), engine::DateTimeKind::Utc), title,
                          message);
}

void Notifications::ScheduleNotificationUTC(const std::string& name, engine::DateTime when, const std::string& title,
                                            const std::string& message) {
  // Removing the namesake first gives one request per name and lets a full list accept a new time
  // for a name it holds. A refusal therefore means nothing was removed, so there is nothing to
  // save.
  std::erase_if(requests, [&](const Request& r) { return r.name == name; });
  if (requests.size() >= kMaxRequests) {
    engine::Log::Warning("notification " + Quoted(name) + " refused: too many requests");
    return;
  }
  requests.push_back({name, when, title, message});
  engine::Log::Info("notification " + Quoted(name) + " requested for " + when.ToIso8601());
  Changed();
}

void Notifications::CancelNotification(const std::string& name) {
  if (std::erase_if(requests, [&](const Request& r) { return r.name == name; })) Changed();
}

const Notifications::Request* Notifications::Pending(const std::string& name) {
  if (ProtectNotification) return nullptr;
  auto it = std::find_if(requests.begin(), requests.end(), [&](const Request& r) { return r.name == name; });
  // A request can be past its time yet still listed until the next check. The pointer returned
  // leads into the list and holds only until the list changes.
  if (it == requests.end() || it->when.ticks <= TrueTime::UtcNow().ticks) return nullptr;  // its time is gone
  return &*it;
}

void Notifications::SetNotification(bool protectNotification) {
  // Set before DeliverDue, which would otherwise return early. Requests stay listed while off:
  // with reminders for 11:00 and 15:00, switching on at 12:00 drops the first and keeps the
  // second.
  ProtectNotification = protectNotification;
  engine::Preferences& prefs = engine::Preferences::Instance();
  prefs.SetInt(kProtectKey, protectNotification ? 1 : 0);
  prefs.Save();
  // Switched on again, what fell due meanwhile is gone: the player is here.
  if (!protectNotification) DeliverDue(false);
  engine::Log::Info(protectNotification ? "notifications off: no reminder is pending"
                                        : "notifications on: every reminder still ahead is pending again");
}

}  // namespace chipmerge
