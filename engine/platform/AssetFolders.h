#pragma once
// Where the game finds what it ships with: the content folder (tables, phrases, clips) and the
// folders the build makes (rasterized art, synthesized sounds).
#include <filesystem>
#include <string_view>

namespace engine {

// $CHIPMERGE_CONTENT_DIR when set, else the source tree's content/.
std::filesystem::path ContentFolder();

// A folder the build makes, e.g. "art" or "sounds": the folder named by envVariable when set, else
// <name> next to the binary, else <name> in the build tree, else <name> relative to the working
// folder (where a phone's packaged assets are).
std::filesystem::path BuiltAssetFolder(std::string_view name, const char* envVariable);

}  // namespace engine
