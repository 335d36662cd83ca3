#pragma once
// The folder the game keeps its preferences and the device identity in, and the few careful
// file operations everything kept there goes through.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
 public:
  // The folder, created (mode 0700) on first use: the override, else $XDG_DATA_HOME/<name>,
  // else $HOME/.local/share/<name>, with the description's dataFolderName. Throws std::runtime_error naming the folder when it
  // cannot be created.
  static std::filesystem::path Path();
  // Where Path() points, without creating anything.
  static std::filesystem::path Location();
  // Uses this folder from now on (the --data-dir option); an empty path goes back to the default.
  static void Override(const std::filesystem::path& folder);
};

namespace datafile {

// The largest file Read() takes: the data folder holds small files (prefs.json, with its values
// capped at preferences_file::kMaxValueBytes, is the largest), so more means a damaged or planted file.
inline constexpr size_t kMaxFileBytes = 16u << 20;

struct ReadResult {
  int error = 0;    // errno of the failure (ENOENT: there is no such file), 0 when read
  std::string why;  // the failure in words, empty when read
  std::string text;
};
// Reads a regular file of at most kMaxFileBytes. Anything else is refused without waiting or
// reading it: a FIFO (EINVAL, "not a regular file", opened without blocking), a device such as
// /dev/zero (the same), a file over the cap (EFBIG).
ReadResult Read(const std::filesystem::path& file);

// Each returns an empty string on success, else what failed and why (strerror).

// Creates the file (it must not exist yet) with mode 0600, writes all of data and flushes it
// to the disk. A half-written file is removed again.
std::string WriteNew(const std::filesystem::path& file, std::string_view data);
// Flushes the folder's entries (new names, renames) to the disk.
std::string SyncFolder(const std::filesystem::path& folder);
// Replaces file by a fresh copy of data without a moment where it is missing or torn:
// writes file.tmp, renames it over file, flushes the folder.
std::string ReplaceAtomically(const std::filesystem::path& file, std::string_view data);

}  // namespace datafile

}  // namespace engine
