/*
 * Turns family names into font files through fontconfig, and files into sized SDL2_ttf faces. Find
 * keeps one Font per family for the life of the program, while Face opens faces on demand into a
 * shared cache that CloseFaces empties. A Font therefore outlives the faces opened from it.
 */
#include "engine/render/Font.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/SdlContext.h"

namespace engine {

namespace {

struct FontRegistry {
  std::mutex mutex;
  // Held by pointer, so a Font handed out by Find keeps its address as the map grows.
  std::map<std::string, std::unique_ptr<Font>> byFamily;
};
FontRegistry& Registry() {
  static FontRegistry r;
  return r;
}

// Keyed by file path and pixel size, so two families that resolve to the same file share their
// faces.
std::map<std::pair<std::string, int>, TTF_Font*>& Faces() {
  static std::map<std::pair<std::string, int>, TTF_Font*> faces;
  return faces;
}

std::string MatchFile(const std::string& family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!pattern) return {};
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  if (match) {
    FcChar8* path = nullptr;
    // The path belongs to the match pattern, so it is copied before that pattern is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) file = reinterpret_cast<char*>(path);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

// Decodes one UTF-8 character at i (advancing i); malformed bytes give U+FFFD.
char32_t NextChar(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // Keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three extra bytes.
  // EA B0 80 starts as 0xA, then becomes 0x2B0, then 0xAC00.
  char32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so the next call starts on it.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

}  // namespace

const Font* Font::Find(const std::string& family) {
  FontRegistry& r = Registry();
  std::lock_guard lock(r.mutex);
  auto it = r.byFamily.find(family);
  if (it != r.byFamily.end()) return it->second.get();
  std::string file = MatchFile(family);
  // A failure is not stored, so asking for the family again repeats the search and the log line.
  if (file.empty()) {
    Log::Error("fontconfig finds no font file for '" + family + "'");
    return nullptr;
  }
  auto font = std::make_unique<Font>(family, file);
  const Font* out = font.get();
  r.byFamily.emplace(family, std::move(font));
  return out;
}

const Font& Font::Latin() {
  static const Font* font = Find("DejaVu Sans");
  static const Font none("DejaVu Sans", "");
  return font ? *font : none;
}

const Font& Font::Korean() {
  static const Font* font = Find("NanumGothic");
  static const Font none("NanumGothic", "");
  return font ? *font : none;
}

const Font& Font::ForLanguage(SystemLanguage language) {
  return language == SystemLanguage::Korean ? Korean() : Latin();
}

TTF_Font* Font::Face(int pixelSize) const {
  if (path_.empty() || pixelSize <= 0) return nullptr;
  if (!SdlContext::Active()) {
    Log::Error("a font face was asked for without a running SDL context");
    return nullptr;
  }
  auto key = std::make_pair(path_, pixelSize);
  auto& faces = Faces();
  auto it = faces.find(key);
  if (it != faces.end()) return it->second;
  TTF_Font* face = TTF_OpenFont(path_.c_str(), pixelSize);
  if (!face) Log::Error("cannot open the font " + path_ + ": " + TTF_GetError());
  faces.emplace(key, face);  // a failure is remembered too, and logged once
  return face;
}

// Control characters and spaces need no glyph. Empty text is covered if the face opens, and a
// malformed byte is looked up as U+FFFD.
bool Font::Covers(const std::string& utf8) const {
  TTF_Font* face = Face(16);
  if (!face) return false;
  for (size_t i = 0; i < utf8.size();) {
    char32_t c = NextChar(utf8, i);
    if (c < 0x20 || c == ' ') continue;
    if (!TTF_GlyphIsProvided32(face, static_cast<Uint32>(c))) return false;
  }
  return true;
}

// Pointers returned by Face are dangling after this. Remembered failures are dropped too, so the
// next Face call tries the file again.
void Font::CloseFaces() {
  for (auto& [key, face] : Faces())
    if (face) TTF_CloseFont(face);
  Faces().clear();
}

}  // namespace engine
