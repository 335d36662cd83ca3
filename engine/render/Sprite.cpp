#include "engine/render/Sprite.h"

#include "engine/platform/AssetFolders.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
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
std::atomic<uint64_t> g_textureIds{0};
}

Texture::Texture(SDL_Surface* surface) : surface_(surface), id_(++g_textureIds) {}

Texture::~Texture() {
  Renderer::ForgetTexture(id_);
  SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!converted) {
      Log::Error(std::string("cannot convert a picture: ") + SDL_GetError());
      return nullptr;
    }
    surface = converted;
  }
  return std::shared_ptr<Texture>(new Texture(surface));
}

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
      const float coverage = Clamp01(radius - distance + 0.5f);
      row[x] = SDL_MapRGBA(surface->format, channel(color.r), channel(color.g), channel(color.b),
                           channel(color.a * coverage));
    }
  }
  return FromSurface(surface);
}

int Texture::width() const { return surface_->w; }
int Texture::height() const { return surface_->h; }

// ---------------------------------------------------------------- Sprites

namespace {

struct Library {
  std::string directory;  // empty: not looked for yet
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
  auto texture = Texture::Load(base + ".png");
  if (!texture) return nullptr;
  auto sprite = std::make_unique<Sprite>();
  sprite->name = std::string(name);
  sprite->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  sprite->texture = std::move(texture);
  ReadHints(base + ".svg", *sprite);
  const Sprite* out = sprite.get();
  lib.sprites[std::string(name)] = std::move(sprite);
  return out;
}

}  // namespace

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
  if (sprite.rect.w <= 0 && sprite.texture)
    sprite.rect = {0, 0, static_cast<float>(sprite.texture->width()), static_cast<float>(sprite.texture->height())};
  std::string name = sprite.name;
  lib.warned.erase(name);
  auto& slot = lib.sprites[name];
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
    fs::path rel = fs::relative(it->path(), dir, ec);
    rel.replace_extension();
    out.push_back(rel.generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

void Sprites::LoadAll() {
  for (const auto& name : Names()) Get(name);
}

std::string Sprites::Directory() {
  Library& lib = Lib();
  if (lib.directory.empty()) lib.directory = FindDirectory();
  return lib.directory;
}

void Sprites::SetDirectory(std::string directory) {
  Clear();
  Lib().directory = std::move(directory);
}

void Sprites::Clear() {
  Library& lib = Lib();
  lib.sprites.clear();
  lib.warned.clear();
}

}  // namespace engine
