#include "platform/display/video_subsystem.h"

#include <SDL.h>

#include <string_view>

#include "platform/display/display_loss.h"

namespace vostrel::platform {

namespace {

// SDL falls back to drivers that draw into memory when it reaches no
// display; a window there is seen by no one. They count only where the
// environment names them, as tests and tools that draw without a desktop do.
bool isMemoryDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

bool environmentNames(std::string_view driver) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked == nullptr) return false;
  std::string_view list(asked);
  while (!list.empty()) {
    const size_t comma = list.find(',');
    if (list.substr(0, comma) == driver) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

bool reachesDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && (!isMemoryDriver(driver) || environmentNames(driver));
}

}  // namespace

VideoSubsystem::VideoSubsystem() : running_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
  if (!running_) return;
  if (!reachesDisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    running_ = false;
    return;
  }
  endProcessOnDisplayLoss();
}

VideoSubsystem::~VideoSubsystem() {
  if (running_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace vostrel::platform
