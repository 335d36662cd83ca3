#pragma once
// The advertising of the main scene: the gateway (MyAdvertising) and the sandbox network that
// serves it, with its full-screen advertisement page on a canvas of its own above every page and
// popup (under the developer console).
//
//   scenes::BuildAdsLayout(engine);   // once, while the main scene is built
//
// Named objects (scripts can tap and check them): AdsOverlay, AdPage (active while an advertisement
// plays), AdCountdown ("Reward in 5", then "Reward granted"), AdSkip (leave a rewarded one early),
// AdClose (shown once the viewer may leave), AdCreative, AdTitle, AdTagline, AdCallToAction.
#include "engine/core/Engine.h"

namespace chipmerge {
class MyAdvertising;
class SandboxAdPage;
}  // namespace chipmerge

namespace scenes {

struct AdsLayout {
  chipmerge::MyAdvertising* advertising = nullptr;
  chipmerge::SandboxAdPage* page = nullptr;
};

AdsLayout BuildAdsLayout(engine::Engine& engine);

}  // namespace scenes
