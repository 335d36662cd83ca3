#pragma once
// The title scene: the backdrop and the logo, the loading bar with its status line, the terms of
// use on the first launch and the update question, all run by chipmerge::MyTitleScene.
//
// Named objects (scripts can tap and check them by name): Status (the status label), LoadingBar,
// TermsOfUse (the terms page, made on the first launch) with AgreeButton and PolicyButton, and
// UpdateQuestion (the update question) with UpdateButton and LaterButton.
#include <string>

#include "core/StudioConfig.h"
#include "engine/core/Engine.h"
#include "scenes/Scenes.h"
#include "shell/MyTitleScene.h"

namespace scenes {

inline constexpr const char* kTitleScene = "title";

struct TitleSceneSettings {
  // The published version file; empty: no version check (offline runs, tests).
  std::string versionUrl = chipmerge::StudioConfig::Current().versionFileUrl;
  // The base address of the policy pages; empty: none.
  std::string policySiteUrl = chipmerge::StudioConfig::Current().policySiteUrl;
  // How long the version file may take to come (real time), in seconds.
  double versionAnswerSeconds = 10;
  // The scene loaded once the title is done.
  std::string loadSceneName = kMainScene;
};

void BuildTitleScene(engine::Engine& engine, const TitleSceneSettings& settings);
void RegisterTitleScene(engine::Engine& engine, TitleSceneSettings settings = {});

}  // namespace scenes
