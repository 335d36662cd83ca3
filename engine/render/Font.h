#pragma once
// Fonts found through fontconfig: DejaVu Sans for Latin text, NanumGothic for Korean.
// A Font names a file; the sized faces SDL2_ttf needs are opened on demand and kept while the
// SDL context lives.
#include <memory>
#include <string>

#include "engine/platform/Application.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font {
 public:
  // The installed font that best matches the family (fontconfig's choice), or null when fontconfig
  // finds no font file at all. The same family always gives the same Font.
  static const Font* Find(const std::string& family);
  static const Font& Latin();   // DejaVu Sans
  static const Font& Korean();  // NanumGothic
  static const Font& ForLanguage(SystemLanguage language);

  const std::string& family() const { return family_; }
  const std::string& path() const { return path_; }

  // The face at a pixel size (the SDL context must be alive); null with an error logged when the
  // file cannot be opened.
  TTF_Font* Face(int pixelSize) const;
  // Whether the font has a glyph for every character of the UTF-8 text.
  bool Covers(const std::string& utf8) const;

  // Closes every open face (the SDL context does this before TTF_Quit).
  static void CloseFaces();

  Font(std::string family, std::string path) : family_(std::move(family)), path_(std::move(path)) {}

 private:
  std::string family_;
  std::string path_;
};

}  // namespace engine
