#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "support/LogCapture.h"

namespace engine {
namespace {


// The same game code must run with the dummy driver (the mixer really mixes, nobody hears it), with
// the device (opened on a thread of its own; the tests' SDL_AUDIODRIVER is the dummy one) and with
// no device at all.
class AudioOutputs : public ::testing::TestWithParam<AudioOutput> {
 protected:
  bool Sounds() const { return GetParam() != AudioOutput::Silent; }
};

TEST_P(AudioOutputs, MusicFadeAndOverlappingEffectsRunThroughFrames) {
  Engine engine;
  engine.AddSystem<AudioSystem>(GetParam());
  ASSERT_EQ(AudioSystem::DeviceOpen(), Sounds());
  EXPECT_EQ(AudioSystem::DriverName(), Sounds() ? "dummy" : "");

  auto theme = AudioClips::Get("theme");
  auto fanfare = AudioClips::Get("levelup");  // long enough to still sound when counted
  ASSERT_TRUE(theme && fanfare);

  MusicPlayer music;
  music.Play(theme);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.clip(), theme);

  // A fade-out written as the game writes it: a new volume every frame.
  for (int frame = 0; frame <= 30; ++frame) {
    music.SetVolume(1.f - frame / 30.f);
    engine.RunFrame();
    EXPECT_TRUE(music.IsPlaying()) << "frame " << frame;
  }
  EXPECT_EQ(music.volume(), 0.f);

  EffectPlayer effects;
  effects.SetVolume(0.5f);
  for (int i = 0; i < 20; ++i) effects.PlayOneShot(fanfare, 0.8f);
  EXPECT_EQ(effects.PlayingCount(), Sounds() ? 20 : 0);
  effects.SetVolume(0.2f);  // reaches effects already sounding
  engine.RunFrame();

  effects.StopAll();
  EXPECT_EQ(effects.PlayingCount(), 0);
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(music.clip(), theme);  // stopping keeps the track in the player
}

TEST_P(AudioOutputs, EngineEndsWhilePlayersStillSound) {
  MusicPlayer music;  // outlive the engine and its audio system, as a stray object might
  EffectPlayer effects;
  {
    Engine engine;
    engine.AddSystem<AudioSystem>(GetParam());
    music.Play(AudioClips::Get("theme"));
    effects.PlayOneShot(AudioClips::Get("levelup"));
    engine.RunFrame();
  }
  EXPECT_FALSE(AudioSystem::DeviceOpen());
  EXPECT_EQ(effects.PlayingCount(), 0);
  effects.PlayOneShot(AudioClips::Get("coin"));  // still harmless
  music.SetVolume(0.3f);
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
}

std::string OutputName(const ::testing::TestParamInfo<AudioOutput>& param) {
  return param.param == AudioOutput::Dummy ? "Dummy" : param.param == AudioOutput::Device ? "Device" : "Silent";
}
INSTANTIATE_TEST_SUITE_P(Audio, AudioOutputs,
                         ::testing::Values(AudioOutput::Dummy, AudioOutput::Device, AudioOutput::Silent), OutputName);

TEST(Audio, UnknownOrUnsafeNamesGiveNullWithOneWarningEach) {
  AudioSystem audio(AudioOutput::Dummy);
  AudioClips::Clear();  // names warned about before are warned about again
  test_support::LogCapture log;
  for (const char* name : {"no such sound", "../sounds/coin", "/etc/passwd", ""}) {
    SCOPED_TRACE(name);
    const size_t before = log.warnings().size();
    EXPECT_EQ(AudioClips::Get(name), nullptr);
    EXPECT_EQ(AudioClips::Get(name), nullptr);
    EXPECT_EQ(log.warnings().size(), before + 1);
  }
  // Playing nothing is harmless too.
  MusicPlayer music;
  music.Play(AudioClips::Get("no such sound"));
  EXPECT_FALSE(music.IsPlaying());
  EffectPlayer effects;
  effects.PlayOneShot(AudioClips::Get("no such sound"));
  EXPECT_EQ(effects.PlayingCount(), 0);
  EXPECT_EQ(log.warnings().size(), 4u);
}

TEST(Audio, FileStemKeepsPlainNamesAndEscapesTheRest) {
  struct Case {
    const char* name;
    const char* stem;
  } cases[] = {
      {"chip destroy", "chip destroy"},
      {"UI/Button_2-b.x", "UI/Button_2-b.x"},
      {"a:b*c?", "a%3Ab%2Ac%3F"},
      {"100%", "100%25"},          // '%' itself is escaped, so escapes never collide
      {"코인", "%EC%BD%94%EC%9D%B8"},  // UTF-8 bytes
  };
  for (const auto& c : cases) EXPECT_EQ(AudioClips::FileStem(c.name), c.stem) << c.name;
}

TEST(Audio, MoreEffectsThanChannelsLetTheOldestGiveWay) {
  AudioSystem audio(AudioOutput::Dummy);
  auto fanfare = AudioClips::Get("levelup");
  ASSERT_TRUE(fanfare);
  EffectPlayer first, second;
  for (int i = 0; i < 10; ++i) first.PlayOneShot(fanfare);
  for (int i = 0; i < AudioSystem::kChannels; ++i) second.PlayOneShot(fanfare);
  EXPECT_EQ(second.PlayingCount(), AudioSystem::kChannels);
  EXPECT_EQ(first.PlayingCount(), 0);
  second.StopAll();
  EXPECT_EQ(second.PlayingCount(), 0);
}

TEST(Audio, ALaterMusicPlayerTakesTheStream) {
  AudioSystem audio(AudioOutput::Dummy);
  auto theme = AudioClips::Get("theme");
  MusicPlayer a, b;
  a.Play(theme);
  b.Play(theme);
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_TRUE(b.IsPlaying());
  a.Stop();  // must not stop b's track
  EXPECT_TRUE(b.IsPlaying());
  b.SetClip(nullptr);  // emptying the player stops it
  EXPECT_FALSE(b.IsPlaying());
  b.Play();
  EXPECT_FALSE(b.IsPlaying());
}

TEST(Audio, VolumesStayWithinZeroAndOne) {
  MusicPlayer music;
  EffectPlayer effects;
  const float inputs[] = {2.f, -1.f, NAN, 0.25f};
  const float expected[] = {1.f, 0.f, 0.f, 0.25f};
  for (size_t i = 0; i < std::size(inputs); ++i) {
    music.SetVolume(inputs[i]);
    effects.SetVolume(inputs[i]);
    EXPECT_EQ(music.volume(), expected[i]) << i;
    EXPECT_EQ(effects.volume(), expected[i]) << i;
  }
}

}  // namespace
}  // namespace engine
