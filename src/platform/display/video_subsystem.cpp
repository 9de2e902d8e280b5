#include "platform/display/video_subsystem.h"

#include <SDL.h>

namespace vostrel::platform {

VideoSubsystem::VideoSubsystem() : running_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}

VideoSubsystem::~VideoSubsystem() {
  if (running_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace vostrel::platform
