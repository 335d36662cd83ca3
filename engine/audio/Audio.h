#pragma once
// Sound output on SDL2_mixer: the audio system opens the device, a music player streams one track
// at a time and effect players fire overlapping one-shots. Every call works without a device (no
// sound card, CI, headless): it then does nothing audible, and the game goes on the same way.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {

enum class AudioOutput {
  Auto,    // the dummy driver when the application runs headless, else the real device
  Device,  // the real device (SDL_AUDIODRIVER still picks the driver); falls back to silence
  Dummy,   // SDL's dummy driver: the mixer runs, nothing is heard
  Silent,  // no device at all
};

// Opens the mixer for as long as it lives (several may live at once; the last one closes it).
class AudioSystem final : public EngineSystem {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 64;  // effects that may sound at once; the oldest gives way

  explicit AudioSystem(AudioOutput output = AudioOutput::Auto);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Whether the mixer is open (on any driver, the dummy one included).
  static bool DeviceOpen();
  // The SDL audio driver in use ("pulseaudio", "alsa", "dummy"...), empty when none is open.
  static std::string DriverName();
};

// Background music: one track at a time on the mixer's music stream. Should two players play, the
// later one takes the stream and the earlier one counts as stopped.
class MusicPlayer {
 public:
  MusicPlayer() = default;
  ~MusicPlayer();  // stops its track
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  // Puts a track in the player; a different track stops the one playing. Null empties the player.
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Plays the track from its start (nothing happens when the player is empty).
  void Play();
  void Play(std::shared_ptr<AudioClip> clip) {
    SetClip(std::move(clip));
    Play();
  }
  void Stop();
  // True from Play() until Stop(), another player taking the stream, or the end of a track that
  // does not loop. Without a device a track that does not loop counts as playing until stopped.
  bool IsPlaying() const;

  // Applies from the next Play(); true by default.
  void SetLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }

  // 0..1 (clamped); cheap to set every frame of a fade: the mixer hears only changes.
  void SetVolume(float volume);
  float volume() const { return volume_; }

 private:
  bool OwnsStream() const;
  void ApplyVolume() const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = true;
  bool playing_ = false;    // Play() called and not stopped since
  bool playLoops_ = true;   // the loop setting of the last Play()
  bool sounding_ = false;   // the mixer took the track
};

// One-shot effects that overlap freely (each on its own mixer channel).
class EffectPlayer {
 public:
  EffectPlayer() = default;
  ~EffectPlayer();  // stops its effects
  EffectPlayer(const EffectPlayer&) = delete;
  EffectPlayer& operator=(const EffectPlayer&) = delete;

  // Plays the clip once at volume() × volumeScale (both 0..1), over whatever sounds already.
  // A null clip is ignored. When every channel is busy the oldest effect gives way.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
  void PlayOneShot(AudioClip* clip, float volumeScale = 1);
  // Silences this player's effects.
  void StopAll();
  // How many of this player's effects sound now (always 0 without a device).
  int PlayingCount() const;

  // The player's master volume, 0..1 (clamped); effects already sounding follow it.
  void SetVolume(float volume);
  float volume() const { return volume_; }

 private:
  float volume_ = 1;
};

}  // namespace engine
