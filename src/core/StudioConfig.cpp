/*
 * Loads the studio's addresses from a JSON file and hands them out as one shared value. Load()
 * reads the whole file, parses it and passes each member it expects through Address(), so a bad
 * member costs only itself. Current() runs Load() on File() the first time it is asked and keeps
 * the result.
 */
#include "core/StudioConfig.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolders.h"

namespace chipmerge {

namespace {

using Json = nlohmann::json;

// The text member `name` of `object`; empty (and logged) when it is there but not text.
std::string Address(const Json& object, const char* name, const std::string& source) {
  auto it = object.find(name);
  // A JSON null counts as absent, and neither is logged.
  if (it == object.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  engine::Log::Error("StudioConfig: " + source + ": \"" + name + "\" is not text; it counts as empty");
  return {};
}

}  // namespace

StudioConfig StudioConfig::Load(const std::filesystem::path& file) {
  StudioConfig config;
  const std::string source = file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Warning("StudioConfig: no " + source + "; every studio address is empty");
    return config;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // With exceptions off, malformed text gives a discarded value. That is no object, so the check
  // below catches it together with valid JSON of another kind, such as an array.
  const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) {
    engine::Log::Error("StudioConfig: " + source + " is not a JSON object; every studio address is empty");
    return config;
  }
  config.versionFileUrl = Address(document, "versionFileUrl", source);
  config.connectionCheckUrl = Address(document, "connectionCheckUrl", source);
  config.policySiteUrl = Address(document, "policySiteUrl", source);
  config.developerPageUrl = Address(document, "developerPageUrl", source);
  config.publisherSearchUrl = Address(document, "publisherSearchUrl", source);
  if (auto links = document.find("storeLinks"); links != document.end() && links->is_object()) {
    config.androidStoreLink = Address(*links, "android", source);
    config.iosStoreLink = Address(*links, "ios", source);
    config.otherStoreLink = Address(*links, "other", source);
  }
  return config;
}

std::filesystem::path StudioConfig::File() { return engine::ContentFolder() / "config" / "studio.json"; }

const StudioConfig& StudioConfig::Current() {
  // Built on the first call, and only once even with several threads; later edits of the file are
  // not seen until the game restarts.
  static const StudioConfig config = Load(File());
  return config;
}

}  // namespace chipmerge
