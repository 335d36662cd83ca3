#pragma once
// What every fuzz target shares: the input as text, a quiet log, a private data folder, and the
// way a broken promise of the code under test becomes a crash libFuzzer keeps.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace chipmerge::fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Broken inputs are the point; their log lines would only slow the run down.
inline void QuietLog() { engine::Log::SetPrinting(false); }

// Whatever touches the data folder (a new profile reads the device id) stays out of the user's own.
inline void UsePrivateDataFolder() {
  static std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "chipmerge-fuzz-XXXXXX").string();
    std::filesystem::path made = ::mkdtemp(pattern.data());
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
    return made;
  }();
  engine::DataFolder::Override(folder);
}

// A property of the code under test does not hold for this input.
[[noreturn]] inline void Broken(std::string_view what, std::string_view detail = {}) {
  std::fprintf(stderr, "fuzz: %.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(detail.size()), detail.data());
  std::abort();
}

}  // namespace chipmerge::fuzz
