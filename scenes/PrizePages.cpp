#include "scenes/PrizePages.h"

namespace scenes {

PrizePages BuildPrizePages(engine::Engine& engine, engine::GameObject& canvas, chipmerge::UIAssistant& ui) {
  PrizePages out = BuildDailyRewardPage(engine, canvas, ui);
  return out;
}

}  // namespace scenes
