/*
 * Loads named sprites from the art folder and keeps them, along with the names that failed, in one
 * process-wide library. Loading reads just the PNG's header and the hints of an SVG beside it; the
 * pixels are decoded when surface() is first called. After that, a texture with a file path can
 * drop its pixels and decode them again. The totals of decoded bytes are shared by all textures,
 * so they must change with each surface taken or freed.
 */
#include "engine/render/Sprite.h"

#include "engine/platform/AssetFolders.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace fs = std::filesystem;

namespace engine {

// ---------------------------------------------------------------- Texture

namespace {
// Counted up before use, so ids start at 1 and are not reused; the destructor names the texture to
// the renderers by this id.
std::atomic<uint64_t> g_textureIds{0};
long long g_decodedBytes = 0;
long long g_peakDecodedBytes = 0;

// Uses the pitch, not the width, so padding at the end of rows counts too.
long long BytesOf(const SDL_Surface* surface) { return static_cast<long long>(surface->pitch) * surface->h; }

// Reads pixels as 32-bit words, which holds because each surface a texture keeps has been through
// AsArgb. A format without an alpha mask counts as opaque; otherwise the first pixel below full
// alpha ends the search.
bool AllOpaque(const SDL_Surface* surface) {
  if (!surface->format->Amask) return true;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & surface->format->Amask) != surface->format->Amask) return false;
  }
  return true;
}

// Takes over the surface: one that is already ARGB comes back as it is, any other is freed, even
// when the conversion fails. Null passes through, so the result of a failed load can be handed in
// directly.
SDL_Surface* AsArgb(SDL_Surface* surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (!converted) Log::Error(std::string("cannot convert a picture: ") + SDL_GetError());
  return converted;
}

// The size a PNG's header gives (its first chunk, IHDR), without decoding it.
bool PngSize(const std::string& path, int& width, int& height) {
  std::ifstream in(path, std::ios::binary);
  // Enough for the 8-byte signature, the first chunk's length and type, and the width and height
  // at offsets 16 and 20.
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (std::memcmp(header, kSignature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) return false;
  // PNG stores numbers highest byte first: 00 00 01 2C is 256 + 44 = 300. The top byte is widened
  // first so that shifting it by 24 cannot overflow an int.
  auto big = [&](int at) {
    return static_cast<long long>(header[at]) << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  const long long w = big(16), h = big(20);
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}
}  // namespace

Texture::Texture(SDL_Surface* surface, std::string path, int width, int height)
    : surface_(nullptr), path_(std::move(path)), width_(width), height_(height), id_(++g_textureIds) {
  if (surface) Hold(surface);
}

Texture::~Texture() {
  Renderer::ForgetTexture(id_);
  if (surface_) g_decodedBytes -= BytesOf(surface_);
  SDL_FreeSurface(surface_);
}

// Expects that no surface is held yet, since the old one would leak. It can be const, as surface()
// needs, because surface_ is mutable.
void Texture::Hold(SDL_Surface* surface) const {
  surface_ = surface;
  g_decodedBytes += BytesOf(surface);
  g_peakDecodedBytes = std::max(g_peakDecodedBytes, g_decodedBytes);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  surface = AsArgb(surface);
  if (!surface) return nullptr;
  return std::shared_ptr<Texture>(new Texture(surface, {}, surface->w, surface->h));
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path) {
  int width = 0, height = 0;
  if (!PngSize(path, width, height)) {
    Log::Error("cannot load the picture " + path + ": not a PNG that can be read");
    return nullptr;
  }
  return std::shared_ptr<Texture>(new Texture(nullptr, path, width, height));
}

// The path is not kept, so unlike a texture from FromFile this one cannot release its pixels.
std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) {
    Log::Error("cannot load the picture " + path + ": " + IMG_GetError());
    return nullptr;
  }
  return FromSurface(surface);
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color color) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  auto channel = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.f + 0.5f); };
  SDL_FillRect(surface, nullptr,
               SDL_MapRGBA(surface->format, channel(color.r), channel(color.g), channel(color.b), channel(color.a)));
  return FromSurface(surface);
}

std::shared_ptr<Texture> Texture::Disc(int diameter, Color color) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, diameter, diameter, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  auto channel = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.f + 0.5f); };
  const float radius = diameter / 2.f;
  for (int y = 0; y < diameter; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < diameter; ++x) {
      const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
      // Falls from 1 half a pixel inside the edge to 0 half a pixel outside. At diameter 4 the
      // centre of a corner pixel is 2.12 from the middle, so it gets 2 - 2.12 + 0.5 = 0.38.
      const float coverage = Clamp01(radius - distance + 0.5f);
      row[x] = SDL_MapRGBA(surface->format, channel(color.r), channel(color.g), channel(color.b),
                           channel(color.a * coverage));
    }
  }
  return FromSurface(surface);
}

SDL_Surface* Texture::surface() const {
  if (surface_ || path_.empty()) return surface_;
  SDL_Surface* decoded = AsArgb(IMG_Load(path_.c_str()));
  if (!decoded) {
    Log::Error("cannot load the picture " + path_ + ": " + IMG_GetError());
    return nullptr;
  }
  // Sprite rects are made from the size in the header, so pixels of another size would not match
  // them.
  if (decoded->w != width_ || decoded->h != height_) {
    Log::Error("the picture " + path_ + " changed its size since it was first read");
    SDL_FreeSurface(decoded);
    return nullptr;
  }
  Hold(decoded);
  return surface_;
}

// Refuses when there is no path, as the pixels could not be brought back. Once it returns true,
// pointers from surface() are invalid.
bool Texture::ReleasePixels() const {
  if (!surface_ || path_.empty()) return false;
  g_decodedBytes -= BytesOf(surface_);
  SDL_FreeSurface(surface_);
  surface_ = nullptr;
  return true;
}

bool Texture::opaque() const {
  if (surface_) opaque_ = AllOpaque(surface_);
  return opaque_;
}

long long Texture::DecodedBytes() { return g_decodedBytes; }
long long Texture::PeakDecodedBytes() { return g_peakDecodedBytes; }

// ---------------------------------------------------------------- Sprites

namespace {

struct Library {
  std::string directory;  // empty: not looked for yet
  // Each sprite has its own allocation, so pointers handed out stay valid while others are added.
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
  std::set<std::string, std::less<>> warned;
};
Library& Lib() {
  static Library lib;
  return lib;
}

bool IsDir(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

std::string FindDirectory() {
  std::string folder = AssetFolder("art").string();
  if (!IsDir(folder)) Log::Warning("no art folder found: " + folder + " is not a folder");
  return folder;
}

// Numbers from an attribute such as "24 24 24 24".
std::vector<float> Numbers(const char* text) {
  // Reading stops at the first thing that is not a number: "1, 2" yields just 1, which is why
  // callers check the count.
  std::vector<float> out;
  std::istringstream in(text ? text : "");
  float v;
  while (in >> v) out.push_back(v);
  return out;
}

// Reads the hints on the SVG's root element, if the SVG lies next to the PNG.
void ReadHints(const std::string& svgPath, Sprite& sprite) {
  pugi::xml_document doc;
  if (!doc.load_file(svgPath.c_str())) return;
  pugi::xml_node root = doc.document_element();
  std::vector<float> viewBox = Numbers(root.attribute("viewBox").value());
  // The viewBox's third number stands in for a missing width. A PNG 128 wide from an SVG 64 wide
  // gives a scale of 2 and 200 pixels per unit, and a slice of 24 becomes a border of 48 pixels.
  float svgWidth = root.attribute("width").as_float(viewBox.size() == 4 ? viewBox[2] : 0);
  if (svgWidth > 0) sprite.pixelScale = sprite.rect.w / svgWidth;
  sprite.pixelsPerUnit = sprite.pixelScale * 100;
  if (auto slice = Numbers(root.attribute("data-slice").value()); slice.size() == 4) {
    sprite.border = {slice[0] * sprite.pixelScale, slice[1] * sprite.pixelScale, slice[2] * sprite.pixelScale,
                     slice[3] * sprite.pixelScale};
  } else if (root.attribute("data-slice")) {
    Log::Warning(svgPath + ": data-slice needs four numbers (left bottom right top)");
  }
  if (auto pivot = Numbers(root.attribute("data-pivot").value()); pivot.size() == 2) sprite.pivot = {pivot[0], pivot[1]};
}

const Sprite* LoadSprite(Library& lib, std::string_view name) {
  const std::string base = Sprites::Directory() + "/" + std::string(name);
  std::error_code ec;
  if (!fs::is_regular_file(base + ".png", ec)) return nullptr;
  auto texture = Texture::FromFile(base + ".png");
  if (!texture) return nullptr;
  auto sprite = std::make_unique<Sprite>();
  sprite->name = std::string(name);
  sprite->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  sprite->texture = std::move(texture);
  // Needs the rect set above, since the scale is derived from its width. A missing SVG leaves the
  // defaults.
  ReadHints(base + ".svg", *sprite);
  const Sprite* out = sprite.get();
  lib.sprites[std::string(name)] = std::move(sprite);
  return out;
}

}  // namespace

// Tries the library, then the names known to fail, then the disk. A failed name is not tried on
// disk again until Clear(), even if its file appears meanwhile.
const Sprite* Sprites::Get(std::string_view name) {
  Library& lib = Lib();
  if (auto it = lib.sprites.find(name); it != lib.sprites.end()) return it->second.get();
  if (lib.warned.count(name)) return nullptr;
  if (const Sprite* s = LoadSprite(lib, name)) return s;
  lib.warned.emplace(name);
  Log::Warning("there is no sprite named '" + std::string(name) + "' in " + Directory());
  return nullptr;
}

const Sprite* Sprites::Add(Sprite sprite) {
  Library& lib = Lib();
  // A rect without width stands for the whole texture.
  if (sprite.rect.w <= 0 && sprite.texture)
    sprite.rect = {0, 0, static_cast<float>(sprite.texture->width()), static_cast<float>(sprite.texture->height())};
  std::string name = sprite.name;
  lib.warned.erase(name);
  auto& slot = lib.sprites[name];
  // Replacing a name destroys the old sprite, so pointers to that one become invalid.
  slot = std::make_unique<Sprite>(std::move(sprite));
  return slot.get();
}

std::vector<std::string> Sprites::Names() {
  std::vector<std::string> out;
  const fs::path dir = Directory();
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".png") continue;
    // Names use forward slashes on every platform and drop the extension: ui/panel.png below the
    // folder becomes ui/panel.
    fs::path rel = fs::relative(it->path(), dir, ec);
    rel.replace_extension();
    out.push_back(rel.generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<const Sprite*> Sprites::Known() {
  std::vector<const Sprite*> out;
  for (const auto& [name, sprite] : Lib().sprites) out.push_back(sprite.get());
  return out;
}

// Textures come from FromFile here, so this reads headers and hints but decodes no pixels.
void Sprites::LoadAll() {
  for (const auto& name : Names()) Get(name);
}

std::string Sprites::Directory() {
  Library& lib = Lib();
  // The path is kept even when no such folder exists, so the warning is not repeated on each call.
  if (lib.directory.empty()) lib.directory = FindDirectory();
  return lib.directory;
}

void Sprites::SetDirectory(std::string directory) {
  // Loaded sprites and failed names belong to the old folder. Sprites registered with Add go too.
  Clear();
  Lib().directory = std::move(directory);
}

void Sprites::Clear() {
  Library& lib = Lib();
  lib.sprites.clear();
  lib.warned.clear();
}

}  // namespace engine
