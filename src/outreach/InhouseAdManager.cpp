/*
 * Loads the list of games, opens their page by itself after a chain of gates, and turns button
 * presses into links. AutoShow waits for the game's start, tests level and chance once each, and
 * only then waits for a quiet screen. The two open methods log a warning and open nothing when
 * there is no link.
 */
#include "outreach/InhouseAdManager.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "board/ChipManager.h"
#include "core/Project.h"
#include "core/StudioConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/AssetFolders.h"
#include "lifecycle/MyGameManager.h"
#include "shell/HelpManager.h"
#include "shell/MyGameAssistant.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

std::vector<InhouseAdManager::Game> InhouseAdManager::LoadGames() {
  const std::filesystem::path file = engine::ContentFolder() / "tables" / "inhouse_games.json";
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Parsing is told not to throw: a missing file (empty text) or broken JSON gives a discarded
  // value, which is no array, so both end in the warning and an empty list.
  const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  std::vector<Game> loaded;
  if (!list.is_array()) {
    engine::Log::Warning("the studio's games: " + file.string() + " is missing or not a list");
    return loaded;
  }
  for (const nlohmann::json& entry : list) {
    // An absent key or a value that is not a string throws; catching it per entry keeps the rest,
    // so 4 entries with one lacking its icon load as 3.
    try {
      loaded.push_back({entry.at("package").get<std::string>(), entry.at("name").get<std::string>(),
                        entry.at("tagline").get<std::string>(), entry.at("icon").get<std::string>()});
    } catch (const std::exception&) {
      engine::Log::Warning("the studio's games: an entry of " + file.string() + " is damaged and left out");
    }
  }
  return loaded;
}

void InhouseAdManager::Start() {
  if (AutoShowAllowed) StartRoutine(AutoShow());
}

engine::Routine InhouseAdManager::AutoShow() {
  auto started = [] { return MyGameManager::main && MyGameManager::main->IsStart; };
  co_await engine::WaitUntil(started);
  ChipManager* chips = ChipManager::main;
  // Tested once: reaching the level later in the run does not bring the page up.
  if (!chips || chips->lastLevel < autoShowMinLevel) co_return;
  // With showP at 0.3 a draw of 0.2 goes on and one of 0.7 ends the routine.
  if (engine::Random::Value() > showP) co_return;
  auto quiet = [] {
    return CPanel::uiAnimation == 0 && !HelpManager::IsHelping && !UIAssistant::ProtectPreviousPage &&
           MyGameAssistant::CanPopup;
  };
  co_await engine::WaitUntil(quiet);
  if (UIAssistant* ui = UIAssistant::main) ui->ShowPage(kPage);
}

void InhouseAdManager::OpenPage(const std::string& pakage) {
  if (UIAssistant::ProtectPreviousPage || CPanel::uiAnimation > 0) return;
  Project* project = Project::main;
  const std::string link = project ? project->StorePageOf(pakage) : std::string();
  if (link.empty()) {
    engine::Log::Warning("no store address for " + pakage + ": nothing opened");
    return;
  }
  engine::Application::OpenURL(link);
}

void InhouseAdManager::OpenAllGamePage() {
  const std::string& link = StudioConfig::Current().publisherSearchUrl;
  if (link.empty()) {
    engine::Log::Warning("no address for the studio's games: nothing opened");
    return;
  }
  engine::Application::OpenURL(link);
}

}  // namespace chipmerge
