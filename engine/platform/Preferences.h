#pragma once
// The platform's key-value store the game keeps its settings and profile in: ints, floats and
// text under text keys, in one file ("prefs.json") in the data folder. Changes live in memory
// until Save(), which replaces the file atomically and keeps the previous one as "prefs.json.bak".
// A damaged file is set aside (never deleted) and the backup is used instead.
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/PreferencesFile.h"

namespace engine {

class Preferences {
 public:
  // The store. Until Open() is called it opens itself in DataFolder::Path() on first use
  // (when that folder cannot be made, it still works, in memory only, and Save() fails).
  static Preferences& Instance();
  // Loads the store from folder's prefs.json, as a fresh start of the game would: changes not
  // saved yet are dropped. Never throws; a damaged file is dealt with and logged.
  static void Open(const std::filesystem::path& folder);
  // Saves pending changes and forgets the store (it reopens on next use). Returns Save()'s result.
  static bool Close();

  int GetInt(std::string_view key, int defaultValue = 0);
  float GetFloat(std::string_view key, float defaultValue = 0);
  std::string GetString(std::string_view key, std::string defaultValue = "");
  // A key holds one value of one type; setting another type replaces it, and the getters of the
  // other types answer their default for it. Keys must be UTF-8 text and texts at most
  // preferences_file::kMaxValueBytes long (others are refused, with an error).
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  bool HasKey(std::string_view key);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the changes to the disk; true on success (or with nothing to write). On failure the
  // previous file is untouched, the reason is logged and the store stays dirty.
  bool Save();
  // Saves asked for less than `spacing` of real time after the last write are put off until it has
  // passed and then written together by WriteDue(), so a burst of saves costs one write and a kill
  // loses at most that much. Zero (the default) writes at every Save(). A put-off save answers true;
  // its write raises saved() as any other.
  void SetWriteSpacing(std::chrono::milliseconds spacing);
  // Writes a save put off by the spacing once the spacing has passed (the game loop asks every frame).
  void WriteDue();
  // Writes the changes now, spacing or not (on pause and quit); Save()'s result.
  bool Flush();
  // Raised after every Save() with its result, once the store's lock is released (so the player
  // can be told when the progress cannot reach the disk, and when it does again).
  static Notification<bool>& saved();
  // True while there are changes Save() has not written.
  bool Dirty();
  // Every preference as one object: key -> number or text.
  nlohmann::json Dump();
  // The folder the store lives in (empty when it could not get one).
  std::filesystem::path folder();

  static constexpr const char* kFileName = "prefs.json";

 private:
  using Value = preferences_file::Value;
  class Lock;

  Preferences() = default;
  void EnsureOpen();
  void Load(const std::filesystem::path& folder);
  bool SaveNow();
  // Writes now and raises saved(), once the lock is released.
  bool WriteAndTell();
  bool SetAsideMain();
  // Entries of a read file that could not be read are written to a file of their own beside it.
  void KeepSetAsideEntries(const std::filesystem::path& file, const std::vector<preferences_file::SetAsideEntry>& entries);
  void Set(std::string_view key, Value value);
  void Note(LogLevel level, std::string message) { pendingLog_.emplace_back(level, std::move(message)); }

  std::mutex mutex_;
  bool open_ = false;
  std::filesystem::path folder_;
  preferences_file::Values values_;
  bool dirty_ = false;
  bool mainDamaged_ = false;  // prefs.json is damaged and still has to be set aside
  std::chrono::milliseconds writeSpacing_{0};
  std::optional<std::chrono::steady_clock::time_point> lastWrite_;  // of the last successful write
  bool writePutOff_ = false;  // a Save() waits for the spacing to pass
  // Logged once the lock is released, so a log listener may use the store.
  std::vector<std::pair<LogLevel, std::string>> pendingLog_;
};

}  // namespace engine
