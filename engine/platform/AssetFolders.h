#pragma once
// Where the application finds what it ships with: the folders named in its description's asset
// roots (the content folder with tables, phrases and clips; the folders its build makes, such as
// rasterized art and synthesized sounds).
#include <filesystem>
#include <string_view>

namespace engine {

// The asset folder of that name: the folder the description's environment variable for it names,
// when set; else <root>/<name> of the first asset root that holds it; else <name> relative to the
// working folder (where a phone's packaged assets are).
std::filesystem::path AssetFolder(std::string_view name);

// AssetFolder("content").
std::filesystem::path ContentFolder();

}  // namespace engine
