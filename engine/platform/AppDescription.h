#pragma once
// What the application running on the engine is: its names, its logical screen and where its assets
// lie. The application fills one at start (Application::Describe); tests fill their own.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct AppDescription {
  std::string productName = "Application";
  std::string identifier = "org.example.application";  // reverse domain, as the app stores know it
  std::string companyName;
  std::string version = "0.0.0";
  // Sent with every web request; empty: the product name without spaces, "/" and the version.
  std::string userAgent;
  // The window's caption; empty: the product name.
  std::string windowTitle;
  // The data folder's name under $XDG_DATA_HOME (or ~/.local/share).
  std::string dataFolderName = "application";

  // The logical screen in points: every frame is drawn at this size, then fitted to the window.
  int screenWidth = 720;
  int screenHeight = 1280;

  // Folders that hold the asset folders ("content", "art", "sounds", ...), searched in this order.
  std::vector<std::filesystem::path> assetRoots;
  // Environment variables naming one asset folder directly, by folder name: {"art", "MYGAME_ART_DIR"}.
  std::map<std::string, std::string, std::less<>> assetFolderVariables;
};

}  // namespace engine
