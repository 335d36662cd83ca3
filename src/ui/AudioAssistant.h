#pragma once
// Music and sound effects. The assistant owns the two players: `music` plays one track with a short
// cross-fade between tracks, `sfx` fires one-shot effects by name. The volume settings and the effect
// mute switch live in the preferences, so they survive a restart.
//
// The scene declares its tracks and effects (AddTrack / AddSound) before the assistant wakes; a table
// the scene leaves empty gets the default one: every effect the game plays by name and the track
// "theme" (the title) and "board" (the board), all from the sound folder under their own names.
//
//   AudioAssistant::Shot("coin");                 // one effect; silent while muted
//   AudioAssistant::main->PlayMusic("board", 0.1f);
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ComponentAssistant.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"

namespace chipmerge {

class AudioAssistant : public ComponentAssistant<AudioAssistant> {
 public:
  struct MusicTrack {
    std::string name;
    std::string path;
    std::string fullName;  // "path/name", or just the name without a path
    std::shared_ptr<engine::AudioClip> track;
    int id = 0;  // place in `tracks`
  };
  struct Sound {
    std::string name;
    std::string path;
    std::string fullName;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;  // one is picked at random per play
    int id = 0;  // place in `sounds`
  };

  static constexpr const char* kMusicVolumeKey = "Music Volume";
  static constexpr const char* kTitleTrack = "theme";  // the title scene's music
  static constexpr const char* kBoardTrack = "board";  // the board's music, asked for by the "Field" page
  static constexpr const char* kSFXVolumeKey = "SFX Volume";
  static constexpr const char* kSFXMuteKey = "isSFXMute";
  static constexpr float kMusicFadeIn = 0.3f;  // seconds the new track takes to reach its volume

  engine::MusicPlayer music;
  engine::EffectPlayer sfx;
  std::vector<MusicTrack> tracks;
  std::vector<Sound> sounds;

  // Effect names played in the current window; the same name is not played again within it, so a
  // burst of identical effects in one frame sounds once instead of clipping.
  static inline std::vector<std::string> mixBuffer;
  static inline float mixBufferClearDelay = 0.08f;
  static inline bool isSFXMute = false;

  std::string currentTrack;  // the track requested last
  float musicVolume = 1;     // setting, 0..1
  float sfxVolume = 1;       // setting, 0..1

  // --- the scene's tables ---
  // A track whose clip is the sound folder's clip `clipName` (empty: the track's full name).
  MusicTrack& AddTrack(std::string name, std::string path = {}, std::string clipName = {});
  // An effect with one or more variants, the sound folder's clips `clipNames` (none: the effect's
  // full name). Clips missing from the folder are left out (the folder logs a warning for each).
  Sound& AddSound(std::string name, std::string path = {}, std::vector<std::string> clipNames = {});
  // Every effect the game plays by name, and the game's music.
  static const std::vector<std::string>& DefaultSoundNames();
  static const std::vector<std::string>& DefaultTrackNames();
  void AddDefaultSounds();
  void AddDefaultTracks();

  static std::string FullName(const std::string& path, const std::string& name);
  // The first effect, and the last track, with that full name; null when there is none.
  const Sound* FindSound(std::string_view fullName) const;
  const MusicTrack* FindTrack(std::string_view fullName) const;

  // --- playing ---
  // One effect by full name. Nothing happens while effects are muted, for an unknown name, for a
  // name already played in this window, or for an effect without clips.
  static void Shot(const std::string& name);
  // Fades the current track out over `fadeOut` seconds (unscaled), then brings in the track of that
  // full name over kMusicFadeIn seconds. Asking for the track asked for last does nothing; an unknown
  // track fades the music out and stops it.
  void PlayMusic(const std::string& trackName, float fadeOut);
  // The music setting is full (a muted or partly lowered music counts as off).
  static bool IsMusicOn();

  // --- settings (stored in the preferences) ---
  void ChangeMusicVolume(float volume);
  void ChangeSFXVolume(float volume);
  void MuteMusicBtn(bool mute);   // 0 or exactly 1
  void MuteSFXButton(bool mute);  // stored and flushed at once
  // Project::music_volume_max, or 1 without a Project in the scene.
  static float MusicVolumeMax();

  // Clips handed to the effect player so far (each Shot that sounded).
  long long playedEffects() const { return playedEffects_; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine ClearMixBuffer();
  engine::Routine CrossFade(std::shared_ptr<engine::AudioClip> clip, float fadeOut);
  void SwitchTrackNow(std::shared_ptr<engine::AudioClip> clip);
  void PlayEffect(const Sound& sound, const std::string& name);

  long long playedEffects_ = 0;
};

}  // namespace chipmerge
