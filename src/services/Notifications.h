#pragma once
// The one way features ask for local notifications that call the player back, and the player's
// on/off setting for them (the preference "ProtectNotification": 1 = off). This machine has no
// notification service: requests are kept in `requests` (newest per name) and logged, so tests
// and the console can see what a phone would deliver.
//
//   Notifications::ScheduleNotification("AutoCollectMoney", TimeSpan::FromHours(24), title, message);
#include <string>
#include <vector>

#include "core/ComponentAssistant.h"
#include "engine/platform/DateTime.h"

namespace chipmerge {

class Notifications : public ComponentAssistant<Notifications> {
 public:
  static constexpr const char* kProtectKey = "ProtectNotification";

  struct Request {
    std::string name;
    engine::DateTime when;  // UTC
    std::string title;
    std::string message;
  };

  static inline bool ProtectNotification = false;  // the player switched notifications off
  static inline std::vector<Request> requests;     // pending, one per name

  static void ScheduleNotification(const std::string& name, engine::TimeSpan span, const std::string& title,
                                   const std::string& message);
  static void ScheduleNotification(const std::string& name, engine::DateTime when, const std::string& title,
                                   const std::string& message);  // a local date and time
  static void ScheduleNotificationUTC(const std::string& name, engine::DateTime when, const std::string& title,
                                      const std::string& message);
  static void CancelNotification(const std::string& name);
  // Stores the setting and writes the preferences at once.
  static void SetNotification(bool protectNotification);

 protected:
  void Awake() override;
};

}  // namespace chipmerge
