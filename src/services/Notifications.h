#pragma once
// The one way features ask for local notifications that call the player back, and the player's
// on/off setting for them (the preference "ProtectNotification": 1 = off).
//
// Requests (the newest per name) are kept in the data folder ("notifications.json"), so they
// outlive a restart. While the game is paused or its window minimized, a request that falls due is
// delivered once: recorded in `delivered`, logged, and shown through the desktop's notification
// service when there is one (never in headless runs, which only record). A request that falls due
// while the game is in front, or while it was closed, is dropped: the player is here. While
// notifications are off nothing is pending or delivered; the requests stay, so switching them on
// again brings back every one still ahead.
//
//   Notifications::ScheduleNotification("AutoCollectMoney", TimeSpan::FromHours(24), title, message);
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ComponentAssistant.h"
#include "engine/platform/DateTime.h"

namespace engine {
class DesktopNotifier;
}

namespace chipmerge {

class Notifications : public ComponentAssistant<Notifications> {
 public:
  static constexpr const char* kProtectKey = "ProtectNotification";
  static constexpr const char* kFileName = "notifications.json";
  static constexpr double kCheckSeconds = 1;  // how often due requests are looked for
  static constexpr size_t kKeptDeliveries = 64;
  static constexpr size_t kMaxRequests = 64;  // more names than the game has; a runaway caller is cut

  struct Request {
    std::string name;
    engine::DateTime when;  // UTC
    std::string title;
    std::string message;
  };

  static inline bool ProtectNotification = false;  // the player switched notifications off
  static inline std::vector<Request> requests;     // requested, one per name
  static inline std::deque<Request> delivered;     // the latest deliveries, oldest first

  static void ScheduleNotification(const std::string& name, engine::TimeSpan span, const std::string& title,
                                   const std::string& message);
  static void ScheduleNotification(const std::string& name, engine::DateTime when, const std::string& title,
                                   const std::string& message);  // a local date and time
  static void ScheduleNotificationUTC(const std::string& name, engine::DateTime when, const std::string& title,
                                      const std::string& message);
  static void CancelNotification(const std::string& name);
  // Stores the setting and writes the preferences at once.
  static void SetNotification(bool protectNotification);

  // The request of that name waiting to be delivered (none while notifications are off, or once
  // its time has come).
  static const Request* Pending(const std::string& name);
  // Delivers what is due when the game is away, drops it when the game is in front. The component
  // does this every kCheckSeconds; tests may call it.
  static void DeliverDue(bool gameAway);

  Notifications();
  ~Notifications() override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  static void Changed();  // writes the requests to the data folder
  void Load();

  std::filesystem::path file_;
  std::unique_ptr<engine::DesktopNotifier> desktop_;
  double sinceCheck_ = 0;
};

}  // namespace chipmerge
