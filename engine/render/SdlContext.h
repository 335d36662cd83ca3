#pragma once
// SDL video, events, SDL2_image and SDL2_ttf, started by the first context and shut down with the
// last, so renderers (and tests) can come and go. Headless contexts use SDL's dummy video driver and
// need no display. Audio is not touched here.
namespace engine {

class SdlContext {
 public:
  explicit SdlContext(bool headless);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  static bool Active();

 private:
  bool videoStarted_ = false;
};

}  // namespace engine
