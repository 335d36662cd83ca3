#include "engine/platform/AssetFolders.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
bool IsDirectory(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}
}  // namespace

fs::path ContentFolder() {
  if (const char* dir = std::getenv("CHIPMERGE_CONTENT_DIR"); dir && *dir) return dir;
  return fs::path(CHIPMERGE_SOURCE_DIR) / "content";
}

fs::path BuiltAssetFolder(std::string_view name, const char* envVariable) {
  if (const char* env = std::getenv(envVariable); env && *env) return env;
  if (char* base = SDL_GetBasePath()) {
    fs::path nextToBinary = fs::path(base) / name;
    SDL_free(base);
    if (IsDirectory(nextToBinary)) return nextToBinary;
  }
  if (fs::path built = fs::path(CHIPMERGE_BUILD_DIR) / name; IsDirectory(built)) return built;
  return fs::path(name);
}

}  // namespace engine
