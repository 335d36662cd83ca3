#pragma once
// A private data folder with fresh preferences, and a log recorder, for the game core's tests.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"

namespace chipmerge::testing {

class TempDataFolder {
 public:
  TempDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "chipmerge-core-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    engine::DataFolder::Override(path_);
    engine::Preferences::Open(path_);
  }
  ~TempDataFolder() {
    engine::Preferences::Close();
    engine::DataFolder::Override({});
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  // Reads the store back from the disk, as the next start of the game would.
  void Reopen() const { engine::Preferences::Open(path_); }

 private:
  std::filesystem::path path_;
};

class LogRecorder {
 public:
  LogRecorder()
      : subscription_(engine::Log::messages(), [this](engine::LogLevel level, const std::string& line) {
          if (level == engine::LogLevel::Error) errors.push_back(line);
        }) {}
  std::vector<std::string> errors;

 private:
  engine::Subscription subscription_;
};

}  // namespace chipmerge::testing
