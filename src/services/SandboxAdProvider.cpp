/*
 * Plays house advertisements: the provider's units decide how a load or a viewing goes, while the
 * page keeps the time and shows the result. A load waits in a routine run by the page and then
 * marks its unit ready; showing spends that readiness and passes the page a callback, which End
 * calls with the outcome. The stored callback is also the page's showing flag. Initialize must
 * have answered before the units can be obtained, and a destroyed provider drops its waiting
 * answers first.
 */
#include "services/SandboxAdProvider.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/render/Label.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "ui/AudioAssistant.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

namespace {

constexpr const char* kNoPage = "the sandbox network has no advertisement page";
constexpr const char* kLoadFailed = "sandbox network: the request failed (simulated network error)";
constexpr const char* kButtonSound = "UIButton";

double Now() { return engine::Engine::Current().time().unscaledTime; }

}  // namespace

// Compares against AdFillName, so "SKIP" becomes "skip" and gives AdFill::Skip. A new value has to
// join the list in this loop as well as the switch there.
std::optional<AdFill> ParseAdFill(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values, hence the unsigned char parameter.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (AdFill fill : {AdFill::Fill, AdFill::Skip, AdFill::Fail, AdFill::None})
    if (lower == AdFillName(fill)) return fill;
  return std::nullopt;
}

const char* AdFillName(AdFill fill) {
  switch (fill) {
    case AdFill::Fill: return "fill";
    case AdFill::Skip: return "skip";
    case AdFill::Fail: return "fail";
    case AdFill::None: return "none";
  }
  return "fill";
}

// ---------------------------------------------------------------- the page

void SandboxAdPage::Awake() {
  if (engine::GameObject* shown = page.get()) shown->SetActive(false);
}

void SandboxAdPage::OnEnable() {
  if (engine::Button* b = close.get()) Listen(b->onClick, [this] {
    AudioAssistant::Shot(kButtonSound);
    Close();
  });
  if (engine::Button* b = skip.get()) Listen(b->onClick, [this] {
    AudioAssistant::Shot(kButtonSound);
    Skip();
  });
  if (engine::Button* b = backKey.get()) Listen(b->onClick, [this] { BackKey(); });
}

void SandboxAdPage::OnDestroy() { ended_ = nullptr; }

// Rounds up: with a deadline of 15 and a clock of 10.2, the 4.8 seconds left show as 5.
int SandboxAdPage::SecondsLeft() const {
  if (!IsShowing() || countdownDone_) return 0;
  // A hair under a whole second still shows it whole: the deadline's sum is not exact.
  return std::max(0, static_cast<int>(std::ceil(deadline_ - Now() - 1e-6)));
}

bool SandboxAdPage::CanClose() const {
  return IsShowing() && (format_ == AdFormat::Interstitial || countdownDone_);
}

void SandboxAdPage::Present(AdFormat format, bool viewerLeavesEarly, std::function<void(AdShowResult)> ended) {
  // A refusal answers before Present returns and leaves a viewing in progress untouched.
  if (IsShowing() || !page) {
    if (ended) ended(AdShowResult::Failed);
    return;
  }
  format_ = format;
  // IsShowing tests this callback, so an empty one is replaced by a function that does nothing;
  // otherwise the page would be up but count as idle.
  ended_ = ended ? std::move(ended) : [](AdShowResult) {};
  countdownDone_ = false;
  deadline_ = Now() + rewardSeconds;
  const bool rewarded = format == AdFormat::Rewarded;
  if (skip) skip->gameObject().SetActive(rewarded);
  if (close) close->gameObject().SetActive(!rewarded);  // an interstitial may be left at once
  if (countdown) countdown->gameObject().SetActive(rewarded);
  // Needs the deadline and the cleared flag set above, and runs before the page appears so that it
  // does not open with the previous viewing's text.
  ShowCountdown();
  page->SetActive(true);
  // Runs for interstitials too, although their label is hidden: it decides whether Close reports
  // Skipped or Finished.
  countdownRoutine_ = StartHeldRoutine(Countdown());
  motionRoutine_ = StartHeldRoutine(Motion());
  if (viewerLeavesEarly) {
    // At the default 2 of 5 seconds the viewer leaves with 3 left. For a rewarded viewing this
    // delay must stay below rewardSeconds, because Skip does nothing once the countdown is done.
    leaveRoutine_ = After(leaveEarlySeconds, [this] {
      if (format_ == AdFormat::Rewarded)
        Skip();
      else
        Close();
    });
  }
}

void SandboxAdPage::ShowCountdown() {
  engine::Label* label = countdown.get();
  if (!label) return;
  std::string text = countdownDone_ ? Phrase("Ads/RewardGranted") : Phrase("Ads/RewardIn", SecondsLeft());
  // Called every frame during the countdown, so the label is written only when its text changes.
  if (label->text != text) label->text = std::move(text);
}

engine::Routine SandboxAdPage::Countdown() {
  while (Now() < deadline_) {
    ShowCountdown();
    co_await engine::NextFrame();
  }
  // Set before the text is refreshed, since ShowCountdown picks the granted phrase by this flag.
  countdownDone_ = true;
  ShowCountdown();
  if (format_ == AdFormat::Rewarded) {
    if (skip) skip->gameObject().SetActive(false);
    if (close) close->gameObject().SetActive(true);
  }
}

// The creative's loop: the tile slides into its row, the row bursts into a flower, and again.
engine::Routine SandboxAdPage::Motion() {
  // Has no end of its own; Hide stops it. One round takes 0.6 + 0.55 + 1.6 + 0.35 = 3.1 seconds,
  // and each wait is longer than the tween started before it, so the steps do not overlap.
  while (true) {
    if (engine::RectTransform* tile = movingTile.get()) tile->SetAnchoredPosition(tileFrom);
    if (engine::Transform* flower = bloom.get()) flower->SetLocalScale({0, 0, 1});
    co_await engine::WaitForSecondsRealtime(0.6);

    if (engine::RectTransform* tile = movingTile.get()) {
      engine::Ref<engine::RectTransform> target = tile;
      const engine::Vec2 from = tileFrom, to = tileTo;
      // The tween tests its own Ref at each step in case the tile is gone. Naming the tile's
      // object as target is what lets Hide kill it. OutBack carries t briefly past 1, so the tile
      // overshoots tileTo before settling.
      engine::Tweens::Float(0, 1, 0.45f, [target, from, to](float t) {
        if (target) target->SetAnchoredPosition(from + (to - from) * t);
      })
          .SetEase(engine::Ease::OutBack)
          .SetUpdate(true)
          .SetTarget(tile->gameObject());
    }
    co_await engine::WaitForSecondsRealtime(0.55);

    if (engine::Transform* flower = bloom.get())
      engine::Tweens::Scale(*flower, 1.f, 0.4f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    co_await engine::WaitForSecondsRealtime(1.6);

    if (engine::Transform* flower = bloom.get())
      engine::Tweens::Scale(*flower, 0.f, 0.25f).SetEase(engine::Ease::InBack).SetUpdate(true);
    co_await engine::WaitForSecondsRealtime(0.35);
  }
}

void SandboxAdPage::Close() {
  if (!CanClose()) return;
  End(countdownDone_ ? AdShowResult::Finished : AdShowResult::Skipped);
}

void SandboxAdPage::Skip() {
  // Once the countdown is done the reward is earned, so a late Skip must not turn it into Skipped.
  if (!IsShowing() || format_ != AdFormat::Rewarded || countdownDone_) return;
  End(AdShowResult::Skipped);
}

void SandboxAdPage::BackKey() {
  if (CanClose()) Close();
}

void SandboxAdPage::Dismiss() {
  ended_ = nullptr;
  Hide();
}

void SandboxAdPage::End(AdShowResult result) {
  // The callback is taken out and the page hidden before it is called, so it finds the page idle
  // and may start another viewing at once.
  std::function<void(AdShowResult)> ended = std::move(ended_);
  ended_ = nullptr;
  Hide();
  if (ended) ended(result);
}

void SandboxAdPage::Hide() {
  for (engine::RoutineHandle* routine : {&countdownRoutine_, &motionRoutine_, &leaveRoutine_}) routine->Stop();
  // Tweens run apart from the routines; left alive, they would go on moving these parts after the
  // page is hidden.
  if (engine::RectTransform* tile = movingTile.get()) engine::Tweens::Kill(tile->gameObject());
  if (engine::Transform* flower = bloom.get()) engine::Tweens::Kill(flower->gameObject());
  if (engine::GameObject* shown = page.get()) shown->SetActive(false);
}

engine::RoutineHandle SandboxAdPage::After(double seconds, std::function<void()> action) {
  return StartHeldRoutine(Delay(seconds, std::move(action)));
}

// The action is taken by value so that the coroutine owns it through the wait; a reference would
// dangle once After returned.
engine::Routine SandboxAdPage::Delay(double seconds, std::function<void()> action) {
  co_await engine::WaitForSecondsRealtime(seconds);
  if (action) action();
}

// ---------------------------------------------------------------- the network

class SandboxAdProvider::Unit {
 public:
  Unit(SandboxAdProvider& network, AdFormat format) : network_(network), format_(format) {}

  bool Ready() const { return ready_ && network_.page_; }

  void Load(AdAnswer onLoaded) {
    SandboxAdPage* page = network_.page_.get();
    if (!page) {
      if (onLoaded) onLoaded(false, kNoPage);
      return;
    }
    // The setting is read when the load is requested, so changing it during the wait does not
    // affect this answer.
    const AdFill fill = Fill();
    if (fill == AdFill::None) return;  // no fill: the request is never answered
    network_.Await(page->After(kLoadSeconds, [this, fill, onLoaded = std::move(onLoaded)] {
      if (fill == AdFill::Fail) {
        if (onLoaded) onLoaded(false, kLoadFailed);
        return;
      }
      // Set before the answer, so the callback can show the advertisement straight away.
      ready_ = true;
      if (onLoaded) onLoaded(true, {});
    }));
  }

  void Present(std::function<void(AdShowResult)> ended) {
    SandboxAdPage* page = network_.page_.get();
    // Tested before readiness is spent: a request refused because the page is busy keeps its
    // loaded advertisement for later.
    if (!ready_ || !page || page->IsShowing()) {
      ended(AdShowResult::Failed);
      return;
    }
    ready_ = false;
    network_.showing_ = true;
    auto over = [this, ended = std::move(ended)](AdShowResult result) {
      // Lowered before the caller is told; if the caller starts the next viewing from its
      // callback, lowering it afterwards would wipe out that viewing's flag.
      network_.showing_ = false;
      ended(result);
    };
    page->Present(format_, Fill() == AdFill::Skip, std::move(over));
  }

 private:
  SandboxAdProvider& network_;
  AdFormat format_;
  bool ready_ = false;
};

class SandboxAdProvider::Rewarded final : public RewardedAdUnit {
 public:
  explicit Rewarded(SandboxAdProvider& network) : unit_(network, AdFormat::Rewarded) {}
  bool IsReady() const override { return unit_.Ready(); }
  void Load(AdAnswer onLoaded) override { unit_.Load(std::move(onLoaded)); }
  void Show(std::function<void(AdShowResult)> ended) override {
    // Unit::Present calls its callback without testing it, so it must not be empty.
    if (!ended) ended = [](AdShowResult) {};
    unit_.Present(std::move(ended));
  }

 private:
  Unit unit_;
};

class SandboxAdProvider::Interstitial final : public InterstitialAdUnit {
 public:
  explicit Interstitial(SandboxAdProvider& network) : unit_(network, AdFormat::Interstitial) {}
  bool IsReady() const override { return unit_.Ready(); }
  void Load(AdAnswer onLoaded) override { unit_.Load(std::move(onLoaded)); }
  void Show(std::function<void()> closed) override {
    // The result is dropped: closed is called even when the viewing could not start, so a caller
    // waiting for it is not left hanging.
    unit_.Present([closed = std::move(closed)](AdShowResult) {
      if (closed) closed();
    });
  }

 private:
  Unit unit_;
};

SandboxAdProvider::SandboxAdProvider(SandboxAdPage& page)
    : page_(&page), rewarded_(std::make_unique<Rewarded>(*this)), interstitial_(std::make_unique<Interstitial>(*this)) {}

// Dismiss rather than Close, because the page's callback points into a unit that is about to be
// destroyed. The showing_ test leaves alone a viewing this provider did not start.
SandboxAdProvider::~SandboxAdProvider() {
  pending_.clear();  // no answer arrives after the network is gone
  if (SandboxAdPage* page = page_.get())
    if (showing_) page->Dismiss();
}

void SandboxAdProvider::Await(engine::RoutineHandle answer) {
  std::erase_if(pending_, [](const engine::RoutineHandle& h) { return !h.Running(); });
  pending_.push_back(std::move(answer));
}

void SandboxAdProvider::Initialize(AdAnswer onAnswer) {
  SandboxAdPage* page = page_.get();
  if (!page) {
    if (onAnswer) onAnswer(false, kNoPage);
    return;
  }
  Await(page->After(kInitSeconds, [this, onAnswer = std::move(onAnswer)] {
    // Raised before the answer, so the callback can already obtain the units and begin loading.
    initialized_ = true;
    if (onAnswer) onAnswer(true, {});
  }));
}

RewardedAdUnit* SandboxAdProvider::rewardedAds() { return initialized_ ? rewarded_.get() : nullptr; }
InterstitialAdUnit* SandboxAdProvider::nonRewardedAds() { return initialized_ ? interstitial_.get() : nullptr; }

}  // namespace chipmerge
