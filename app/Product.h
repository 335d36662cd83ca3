#pragma once
// What Chip Merge tells the engine about itself: names, screen, and where its assets lie.
#include <filesystem>
#include <vector>

#include "engine/platform/AppDescription.h"

namespace app {

// The game's description with these asset roots (folders holding content/, art/ and sounds/).
engine::AppDescription ProductDescription(std::vector<std::filesystem::path> assetRoots);

// Where a built or installed binary finds its assets: beside itself (the build links them there),
// then ../share/chipmerge (an install's layout).
std::vector<std::filesystem::path> InstalledAssetRoots();

}  // namespace app
