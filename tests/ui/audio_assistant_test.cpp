#include "ui/AudioAssistant.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/Project.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/ContentSound.h"
#include "ui/ContentVibration.h"
#include "ui/SetSoundBtn.h"
#include "ui/Vibration.h"

namespace chipmerge {
namespace {

// A real engine on its fixed 1/60 s clock with the mixer on SDL's dummy driver, and fresh preferences.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() { engine.AddSystem<engine::AudioSystem>(engine::AudioOutput::Dummy); }

  // The assistant, its tables set up by `declare` before it wakes (none: the default tables).
  AudioAssistant& MakeAssistant(const std::function<void(AudioAssistant&)>& declare = {}) {
    engine.BeginBuild();
    auto& audio = engine.CreateObject("Audio").AddComponent<AudioAssistant>();
    if (declare) declare(audio);
    engine.EndBuild();
    return audio;
  }
  // Two tracks on different clips, so a change of track is visible in the player.
  static void TwoTracks(AudioAssistant& audio) {
    audio.AddTrack("a", "", "theme");
    audio.AddTrack("b", "", "levelup");
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }
  // Runs frames until no fade can be left running.
  void Settle() { Frames(60); }

  test_support::TempDataFolder data;
  engine::Engine engine;
};

TEST_F(AudioTest, TheSameEffectSoundsOncePerMixWindow) {
  AudioAssistant& audio = MakeAssistant();
  engine.RunFrame();

  AudioAssistant::Shot("coin");
  AudioAssistant::Shot("coin");
  AudioAssistant::Shot("pop");  // another name is not held back
  EXPECT_EQ(audio.playedEffects(), 2);

  Frames(2);
  AudioAssistant::Shot("coin");
  EXPECT_EQ(audio.playedEffects(), 2);

  // 0.1 s apart, every one sounds: the window keeps closing.
  for (int shot = 1; shot <= 4; ++shot) {
    Frames(6);
    AudioAssistant::Shot("coin");
    EXPECT_EQ(audio.playedEffects(), 2 + shot);
  }
  EXPECT_GT(audio.sfx.PlayingCount(), 0);  // the mixer really got them
}

// The window is measured in real time, so a paused game does not hold effects back for ever.
TEST_F(AudioTest, TheMixWindowClosesAtTimeScaleZero) {
  AudioAssistant& audio = MakeAssistant();
  engine.time().timeScale = 0;
  AudioAssistant::Shot("coin");
  Frames(6);
  AudioAssistant::Shot("coin");
  EXPECT_EQ(audio.playedEffects(), 2);
}

TEST_F(AudioTest, MutingSilencesEffectsAndObjectSoundsButNotTheMusic) {
  AudioAssistant& audio = MakeAssistant();
  engine.BeginBuild();
  auto& chip = engine.CreateObject("chip").AddComponent<ContentSound>();
  chip.clips = {{"hit", "merge"}};
  engine.EndBuild();
  audio.PlayMusic("theme", 0.1f);
  Settle();

  audio.MuteSFXButton(true);
  AudioAssistant::Shot("coin");
  chip.Play("hit");
  Frames(10);
  EXPECT_EQ(audio.playedEffects(), 0);
  EXPECT_TRUE(audio.music.IsPlaying());
  EXPECT_FLOAT_EQ(audio.music.volume(), 1);

  // Stored and flushed: the next start is muted too.
  data.Reopen();
  EXPECT_EQ(engine::Preferences::Instance().GetInt(AudioAssistant::kSFXMuteKey, -1), 1);

  audio.MuteSFXButton(false);
  chip.Play("hit");
  EXPECT_EQ(audio.playedEffects(), 1);
}

TEST_F(AudioTest, MusicMuteRestoresAFullVolumeNotThePreviousOne) {
  AudioAssistant& audio = MakeAssistant();
  audio.PlayMusic("theme", 0.1f);
  Settle();
  audio.ChangeMusicVolume(0.4f);
  EXPECT_FALSE(AudioAssistant::IsMusicOn());  // only a full volume counts as on

  audio.MuteMusicBtn(true);
  EXPECT_EQ(audio.musicVolume, 0);
  EXPECT_EQ(audio.music.volume(), 0);
  EXPECT_FALSE(AudioAssistant::IsMusicOn());

  audio.MuteMusicBtn(false);
  EXPECT_EQ(audio.musicVolume, 1);
  EXPECT_TRUE(AudioAssistant::IsMusicOn());
  EXPECT_EQ(engine::Preferences::Instance().GetFloat(AudioAssistant::kMusicVolumeKey), 1);
}

TEST_F(AudioTest, SettingsAreWrittenAtTheFirstStartAndAppliedAtTheNext) {
  {
    AudioAssistant& first = MakeAssistant();
    auto& prefs = engine::Preferences::Instance();
    EXPECT_EQ(prefs.GetFloat(AudioAssistant::kMusicVolumeKey, -1), 1);
    EXPECT_EQ(prefs.GetFloat(AudioAssistant::kSFXVolumeKey, -1), 1);
    EXPECT_FALSE(AudioAssistant::isSFXMute);
    engine.Destroy(first.gameObject());
    engine.RunFrame();
  }
  auto& prefs = engine::Preferences::Instance();
  prefs.SetFloat(AudioAssistant::kMusicVolumeKey, 0.25f);
  prefs.SetFloat(AudioAssistant::kSFXVolumeKey, 0.6f);
  prefs.SetInt(AudioAssistant::kSFXMuteKey, 1);

  AudioAssistant& audio = MakeAssistant();
  EXPECT_FLOAT_EQ(audio.musicVolume, 0.25f);
  EXPECT_FLOAT_EQ(audio.music.volume(), 0.25f);
  EXPECT_FLOAT_EQ(audio.sfx.volume(), 0.6f);
  EXPECT_TRUE(AudioAssistant::isSFXMute);
}

TEST_F(AudioTest, TheMusicCeilingScalesThePlayer) {
  engine.BeginBuild();
  engine.CreateObject("Project").AddComponent<Project>().music_volume_max = 0.5f;
  engine.EndBuild();
  AudioAssistant& audio = MakeAssistant();
  audio.PlayMusic("theme", 0.1f);
  Settle();
  EXPECT_FLOAT_EQ(audio.music.volume(), 0.5f);
  audio.ChangeMusicVolume(0.5f);
  EXPECT_FLOAT_EQ(audio.music.volume(), 0.25f);
}

// Volume and clip of the player after each frame: the old track falls from fadeOut, the new one
// rises from 0 over 0.3 s to the full volume.
TEST_F(AudioTest, ChangingTrackFadesOutThenFadesIn) {
  AudioAssistant& audio = MakeAssistant(TwoTracks);
  const auto a = audio.FindTrack("a")->track, b = audio.FindTrack("b")->track;
  ASSERT_TRUE(a && b);
  audio.PlayMusic("a", 0.1f);
  EXPECT_EQ(audio.music.clip(), a);  // nothing to fade out: the track starts at once, silent
  EXPECT_EQ(audio.music.volume(), 0);
  Settle();
  ASSERT_EQ(audio.music.volume(), 1);

  audio.PlayMusic("b", 0.1f);
  EXPECT_EQ(audio.currentTrack, "b");
  EXPECT_FLOAT_EQ(audio.music.volume(), 0.1f);  // the fade-out starts at fadeOut x volume
  std::vector<float> fadeOut, fadeIn;
  for (int frame = 0; frame < 40; ++frame) {
    engine.RunFrame();
    (audio.music.clip() == a ? fadeOut : fadeIn).push_back(audio.music.volume());
  }
  // 0.1 s at 1/60 s per frame: five more steps down, then the new track.
  ASSERT_GE(fadeOut.size(), 5u);
  ASSERT_LE(fadeOut.size(), 6u);
  for (size_t i = 0; i < fadeOut.size(); ++i)
    EXPECT_NEAR(fadeOut[i], 0.1f - (i + 1) / 60.f, 1e-4f) << "fade-out frame " << i;
  ASSERT_TRUE(audio.music.IsPlaying());
  EXPECT_EQ(fadeIn.front(), 0);
  // 0.3 s up in steps of 1/60 s, then the full volume, which stays.
  const size_t rise = 18;
  for (size_t i = 0; i < rise; ++i) EXPECT_NEAR(fadeIn[i], i / 60.f, 1e-4f) << "fade-in frame " << i;
  for (size_t i = rise + 1; i < fadeIn.size(); ++i) EXPECT_EQ(fadeIn[i], 1) << "fade-in frame " << i;
}

TEST_F(AudioTest, AskingForTheCurrentTrackDoesNotRestartIt) {
  AudioAssistant& audio = MakeAssistant(TwoTracks);
  audio.PlayMusic("a", 0.1f);
  Settle();
  audio.PlayMusic("a", 0.1f);
  for (int frame = 0; frame < 20; ++frame) {
    engine.RunFrame();
    ASSERT_EQ(audio.music.volume(), 1) << "frame " << frame;  // no fade began
  }
  EXPECT_EQ(audio.music.clip(), audio.FindTrack("a")->track);
  EXPECT_TRUE(audio.music.IsPlaying());
}

TEST_F(AudioTest, UnknownNamesAreIgnored) {
  test_support::LogCapture log;
  AudioAssistant& audio = MakeAssistant(TwoTracks);
  engine.BeginBuild();
  auto& chip = engine.CreateObject("chip").AddComponent<ContentSound>();
  chip.clips = {{"hit", "merge"}};
  engine.EndBuild();
  audio.PlayMusic("a", 0.1f);
  Settle();

  AudioAssistant::Shot("no such effect");
  chip.Play("no such name");
  EXPECT_EQ(audio.playedEffects(), 0);

  // An unknown track fades the music out and stops it.
  audio.PlayMusic("no such track", 0.1f);
  Settle();
  EXPECT_EQ(audio.music.clip(), nullptr);
  EXPECT_FALSE(audio.music.IsPlaying());
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(AudioTest, TheDefaultTablesHoldEveryEffectOfTheGameAndItsMusic) {
  AudioAssistant& audio = MakeAssistant();
  for (const char* name : {"UIButton", "Open", "Buy", "upgrade", "coin", "getitem", "chip destroy", "slot drop",
                           "add slot awake", "slot nomatch", "Item"}) {
    const auto* sound = audio.FindSound(name);
    ASSERT_NE(sound, nullptr) << name;
    EXPECT_FALSE(sound->clips.empty()) << name;
  }
  ASSERT_NE(audio.FindTrack("theme"), nullptr);
  audio.PlayMusic("theme", 0.1f);
  Settle();
  EXPECT_TRUE(audio.music.IsPlaying());
}

TEST_F(AudioTest, FullNamesJoinPathAndName) {
  AudioAssistant& audio = MakeAssistant([](AudioAssistant& a) {
    a.AddSound("tap", "ui", {"click"});
    a.AddSound("tap", "", {"pop", "whoosh"});
  });
  EXPECT_EQ(audio.FindSound("ui/tap")->clips.size(), 1u);
  EXPECT_EQ(audio.FindSound("tap")->clips.size(), 2u);
  AudioAssistant::Shot("ui/tap");
  AudioAssistant::Shot("tap");
  EXPECT_EQ(audio.playedEffects(), 2);
}

TEST_F(AudioTest, ObjectSoundsVibrateByTheirLengths) {
  test_support::LogCapture log;
  AudioAssistant& audio = MakeAssistant();
  engine.BeginBuild();
  auto& vibration = engine.CreateObject("Vibration").AddComponent<Vibration>();
  auto& object = engine.CreateObject("slot");
  auto& sound = object.AddComponent<ContentSound>();
  sound.clips = {{"drop", "slot drop"}, {"drop", "error"}, {"awake", "add slot awake"}};
  object.AddComponent<ContentVibration>().clips = {{"drop", 40}, {"buzz", 15}};
  engine.EndBuild();
  ASSERT_EQ(log.errors().size(), 1u);  // the name listed twice
  EXPECT_NE(log.errors()[0].find("drop"), std::string::npos);
  EXPECT_EQ(sound.SoundName("drop"), "slot drop");  // the first row is kept

  sound.Play("drop");
  EXPECT_EQ(audio.playedEffects(), 1);
  EXPECT_EQ(vibration.requestCount(), 1);
  EXPECT_EQ(vibration.lastDuration(), 40);

  sound.Play("awake");  // a sound without vibration
  sound.Play("buzz");   // a vibration without sound
  EXPECT_EQ(audio.playedEffects(), 2);
  EXPECT_EQ(vibration.requestCount(), 2);
  EXPECT_EQ(vibration.lastDuration(), 15);
}

struct SwitchCase {
  bool isMusic;
  long long clickSoundsAfterFirstClick;  // "UIButton" is silent when the click muted the effects
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << (c.isMusic ? "music" : "effects"); }

class SoundSwitch : public AudioTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SoundSwitch, AClickFlipsTheSwitchAndItsSprite) {
  AudioAssistant& audio = MakeAssistant();
  engine::Sprite on, off;
  engine.BeginBuild();
  auto& object = engine.CreateObject("switch");
  auto& image = object.AddComponent<engine::Image>();
  auto& button = object.AddComponent<engine::Button>();
  auto& sw = object.AddComponent<SetSoundBtn>();
  sw.isMusic = GetParam().isMusic;
  sw.onSprite = &on;
  sw.offSprite = &off;
  engine.EndBuild();
  engine.RunFrame();
  EXPECT_TRUE(sw.IsOn());
  EXPECT_EQ(image.sprite, &on);

  ASSERT_TRUE(button.Click());
  EXPECT_FALSE(sw.IsOn());
  EXPECT_EQ(image.sprite, &off);
  EXPECT_EQ(GetParam().isMusic ? !AudioAssistant::IsMusicOn() : AudioAssistant::isSFXMute, true);
  EXPECT_EQ(audio.playedEffects(), GetParam().clickSoundsAfterFirstClick);

  Frames(6);
  ASSERT_TRUE(button.Click());
  EXPECT_TRUE(sw.IsOn());
  EXPECT_EQ(image.sprite, &on);
  EXPECT_EQ(audio.playedEffects(), GetParam().clickSoundsAfterFirstClick + 1);

  // Enabled again after someone else changed the setting, it shows the setting.
  object.SetActive(false);
  if (GetParam().isMusic)
    audio.MuteMusicBtn(true);
  else
    audio.MuteSFXButton(true);
  object.SetActive(true);
  EXPECT_EQ(image.sprite, &off);
}

INSTANTIATE_TEST_SUITE_P(MusicAndEffects, SoundSwitch,
                         ::testing::Values(SwitchCase{true, 1}, SwitchCase{false, 0}),
                         [](const auto& param_info) { return param_info.param.isMusic ? "Music" : "Effects"; });

}  // namespace
}  // namespace chipmerge
