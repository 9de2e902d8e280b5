#include "platform/display/splash_window.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/clock/millisecond_clock.h"
#include "platform/display/video_subsystem.h"

namespace vostrel::platform {

namespace {

constexpr uint32_t kBlendStepMs = 10;
constexpr uint32_t kShownStepMs = 100;

struct SurfaceRelease {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct WindowRelease {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

struct Splash {
  std::unique_ptr<SDL_Surface, SurfaceRelease> picture;
  std::unique_ptr<SDL_Window, WindowRelease> window;
  bool blends = false;  // the driver can change the window's opacity
  bool quitRequested = false;
};

bool drawPicture(Splash& splash) {
  SDL_Surface* surface = SDL_GetWindowSurface(splash.window.get());
  return surface != nullptr && SDL_BlitSurface(splash.picture.get(), nullptr, surface, nullptr) == 0 &&
         SDL_UpdateWindowSurface(splash.window.get()) == 0;
}

// Input meant for the splash goes no further, as it would not on a desktop
// where the splash is a window of its own. A request to quit (SIGTERM or an
// interrupt from the terminal, the window manager closing the splash) ends
// the wait, and the program.
void serviceEvents(Splash& splash) {
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) {
    if (event.type == SDL_QUIT) splash.quitRequested = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) drawPicture(splash);
  }
}

// Keeps the splash up for `duration` ms of the program's clock, waking every
// `step` ms; while blending, the opacity follows the share of time gone.
void holdSplash(Splash& splash, uint32_t duration, uint32_t step, bool blending) {
  const uint32_t start = currentMilliseconds();
  for (uint32_t elapsed = 0; elapsed < duration && !splash.quitRequested; elapsed = currentMilliseconds() - start) {
    if (blending && splash.blends) {
      SDL_SetWindowOpacity(splash.window.get(), static_cast<float>(elapsed) / static_cast<float>(duration));
    }
    serviceEvents(splash);
    SDL_Delay(std::min(step, duration - elapsed));
  }
  if (blending && splash.blends) SDL_SetWindowOpacity(splash.window.get(), 1.0f);
}

uint32_t nonNegative(int32_t ms) { return static_cast<uint32_t>(std::max(ms, 0)); }

}  // namespace

SplashEnd runSplashWindow(const std::string& bitmapHostPath, int32_t blendMs, int32_t shownMs) {
  const VideoSubsystem video;
  if (!video.isRunning()) return SplashEnd::notShown;
  Splash splash;
  splash.picture.reset(SDL_LoadBMP(bitmapHostPath.c_str()));
  if (splash.picture == nullptr) return SplashEnd::notShown;
  splash.window.reset(SDL_CreateWindow(" ", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, splash.picture->w,
                                       splash.picture->h, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN));
  if (splash.window == nullptr) return SplashEnd::notShown;
  // Fully transparent before it is first shown, so the blend starts from nothing.
  splash.blends = SDL_SetWindowOpacity(splash.window.get(), 0.0f) == 0;
  if (!drawPicture(splash)) return SplashEnd::notShown;
  SDL_ShowWindow(splash.window.get());
  SDL_ShowCursor(SDL_DISABLE);

  holdSplash(splash, nonNegative(blendMs), kBlendStepMs, true);
  holdSplash(splash, nonNegative(shownMs), kShownStepMs, false);

  splash.window.reset();
  SDL_ShowCursor(SDL_ENABLE);
  return splash.quitRequested ? SplashEnd::quitAsked : SplashEnd::shown;
}

}  // namespace vostrel::platform
