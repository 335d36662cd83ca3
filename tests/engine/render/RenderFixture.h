/*
 * Gives each test its own engine with a headless renderer, and builds scenes from objects that
 * carry one visible component or camera each. The helpers return references, so a test can adjust
 * further fields before drawing. Pixels are then read back from the drawn frame and compared with
 * Near.
 */
#pragma once
// A headless engine with a renderer, and helpers to build small scenes and read their pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace render_test {

using namespace engine;

// Compares red, green and blue only; alpha is ignored. The default allows three steps of 255 per
// channel.
inline bool Near(Color a, Color b, float tolerance = 3.f / 255.f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Color c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
  return buf;
}

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

struct RenderFixture : ::testing::Test {
  Engine engine;
  // Declared after engine, because its initializer adds the renderer to it.
  Renderer& renderer = engine.AddSystem<Renderer>(RendererOptions{.headless = true});

  // A white square of one world unit (100 pixels at 100 pixels per unit).
  static const Sprite* WhiteSquare() {
    // Built on first use and then shared by all tests in the process, so it is registered once.
    static const Sprite* s = [] {
      Sprite sprite;
      sprite.name = "test/white";
      sprite.texture = Texture::Solid(100, 100, Color::White());
      sprite.pixelsPerUnit = 100;
      sprite.pixelScale = 1;
      return Sprites::Add(std::move(sprite));
    }();
    return s;
  }

  // Size is half the visible height: 5 shows 10 world units, or 128 points each on a screen 1280
  // high. The viewport is in fractions of the screen.
  Camera& MakeCamera(const std::string& name, Vec3 position, float size, Rect viewport = {0, 0, 1, 1},
                     int depth = 0, Color background = kBlack) {
    GameObject& o = engine.CreateObject(name);
    o.transform().SetPosition(position);
    Camera& c = o.AddComponent<Camera>();
    c.orthographicSize = size;
    c.viewport = viewport;
    c.depth = depth;
    c.backgroundColor = background;
    return c;
  }

  SpriteRenderer& MakeSprite(const std::string& name, Vec3 position, Color color, float scale = 1, int layer = 0) {
    GameObject& o = engine.CreateObject(name);
    o.SetLayer(layer);
    o.transform().SetPosition(position);
    o.transform().SetLocalScale({scale, scale, 1});
    SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
    r.sprite = WhiteSquare();
    r.color = color;
    return r;
  }

  Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject& o = engine.CreateObject(name);
    Canvas& c = o.AddComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
  }

  // An element placed by its bottom-left corner in its parent (for a canvas: in screen points).
  GameObject& MakeElement(const std::string& name, Transform& parent, Rect r) {
    GameObject& o = engine.CreateObject(name, &parent);
    // A rect {10, 20, 30, 40} becomes a 30 by 40 element whose corner is at (10, 20).
    RectTransform::Of(o).Place({0, 0}, {r.w, r.h}, {r.x, r.y});
    return o;
  }

  Image& MakeImage(const std::string& name, Transform& parent, Rect r, Color color, const Sprite* sprite = nullptr) {
    Image& image = MakeElement(name, parent, r).AddComponent<Image>();
    image.color = color;
    image.sprite = sprite;
    return image;
  }

  // Draws a new frame on each call; to read several pixels of one frame, call DrawFrame once and
  // then ReadPixel.
  Color PixelAfterDraw(Vec2 screen) {
    renderer.DrawFrame();
    return renderer.ReadPixel(screen);
  }
};

}  // namespace render_test
