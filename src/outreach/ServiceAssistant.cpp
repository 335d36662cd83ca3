/*
 * Schedules the reminders at start and runs the rating question as a chain of routines. Opening
 * the board starts RateRoutine, which waits for a calm screen, checks the flag of this run and the
 * stored time, and then awaits Question. Question shows the dialog and sleeps until QuestionAnser
 * sets answered_, then writes the outcome to Preferences, where later runs find it.
 */
#include "outreach/ServiceAssistant.h"

#include <charconv>

#include "board/ChipManager.h"
#include "core/Project.h"
#include "core/StudioConfig.h"
#include "core/TrueTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "lifecycle/MyGameManager.h"
#include "services/Notifications.h"
#include "services/TamselAnalytics.h"
#include "shell/HelpManager.h"
#include "shell/MyGameAssistant.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

namespace {

using engine::Preferences;

bool GameStarted() {
  MyGameManager* manager = MyGameManager::main;
  return manager && manager->IsStart;
}

void OpenLink(const std::string& link, const char* what) {
  if (link.empty()) {
    engine::Log::Warning(std::string("no address for ") + what + ": nothing opened");
    return;
  }
  engine::Application::OpenURL(link);
}

}  // namespace

void ServiceAssistant::Start() {
  const std::string title = Phrase("notifications/i-miss-you-title");
  Notifications::ScheduleNotification("missyou1", engine::TimeSpan::FromHours(48), title,
                                      Phrase("notifications/i-miss-you-message1"));
  Notifications::ScheduleNotification("missyou2", engine::TimeSpan::FromHours(96), title,
                                      Phrase("notifications/i-miss-you-message2"));
  Notifications::ScheduleNotification("missyou3", engine::TimeSpan::FromHours(168), title,
                                      Phrase("notifications/i-miss-you-message3"));
  // A stored 1 makes the question count as already considered, so RateRoutine stops at its flag
  // check.
  if (Preferences::Instance().GetInt(kRatedThisRunKey, 0) == 1) rate_it_showen = true;
}

void ServiceAssistant::OnEnable() {
  Listen(UIAssistant::onShowPage, [this](const UIAssistant::Page& page) {
    if (!GameStarted() || page.name != UIAssistant::kFieldPage || !page.HasTag("POPUP")) return;
    ChipManager* chips = ChipManager::main;
    if (!chips || chips->lastLevel < rateItLevel) return;
    StartRoutine(RateRoutine());
  });
}

std::optional<engine::DateTime> ServiceAssistant::NextQuestionTime(engine::DateTime nowLocal) {
  const std::string stored = Preferences::Instance().GetString(kNextTimeKey, "");
  if (stored.empty()) return std::nullopt;
  int64_t ticks = 0;
  auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
  // The whole text must be one number in the range of DateTime: "12x" parses as 12 but stops
  // before the end, so it is refused. None lets the question be asked.
  if (error != std::errc() || end != stored.data() + stored.size() || ticks < 0 ||
      ticks > engine::DateTime::MaxTicks) {
    engine::Log::Warning("the stored time of the next rating question '" + stored + "' is damaged: asking again");
    return std::nullopt;
  }
  // The limit counts from local midnight: at 15:00 on the 10th it is 00:00 on the 15th, so a
  // stored 30th is read as the 15th.
  const int64_t latest = nowLocal.Date().ticks + kLaterDays * engine::TimeSpan::TicksPerDay;
  return engine::DateTime(std::min(ticks, latest));
}

engine::Routine ServiceAssistant::RateRoutine() {
  auto animating = [] { return CPanel::uiAnimation > 0; };
  co_await engine::WaitWhile(animating);
  co_await engine::WaitForSeconds(1);
  while (!MyGameAssistant::CanPopup || HelpManager::IsHelping) co_await engine::WaitForSeconds(kUnreadyRetrySeconds);
  // Checked after the waits because each opening of the board starts its own routine and several
  // may be waiting; the first to get here sets the flag with no wait in between, and the others
  // end.
  if (rate_it_showen || Preferences::Instance().GetInt(kRatedKey, 0) == 1) co_return;
  // Set before the time check, so a question that is not yet due is also settled for this run.
  rate_it_showen = true;
  const engine::DateTime nowLocal = TrueTime::UtcNow().ToLocalTime();
  if (auto next = NextQuestionTime(nowLocal); next && next->ticks > nowLocal.ticks) co_return;
  co_await Question();
}

engine::Routine ServiceAssistant::Question() {
  isQuestionWait = true;
  // Cleared before the page is asked for, or an earlier answer would end the wait at once.
  answered_ = false;
  if (UIAssistant* ui = UIAssistant::main) {
    // A page asked for while a panel clip runs is dropped, and another popup may have opened in
    // this very frame: ask again once the board can take a popup, or the question waits forever.
    auto shown = [ui] {
      UIAssistant::Page* page = ui->GetCurrentPage();
      return page && page->name == kReviewPage;
    };
    ui->ShowPage(kReviewPage);
    while (!shown()) {
      co_await engine::WaitForSeconds(kUnreadyRetrySeconds);
      if (MyGameAssistant::CanPopup && CPanel::uiAnimation == 0 && !HelpManager::IsHelping) ui->ShowPage(kReviewPage);
    }
  }
  auto answered = [this] { return answered_; };
  co_await engine::WaitUntil(answered);
  isQuestionWait = false;
  std::string result;
  Preferences& prefs = Preferences::Instance();
  if (questionIndex) {
    OpenAppStore();
    prefs.SetInt(kRatedKey, 1);
    result = "Yes";
  } else {
    // Dropping the time of day makes the wait shorter than five full days: "later" at 23:00 on the
    // 10th is due at 00:00 on the 15th, after 4 days and 1 hour.
    const engine::DateTime today = TrueTime::UtcNow().ToLocalTime().Date();
    prefs.SetString(kNextTimeKey, std::to_string(today.AddDays(kLaterDays).ticks));
    result = "Later";
  }
  prefs.Save();
  TamselAnalytics::Event("Rate It", std::vector<std::string>{"Result:" + result});
}

// Only records the reply; opening the store and saving are left to Question, which is waiting on
// answered_.
void ServiceAssistant::QuestionAnser(bool isOk) {
  questionIndex = isOk;
  answered_ = true;
}

void ServiceAssistant::OpenAppStore() {
  Project* project = Project::main;
  // Without a project the link is empty, which OpenLink logs instead of opening.
  OpenLink(project ? project->internalAppLink() : std::string(), "this game's store page");
}

void ServiceAssistant::OpenCompanyPage() { OpenLink(StudioConfig::Current().developerPageUrl, "the studio's page"); }

void ServiceAssistant::Quit() { gameObject().engine().Quit(); }

std::vector<std::string> ServiceAssistant::RequriedLocalizationKeys() {
  return {"rateit/title", "rateit/description", "rateit/yes", "rateit/no", "rateit/later"};
}

}  // namespace chipmerge
