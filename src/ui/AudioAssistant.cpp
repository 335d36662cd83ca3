/*
 * Turns track and effect names into playback through two tables, which Awake fills when empty and
 * then renumbers. Music goes from PlayMusic into the CrossFade routine, or into SwitchTrackNow
 * when the assistant cannot run routines. Effects go from the static Shot through `main` to
 * PlayEffect, which records each name in the shared `mixBuffer`; a routine started by OnEnable
 * empties that buffer. Both volume setters clamp, store and apply a setting in one step, and the
 * fades scale by the same music setting.
 */
#include "ui/AudioAssistant.h"

#include <algorithm>

#include "core/Project.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"

namespace chipmerge {

namespace {

// Real time, so fades and the effect window go on at time scale 0; without a running engine the
// step is 0.
float UnscaledDelta() { return engine::Engine::HasCurrent() ? engine::Engine::Current().time().unscaledDeltaTime : 0.f; }

float Clamp01(float v) {
  if (!(v > 0)) return 0;  // NaN too
  return std::min(v, 1.f);
}

}  // namespace

// ------------------------------------------------------------------ tables

std::string AudioAssistant::FullName(const std::string& path, const std::string& name) {
  return path.empty() ? name : path + "/" + name;
}

// The full name is built before `name` and `path` are moved away. The returned reference points
// into `tracks`, so adding another track may invalidate it.
AudioAssistant::MusicTrack& AudioAssistant::AddTrack(std::string name, std::string path, std::string clipName) {
  MusicTrack track;
  track.fullName = FullName(path, name);
  track.track = engine::AudioClips::Get(clipName.empty() ? track.fullName : clipName);
  track.name = std::move(name);
  track.path = std::move(path);
  track.id = static_cast<int>(tracks.size());
  tracks.push_back(std::move(track));
  return tracks.back();
}

AudioAssistant::Sound& AudioAssistant::AddSound(std::string name, std::string path,
                                                std::vector<std::string> clipNames) {
  Sound sound;
  sound.fullName = FullName(path, name);
  if (clipNames.empty()) clipNames.push_back(sound.fullName);
  // An effect that finds no clip still gets its row; Shot finds it later and stops at the empty
  // clip list.
  for (const auto& clipName : clipNames)
    if (auto clip = engine::AudioClips::Get(clipName)) sound.clips.push_back(std::move(clip));
  sound.name = std::move(name);
  sound.path = std::move(path);
  sound.id = static_cast<int>(sounds.size());
  sounds.push_back(std::move(sound));
  return sounds.back();
}

const std::vector<std::string>& AudioAssistant::DefaultSoundNames() {
  static const std::vector<std::string> names = {
      "UIButton", "Open",          "Buy",          "upgrade", "coin",  "getitem", "chip destroy",
      "slot drop", "add slot awake", "slot nomatch", "Item",    "click", "pop",     "merge",
      "whoosh",   "error",         "levelup",      "reward"};
  return names;
}

const std::vector<std::string>& AudioAssistant::DefaultTrackNames() {
  static const std::vector<std::string> names = {kTitleTrack, kBoardTrack};
  return names;
}

void AudioAssistant::AddDefaultSounds() {
  for (const auto& name : DefaultSoundNames()) AddSound(name);
}

void AudioAssistant::AddDefaultTracks() {
  for (const auto& name : DefaultTrackNames()) AddTrack(name);
}

const AudioAssistant::Sound* AudioAssistant::FindSound(std::string_view fullName) const {
  for (const auto& sound : sounds)
    if (sound.fullName == fullName) return &sound;
  return nullptr;
}

// Searched from the back, so with two rows of the same full name at places 0 and 1, row 1 wins.
const AudioAssistant::MusicTrack* AudioAssistant::FindTrack(std::string_view fullName) const {
  for (auto it = tracks.rbegin(); it != tracks.rend(); ++it)
    if (it->fullName == fullName) return &*it;
  return nullptr;
}

// ------------------------------------------------------------------ lifecycle

void AudioAssistant::Awake() {
  if (tracks.empty()) AddDefaultTracks();
  if (sounds.empty()) AddDefaultSounds();

  auto& prefs = engine::Preferences::Instance();
  // Written back at once, so both settings exist from the first start on.
  const float storedMusic = prefs.GetFloat(kMusicVolumeKey, 1);
  prefs.SetFloat(kMusicVolumeKey, storedMusic);
  const float storedSfx = prefs.GetFloat(kSFXVolumeKey, 1);
  prefs.SetFloat(kSFXVolumeKey, storedSfx);
  // The setters clamp and store again, so a stored 1.4 ends up as 1 in the preferences too.
  ChangeMusicVolume(storedMusic);
  ChangeSFXVolume(storedSfx);

  // The scene may have edited the rows after adding them.
  for (size_t i = 0; i < tracks.size(); ++i) {
    // Only the full name and id are refreshed; the clip stays the one looked up when the row was
    // added.
    tracks[i].fullName = FullName(tracks[i].path, tracks[i].name);
    tracks[i].id = static_cast<int>(i);
  }
  for (size_t i = 0; i < sounds.size(); ++i) {
    sounds[i].fullName = FullName(sounds[i].path, sounds[i].name);
    sounds[i].id = static_cast<int>(i);
  }

  isSFXMute = prefs.GetInt(kSFXMuteKey, 0) == 1;
}

void AudioAssistant::OnEnable() {
  // Disabling ended the routines: a fade cut short must not leave the music quiet.
  music.SetVolume(musicVolume * MusicVolumeMax());
  // The buffer is static and outlives the routine that empties it, so names left from before a
  // disable would still block their effects here.
  mixBuffer.clear();
  StartRoutine(ClearMixBuffer());
}

// One timer serves all names, so the window does not start with the effect: with a delay of 0.08,
// a name played 0.07 s into the window may sound again about 0.01 s later.
engine::Routine AudioAssistant::ClearMixBuffer() {
  float timer = 0;
  while (true) {
    co_await engine::NextFrame{};
    timer += UnscaledDelta();
    if (timer >= mixBufferClearDelay) {
      mixBuffer.clear();
      timer = 0;
    }
  }
}

// ------------------------------------------------------------------ effects

void AudioAssistant::Shot(const std::string& name) {
  if (isSFXMute) return;
  AudioAssistant* self = main;
  if (!self) return;
  const Sound* sound = self->FindSound(name);
  if (!sound) return;
  if (std::find(mixBuffer.begin(), mixBuffer.end(), name) != mixBuffer.end()) return;
  // Leaves before PlayEffect, so an effect without clips neither enters the buffer nor counts as
  // played.
  if (sound->clips.empty()) return;
  self->PlayEffect(*sound, name);
}

void AudioAssistant::PlayEffect(const Sound& sound, const std::string& name) {
  mixBuffer.push_back(name);
  // A single variant is taken directly, without drawing a random number.
  const auto pick = sound.clips.size() == 1
                        ? size_t{0}
                        : static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sound.clips.size())));
  sfx.PlayOneShot(sound.clips[pick], 1);
  ++playedEffects_;
}

// ------------------------------------------------------------------ music

void AudioAssistant::PlayMusic(const std::string& trackName, float fadeOut) {
  if (trackName == currentTrack) return;
  if (!trackName.empty()) currentTrack = trackName;
  const MusicTrack* track = FindTrack(trackName);
  // An unknown track and a track whose clip was not found both give null here, which ends the
  // music.
  std::shared_ptr<engine::AudioClip> clip = track ? track->track : nullptr;
  if (isActiveAndEnabled()) {
    StartRoutine(CrossFade(std::move(clip), fadeOut));
  } else {
    SwitchTrackNow(std::move(clip));  // no routine can run on a disabled assistant
  }
}

// The clip is taken by value because the routine outlives the call that started it and must keep
// its own share.
engine::Routine AudioAssistant::CrossFade(std::shared_ptr<engine::AudioClip> clip, float fadeOut) {
  if (music.clip()) {
    float t = fadeOut;
    // A `fadeOut` of 0 or less skips the loop and changes the clip at once.
    while (t > 0) {
      music.SetVolume(t * musicVolume * MusicVolumeMax());
      t -= UnscaledDelta();
      co_await engine::NextFrame{};
    }
  }
  music.SetClip(clip);
  if (!clip) {
    music.Stop();
    co_return;
  }
  if (!music.IsPlaying()) music.Play();
  float t = 0;
  while (t < kMusicFadeIn) {
    music.SetVolume(t * musicVolume * MusicVolumeMax());
    t += UnscaledDelta();
    co_await engine::NextFrame{};
  }
  music.SetVolume(musicVolume * MusicVolumeMax());
}

// Reaches the end state of CrossFade in one call: new clip at full setting, or stopped music for a
// null clip.
void AudioAssistant::SwitchTrackNow(std::shared_ptr<engine::AudioClip> clip) {
  music.SetClip(clip);
  if (!clip) {
    music.Stop();
    return;
  }
  if (!music.IsPlaying()) music.Play();
  music.SetVolume(musicVolume * MusicVolumeMax());
}

// The exact comparison works because Clamp01 turns anything from 1 upwards into exactly 1.
bool AudioAssistant::IsMusicOn() {
  if (AudioAssistant* self = main) return self->musicVolume == 1;
  return engine::Preferences::Instance().GetFloat(kMusicVolumeKey, 1) == 1;
}

// ------------------------------------------------------------------ settings

float AudioAssistant::MusicVolumeMax() {
  if (Project* project = Project::main) return project->music_volume_max;
  return 1;
}

// The setting is stored without the project's limit, which is applied only on the way to the
// player: a setting of 0.5 with a limit of 0.6 plays at 0.3 and is stored as 0.5.
void AudioAssistant::ChangeMusicVolume(float volume) {
  musicVolume = Clamp01(volume);
  engine::Preferences::Instance().SetFloat(kMusicVolumeKey, musicVolume);
  music.SetVolume(musicVolume * MusicVolumeMax());
}

void AudioAssistant::ChangeSFXVolume(float volume) {
  sfxVolume = Clamp01(volume);
  engine::Preferences::Instance().SetFloat(kSFXVolumeKey, sfxVolume);
  sfx.SetVolume(sfxVolume);
}

// Muting overwrites the stored level, so music at 0.4 comes back at 1 after a mute and unmute.
void AudioAssistant::MuteMusicBtn(bool mute) { ChangeMusicVolume(mute ? 0.f : 1.f); }

// Leaves the effect volume alone; the flag is checked at the start of each Shot.
void AudioAssistant::MuteSFXButton(bool mute) {
  isSFXMute = mute;
  auto& prefs = engine::Preferences::Instance();
  prefs.SetInt(kSFXMuteKey, mute ? 1 : 0);
  prefs.Save();
}

}  // namespace chipmerge
