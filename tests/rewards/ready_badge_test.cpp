// A ready badge follows its state through the game's own signals, the shared counter refresh and an
// advertisement's loading, and not by looking at every frame.
#include <gtest/gtest.h>

#include "board/ItemCounter.h"
#include "board/board_scene.h"
#include "core/CurrentUser.h"
#include "rewards/ReadyBadge.h"
#include "services/MyAdvertising.h"

namespace chipmerge::testing {
namespace {

TEST(ReadyBadge, FollowsItsStateOnEveryRefreshAndAdvertisementLoad) {
  BoardScene scene;
  ReadyBadge* ready = nullptr;
  MyAdvertising* ads = nullptr;
  bool free = false;  // what the badge stands for
  scene.extend = [&](engine::Engine& e, engine::GameObject& canvas) {
    ads = &e.CreateObject("MyAdvertising").AddComponent<MyAdvertising>();
    engine::GameObject& button = e.CreateObject("Button", &canvas.transform());
    engine::GameObject& badge = e.CreateObject("Badge", &button.transform());
    ready = &button.AddComponent<ReadyBadge>();
    ready->badge = &badge;
    ready->isReady = [&free] { return free; };
  };
  scene.StoredBoard(2);
  scene.Start();
  EXPECT_FALSE(ready->badge->activeSelf());

  free = true;
  scene.Seconds(1);
  EXPECT_FALSE(ready->badge->activeSelf()) << "no signal, no change";
  ItemCounter::RefreshAll();
  EXPECT_TRUE(ready->badge->activeSelf());

  free = false;
  ads->OnLoadedAds.Invoke(AdType::Rewarded);
  EXPECT_FALSE(ready->badge->activeSelf());

  // Asleep with its button, it wakes up knowing.
  ready->gameObject().SetActive(false);
  free = true;
  ItemCounter::RefreshAll();
  ready->gameObject().SetActive(true);
  EXPECT_TRUE(ready->badge->activeSelf());
  scene.Quit();
}

}  // namespace
}  // namespace chipmerge::testing
