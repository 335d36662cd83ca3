#pragma once
// The game playing itself, for demos and long simulations (--autoplay). It is an endless step of
// the script player: every few tenths of a second it looks at the game and does one thing with the
// script player's own taps, drags and keys at the screen points of the real objects, so it travels
// the input path a finger does.
//
//   auto record = std::make_shared<AutoPlayRecord>(engine);
//   AppendAutoPlay(script, record);            // after the script's own lines, if any
//   engine.Run(frames);
//   std::cout << record->Report();             // the levels reached and where the run ended
//
// Every action is logged at debug level.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Notification.h"
#include "engine/script/Script.h"

namespace engine {
class Engine;
}

namespace chipmerge {

// The game time (seconds of the run's clock) each chip level was first reached, from the board's
// level notification; the levels a loaded profile starts with are not counted as reached.
class AutoPlayRecord {
 public:
  struct Reached {
    int level = 0;
    double seconds = 0;
  };

  // Diamonds gained and given out over the run, from the balance seen after every frame.
  struct DiamondFlow {
    long long earned = 0;
    long long spent = 0;
    const void* user = nullptr;  // the profile last seen (a new one starts a new count)
    int last = 0;
  };

  explicit AutoPlayRecord(engine::Engine& engine);

  const std::vector<Reached>& reached() const { return reached_; }
  int startLevel() const { return startLevel_; }  // the level the board started with; 0 until known
  long long actions() const { return actions_; }
  void CountAction() { ++actions_; }
  // How often each feature (autoplay/AutoPlayFeatures.h) was used; every feature has its line.
  const std::map<std::string, long long>& features() const { return features_; }
  void CountFeature(const std::string& feature) { ++features_[feature]; }
  const DiamondFlow& diamonds() const { return *diamonds_; }
  // Called with each new highest level; `started` is false while the board is still loading.
  void OnLevel(int level, bool started, double seconds);

  // One line per level reached ("level  2 reached at   0:00:07 game time") and a summary line of
  // the highest level, the power and the diamonds (held, earned and spent).
  std::string Report() const;
  // A short line of how far a run is: "autoplay  30%:   0:00:36 game time, level 4, power 35.2K".
  std::string ProgressLine(int percent) const;

 private:
  engine::Engine& engine_;
  engine::Subscription levels_;
  std::vector<Reached> reached_;
  int startLevel_ = 0;
  int highest_ = 0;
  long long actions_ = 0;
  std::map<std::string, long long> features_;
  std::shared_ptr<DiamondFlow> diamonds_ = std::make_shared<DiamondFlow>();
};

// "  0:00:07" for 7 s: hours, minutes and seconds of game time, to the nearest second.
std::string GameClockText(double seconds);

// Hands `print` a progress line at every tenth of a run of `frames` frames.
void ReportAutoPlayProgress(engine::Engine& engine, std::shared_ptr<const AutoPlayRecord> record, long long frames,
                            std::function<void(const std::string&)> print);

// The endless step; `record` (may be empty) counts its actions. With a `buyOffer` (a shop offer's
// id) it buys that offer once with real money, confirming the store's sheet; it never pays otherwise.
std::unique_ptr<engine::ScriptStep> MakeAutoPlayStep(std::shared_ptr<AutoPlayRecord> record, std::string buyOffer = "");
// Adds the endless step after the script's own lines.
void AppendAutoPlay(engine::Script& script, std::shared_ptr<AutoPlayRecord> record, std::string buyOffer = "");

}  // namespace chipmerge
