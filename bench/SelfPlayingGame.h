#pragma once
// The main scene, headless, played by the autoplayer through the real input, as
// `chipmerge --headless --autoplay` runs it: a BenchGame that draws nothing (nobody looks) with the
// autoplay's script installed.
#include <map>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "autoplay/AutoPlayer.h"
#include "engine/script/ScriptPlayer.h"

namespace bench {

struct SelfPlayingGame : BenchGame {
  explicit SelfPlayingGame(double frameStep, const std::map<std::string, std::string>& profile = {})
      : BenchGame({.drawEveryFrame = false}, frameStep, profile),
        record(std::make_shared<chipmerge::AutoPlayRecord>(engine)) {
    engine::Script script;
    chipmerge::AppendAutoPlay(script, record);
    engine::ScriptPlayer::Install(engine, std::move(script), {.quitWhenDone = false});
  }

  int level() const { return record->reached().empty() ? record->startLevel() : record->reached().back().level; }

  std::shared_ptr<chipmerge::AutoPlayRecord> record;
};

}  // namespace bench
