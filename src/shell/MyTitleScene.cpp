/*
 * Runs the launch as chained coroutines: StartSequence goes straight to Loading or puts up the
 * terms page, and then the tap in ConfirmBtn starts Loading. Loading waits for VersionCheck before
 * it loads the main scene, so the player's answer about an update comes first. The routines share
 * results through members: VersionFetch leaves isUpdateVersion and mustUpdate for the later steps,
 * and SetUpdateQuestionResult clears isWaitQuestion to let AskUpdate go on. A version check that
 * gets no usable answer is logged, and the game loads all the same.
 */
#include "shell/MyTitleScene.h"

#include <cmath>

#include "core/CheckInternetConnection.h"
#include "core/Project.h"
#include "core/RectTransformUtils.h"
#include "core/VersionFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/web/WebRequest.h"
#include "shell/MyTermsOfUse.h"
#include "shell/UpdateQestion.h"
#include "ui/AudioAssistant.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

namespace {

using engine::Log;

// A page made under termParent sits exactly over the screen.
void PlaceOverScreen(engine::GameObject& page) {
  engine::Transform& t = page.transform();
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalRotation(0);
  t.SetLocalScale(engine::Vec3::One());
  RectTransformUtils::RectTransFillEntireScreen(&page);
}

engine::WebRequestOptions VersionRequestOptions(double answerSeconds) {
  engine::WebRequestOptions options = CheckInternetConnection::Within(answerSeconds);
  options.maxResponseBytes = VersionFile::kMaxBytes;  // a longer answer is no version file
  return options;
}

}  // namespace

// ------------------------------------------------------------------ TitleMusic

void TitleMusic::OnEnable() {
  // The volume is set before Play so that the track starts at the right level.
  player_.SetVolume(volume);
  player_.Play(engine::AudioClips::Get(track));
}

void TitleMusic::OnDisable() { player_.Stop(); }

// ------------------------------------------------------------------ MyTitleScene

void MyTitleScene::Start() { StartRoutine(StartSequence()); }

void MyTitleScene::Update() {
  // The back key leaves the game while the terms wait for an answer; once accepted it is not ours.
  if (!isConfirmed && engine::Input::GetKeyDown(engine::Key::Escape)) {
    Log::Info("the back key on the terms of use: quitting");
    gameObject().engine().Quit();
  }
}

engine::Routine MyTitleScene::StartSequence() {
  engine::Preferences& prefs = engine::Preferences::Instance();
  if (engine::Component* source = music.get()) {
    const char* key = AudioAssistant::kMusicVolumeKey;
    // A player without a stored volume counts as full: a missing key or exactly 1 enables the
    // music, while 0.5 or 0 leaves the title silent.
    source->SetEnabled(!prefs.HasKey(key) || prefs.GetFloat(key, 1) == 1);
  }

  isConfirmed = prefs.GetInt(confirmKey, 0) == 1;
  if (isConfirmed) {
    loadingStarted_ = true;
    co_await Loading();
    co_return;
  }

  if (!termPrefab) {
    Log::Error("the title scene has no terms page to show");
    co_return;
  }
  engine::GameObject& page = gameObject().engine().Instantiate(*termPrefab, termParent.get());
  termPage = &page;
  PlaceOverScreen(page);
  MyTermsOfUse* terms = page.GetComponentInChildren<MyTermsOfUse>(true);
  if (!terms) {
    Log::Error("the terms page '" + page.name() + "' has no MyTermsOfUse");
    co_return;
  }
  // The terms page only fills its labels; its buttons get their actions here, because accepting
  // has to start this scene's loading.
  if (engine::Button* confirm = terms->confirmBtn.get()) Listen(confirm->onClick, [this] { ConfirmBtn(); });
  if (engine::Button* detail = terms->detailViewBtn.get()) Listen(detail->onClick, [this] { DetailViewBtn(); });
}

void MyTitleScene::ConfirmBtn() {
  // From here on Update ignores the back key and the policy link no longer opens. The stored 1
  // lets the next launch skip the terms page.
  isConfirmed = true;
  engine::Preferences& prefs = engine::Preferences::Instance();
  prefs.SetInt(confirmKey, 1);
  prefs.Save();
  if (engine::GameObject* page = termPage.get()) page->SetActive(false);
  if (loadingStarted_) return;  // a second tap of the same frame loads nothing twice
  loadingStarted_ = true;
  StartRoutine(Loading());
}

void MyTitleScene::DetailViewBtn() { TestDetailViewBtn(DeviceLanguage()); }

void MyTitleScene::TestDetailViewBtn(Language language) {
  if (isConfirmed) return;
  if (policySiteUrl.empty()) {
    Log::Warning("no policy site address: no policy page to open");
    return;
  }
  engine::Application::OpenURL(PolicyUrl(language));
}

std::string MyTitleScene::PolicyUrl(Language language) const { return PolicyPageUrl(policySiteUrl, language); }

void MyTitleScene::SetUpdateQuestionResult(int r) {
  // Ends the wait in AskUpdate, which then reads the result, so the result is stored first.
  qestionResult = r;
  isWaitQuestion = false;
}

std::string MyTitleScene::LoadingText(float progress) {
  // Cut down to the whole percent, but not below what the float only nearly holds: 0.899 shows 89,
  // while 0.54f (53.99999... percent in float arithmetic) shows 54.
  const double percent = std::floor(static_cast<double>(progress) * 100.0 + 1e-3);
  return Phrase("Title/Loading", static_cast<int>(percent));
}

void MyTitleScene::SetStatus(const std::string& text) {
  if (engine::Label* label = processLbl.get()) label->text = text;
}

engine::Routine MyTitleScene::Loading() {
  if (engine::Slider* bar = processBar.get()) bar->gameObject().SetActive(true);
  co_await VersionCheck();
  engine::Engine& engine = gameObject().engine();
  // Quit in AskUpdate only makes a request and control still comes back here, so without this
  // check the main scene would start to load.
  if (engine.quitRequested()) co_return;  // a mandatory update ends the game here

  std::shared_ptr<engine::AsyncOperation> load = engine.LoadSceneAsync(loadSceneName);
  while (!load->isDone()) {
    // One reading feeds both the bar and the text, so they agree within a frame: 0.5 sets the bar
    // to 0.5 and shows 50.
    const float progress = load->progress();
    if (engine::Slider* bar = processBar.get()) bar->SetValue(progress);
    SetStatus(LoadingText(progress));
    co_await engine::NextFrame();
  }
}

engine::Routine MyTitleScene::VersionCheck() {
  co_await VersionFetch();
  // A mandatory flag alone asks nothing: mustUpdate counts only when the server's version is
  // newer, because AskUpdate is reached only past this line.
  if (!isUpdateVersion) co_return;
  SetStatus(Phrase("Title/NewVersion"));
  co_await AskUpdate();
}

engine::Routine MyTitleScene::VersionFetch() {
  const std::string version = engine::Application::version();
  const std::optional<float> local = VersionFile::ReadLocalVersion(version);
  // A version that is not a number leaves 0 here, and the check stops below; compared as 0, it
  // would make any positive server version look newer.
  localVersion = local.value_or(0.f);
  SetStatus(Phrase("Title/CheckVersion"));
  if (!local) {
    Log::Warning("the application's version '" + version + "' is not a number: no version check");
    co_return;
  }
  if (_gameVersionUrl.empty()) {
    Log::Info("no version file address: no version check");
    co_return;
  }

  std::shared_ptr<engine::WebRequest> request =
      engine::WebRequest::Get(_gameVersionUrl, VersionRequestOptions(versionAnswerSeconds));
  co_await CheckInternetConnection::AwaitRequest(request, versionAnswerSeconds);
  // Still not done means that the wait ran out of time. The request is aborted so that it does not
  // run on behind the loading game.
  if (!request->isDone()) {
    request->Abort();
    isUpdateVersion = false;
    Log::Info(engine::Format("version check: no answer from {0} within {1} s", _gameVersionUrl, versionAnswerSeconds));
    co_return;
  }
  if (!request->error().empty() || request->isHttpError()) {
    Log::Info("version check: " + _gameVersionUrl + ": " +
              (request->error().empty() ? "status " + std::to_string(request->responseCode()) : request->error()));
    co_return;
  }

  // An empty answer keeps -1 and asks nothing. Otherwise only a strictly greater number counts as
  // an update: local 1.2 against server 1.3 asks, 1.3 against 1.3 does not.
  serverVersion = -1;
  if (!request->text().empty()) {
    const VersionFile file = VersionFile::Parse(request->text());
    serverVersion = file.serverVersion;
    mustUpdate = file.mustUpdate;
    isUpdateVersion = serverVersion > localVersion;
  }
  Log::Info(engine::Format("version check: isUpdateVersion {0}, localVersion {1}, serverVersion {2}, mustUpdate {3}",
                           isUpdateVersion, localVersion, serverVersion, mustUpdate));
}

engine::Routine MyTitleScene::AskUpdate() {
  if (!questionPref) {
    Log::Error("the title scene has no update question to ask");
    co_return;
  }
  engine::Engine& engine = gameObject().engine();
  engine::GameObject& window = engine.Instantiate(*questionPref, termParent.get());
  // The wait below spans frames, in which the window may go away, so it is held by a Ref and
  // looked up again before Destroy.
  engine::Ref<engine::GameObject> windowRef(&window);
  PlaceOverScreen(window);
  UpdateQestion* question = window.GetComponentInChildren<UpdateQestion>(true);
  if (question) {
    question->SetMyTitleScene(this);
    isWaitQuestion = true;
  } else {
    Log::Error("the update question '" + window.name() + "' has no UpdateQestion");
    // The result starts at 0, which means update now, so it has to be set here or the store page
    // would open without anyone asking for it.
    qestionResult = UpdateQestion::kLater;  // nobody can answer: as if asked later
  }

  auto waiting = [this] { return isWaitQuestion; };
  // Without a question component isWaitQuestion was not raised, so this does not hold up the
  // launch.
  co_await engine::WaitWhile(waiting);

  if (engine::GameObject* w = windowRef.get()) engine.Destroy(*w);
  if (qestionResult == UpdateQestion::kUpdateNow) OpenStorePage();
  // Checked after the store page is opened and whatever the answer was: "later" on a mandatory
  // update quits as well.
  if (mustUpdate) {
    Log::Info("the update is mandatory: quitting");
    engine.Quit();
  }
}

// A missing project or link ends in a warning only, so AskUpdate still reaches its mandatory
// check.
void MyTitleScene::OpenStorePage() {
  if (Project* project = Project::main) {
    const std::string link = project->internalAppLink();
    if (link.empty())
      Log::Warning("no store link for this platform: the store page cannot be opened");
    else
      engine::Application::OpenURL(link);
    return;
  }
  Log::Warning("no Project in the title scene: the store page cannot be opened");
}

}  // namespace chipmerge
