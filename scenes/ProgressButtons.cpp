// The missions and achievements buttons at the right edge of the scenery band, their badges, and
// the helps that point at them when they first open.
#include <string>
#include <tuple>
#include <utility>

#include "engine/render/Image.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "rewards/AchievementManager.h"
#include "rewards/AchievementManagerWindow.h"
#include "rewards/MissionManager.h"
#include "rewards/MissionWindow.h"
#include "scenes/ProgressPageParts.h"
#include "scenes/ProgressPages.h"
#include "shell/CurHelpClick.h"
#include "shell/HelpManager.h"
#include "ui/LocalizationAssistant.h"
#include "ui/ShowPageBtn.h"

namespace scenes::progress {

namespace {

using namespace kit;
using chipmerge::PhraseKey;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::layout::Child;

constexpr float kButtonSize = 80;  // the side buttons' discs

struct PageButton {
  GameObject* button = nullptr;  // switched on when it unlocks
  GameObject* face = nullptr;    // what takes the tap; its pivot in its middle, where helps point
};

// The missions and achievements sit in a row over the band's left-hand corner, across from the
// wheel and the shop on the right, in the same round look.
PageButton MakePageButton(GameObject& field, const std::string& name, float x, const char* icon, const char* caption,
                          const char* page) {
  GameObject& button = Child(field, name);
  Centered(button, x, 256, kButtonSize, kButtonSize);
  GameObject& face = SideButton(button, "Face", kButtonSize / 2, kButtonSize / 2, icon, caption, page);
  button.SetActive(false);  // the level-up reward that unlocks it switches it on
  return {&button, &face};
}

// A help step pointing at a button: a ring on it and a bubble under it; a tap anywhere goes on.
engine::Template PointerHelp(std::string name, const char* phrase) {
  return {std::move(name), [phrase](GameObject& root) {
    RectTransform::Of(root).Stretch();
    Picture(root, nullptr, Color(0, 0, 0, 0.35f), true);
    root.AddComponent<engine::Button>();
    root.AddComponent<chipmerge::CurHelpClick>();
    GameObject& focus = Child(root, "Focus");
    RectTransform::Of(focus).Place({0.5f, 0.5f}, {kButtonSize + 36, kButtonSize + 36});
    Picture(focus, "board/slot_outline", Color(1, 0.85f, 0.4f, 0.95f));
    root.AddComponent<chipmerge::HelpItem>().focusTrans = &focus.transform();
    HelpBubble(root, 40, 340, 640, 150, phrase);
  }};
}

}  // namespace

void BuildProgressButtons(GameObject& field, ProgressPages& out) {
  const PageButton missions = MakePageButton(field, "MissionsButton", 52, "icons/mission",
                                             PhraseKey("Mission/Button"), chipmerge::MissionWindow::kPage);
  out.missionsButton = missions.button;
  out.missionsFace = missions.face;
  if (chipmerge::MissionManager* manager = chipmerge::MissionManager::main) manager->anounceGo = &Badge(*missions.face, "Badge", 54, -8, 34);

  const PageButton achievements =
      MakePageButton(field, "AchievementsButton", 152, "icons/trophy",
                     PhraseKey("Achievement/Button"), chipmerge::AchievementManagerWindow::kPage);
  out.achievementsButton = achievements.button;
  out.achievementsFace = achievements.face;
  if (chipmerge::AchievementManager* manager = chipmerge::AchievementManager::main) {
    manager->anounceGo = &Badge(*achievements.face, "Badge", 54, -8, 34);
    manager->RefreshBadge();
  }
}

void AddProgressHelps(const ProgressPages& pages) {
  chipmerge::HelpManager* help = chipmerge::HelpManager::main;
  if (!help) return;
  static const engine::Template missionsStep = PointerHelp("HelpMissions", PhraseKey("Help/Missions"));
  static const engine::Template achievementsStep = PointerHelp("HelpAchievements", PhraseKey("Help/Achievements"));
  for (const auto& [key, face, step] : {std::tuple{"Missions", pages.missionsFace, &missionsStep},
                                        std::tuple{"Achievements", pages.achievementsFace, &achievementsStep}}) {
    if (!face) continue;
    chipmerge::HelpManager::Help pointer;
    pointer.key = key;
    pointer.helpGos.push_back({false, 0, &face->transform(), false, step});
    help->lHelps.push_back(std::move(pointer));
  }
}

}  // namespace scenes::progress
