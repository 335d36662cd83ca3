#pragma once
// Draws every frame: the enabled cameras by depth, then the interface canvases by sortingOrder.
//
// A window (the application's logical screen, letterboxed into a resizable window), or headless: the
// software renderer drawing the very same frame into a surface of the logical size. In both modes the
// frame is drawn into an image of the logical size first, so screenshots are exactly what was drawn.
//
// The frame's event pump lives here (BeginFrame): every SDL event goes to Input with its point in
// screen points; closing the window quits, hiding or minimizing it pauses, showing it resumes.
// A window paces frames to Application::targetFrameRate() by sleeping (with vsync as well, which a
// virtual display may not honour), and draws nothing while hidden.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/render/SdlContext.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;
struct SDL_Surface;
union SDL_Event;

namespace engine {

class Texture;
class TextCache;
class QuadCache;

struct RendererOptions {
  bool headless = false;
  bool vsync = true;
  int windowHeight = 0;  // 0: 85 % of the display's usable height (width = height * 9 / 16)
  std::string title{};  // empty: the application's window title
  // Headless only: false draws a frame only when it is looked at (SaveScreenshot), so long
  // simulations do not pay for frames nobody sees.
  bool drawEveryFrame = true;
  // Screenshots are written at 1/N of the frame's size (each pixel the mean of an N x N block).
  int screenshotShrink = 1;
};

class Renderer : public EngineSystem {
 public:
  // The application's logical screen in points (its description's screen size).
  static Vec2 ScreenSize();

  explicit Renderer(RendererOptions options = {});
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer of the running game (the last one made and not yet destroyed), or null.
  static Renderer* Main();

  void BeginFrame() override;  // pumps the events
  void Render() override;      // draws and presents the frame
  void EndFrame() override;    // waits for the next frame's time in a window

  // Draws the current scene now, without presenting (tests and screenshots of a scene not run).
  void DrawFrame();

  // The frame's size in pixels: the logical screen when the renderer was made.
  int width() const { return width_; }
  int height() const { return height_; }

  // Writes the last frame as a PNG of the frame's size (shrunk by the options' screenshotShrink);
  // false (and an error logged) when it cannot.
  bool SaveScreenshot(const std::string& path);
  // The colour of the last frame at a screen point (origin bottom-left).
  Color ReadPixel(Vec2 screenPoint);

  // Window coordinates (pixels from the window's top-left) to screen points and back.
  Vec2 WindowToScreen(Vec2 windowPoint) const;
  Vec2 ScreenToWindow(Vec2 screenPoint) const;

  bool headless() const { return options_.headless; }
  bool visible() const { return visible_; }
  long long framesDrawn() const { return framesDrawn_; }
  SDL_Renderer* sdl() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  TextCache& text() { return *text_; }
  // The software renderer's cache of turned and scaled quads (null when drawing on a GPU).
  QuadCache* quads() { return quads_.get(); }

  // The renderer's own copy of the texture (made on first use). Copies not drawn for
  // kUndrawnTextureFrames frames are dropped (a scenery no longer shown), and made again if needed.
  SDL_Texture* TextureFor(const Texture& texture);
  static constexpr long long kUndrawnTextureFrames = 300;
  size_t uploadedTextures() const { return textures_.size(); }
  // Bytes of the pictures this renderer holds: its copies of textures, the texts and the quad cache.
  long long heldBytes() const;
  // Drops the copies of a texture that is going away, in every renderer.
  static void ForgetTexture(uint64_t textureId);

 private:
  void HandleEvent(const SDL_Event& event);
  void Present();
  void Pace();
  void Cleanup();
  void DropUndrawnTextures(long long maxAge);
  bool SavePng(SDL_Surface* frame, const std::string& path) const;  // shrunk as the options say

  RendererOptions options_;
  int width_ = 0, height_ = 0;
  SdlContext context_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless: the frame
  SDL_Texture* frame_ = nullptr;    // window: the frame, copied letterboxed to the window
  std::unique_ptr<TextCache> text_;
  std::unique_ptr<QuadCache> quads_;
  struct UploadedTexture {
    SDL_Texture* texture;
    long long lastDrawn;
  };
  std::unordered_map<uint64_t, UploadedTexture> textures_;
  bool visible_ = true;
  long long framesDrawn_ = 0;
  double lastFrameStart_ = 0;
  int refreshRate_ = 0;  // of the display, when presenting waits for its vertical sync
  bool vsync_ = false;
  bool drewThisFrame_ = false;
};

}  // namespace engine
