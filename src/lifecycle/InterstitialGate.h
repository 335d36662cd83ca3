#pragma once
// When the board may show an interstitial (MyAdvertising's rule on pages tagged "Ads"): never while
// a help runs or a reward is still landing, and never in a new profile's first ten minutes of play. Those are the first session
// the hints walk the player through; an advertisement in them would cut a hint short and greet a
// new player with someone else's game. Held back, the opportunity is kept for the next "Ads" page.
//
//   InterstitialGate::Install();   // once, while the main scene is built
namespace chipmerge {

class InterstitialGate {
 public:
  static constexpr double kQuietPlaySeconds = 10 * 60;

  static bool Hold();
  // MyAdvertising asks Hold before each interstitial of its rule.
  static void Install();
};

}  // namespace chipmerge
