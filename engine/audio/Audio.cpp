#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace engine {

namespace {

// Plain data only: players and clips may still ask about it while statics are torn down at exit.
struct MixerState {
  int users = 0;  // audio systems alive
  bool open = false;
  const MusicPlayer* musicOwner = nullptr;
  struct Channel {
    const EffectPlayer* owner = nullptr;
    float scale = 1;
    unsigned long long started = 0;  // order of the plays (the mixer's own clock ties within a millisecond)
  };
  unsigned long long plays = 0;
  std::array<Channel, AudioSystem::kChannels> channels{};
};
MixerState g_mixer;

float ClampVolume(float v) {
  if (!(v > 0)) return 0;  // NaN too
  return v < 1 ? v : 1;
}

int MixerVolume(float v) { return static_cast<int>(std::lround(ClampVolume(v) * MIX_MAX_VOLUME)); }

bool UsesDummyDriver(AudioOutput output) {
  return output == AudioOutput::Dummy || (output == AudioOutput::Auto && Application::isHeadless());
}

// What opening the mixer has to say; said by the main thread (the log is not for other threads).
using OpenNotes = std::vector<std::pair<LogLevel, std::string>>;

void Say(const OpenNotes& notes) {
  for (const auto& [level, text] : notes) Log::Write(level, text);
}

bool OpenMixer(AudioOutput output, OpenNotes& notes) {
  if (output == AudioOutput::Silent) {
    notes.emplace_back(LogLevel::Info, "audio: silent (no device asked for)");
    return false;
  }
  const bool dummy = UsesDummyDriver(output);
  if (dummy) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const int initResult = SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (dummy) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (initResult != 0) {
    notes.emplace_back(LogLevel::Warning, std::string("audio: no audio driver, playing silently (") + SDL_GetError() + ")");
    return false;
  }
  if (Mix_OpenAudio(AudioSystem::kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    notes.emplace_back(LogLevel::Warning,
                       std::string("audio: cannot open the audio device, playing silently (") + Mix_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder library; OGG is welcome when present
  Mix_AllocateChannels(AudioSystem::kChannels);
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  const char* driver = SDL_GetCurrentAudioDriver();
  notes.emplace_back(LogLevel::Info, "audio: " + std::string(driver ? driver : "?") + " driver, " +
                                         std::to_string(frequency) + " Hz, " + std::to_string(channels) + " channels");
  return true;
}

// A real device can take a tenth of a second to open (drivers tried in turn, their libraries
// loaded), so it opens on a thread of its own while the window is made; the first call that needs
// the mixer waits for it.
struct Opening {
  AudioOutput output = AudioOutput::Auto;
  SDL_Thread* thread = nullptr;  // SDL's own, so SDL frees what it keeps for the thread
  bool open = false;
  OpenNotes notes;
};
Opening* g_opening = nullptr;

int OpenOnThread(void* data) {
  auto* opening = static_cast<Opening*>(data);
  opening->open = OpenMixer(opening->output, opening->notes);
  return 0;
}

void FinishOpening() {
  if (!g_opening) return;
  SDL_WaitThread(g_opening->thread, nullptr);
  g_mixer.open = g_opening->open;
  Say(g_opening->notes);
  delete std::exchange(g_opening, nullptr);
}

void StartOpening(AudioOutput output) {
  if (UsesDummyDriver(output) || output == AudioOutput::Silent) {
    OpenNotes notes;
    g_mixer.open = OpenMixer(output, notes);
    Say(notes);
    return;
  }
  g_opening = new Opening;
  g_opening->output = output;
  g_opening->thread = SDL_CreateThread(OpenOnThread, "audio open", g_opening);
  if (!g_opening->thread) {  // no thread to be had: open it here
    OpenOnThread(g_opening);
    FinishOpening();
  }
}

void CloseMixer() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  UnloadAllClips();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_mixer.channels = {};
  // The last user of SDL frees what SDL keeps globally (the window may have gone first).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// A channel for a new effect: a silent one, else the oldest effect gives way.
int ChannelForEffect() {
  int oldest = 0;
  for (int i = 0; i < AudioSystem::kChannels; ++i) {
    if (!Mix_Playing(i)) return i;
    if (g_mixer.channels[static_cast<size_t>(i)].started < g_mixer.channels[static_cast<size_t>(oldest)].started)
      oldest = i;
  }
  Mix_HaltChannel(oldest);
  return oldest;
}

}  // namespace

bool MixerOpen() {
  FinishOpening();
  return g_mixer.open;
}

// ------------------------------------------------------------------ AudioSystem

AudioSystem::AudioSystem(AudioOutput output) {
  if (g_mixer.users++ == 0) StartOpening(output);
}

AudioSystem::~AudioSystem() {
  FinishOpening();
  if (--g_mixer.users == 0 && g_mixer.open) {
    CloseMixer();
    g_mixer.open = false;
  }
}

bool AudioSystem::DeviceOpen() { return MixerOpen(); }

std::string AudioSystem::DriverName() {
  if (!MixerOpen()) return {};
  const char* driver = SDL_GetCurrentAudioDriver();
  return driver ? driver : "";
}

// ------------------------------------------------------------------ MusicPlayer

MusicPlayer::~MusicPlayer() { Stop(); }

bool MusicPlayer::OwnsStream() const { return g_mixer.musicOwner == this; }

void MusicPlayer::ApplyVolume() const {
  if (MixerOpen()) Mix_VolumeMusic(MixerVolume(volume_));
}

void MusicPlayer::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void MusicPlayer::Play() {
  if (!clip_) return;
  g_mixer.musicOwner = this;
  playing_ = true;
  playLoops_ = loop_;
  sounding_ = false;
  if (!MixerOpen()) return;
  Mix_Music* music = clip_->music();
  if (!music) return;
  Mix_HaltMusic();
  ApplyVolume();
  if (Mix_PlayMusic(music, playLoops_ ? -1 : 0) != 0) {
    Log::Warning("audio: cannot play music \"" + clip_->name() + "\": " + Mix_GetError());
    return;
  }
  sounding_ = true;
}

void MusicPlayer::Stop() {
  if (OwnsStream()) {
    if (MixerOpen()) Mix_HaltMusic();
    g_mixer.musicOwner = nullptr;
  }
  playing_ = false;
  sounding_ = false;
}

bool MusicPlayer::IsPlaying() const {
  if (!playing_ || !OwnsStream()) return false;
  if (!MixerOpen()) return true;  // silent: the track plays in our books only
  return sounding_ && Mix_PlayingMusic() != 0;
}

void MusicPlayer::SetVolume(float volume) {
  volume = ClampVolume(volume);
  if (volume == volume_) return;
  volume_ = volume;
  if (OwnsStream()) ApplyVolume();
}

// ------------------------------------------------------------------ EffectPlayer

EffectPlayer::~EffectPlayer() {
  StopAll();
  for (auto& channel : g_mixer.channels)
    if (channel.owner == this) channel.owner = nullptr;
}

void EffectPlayer::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  PlayOneShot(clip.get(), volumeScale);
}

void EffectPlayer::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!clip || !MixerOpen()) return;
  Mix_Chunk* chunk = clip->chunk();
  if (!chunk) return;
  const float scale = ClampVolume(volumeScale);
  const int channel = ChannelForEffect();
  Mix_Volume(channel, MixerVolume(volume_ * scale));  // before it starts, so no loud first buffer
  if (Mix_PlayChannel(channel, chunk, 0) < 0) {
    Log::Warning("audio: cannot play \"" + clip->name() + "\": " + Mix_GetError());
    return;
  }
  g_mixer.channels[static_cast<size_t>(channel)] = {this, scale, ++g_mixer.plays};
}

void EffectPlayer::StopAll() {
  for (size_t i = 0; i < g_mixer.channels.size(); ++i) {
    if (g_mixer.channels[i].owner != this) continue;
    if (MixerOpen()) Mix_HaltChannel(static_cast<int>(i));
    g_mixer.channels[i].owner = nullptr;
  }
}

int EffectPlayer::PlayingCount() const {
  if (!MixerOpen()) return 0;
  int count = 0;
  for (size_t i = 0; i < g_mixer.channels.size(); ++i)
    if (g_mixer.channels[i].owner == this && Mix_Playing(static_cast<int>(i))) ++count;
  return count;
}

void EffectPlayer::SetVolume(float volume) {
  volume_ = ClampVolume(volume);
  if (!MixerOpen()) return;
  for (size_t i = 0; i < g_mixer.channels.size(); ++i)
    if (g_mixer.channels[i].owner == this)
      Mix_Volume(static_cast<int>(i), MixerVolume(volume_ * g_mixer.channels[i].scale));
}

}  // namespace engine
