/*
 * Fills in the engine's description of this game and works out the folders where a built or
 * installed binary looks for its assets.
 */
#include "app/Product.h"

#include "engine/platform/Application.h"

namespace app {

engine::AppDescription ProductDescription(std::vector<std::filesystem::path> assetRoots) {
  engine::AppDescription d;
  d.productName = "Chip Merge";
  d.identifier = "com.velmora.chipmerge";
  d.companyName = "Velmora";
  d.version = CHIPMERGE_VERSION;
  d.userAgent = std::string("ChipMerge/") + CHIPMERGE_VERSION;
  d.windowTitle = "Chip Merge";
  d.dataFolderName = "chipmerge";
  d.screenWidth = 720;
  d.screenHeight = 1280;
  d.assetRoots = std::move(assetRoots);
  d.assetFolderVariables = {
      {"content", "CHIPMERGE_CONTENT_DIR"}, {"art", "CHIPMERGE_ART_DIR"}, {"sounds", "CHIPMERGE_SOUND_DIR"}};
  return d;
}

std::vector<std::filesystem::path> InstalledAssetRoots() {
  const std::filesystem::path binary = engine::Application::ExecutableFolder();
  // Joining onto an empty path would give folders relative to the working directory. Otherwise
  // /opt/x/bin yields itself and, once normalised, /opt/x/share/chipmerge.
  if (binary.empty()) return {};
  return {binary, (binary / ".." / "share" / "chipmerge").lexically_normal()};
}

}  // namespace app
