#pragma once
// The game services of the main scene: the manager (MyGoogleManager) and our own services with
// their three screens on a canvas of their own above every page and popup (under advertisements):
// the sign-in sheet, the leaderboard and the achievements.
//
//   scenes::BuildGameServicesLayout(engine);   // once, while the main scene is built
//
// Named objects (scripts can tap and check them): ServicesOverlay, SignInSheet (active while it
// asks), SignInSheet/Card/SignIn, SignInSheet/Card/Cancel, LeaderboardScreen, AchievementsScreen,
// and each screen's Card/Close.
#include "engine/core/Engine.h"

namespace chipmerge {
class MyGoogleManager;
}

namespace scenes {

chipmerge::MyGoogleManager& BuildGameServicesLayout(engine::Engine& engine);

}  // namespace scenes
