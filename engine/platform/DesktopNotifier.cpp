/*
 * Sends desktop notifications over the D-Bus session bus through sd-bus. Connect opens the bus and
 * returns an object that owns the connection, or null if there is none; Show then makes one
 * blocking Notify call on it.
 */
#include "engine/platform/DesktopNotifier.h"

#include <systemd/sd-bus.h>

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
constexpr uint64_t kCallTimeoutMicroseconds = 1'000'000;
constexpr int kShowMilliseconds = -1;  // the service's own default
}  // namespace

struct DesktopNotifier::Bus {
  sd_bus* bus = nullptr;
  // Flushes queued messages before closing. The null test covers a Bus whose open failed.
  ~Bus() {
    if (bus) sd_bus_flush_close_unref(bus);
  }
};

std::unique_ptr<DesktopNotifier> DesktopNotifier::Connect() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // An unset or empty address means no attempt is made, not even at sd-bus's default address.
  if (!address || !*address) return nullptr;
  auto bus = std::make_unique<Bus>();
  if (sd_bus_open_user(&bus->bus) < 0) return nullptr;
  return std::unique_ptr<DesktopNotifier>(new DesktopNotifier(std::move(bus)));
}

DesktopNotifier::DesktopNotifier(std::unique_ptr<Bus> bus) : bus_(std::move(bus)) {}
// Defined here because destroying bus_ needs the complete Bus type.
DesktopNotifier::~DesktopNotifier() = default;

bool DesktopNotifier::Show(const std::string& appName, const std::string& title, const std::string& body,
                           std::string* error) {
  sd_bus_message* call = nullptr;
  sd_bus_message* reply = nullptr;
  sd_bus_error failure = SD_BUS_ERROR_NULL;
  int r = sd_bus_message_new_method_call(bus_->bus, &call, "org.freedesktop.Notifications",
                                         "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "Notify");
  // app name, id replaced (none), icon, summary, body, actions (none), hints (none), timeout
  if (r >= 0)
    r = sd_bus_message_append(call, "susssasa{sv}i", appName.c_str(), 0u, "", title.c_str(), body.c_str(), 0, 0,
                              kShowMilliseconds);
  // Waits up to one second for the reply, so the calling thread can stall that long.
  if (r >= 0) r = sd_bus_call(bus_->bus, call, kCallTimeoutMicroseconds, &failure, &reply);
  if (r < 0 && error)
    *error = sd_bus_error_is_set(&failure) ? std::string(failure.message ? failure.message : failure.name)
                                           : std::string(std::strerror(-r));
  // The error text was copied above, so it outlives this release.
  sd_bus_error_free(&failure);
  sd_bus_message_unref(reply);
  sd_bus_message_unref(call);
  return r >= 0;
}

}  // namespace engine
