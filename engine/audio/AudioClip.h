#pragma once
// Sounds as files in the sound folder, found by name. A clip decodes its data the first time it is
// played (or on Load()) and only while the audio device is open; without a device it stays silent,
// so the game behaves the same with or without sound.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, std::filesystem::path file);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }

  // Decodes the clip for effect playback now, so the frame that first plays it does not wait for
  // the disk. True when the clip can sound (device open and the file decoded).
  bool Load();
  bool loaded() const { return chunk_ != nullptr; }
  // Seconds of sound, known once loaded (0 before).
  double length() const;

 private:
  friend class EffectPlayer;
  friend class MusicPlayer;
  friend void UnloadAllClips();

  Mix_Chunk* chunk();    // whole decoded sample, for overlapping effects
  _Mix_Music* music();   // streamed, for the music player
  void Unload();         // the device closes: its data goes with it

  std::string name_;
  std::filesystem::path file_;
  Mix_Chunk* chunk_ = nullptr;
  _Mix_Music* music_ = nullptr;
  bool chunkFailed_ = false;  // one warning per failure, not one per play
  bool musicFailed_ = false;
  AudioClip* prevLive_ = nullptr;  // every live clip, so closing the device can unload them
  AudioClip* nextLive_ = nullptr;
};

// The clip registry over the sound folder. Names are the game's sound names; a name may hold '/'
// for a subfolder. The folder is SetFolder's, else the application's asset folder "sounds"
// (AssetFolder: its environment override, its asset roots, the working folder).
class AudioClips {
 public:
  // The clip of that name ("<folder>/<FileStem(name)>.wav" or ".ogg"), the same object on every call.
  // A missing clip gives null and one warning (later calls for it are quiet).
  static std::shared_ptr<AudioClip> Get(std::string_view name);
  static std::filesystem::path Folder();
  // Overrides the folder search; an empty path searches again. Forgets the clips found so far.
  static void SetFolder(std::filesystem::path folder);
  // Forgets every clip found and every missing name warned about.
  static void Clear();
  // The file name (without extension) a sound name is kept under. Letters, digits, space, '-', '_',
  // '.' and '/' stay as they are; any other byte becomes "%XX" (upper-case hex), so every name maps
  // to its own file. scripts/make_sounds.py writes its files with the same mapping.
  static std::string FileStem(std::string_view name);
};

}  // namespace engine
