#include "services/Notifications.h"

#include <algorithm>

#include "core/DebugPanel.h"
#include "core/TrueTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

void Notifications::Awake() {
  DebugPanel::AddDelegate("Test Notification (10 sec.)", [] {
    ScheduleNotification("DailyReward", engine::TimeSpan::FromSeconds(10), Phrase("notifications/DailyReward/title"),
                         Phrase("notifications/DailyReward/msg"));
  });
  ProtectNotification = engine::Preferences::Instance().GetInt(kProtectKey, 0) == 1;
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
  CancelNotification(name);
  requests.push_back({name, when, title, message});
  engine::Log::Info("notification \"" + name + "\" requested for " + when.ToIso8601());
}

void Notifications::CancelNotification(const std::string& name) {
  std::erase_if(requests, [&](const Request& r) { return r.name == name; });
}

void Notifications::SetNotification(bool protectNotification) {
  ProtectNotification = protectNotification;
  engine::Preferences& prefs = engine::Preferences::Instance();
  prefs.SetInt(kProtectKey, protectNotification ? 1 : 0);
  prefs.Save();
}

}  // namespace chipmerge
