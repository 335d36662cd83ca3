/*
 * Turns the current scene into an image of the logical screen size and, when there is a window,
 * shows it there. BeginFrame feeds SDL events to Input and the engine, Render runs DrawFrame and
 * then Present, and EndFrame sleeps through Pace; the three share visible_ and drewThisFrame_ and
 * are meant to run in that order. DrawFrame counts framesDrawn_, which is also the clock for
 * ageing uploaded textures. Textures are uploaded on first use, keyed by texture id, and dropped
 * by age, by ForgetTexture or by Cleanup. Screenshots and ReadPixel read back the logical image,
 * not the letterboxed window.
 */
#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawContext.h"
#include "engine/render/QuadCache.h"
#include "engine/render/ShrinkPixels.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"

namespace engine {

namespace {

// Live renderers, oldest first; plain storage so textures freed at exit never touch a destroyed list.
constexpr int kMaxRenderers = 16;
// Kept without gaps: entries from 0 to g_rendererCount - 1 are live, and whatever lies beyond the
// count is ignored.
Renderer* g_renderers[kMaxRenderers] = {};
int g_rendererCount = 0;

// Seconds on a monotonic clock, so a change of the system time cannot upset the pacing. Just the
// differences mean something.
double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Where a frame of frameW x frameH lands inside an area of the given size, keeping its shape.
SDL_FRect Letterbox(int frameW, int frameH, float width, float height) {
  // The smaller ratio makes both sides fit. A 720 x 1280 frame in a 460 x 640 area gets min(0.64,
  // 0.5) = 0.5, so it lands as 360 x 640 at x = 50, y = 0.
  float scale = std::min(width / frameW, height / frameH);
  float w = frameW * scale, h = frameH * scale;
  return {(width - w) / 2, (height - h) / 2, w, h};
}

// The first non-empty title wins: the options', then the application's windowTitle, then its
// productName.
std::string WindowTitle(const RendererOptions& options) {
  if (!options.title.empty()) return options.title;
  const AppDescription& app = Application::description();
  return app.windowTitle.empty() ? app.productName : app.windowTitle;
}

// Touching edges count as overlapping, so a rectangle with no width or height can still be found
// inside another.
bool Overlaps(Rect a, Rect b) { return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h; }

}  // namespace

Vec2 Renderer::ScreenSize() {
  return {static_cast<float>(Application::screenWidth()), static_cast<float>(Application::screenHeight())};
}

// context_ is built before this body runs and destroyed after the destructor's body, so SDL video
// is up for the whole life of the window, renderer and textures made here.
Renderer::Renderer(RendererOptions options)
    : options_(std::move(options)),
      width_(Application::screenWidth()),
      height_(Application::screenHeight()),
      context_(options_.headless) {
  // Both sizes are divisors later, in the window's width and in Letterbox, so a zero must stop
  // here.
  if (width_ <= 0 || height_ <= 0)
    throw std::runtime_error("the logical screen " + std::to_string(width_) + " x " + std::to_string(height_) +
                             " has no area");
  if (g_rendererCount >= kMaxRenderers) throw std::runtime_error("too many renderers at once");
  try {
    if (options_.headless) {
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
      if (!surface_) throw std::runtime_error(std::string("cannot make the frame surface: ") + SDL_GetError());
      renderer_ = SDL_CreateSoftwareRenderer(surface_);
      if (!renderer_) throw std::runtime_error(std::string("cannot make the software renderer: ") + SDL_GetError());
    } else {
      int height = options_.windowHeight;
      if (height <= 0) {
        SDL_Rect usable{};
        // With 1000 usable points the window is 850 high, and for a 720 x 1280 screen 850 * 720 /
        // 1280 = 478 wide, rounded down. 1088 is used when the display cannot tell its bounds.
        height = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 ? usable.h * 85 / 100 : 1088;
      }
      const int width = height * width_ / height_;
      window_ = SDL_CreateWindow(WindowTitle(options_).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
      if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
      SDL_SetWindowMinimumSize(window_, 180, 320);
      Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
      if (options_.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
      renderer_ = SDL_CreateRenderer(window_, -1, flags);
      if (!renderer_) {
        Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
      }
      if (!renderer_) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
      // Drawing goes to this logical-size texture rather than to the window, so resizing the
      // window changes neither the layout nor the screenshots.
      frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
      if (!frame_) throw std::runtime_error(std::string("cannot make the frame texture: ") + SDL_GetError());
      // The frame is opaque: shown by copying, not blending (which the software renderer would do
      // pixel by pixel, scaled, every frame).
      SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
      SDL_RendererInfo info{};
      SDL_DisplayMode mode{};
      if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        vsync_ = info.flags & SDL_RENDERER_PRESENTVSYNC;
        Log::Info(std::string("drawing with SDL's ") + info.name + " renderer" +
                  (info.flags & SDL_RENDERER_ACCELERATED ? " (accelerated)" : " (software)") + (vsync_ ? ", vsync" : ""));
      }
      // refreshRate_ stays 0 without vsync or when the display mode cannot be read; Pace then
      // relies on the target frame rate alone.
      if (vsync_ && SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0)
        refreshRate_ = mode.refresh_rate;
    }
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so what was already made
    // has to be released here.
    Cleanup();
    throw;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  // Asks the renderer itself instead of the options, because a window may also have ended up with
  // the software fallback.
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    quads_ = std::make_unique<QuadCache>(renderer_);
  text_ = std::make_unique<TextCache>(renderer_);
  // The quad cache refers to textures by pointer, so it has to be told when the text cache gives
  // one up.
  text_->onDestroy = [this](SDL_Texture* t) {
    if (quads_) quads_->Forget(t);
  };
  // Registered last, so Main() and ForgetTexture() do not see a half-built renderer.
  g_renderers[g_rendererCount++] = this;
}

Renderer::~Renderer() {
  // std::remove keeps the order of the others: destroying B in {A, B, C} leaves {A, C}, and Main()
  // is still C. Leaving the list before Cleanup also keeps ForgetTexture away from textures_ while
  // it is torn down.
  auto end = std::remove(g_renderers, g_renderers + g_rendererCount, this);
  g_rendererCount = static_cast<int>(end - g_renderers);
  Cleanup();
}

void Renderer::Cleanup() {
  // The order matters: the text cache's callback reaches into quads_, textures must go before the
  // SDL renderer that owns them, and the renderer before the surface or window it draws into. The
  // pointers are nulled at the end, so a second call does nothing.
  text_.reset();
  quads_.reset();
  for (auto& [id, uploaded] : textures_)
    if (uploaded.texture) SDL_DestroyTexture(uploaded.texture);
  textures_.clear();
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  frame_ = nullptr;
  renderer_ = nullptr;
  surface_ = nullptr;
  window_ = nullptr;
}

Renderer* Renderer::Main() { return g_rendererCount > 0 ? g_renderers[g_rendererCount - 1] : nullptr; }

// ---------------------------------------------------------------- events

void Renderer::BeginFrame() {
  // Comes before the pump, so the events handled below belong to the new frame.
  Input::BeginFrame();
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  // The window's flags have the last word on visible_ after the events. Pausing, in contrast,
  // follows the events alone.
  if (window_) {
    Uint32 flags = SDL_GetWindowFlags(window_);
    visible_ = !(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
  }
}

// Works in two steps: first the event's position is turned into screen points and offered to
// Input, then the application and window events act on the engine. Without a current engine the
// input is still delivered, but quitting and pausing are skipped.
void Renderer::HandleEvent(const SDL_Event& event) {
  Vec2 point;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      point = WindowToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      point = WindowToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      break;
    case SDL_MOUSEWHEEL:
      point = WindowToScreen({static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // SDL gives finger positions as fractions of the window, so they are scaled to window
      // coordinates first and then take the same path as the mouse.
      int w = width_, h = height_;
      if (window_) SDL_GetWindowSize(window_, &w, &h);
      point = WindowToScreen({event.tfinger.x * static_cast<float>(w), event.tfinger.y * static_cast<float>(h)});
      break;
    }
    default: break;
  }
  if (auto input = engine::sdl::ToInputEvent(event, point)) Input::ProcessEvent(*input);
  if (!Engine::HasCurrent()) return;
  Engine& engine = Engine::Current();
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: engine.Quit(); break;
    case SDL_APP_WILLENTERBACKGROUND: engine.SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: engine.SetPaused(false); break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: engine.Quit(); break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
          visible_ = false;
          engine.SetPaused(true);
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          visible_ = true;
          engine.SetPaused(false);
          break;
        default: break;
      }
      break;
    default: break;
  }
}

// Undoes the letterbox and flips y. With a 720 x 1280 screen in a 460 x 640 window the scale is
// 0.5 and the left bar 50 wide, so (230, 160) becomes (180 / 0.5, 1280 - 160 / 0.5) = (360, 960).
// Points on the bars are not clamped and give coordinates outside the screen.
Vec2 Renderer::WindowToScreen(Vec2 p) const {
  if (!window_) return {p.x, height_ - p.y};
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_FRect box = Letterbox(width_, height_, static_cast<float>(w), static_cast<float>(h));
  float scale = box.w / width_;
  // A window without area would make the division below meaningless.
  if (scale <= 0) return {p.x, height_ - p.y};
  return {(p.x - box.x) / scale, height_ - (p.y - box.y) / scale};
}

// The inverse of WindowToScreen: in the same 460 x 640 window, (360, 960) goes back to (50 + 180,
// 320 * 0.5) = (230, 160).
Vec2 Renderer::ScreenToWindow(Vec2 p) const {
  if (!window_) return {p.x, height_ - p.y};
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_FRect box = Letterbox(width_, height_, static_cast<float>(w), static_cast<float>(h));
  float scale = box.w / width_;
  return {box.x + p.x * scale, box.y + (height_ - p.y) * scale};
}

// ---------------------------------------------------------------- drawing

namespace {
// The sort keys are copied once per camera, so comparing two items needs no further calls into the
// scene.
struct WorldItem {
  WorldRenderer* renderer;
  int order;
  float z;
  uint64_t serial;
};
}  // namespace

void Renderer::Render() {
  // Cleared before the early returns, because Pace does not wait for a frame that was not drawn.
  drewThisFrame_ = false;
  if (!visible_ || (!window_ && !options_.drawEveryFrame)) return;
  // Before the first scene is built there is nothing to show: the window waits for it rather than
  // showing an empty frame first.
  if (window_ && framesDrawn_ == 0 && Camera::All().empty() && Canvas::All().empty()) return;
  DrawFrame();
  Present();
  drewThisFrame_ = true;
}

void Renderer::DrawFrame() {
  // In a window the target stays on frame_ when this returns; Present and the read-back methods
  // switch it back. Headless has no frame_ and draws straight into surface_.
  if (frame_) SDL_SetRenderTarget(renderer_, frame_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);

  DrawContext context(*this);
  std::vector<WorldItem> items;
  for (Camera* camera : Camera::All()) {
    Rect area = camera->pixelRect();
    context.SetClip(nullptr);
    // Confines the camera's drawing to its own area, so cameras with separate areas do not paint
    // over each other.
    context.SetBaseClip(&area);
    if (camera->clear) context.FillRect(area, camera->backgroundColor);
    const Rect seen = camera->WorldBounds();
    items.clear();
    for (WorldRenderer* r : WorldRenderer::All()) {
      if (!camera->Sees(r->gameObject().layer())) continue;
      Rect bounds = r->WorldBounds();
      // Bounds with neither width nor height are not culled: such a renderer is drawn whatever the
      // camera sees. A flat one with just one side at zero is still tested.
      if ((bounds.w > 0 || bounds.h > 0) && !Overlaps(bounds, seen)) continue;
      items.push_back({r, r->sortingOrder, r->transform().position().z, r->creationIndex()});
    }
    // Items at (order 0, z 5), (order 0, z 1) and (order 1, z 9) are drawn in that sequence. The
    // creation index settles ties, since std::sort does not keep equal items in place and they
    // could otherwise swap between frames.
    std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
      if (a.order != b.order) return a.order < b.order;
      if (a.z != b.z) return a.z > b.z;  // further away first
      return a.serial < b.serial;
    });
    for (const WorldItem& item : items) item.renderer->Draw(context, *camera);
  }
  context.SetClip(nullptr);
  // Canvases are drawn over the cameras' pictures and must not inherit the last camera's area.
  context.SetBaseClip(nullptr);
  for (Canvas* canvas : Canvas::All()) {
    // The layout is brought up to date just before drawing, so changes made during the frame show
    // in this one.
    canvas->UpdateLayout();
    canvas->Draw(context);
  }
  context.SetClip(nullptr);
  // SDL may batch its draw commands; flushing makes sure the pixels have reached the target, which
  // matters for a headless surface that is not presented.
  SDL_RenderFlush(renderer_);
  ++framesDrawn_;
  text_->NextFrame();
  // Ages are counted in drawn frames and checked every 120. A texture last drawn at count 100
  // survives the check at 360 (age 260) and is dropped at 480 (age 380).
  if (framesDrawn_ % 120 == 0) {
    text_->Trim(600);
    if (quads_) quads_->Trim(framesDrawn_, 300);
    DropUndrawnTextures(kUndrawnTextureFrames);
  }
}

void Renderer::Present() {
  if (!window_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Paints the bars around the frame as well, since the copy below covers just the letterbox.
  SDL_RenderClear(renderer_);
  int w = 0, h = 0;
  // The output size is in pixels, which on a high-DPI display exceeds the window size that
  // WindowToScreen uses for pointer positions.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_FRect box = Letterbox(width_, height_, static_cast<float>(w), static_cast<float>(h));
  SDL_RenderCopyF(renderer_, frame_, nullptr, &box);
  SDL_RenderPresent(renderer_);
}

void Renderer::EndFrame() { Pace(); }

void Renderer::Pace() {
  if (!window_) return;
  if (!visible_) {
    // Nothing to draw: sleep until something happens (a restore) or a tenth of a second passes.
    SDL_WaitEventTimeout(nullptr, 100);
    // Forgets the schedule, so the first frame after a restore is not measured against a time
    // before the window was hidden.
    lastFrameStart_ = 0;
    return;
  }
  const int fps = Application::targetFrameRate();
  if (fps <= 0 || !drewThisFrame_) return;  // nothing shown yet: no reason to wait
  // Sleep until the next frame is due, whether or not the display's vertical sync paces presenting:
  // a virtual or remote display may claim vsync and never wait. With vsync, wake a little early so
  // the present still catches the refresh.
  const double period = 1.0 / (vsync_ ? std::min(fps, refreshRate_ > 0 ? refreshRate_ : fps) : fps);
  // The period follows the slower of target and display: 120 fps on a 60 Hz display gives 1/60 s.
  // With the last start at 10.000 and now at 10.005, the next frame is due at 10.0167, so the wait
  // is 11.7 ms, or 9.7 ms with this slack.
  const double slack = vsync_ ? 0.002 : 0;
  const double now = Now();
  double next = lastFrameStart_ > 0 ? lastFrameStart_ + period : now;
  if (next < now - period) next = now;  // far behind: start counting again instead of rushing
  if (next - slack > now) std::this_thread::sleep_for(std::chrono::duration<double>(next - slack - now));
  // Stores the due time, not the moment of waking, so early or late wake-ups do not add up. A
  // frame that is already late counts from now.
  lastFrameStart_ = std::max(next, now);
}

// ---------------------------------------------------------------- reading the frame

bool Renderer::SavePng(SDL_Surface* frame, const std::string& path) const {
  SDL_Surface* written = frame;
  RgbaPixels small;
  if (options_.screenshotShrink > 1) {
    small = ShrinkPixels(static_cast<const std::uint8_t*>(frame->pixels), frame->w, frame->h, frame->pitch,
                         options_.screenshotShrink);
    // The surface borrows the bytes of small without copying them, so small must live until the
    // PNG is written.
    written = SDL_CreateRGBSurfaceWithFormatFrom(small.bytes.data(), small.width, small.height, 32, small.width * 4,
                                                 SDL_PIXELFORMAT_RGBA32);
    if (!written) {
      Log::Error(std::string("screenshot: ") + SDL_GetError());
      return false;
    }
  }
  const bool ok = IMG_SavePNG(written, path.c_str()) == 0;
  if (!ok) Log::Error("screenshot: cannot write " + path + ": " + IMG_GetError());
  // Frees just the wrapper made here; frame belongs to the caller.
  if (written != frame) SDL_FreeSurface(written);
  return ok;
}

bool Renderer::SaveScreenshot(const std::string& path) {
  // Draws when there is no frame yet, or when headless frames are made on demand; otherwise the
  // last drawn frame is saved as it is. A draw made here counts in framesDrawn_ too.
  if (framesDrawn_ == 0 || (!window_ && !options_.drawEveryFrame)) DrawFrame();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    Log::Error(std::string("screenshot: ") + SDL_GetError());
    return false;
  }
  if (frame_) SDL_SetRenderTarget(renderer_, frame_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
  if (frame_) SDL_SetRenderTarget(renderer_, nullptr);
  bool ok = read == 0;
  if (!ok) Log::Error(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
  if (ok) {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // An error here is not reported by itself; if the folder is missing, writing the PNG fails and
    // logs it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    ok = SavePng(shot, path);
  }
  SDL_FreeSurface(shot);
  return ok;
}

// Screen y runs upwards and rows run downwards: at height 1280, y = 0 reads row 1279 and y =
// 1279.5 row 0. Points outside are clamped to the nearest edge pixel. It draws nothing itself, and
// a failed read gives transparent black.
Color Renderer::ReadPixel(Vec2 p) {
  int x = std::clamp(static_cast<int>(std::floor(p.x)), 0, width_ - 1);
  int row = std::clamp(height_ - 1 - static_cast<int>(std::floor(p.y)), 0, height_ - 1);
  SDL_Rect r{x, row, 1, 1};
  Uint8 px[4] = {0, 0, 0, 0};
  if (frame_) SDL_SetRenderTarget(renderer_, frame_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, px, 4);
  if (frame_) SDL_SetRenderTarget(renderer_, nullptr);
  return {px[0] / 255.f, px[1] / 255.f, px[2] / 255.f, px[3] / 255.f};
}

// ---------------------------------------------------------------- textures

SDL_Texture* Renderer::TextureFor(const Texture& texture) {
  auto it = textures_.find(texture.id());
  if (it != textures_.end()) {
    // Being asked for is what counts as drawn, and this keeps the copy from ageing out.
    it->second.lastDrawn = framesDrawn_;
    return it->second.texture;
  }
  SDL_Texture* t = nullptr;
  if (SDL_Surface* pixels = texture.surface()) t = SDL_CreateTextureFromSurface(renderer_, pixels);
  if (!t) {
    Log::Error(std::string("cannot upload a texture: ") + SDL_GetError());
  } else {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    if (texture.opaque()) DrawContext::MarkOpaque(t);
    // The renderer's copy is the one drawn from now on; a picture read from a file is decoded
    // again should this copy ever be dropped.
    texture.ReleasePixels();
  }
  // A failed upload is stored as null too, so it is not retried and logged on each call while the
  // entry lasts. Callers must expect null.
  textures_.emplace(texture.id(), UploadedTexture{t, framesDrawn_});
  return t;
}

// Counts four bytes per pixel, so a 720 x 1280 texture adds 3,686,400. Failed uploads add nothing,
// and the frame image itself is not included.
long long Renderer::heldBytes() const {
  long long bytes = quads_ ? quads_->pixels() * 4 : 0;
  for (const auto& [id, uploaded] : textures_) {
    int w = 0, h = 0;
    if (uploaded.texture && SDL_QueryTexture(uploaded.texture, nullptr, nullptr, &w, &h) == 0)
      bytes += static_cast<long long>(w) * h * 4;
  }
  return bytes + text_->pixels() * 4;
}

void Renderer::DropUndrawnTextures(long long maxAge) {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (framesDrawn_ - it->second.lastDrawn <= maxAge) {
      ++it;
      continue;
    }
    if (SDL_Texture* t = it->second.texture) {
      // The quad cache lets go of the pointer first, because SDL may hand the same address to a
      // later texture.
      if (quads_) quads_->Forget(t);
      SDL_DestroyTexture(t);
    }
    it = textures_.erase(it);
  }
}

// Goes through the live renderers, since each has its own copy under the same id. With no
// renderer, or none holding the id, it does nothing.
void Renderer::ForgetTexture(uint64_t id) {
  for (int i = 0; i < g_rendererCount; ++i) {
    auto& map = g_renderers[i]->textures_;
    auto it = map.find(id);
    if (it == map.end()) continue;
    if (SDL_Texture* t = it->second.texture) {
      if (g_renderers[i]->quads_) g_renderers[i]->quads_->Forget(t);
      SDL_DestroyTexture(t);
    }
    map.erase(it);
  }
}

}  // namespace engine
