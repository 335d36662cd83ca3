/*
 * Resolves asset folder names afresh on each call and caches nothing, so a changed description or
 * environment shows at the next call.
 */
#include "engine/platform/AssetFolders.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/platform/Application.h"

namespace engine {

namespace fs = std::filesystem;

fs::path AssetFolder(std::string_view name) {
  const AppDescription& description = Application::description();
  // The variable's folder is taken without checking that it exists; an empty value counts as
  // unset.
  if (auto variable = description.assetFolderVariables.find(name); variable != description.assetFolderVariables.end())
    if (const char* dir = std::getenv(variable->second.c_str()); dir && *dir) return dir;
  for (const fs::path& root : description.assetRoots) {
    // With an error code, a root that cannot be examined is passed over instead of throwing.
    std::error_code ec;
    if (fs::path folder = root / name; fs::is_directory(folder, ec)) return folder;
  }
  return fs::path(name);
}

fs::path ContentFolder() { return AssetFolder("content"); }

}  // namespace engine
