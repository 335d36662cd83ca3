/*
 * Finds sound files by name and decodes them on demand in two forms: a whole sample for effects
 * and a stream for music. AudioClips::Get checks the name, turns it into a file path and remembers
 * both hits and misses in one registry; it only looks for the file and decodes nothing.
 * Separately, each clip links itself into a global list, so UnloadAllClips can free mixer data
 * while the clip objects live on. Neither the registry nor the list has a lock, so they belong to
 * one thread.
 */
#include "engine/audio/AudioClip.h"

#include "engine/platform/AssetFolders.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

AudioClip* g_liveClips = nullptr;  // a plain pointer: nothing to tear down at exit

// The std::less<> comparators let Get search with a string_view without building a string. The
// folder stays unset until Folder() first needs it.
struct Registry {
  fs::path override;
  std::optional<fs::path> folder;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  std::set<std::string, std::less<>> missing;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

bool Readable(const fs::path& file) {
  // Through SDL, which also sees an Android app's assets.
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

// A name must stay inside the sound folder.
bool SafeName(std::string_view name) {
  // A leading '/' would make the path absolute, and joining it would then discard the sound
  // folder.
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  size_t start = 0;
  // "ui/click" is checked as "ui", then "click"; "a//b" fails on its empty middle part. Only '/'
  // needs splitting, because FileStem escapes backslashes and colons.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

AudioClip::AudioClip(std::string name, fs::path file) : name_(std::move(name)), file_(std::move(file)) {
  nextLive_ = g_liveClips;
  if (g_liveClips) g_liveClips->prevLive_ = this;
  g_liveClips = this;
}

// Without a previous neighbour this clip is the list head, so the head itself must move on.
AudioClip::~AudioClip() {
  Unload();
  if (prevLive_) prevLive_->nextLive_ = nextLive_;
  else g_liveClips = nextLive_;
  if (nextLive_) nextLive_->prevLive_ = prevLive_;
}

bool AudioClip::Load() { return chunk() != nullptr; }

double AudioClip::length() const {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!chunk_ || !Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
  // The sample is held in the device's format, hence the query: at 44100 Hz, 2 channels and 16
  // bits a second takes 176400 bytes, so 88200 bytes give 0.5.
  const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  return static_cast<double>(chunk_->alen) / (static_cast<double>(frequency) * channels * bytesPerSample);
}

Mix_Chunk* AudioClip::chunk() {
  // MixerOpen() comes last because it may wait for the device to open. A closed mixer does not
  // count as a failure, so a later call tries again.
  if (!chunk_ && !chunkFailed_ && MixerOpen()) {
    chunk_ = Mix_LoadWAV(file_.string().c_str());
    if (!chunk_) {
      chunkFailed_ = true;
      Log::Warning("audio: cannot decode sound \"" + name_ + "\" (" + file_.string() + "): " + Mix_GetError());
    }
  }
  return chunk_;
}

_Mix_Music* AudioClip::music() {
  if (!music_ && !musicFailed_ && MixerOpen()) {
    music_ = Mix_LoadMUS(file_.string().c_str());
    if (!music_) {
      musicFailed_ = true;
      Log::Warning("audio: cannot decode music \"" + name_ + "\" (" + file_.string() + "): " + Mix_GetError());
    }
  }
  return music_;
}

void AudioClip::Unload() {
  // Freeing also silences the channels (or the music stream) that play this data.
  if (chunk_) Mix_FreeChunk(chunk_);
  if (music_) Mix_FreeMusic(music_);
  // Cleared so that a second Unload, such as the destructor's after UnloadAllClips, frees nothing
  // twice.
  chunk_ = nullptr;
  music_ = nullptr;
  chunkFailed_ = musicFailed_ = false;  // a device opened later may decode it
}

void UnloadAllClips() {
  for (AudioClip* clip = g_liveClips; clip; clip = clip->nextLive_) clip->Unload();
}

std::string AudioClips::FileStem(std::string_view name) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(name.size());
  // Unsigned, so bytes from 0x80 up still give hex indices of 0 to 15. '%' is escaped too ("50%"
  // becomes "50%25"), which keeps two names from sharing a file.
  for (unsigned char c : name) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                      c == '-' || c == '_' || c == '.' || c == '/';
    if (keep) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

fs::path AudioClips::Folder() {
  Registry& r = TheRegistry();
  if (!r.folder) r.folder = r.override.empty() ? AssetFolder("sounds") : r.override;
  return *r.folder;
}

void AudioClips::SetFolder(fs::path folder) {
  Clear();
  TheRegistry().override = std::move(folder);
}

// The override survives, and so do clips still held elsewhere; a later Get makes a new object for
// the same name.
void AudioClips::Clear() {
  Registry& r = TheRegistry();
  r.clips.clear();
  r.missing.clear();
  r.folder.reset();
}

std::shared_ptr<AudioClip> AudioClips::Get(std::string_view name) {
  Registry& r = TheRegistry();
  if (auto it = r.clips.find(name); it != r.clips.end()) return it->second;
  if (r.missing.contains(name)) return nullptr;

  const fs::path folder = Folder();
  if (SafeName(name)) {
    const std::string stem = FileStem(name);
    for (const char* extension : {".wav", ".ogg"}) {
      // The extension is appended, not replaced, so "v1.2" becomes "v1.2.wav". With both files
      // present, the .wav wins.
      fs::path file = folder / (stem + extension);
      if (!Readable(file)) continue;
      auto clip = std::make_shared<AudioClip>(std::string(name), std::move(file));
      r.clips.emplace(std::string(name), clip);
      return clip;
    }
    Log::Warning("audio: no sound \"" + std::string(name) + "\" in " + folder.string());
  } else {
    Log::Warning("audio: \"" + std::string(name) + "\" is not a sound name (empty, or leaving the sound folder)");
  }
  // A file added later is not noticed until Clear() forgets this entry.
  r.missing.emplace(name);
  return nullptr;
}

}  // namespace engine
