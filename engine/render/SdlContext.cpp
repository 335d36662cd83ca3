#include "engine/render/SdlContext.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace engine {

namespace {
int g_contexts = 0;
bool g_ttf = false;
bool g_img = false;
}  // namespace

SdlContext::SdlContext(bool headless) {
  if (g_contexts == 0) {
    // Linear filtering for every texture: sprites are drawn scaled most of the time.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The game reads touches and the mouse as one pointer; keep SDL from inventing extra ones.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A window drawn by the software renderer shows its pixels directly; without this SDL would
    // present them through an OpenGL texture, which on a display without a graphics card means
    // Mesa's software GL running on every core to copy one picture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (headless && !SDL_WasInit(SDL_INIT_VIDEO)) {
    // No display is needed (or wanted, even when there is one).
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  } else if (!headless && !SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("SDL video could not start: ") + SDL_GetError());
  videoStarted_ = true;
  if (g_contexts == 0) {
    if (!g_img) {
      if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::Warning(std::string("SDL_image: ") + IMG_GetError());
      g_img = true;
    }
    if (!g_ttf) {
      if (TTF_Init() != 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
      }
      g_ttf = true;
    }
  }
  ++g_contexts;
}

SdlContext::~SdlContext() {
  if (--g_contexts == 0) {
    Font::CloseFaces();
    if (g_ttf) TTF_Quit();
    g_ttf = false;
    if (g_img) IMG_Quit();
    g_img = false;
  }
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // The last user of SDL frees what SDL keeps globally (audio keeps its own subsystem going).
  if (g_contexts == 0 && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool SdlContext::Active() { return g_contexts > 0; }

}  // namespace engine
