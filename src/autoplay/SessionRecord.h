#pragma once
// What one played session did, for the player simulator (--record FILE): the levels reached and how
// often each feature was used (from the autoplay's record), every change of the power and diamond
// balances booked to its account (core/Ledger), the boosters started, and every kSampleSeconds of game time a look at the balance,
// the quick-buy price and the boosted income. It starts counting when the board is shown, so what
// the profile brings with it is not counted as earned.
//
//   auto session = std::make_shared<SessionRecord>(engine, autoplay);
//   engine.Run(frames);
//   session->Write(path);     // one JSON object, replaced atomically
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/BigInteger.h"
#include "engine/core/Notification.h"

namespace engine {
class Engine;
}

namespace chipmerge {

class AutoPlayRecord;

class SessionRecord {
 public:
  static constexpr double kSampleSeconds = 30;
  static constexpr double kFirstSampleSeconds = 5;  // the board has summed its power by then

  struct Flow {
    BigInteger earned;
    BigInteger spent;
  };
  struct Sample {
    double seconds = 0;  // game time of the session
    int level = 0;
    BigInteger balance;
    BigInteger quickBuyPrice;  // 0 while the quick buy shows no chip
    BigInteger boostedIncome;  // per second: the board's power times its money boosters
    int diamonds = 0;
  };

  SessionRecord(engine::Engine& engine, std::shared_ptr<const AutoPlayRecord> levels);

  const std::map<std::string, Flow>& power() const { return power_; }
  const std::map<std::string, Flow>& diamonds() const { return diamonds_; }
  const std::map<std::string, int>& boostersStarted() const { return boosters_; }
  const std::vector<Sample>& samples() const { return samples_; }

  // Called by the record's engine system after every frame.
  void AfterFrame();

  nlohmann::json ToJson() const;
  // False (and an error logged) when the file cannot be written.
  bool Write(const std::string& path) const;

 private:
  bool Counting() const;
  void Book(std::map<std::string, Flow>& accounts, const BigInteger& change);
  void LookAtBoosters();
  void TakeSample();

  engine::Engine& engine_;
  std::shared_ptr<const AutoPlayRecord> levels_;
  engine::Subscription powerChanges_;
  engine::Subscription countChanges_;
  bool started_ = false;
  BigInteger lastPower_;
  std::map<std::string, Flow> power_;
  std::map<std::string, Flow> diamonds_;
  std::map<std::string, int> boosters_;
  std::map<std::string, int> boosterState_;  // the level or on/off each booster showed last frame
  std::vector<Sample> samples_;
  double nextSample_ = 0;
  BigInteger endBalance_;
  int endDiamonds_ = 0;
  int endLevel_ = 0;
  int endLocks_ = 0;  // the diamond slots still locked at the last sample
};

}  // namespace chipmerge
