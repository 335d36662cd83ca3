#pragma once
// The platform's advertising client, as the game uses it: initialize once, then for each of the two
// full-screen kinds (rewarded and interstitial) ask whether one is ready, load one, show one.
//
// Answers arrive on the main thread, later or at once. Each callback is called at most once; a load
// the network never fills may never be answered. Destroying the client drops every pending answer:
// none is called afterwards, so callers may capture themselves when they own the client.
#include <functional>
#include <string>

namespace chipmerge {

// How a rewarded advertisement ended.
enum class AdShowResult { Failed, Skipped, Finished };

// The answer of an initialization or a load: the success, else the error's full message.
using AdAnswer = std::function<void(bool success, const std::string& error)>;

// One kind of advertisement: at most one is held ready at a time.
class AdUnit {
 public:
  virtual ~AdUnit() = default;
  virtual bool IsReady() const = 0;
  // Requests an advertisement; a ready one stays ready until it is shown.
  virtual void Load(AdAnswer onLoaded) = 0;
};

class RewardedAdUnit : public AdUnit {
 public:
  // Shows the ready advertisement full screen; `ended` says how the viewing ended (Failed at once
  // when none is ready). Showing uses the advertisement up: the next one must be loaded.
  virtual void Show(std::function<void(AdShowResult)> ended) = 0;
};

class InterstitialAdUnit : public AdUnit {
 public:
  // Shows the ready advertisement full screen; `closed` is called when it is gone, however it went.
  virtual void Show(std::function<void()> closed) = 0;
};

class AdProvider {
 public:
  virtual ~AdProvider() = default;
  // May be called again after a failure.
  virtual void Initialize(AdAnswer onAnswer) = 0;
  // The two kinds; null until initialization has succeeded.
  virtual RewardedAdUnit* rewardedAds() = 0;
  virtual InterstitialAdUnit* nonRewardedAds() = 0;
};

}  // namespace chipmerge
