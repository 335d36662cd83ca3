#pragma once
// The rating question and the links to the stores. Once the highest chip level reaches
// `rateItLevel`, opening the board asks the player (the page "Review") whether they would rate the
// game: "yes" opens the store page and ends the asking for good ("rateit.rated" = 1); "later" asks
// again on the first board on or after midnight five days on ("rateit.next_time", local ticks). At
// most once a run. At start it also asks for the three "we miss you" reminders.
//
//   ServiceAssistant::main->QuestionAnser(true);   // the dialog's answer
#include <string>
#include <vector>

#include "core/ComponentAssistant.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"

namespace chipmerge {

class ServiceAssistant : public ComponentAssistant<ServiceAssistant> {
 public:
  static constexpr const char* kRatedKey = "rateit.rated";
  static constexpr const char* kNextTimeKey = "rateit.next_time";
  static constexpr const char* kRatedThisRunKey = "Rated";
  static constexpr const char* kReviewPage = "Review";
  static constexpr int kLaterDays = 5;
  static constexpr double kUnreadyRetrySeconds = 5;

  int rateItLevel = 10;
  bool rate_it_showen = false;  // the question was considered in this run
  bool isQuestionWait = false;
  bool questionIndex = false;  // the answer: true = yes

  void QuestionAnser(bool isOk);
  void OpenAppStore();
  void OpenCompanyPage();
  void Quit();
  static std::vector<std::string> RequriedLocalizationKeys();

  // The stored earliest time of the next question, clamped to five days from `nowLocal` (a clock
  // that ran ahead and came back must not silence the question for years); none when not stored.
  static std::optional<engine::DateTime> NextQuestionTime(engine::DateTime nowLocal);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine RateRoutine();
  engine::Routine Question();
  bool answered_ = false;
};

}  // namespace chipmerge
