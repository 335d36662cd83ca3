// Desktop notifications over a private D-Bus session bus with a notification service of the test's
// own, so the real call path runs without touching the desktop of whoever runs the tests.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdio.h>
#include <systemd/sd-bus.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/DesktopNotifier.h"
#include "support/ScopedEnv.h"

namespace engine {
namespace {

// A session bus of its own for the test (dbus-daemon), gone with the object.
class PrivateBus {
 public:
  PrivateBus() {
    FILE* out = ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
    if (!out) return;
    char line[512];
    if (std::fgets(line, sizeof line, out)) address_ = Trim(line);
    if (std::fgets(line, sizeof line, out)) pid_ = std::atoi(line);
    ::pclose(out);
  }
  ~PrivateBus() {
    if (pid_ > 0) ::kill(pid_, SIGTERM);
  }
  bool ok() const { return !address_.empty() && pid_ > 0; }
  const std::string& address() const { return address_; }

 private:
  static std::string Trim(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }
  std::string address_;
  int pid_ = 0;
};

// The notification service: answers Notify with id 1 and remembers what it was asked to show.
class NotificationService {
 public:
  NotificationService() {
    if (sd_bus_open_user(&bus_) < 0) return;
    if (sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                                 kTable, this) < 0)
      return;
    if (sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) < 0) return;
    ready_ = true;
    thread_ = std::thread([this] {
      while (!stop_) {
        if (sd_bus_process(bus_, nullptr) > 0) continue;
        sd_bus_wait(bus_, 50'000);
      }
    });
  }
  ~NotificationService() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (bus_) sd_bus_flush_close_unref(bus_);
  }
  bool ok() const { return ready_; }
  std::string shown() {
    std::lock_guard lock(mutex_);
    return shown_;
  }

 private:
  static int Notify(sd_bus_message* call, void* self, sd_bus_error*) {
    const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
    uint32_t replaces = 0;
    if (sd_bus_message_read(call, "susss", &app, &replaces, &icon, &summary, &body) < 0) return -EINVAL;
    auto* service = static_cast<NotificationService*>(self);
    {
      std::lock_guard lock(service->mutex_);
      service->shown_ = std::string(app) + "|" + summary + "|" + body;
    }
    return sd_bus_reply_method_return(call, "u", 1u);
  }
  static constexpr sd_bus_vtable kTable[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", Notify, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_VTABLE_END,
  };

  sd_bus* bus_ = nullptr;
  bool ready_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::string shown_;
};

TEST(DesktopNotifier, WithoutASessionBusThereIsNoNotifier) {
  test_support::ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
  EXPECT_EQ(DesktopNotifier::Connect(), nullptr);
}

TEST(DesktopNotifier, TheSessionsNotificationServiceShowsTheTitleAndTheMessage) {
  PrivateBus bus;
  if (!bus.ok()) GTEST_SKIP() << "dbus-daemon could not start a session bus here";
  test_support::ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.address());

  // No service on the bus yet: the call fails with its reason, at once.
  auto notifier = DesktopNotifier::Connect();
  ASSERT_NE(notifier, nullptr);
  std::string error;
  EXPECT_FALSE(notifier->Show("Chip Merge", "Waiting", "Come back", &error));
  EXPECT_FALSE(error.empty());

  NotificationService service;
  ASSERT_TRUE(service.ok());
  EXPECT_TRUE(notifier->Show("Chip Merge", "Your power is waiting", "Collect it", &error)) << error;
  EXPECT_EQ(service.shown(), "Chip Merge|Your power is waiting|Collect it");
}

}  // namespace
}  // namespace engine
