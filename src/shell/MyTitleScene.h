#pragma once
// The entry scene's controller. In this order it
//   1. shows the terms of use on the first launch, until they are accepted (the acceptance is kept
//      in the preferences under `confirmKey`; the back key quits while they wait),
//   2. fetches the published version file and, when it names a newer version than the running
//      one, asks about the update (a mandatory update quits after either answer),
//   3. loads the main scene in the background, showing the progress as a bar and "Loading N%".
// Every object it works with is set by the scene.
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "core/StudioConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/LocalizationInfo.h"

namespace engine {
class Label;
class Slider;
struct Template;
}  // namespace engine

namespace chipmerge {

// The title's music: plays its track while enabled. The scene adds it disabled; the title scene
// enables it when the player's music setting allows.
class TitleMusic : public engine::Component {
 public:
  std::string track = "theme";  // a clip of the sound folder
  float volume = 1;
  bool IsPlaying() const { return player_.IsPlaying(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::MusicPlayer player_;
};

class MyTitleScene : public engine::Component {
 public:

  engine::Ref<engine::Slider> processBar;  // may be absent
  engine::Ref<engine::Label> processLbl;
  std::string loadSceneName = "main";
  const engine::Template* termPrefab = nullptr;  // carries MyTermsOfUse
  engine::Ref<engine::Transform> termParent;     // parent of the terms page and the update question
  std::string confirmKey = "confirmKey";         // integer preference; 1: the terms are accepted
  engine::Ref<engine::GameObject> termPage;      // made from termPrefab on the first launch
  bool isConfirmed = false;
  engine::Ref<engine::Component> music;          // enabled only while the music setting is full
  const engine::Template* questionPref = nullptr;  // carries UpdateQestion
  bool isWaitQuestion = false;
  int qestionResult = 0;                         // 0: update now, 1: later
  // Where the version file is; empty: no version check.
  std::string _gameVersionUrl = StudioConfig::Current().versionFileUrl;  // empty: no version check
  double versionAnswerSeconds = 10;  // real time the version file may take; then the game goes on
  // Base address the policy pages are under.
  std::string policySiteUrl = StudioConfig::Current().policySiteUrl;  // empty: no policy page
  bool isUpdateVersion = false;
  float serverVersion = -1;
  bool mustUpdate = false;
  float localVersion = 0;

  // The terms page's buttons.
  void ConfirmBtn();
  void DetailViewBtn();
  // DetailViewBtn for the given language (a developer's check of the links).
  void TestDetailViewBtn(Language language);
  // The update question's answer.
  void SetUpdateQuestionResult(int r);

  // The phrase "Title/Loading" ("Loading {0}%") with the progress (0..1) times 100, cut to a whole number.
  static std::string LoadingText(float progress);
  // The policy page for a language (mapped onto the supported ones) under policySiteUrl.
  std::string PolicyUrl(Language language) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine StartSequence();
  engine::Routine Loading();
  engine::Routine VersionCheck();
  engine::Routine VersionFetch();
  engine::Routine AskUpdate();
  void SetStatus(const std::string& text);
  void OpenStorePage();

  bool loadingStarted_ = false;
};

}  // namespace chipmerge
