#pragma once
// Temporary folders for tests: a private empty folder removed with everything in it at the end, and
// the game's data folder on one of them (preferences opened there, as a start of the game does).
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"

namespace test_support {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "chipmerge-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The data folder (and the preferences in it) of a test, left as it was found at the end.
class TempDataFolder {
 public:
  TempDataFolder() {
    engine::DataFolder::Override(folder_.path());
    engine::Preferences::Open(folder_.path());
  }
  ~TempDataFolder() {
    engine::Preferences::Close();
    engine::DataFolder::Override({});
  }
  const std::filesystem::path& path() const { return folder_.path(); }
  // Reads the store back from the disk, as the next start of the game would.
  void Reopen() const { engine::Preferences::Open(folder_.path()); }

 private:
  TempFolder folder_{"chipmerge-data"};
};

}  // namespace test_support
