/*
 * Registers two script verbs that test what the platform services have done. Each handler checks
 * its arguments first, then returns a check whose lambda reads the state of Notifications or
 * TamselAnalytics when it runs. An empty text from the lambda means the state is as wanted;
 * otherwise the text says what was found.
 */
#include "services/ServiceScriptChecks.h"

#include <algorithm>
#include <string>

#include "services/Notifications.h"
#include "services/TamselAnalytics.h"

namespace chipmerge {

namespace {

using engine::ScriptArgs;
using engine::ScriptError;

// Event names may hold spaces, so the words from `from` on are joined again: "sent", "Show",
// "Page" with from = 1 give "Show Page".
std::string Joined(const ScriptArgs& a, size_t from) {
  std::string text;
  for (size_t i = from; i < a.size(); ++i) text += (text.empty() ? "" : " ") + a[i];
  return text;
}

std::string NotificationState(const std::string& name) {
  // Delivered is looked at first, so a name that is both delivered and pending again counts as
  // "delivered".
  if (std::any_of(Notifications::delivered.begin(), Notifications::delivered.end(),
                  [&](const Notifications::Request& r) { return r.name == name; }))
    return "delivered";
  return Notifications::Pending(name) ? "pending" : "none";
}

}  // namespace

void RegisterServiceScriptChecks(engine::ScriptVerbs& verbs) {
  verbs.RegisterCheck("notification", [](const ScriptArgs& a) {
    a.ExpectCount(2, 2, "NAME pending|delivered|none");
    const std::string name = a[0], want = a[1];
    if (want != "pending" && want != "delivered" && want != "none")
      throw ScriptError("expect notification takes NAME pending|delivered|none");
    return engine::script_steps::Check([name, want] {
      const std::string state = NotificationState(name);
      return state == want ? std::string() : "the notification \"" + name + "\" is " + state + ", not " + want;
    });
  });
  verbs.RegisterCheck("analytics", [](const ScriptArgs& a) {
    a.ExpectCount(2, 16, "sent|unsent EVENT NAME");
    const bool wantSent = a[0] == "sent";
    if (!wantSent && a[0] != "unsent") throw ScriptError("expect analytics takes sent|unsent EVENT NAME");
    return engine::script_steps::Check([wantSent, event = Joined(a, 1)] {
      TamselAnalytics* analytics = TamselAnalytics::main;
      // Without the component nothing counts as sent, so "unsent" passes and "sent" fails.
      const bool sent = analytics && std::any_of(analytics->sent.begin(), analytics->sent.end(),
                                                 [&](const TamselAnalytics::SentEvent& e) { return e.name == event; });
      if (sent == wantSent) return std::string();
      return "the analytics event \"" + event + "\" was " + (sent ? "sent" : "not sent");
    });
  });
}

}  // namespace chipmerge
