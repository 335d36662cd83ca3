// The board has a soundtrack of its own, and the settings' music switch silences and restores it.
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "scenes/MainScene.h"
#include "scenes/SettingsPage.h"
#include "ui/AudioAssistant.h"
#include "ui/SetSoundBtn.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
namespace {

// Runs the main scene for three seconds, then checks that the player holds the clip of the track
// named by currentTrack and loops it at the volume ceiling. It then opens the settings and clicks
// the music switch twice: the volume must fall to zero and come back to the ceiling while the
// player goes on playing.
TEST(BoardMusic, TheBoardLoopsItsOwnTrackAndTheMusicSwitchSilencesAndRestoresIt) {
  // Declared before the engine and so destroyed after it, keeping the preferences open while the
  // scene is torn down.
  test_support::TempDataFolder data;
  engine::Engine engine;
  engine.AddSystem<engine::AudioSystem>(engine::AudioOutput::Dummy);
  engine::Tweens::Install(engine);
  scenes::RegisterMainScene(engine, {});
  engine.LoadScene(scenes::kMainScene);
  auto seconds = [&engine](double s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.RunFrame();
  };
  seconds(3);  // the shell shows the board after its first second

  ASSERT_NE(UIAssistant::main.get(), nullptr);
  ASSERT_TRUE(UIAssistant::main->IsFieldPage());
  AudioAssistant& audio = *AudioAssistant::main;
  const AudioAssistant::MusicTrack* board = audio.FindTrack(audio.currentTrack);
  ASSERT_NE(board, nullptr) << "the board asks for \"" << audio.currentTrack << "\"";
  EXPECT_NE(board->fullName, "theme");  // not the title's music
  ASSERT_NE(audio.music.clip(), nullptr);
  EXPECT_EQ(audio.music.clip(), board->track);
  ASSERT_TRUE(audio.music.clip()->Load());
  EXPECT_GE(audio.music.clip()->length(), 20.0);  // a piece, not a jingle
  EXPECT_TRUE(audio.music.loop());
  EXPECT_TRUE(audio.music.IsPlaying());
  // Compared with the ceiling, not with 1, because the project can lower it: at a maximum of 0.5,
  // full volume is 0.5.
  EXPECT_FLOAT_EQ(audio.music.volume(), AudioAssistant::MusicVolumeMax());

  UIAssistant::main->ShowPage(scenes::kSettingsPage);
  seconds(1);
  SetSoundBtn* musicSwitch = nullptr;
  for (SetSoundBtn* candidate : engine.FindObjectsOfType<SetSoundBtn>())
    if (candidate->isMusic) musicSwitch = candidate;
  ASSERT_NE(musicSwitch, nullptr);
  engine::Button* button = musicSwitch->gameObject().GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr);

  ASSERT_TRUE(button->Click());
  // No frame runs between click and check, so the switch has to act at once, without a fade.
  EXPECT_FLOAT_EQ(audio.music.volume(), 0.f);
  seconds(0.5);
  ASSERT_TRUE(button->Click());
  EXPECT_FLOAT_EQ(audio.music.volume(), AudioAssistant::MusicVolumeMax());
  EXPECT_TRUE(audio.music.IsPlaying());
}

}  // namespace
}  // namespace chipmerge
