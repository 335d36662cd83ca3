/*
 * Drives a panel's show and hide clips frame by frame and checks its alpha, its active state and
 * the static CPanel::uiAnimation, which counts clips in progress. The fixture builds the panel
 * inactive; a test then calls SetVisible, Play or PlayClip and steps the engine with Frames. Since
 * the counter is static, panels, engines and tests in one process share it, so the fixture's
 * destructor demands that it is back at 0. The parameterized part cuts a running show clip short
 * in different ways and expects the same balance.
 */
#include "ui/CPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/render/Canvas.h"
#include "support/Clips.h"

namespace chipmerge {
namespace {

using test_support::Fade;

// A real engine on its fixed 1/60 s clock and one panel with a 0.25 s show and a 0.2 s hide clip.
class PanelTest : public ::testing::Test {
 protected:
  PanelTest() {
    root = &engine.CreateObject("UI");
    panel = &MakePanel("Panel");
    engine.RunFrame();
  }
  // The body runs before the members are destroyed, so the engine is still alive here: the count
  // must be back at 0 without help from the engine's teardown, or the next test would start from a
  // wrong value.
  ~PanelTest() override { EXPECT_EQ(CPanel::uiAnimation, 0) << "a clip was left counted"; }

  // The names given to CPanel must match the clips added to the player above it. Deactivating
  // comes last, so a test starts from a hidden panel.
  CPanel& MakePanel(const std::string& name) {
    engine::GameObject& object = engine.CreateObject(name, &root->transform());
    object.AddComponent<engine::CanvasGroup>();
    auto& player = object.AddComponent<engine::Animation>();
    player.AddClip(Fade("Show", 0.25f, 0, 1));
    player.AddClip(Fade("Hide", 0.2f, 1, 0));
    CPanel& made = object.AddComponent<CPanel>("Show", "Hide");
    object.SetActive(false);
    return made;
  }
  float Alpha() const { return panel->GetComponent<engine::CanvasGroup>()->alpha; }
  bool Active() const { return panel->gameObject().activeSelf(); }
  // A failed ASSERT returns from this helper only; the calling test goes on. Checking after each
  // frame catches a count that dips below 0 and recovers later.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine.RunFrame();
      ASSERT_GE(CPanel::uiAnimation, 0);
    }
  }

  engine::Engine engine;
  engine::GameObject* root;
  CPanel* panel;
};

TEST_F(PanelTest, ShowClipRunsOnUnscaledTimeAndCountsWhileItRuns) {
  engine.time().timeScale = 0;  // a paused page
  const double gameTime = engine.time().time;
  panel->SetVisible(true, false);
  EXPECT_TRUE(Active());
  EXPECT_TRUE(panel->isPlaying());
  EXPECT_EQ(panel->currentClip, "Show");
  EXPECT_EQ(CPanel::uiAnimation, 1);
  EXPECT_FLOAT_EQ(Alpha(), 0);

  Frames(6);  // 0.1 s of real time
  // 0.1 s of a 0.25 s fade gives 0.1 / 0.25 = 0.4. One frame more or less would shift alpha by
  // about 0.067, well outside the tolerance.
  EXPECT_NEAR(Alpha(), 0.4f, 0.01f);
  EXPECT_EQ(CPanel::uiAnimation, 1);

  Frames(9);  // 0.25 s: the end
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_FALSE(panel->isPlaying());
  EXPECT_EQ(panel->currentClip, "");
  EXPECT_EQ(CPanel::uiAnimation, 0);
  EXPECT_EQ(engine.time().time, gameTime);  // game time stood still all along
}

// A frame longer than the engine's maximum counts only as the maximum.
TEST_F(PanelTest, LongFramesAdvanceTheClipByTheMaximumFrameTime) {
  // The clock steps a full second, but each frame may count for 0.05 s at most: the first brings
  // alpha to 0.05 / 0.25 = 0.2, and four more reach 0.25 s. Unclamped, the first frame would
  // already end the clip.
  engine::Engine slow(std::make_unique<engine::FixedStepClock>(1.0));
  slow.time().maximumDeltaTime = 0.05f;
  engine::GameObject& object = slow.CreateObject("Slow");
  object.AddComponent<engine::Animation>().AddClip(Fade("Show", 0.25f, 0, 1));
  object.AddComponent<engine::CanvasGroup>();
  CPanel& slowPanel = object.AddComponent<CPanel>("Show", "");
  object.SetActive(false);
  slow.RunFrame();

  slowPanel.SetVisible(true, false);
  slow.RunFrame();
  EXPECT_NEAR(object.GetComponent<engine::CanvasGroup>()->alpha, 0.2f, 0.001f);
  for (int i = 0; i < 4; ++i) slow.RunFrame();
  EXPECT_EQ(CPanel::uiAnimation, 0);
}

TEST_F(PanelTest, HideClipKeepsThePanelActiveUntilItEnds) {
  panel->SetVisible(true, true);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_EQ(CPanel::uiAnimation, 0);

  panel->SetVisible(false, false);
  EXPECT_EQ(CPanel::uiAnimation, 1);
  // 11 frames are about 0.183 s of the 0.2 s clip, so the panel must still be active; the 12th
  // reaches the end and deactivates it.
  Frames(11);
  EXPECT_TRUE(Active());
  Frames(1);
  EXPECT_FALSE(Active());
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_EQ(CPanel::uiAnimation, 0);

  panel->SetVisible(false, false);  // already hidden: nothing starts
  EXPECT_EQ(CPanel::uiAnimation, 0);
}

TEST_F(PanelTest, ImmediateJumpsToTheClipsEnd) {
  panel->SetVisible(true, true);
  EXPECT_TRUE(Active());
  EXPECT_FLOAT_EQ(Alpha(), 1);
  panel->SetVisible(false, true);
  EXPECT_FALSE(Active());
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_EQ(CPanel::uiAnimation, 0);
}

TEST_F(PanelTest, PanelsWithoutClipsSwitchAtOnce) {
  // Only the panel's clip names are cleared; the player still holds both clips.
  panel->show.clear();
  panel->hide.clear();
  panel->SetVisible(true, false);
  EXPECT_TRUE(Active());
  EXPECT_EQ(CPanel::uiAnimation, 0);
  panel->SetVisible(false, false);
  EXPECT_FALSE(Active());
}

TEST_F(PanelTest, PlayClipLeavesARunningClipAloneAndPlayRestartsIt) {
  panel->SetVisible(true, false);
  Frames(6);
  const float midway = Alpha();
  panel->PlayClip("Show");
  EXPECT_FLOAT_EQ(Alpha(), midway);
  panel->Play("Show");  // from the start, and still counted once
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_EQ(CPanel::uiAnimation, 1);
  Frames(15);
  EXPECT_EQ(CPanel::uiAnimation, 0);
}

TEST_F(PanelTest, TheCounterMovesOnlyWhenThePlayingFlagChanges) {
  panel->SetIsPlaying(true);
  panel->SetIsPlaying(true);
  EXPECT_EQ(CPanel::uiAnimation, 1);
  panel->SetIsPlaying(false);
  panel->SetIsPlaying(false);
  EXPECT_EQ(CPanel::uiAnimation, 0);
}

TEST_F(PanelTest, ActivationThawsAFrozenPanel) {
  panel->SetVisible(true, true);
  panel->freez = true;
  panel->gameObject().SetActive(false);
  EXPECT_TRUE(panel->freez);
  panel->gameObject().SetActive(true);
  EXPECT_FALSE(panel->freez);
}

// Whatever cuts a clip short, the counter comes back to 0 and never goes below.
struct Interruption {
  const char* name;
  std::function<void(engine::Engine&, engine::GameObject& root, CPanel&)> cut;
};
std::ostream& operator<<(std::ostream& out, const Interruption& i) { return out << i.name; }

class PanelInterruptionTest : public PanelTest, public ::testing::WithParamInterface<Interruption> {};

// Three frames are 0.05 s, well inside the 0.25 s show clip. The ASSERT before the cut matters,
// since a clip that never started would also leave 0. The 30 frames after it are 0.5 s, enough for
// the 0.2 s hide clip that one case starts. The panel may be destroyed by then, so only the static
// counter is read.
TEST_P(PanelInterruptionTest, CounterReturnsToZero) {
  panel->SetVisible(true, false);
  Frames(3);
  ASSERT_EQ(CPanel::uiAnimation, 1);
  GetParam().cut(engine, *root, *panel);
  Frames(30);
  EXPECT_EQ(CPanel::uiAnimation, 0);
}

// The last argument turns each name into part of the test's name, so names must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cuts, PanelInterruptionTest,
    ::testing::Values(
        Interruption{"DestroyedMidClip", [](engine::Engine& e, engine::GameObject&, CPanel& p) { e.Destroy(p.gameObject()); }},
        Interruption{"ParentDeactivated", [](engine::Engine&, engine::GameObject& r, CPanel&) { r.SetActive(false); }},
        Interruption{"SelfDeactivated", [](engine::Engine&, engine::GameObject&, CPanel& p) { p.gameObject().SetActive(false); }},
        Interruption{"HiddenImmediately", [](engine::Engine&, engine::GameObject&, CPanel& p) { p.SetVisible(false, true); }},
        Interruption{"HiddenWithClip", [](engine::Engine&, engine::GameObject&, CPanel& p) { p.SetVisible(false, false); }},
        Interruption{"PlayerStopped", [](engine::Engine&, engine::GameObject&, CPanel& p) { p.anim->Stop(); }},
        Interruption{"UnknownClipPlayed", [](engine::Engine&, engine::GameObject&, CPanel& p) { p.Play("NoSuchClip"); }}),
    [](const auto& cut) { return std::string(cut.param.name); });

// The panel's own flag turns on while its parent keeps it out of the active tree. No frame runs
// here: alpha must be at the clip's end as soon as SetVisible returns.
TEST_F(PanelTest, APanelOutsideTheActiveTreeEndsItsClipAtOnce) {
  root->SetActive(false);
  panel->SetVisible(true, false);
  EXPECT_TRUE(Active());
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_EQ(CPanel::uiAnimation, 0);
}

}  // namespace
}  // namespace chipmerge
