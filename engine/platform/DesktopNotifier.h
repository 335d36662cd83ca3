#pragma once
// Shows a notification through the desktop's notification service (freedesktop notifications over
// the D-Bus session bus). Without a session bus, or without a service on it, nothing is shown and
// the caller is told so; nothing blocks for long (each call waits at most a second).
//
//   auto notifier = engine::DesktopNotifier::Connect();   // null: no session bus
//   if (notifier) notifier->Show("Chip Merge", "Your power is waiting", "Come back and collect it");
#include <memory>
#include <string>

namespace engine {

class DesktopNotifier {
 public:
  // The user's session bus from DBUS_SESSION_BUS_ADDRESS; null when there is none.
  static std::unique_ptr<DesktopNotifier> Connect();
  ~DesktopNotifier();
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  // True when the service took the notification; otherwise `error` (when given) says why.
  bool Show(const std::string& appName, const std::string& title, const std::string& body,
            std::string* error = nullptr);

 private:
  struct Bus;
  explicit DesktopNotifier(std::unique_ptr<Bus> bus);
  std::unique_ptr<Bus> bus_;
};

}  // namespace engine
