#pragma once
// The studio's addresses, kept in one file the game ships with (content/config/studio.json): the
// published version file, the advertising's connection check, the policy site and the store links.
// An empty address means nothing is fetched or opened for it, so a build reaches outside the machine
// only where the studio's file (or the command line) names an address.
//
//   if (StudioConfig::Current().versionFileUrl.empty()) ...   // no version check
#include <filesystem>
#include <string>

namespace chipmerge {

struct StudioConfig {
  std::string versionFileUrl;      // the title scene's version check
  std::string connectionCheckUrl;  // the advertising's connection check
  std::string policySiteUrl;       // base address of the policy pages
  // The store's page of this app: the prefix for the platform, followed by the app's id there.
  std::string androidStoreLink;
  std::string iosStoreLink;
  std::string otherStoreLink;
  std::string developerPageUrl;    // the studio's page on the store
  std::string publisherSearchUrl;  // the store's list of every game of the studio

  // The file's addresses; missing members are empty. A missing or unreadable file gives every address
  // empty (logged), so the game plays on without reaching anything.
  static StudioConfig Load(const std::filesystem::path& file);
  // <content>/config/studio.json
  static std::filesystem::path File();
  // The shipped file's addresses, read once.
  static const StudioConfig& Current();
};

}  // namespace chipmerge
