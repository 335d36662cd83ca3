#pragma once
// The studio's other games: the page "Inhouse" opens by itself at most once a run (in about
// `showP` of the runs once the highest chip level reaches `autoShowMinLevel`), and its buttons
// open the games' store pages or the studio's page of all its games.
//
//   InhouseAdManager::main->OpenPage("com.velmora.gemtower");
#include <string>
#include <vector>

#include "core/ComponentAssistant.h"
#include "engine/core/Routine.h"

namespace chipmerge {

class InhouseAdManager : public ComponentAssistant<InhouseAdManager> {
 public:
  static constexpr const char* kPage = "Inhouse";

  struct Game {
    std::string package;  // the store's id of the game
    std::string nameKey;  // phrases
    std::string taglineKey;
    std::string icon;  // sprite
  };

  // Whether the page may open by itself at all: the game's start allows it; code that runs the scene
  // without a player (tests, tools) gets no page by itself unless it asks.
  static inline bool AutoShowAllowed = false;

  int autoShowMinLevel = 5;
  float showP = 0.3f;
  std::vector<Game> games;  // content/tables/inhouse_games.json

  // The games advertised, read from the file; a damaged entry is left out (logged).
  static std::vector<Game> LoadGames();

  // Ignored while back navigation is blocked or a panel clip runs.
  void OpenPage(const std::string& pakage);
  void OpenAllGamePage();

 protected:
  void Start() override;

 private:
  engine::Routine AutoShow();
};

}  // namespace chipmerge
