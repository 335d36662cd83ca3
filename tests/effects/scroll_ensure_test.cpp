/*
 * Presses a row inside a scroll view and checks where the content comes to rest. The press reaches
 * the view's component through the row's button and item component, and a second request made
 * straight away must not redirect the move. Frames are then run until the move is over, since the
 * content travels over time.
 */
#include <gtest/gtest.h>

#include "effects/ScrollRectEnsureVisible.h"
#include "engine/core/Engine.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"

namespace chipmerge {

TEST(ScrollRectEnsure, APressedRowMovesTheContentSoTheRowSitsAtTheCentreAndAMoveIsNotInterrupted) {
  engine::Engine engine;
  engine.BeginBuild();
  engine::GameObject& view = engine.CreateObject("View");
  engine::RectTransform::Of(view);
  auto& ensure = view.AddComponent<ScrollRectEnsureVisible>();
  engine::GameObject& content = engine.CreateObject("Content", &view.transform());
  ensure.mContent = &engine::RectTransform::Of(content);
  engine::GameObject& low = engine.CreateObject("Low", &content.transform());
  low.transform().SetLocalPosition({0, -300, 0});
  low.AddComponent<engine::Button>();
  low.AddComponent<ScrollRectEnsureItem>();
  engine::GameObject& high = engine.CreateObject("High", &content.transform());
  high.transform().SetLocalPosition({0, 200, 0});
  engine.EndBuild();
  engine.RunFrame();

  // Low starts 300 below the view, so the content has to rise by 300. Had the request for High
  // won, the content would have gone to -200 and left Low at -500.
  low.GetComponent<engine::Button>()->onClick.Invoke();
  ensure.CenterOnItem(high.transform());  // ignored: the first move runs
  for (int i = 0; i < 30; ++i) engine.RunFrame();
  EXPECT_NEAR(low.transform().position().y, view.transform().position().y, 0.01f);
  EXPECT_NEAR(content.transform().localPosition().x, 0, 0.01f);  // only along y
  EXPECT_FALSE(ensure.isTweening);
}

}  // namespace chipmerge
