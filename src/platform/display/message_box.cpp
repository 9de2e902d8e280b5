#include "platform/display/message_box.h"

#include <SDL.h>

#include <string>
#include <string_view>

#include "platform/display/video_subsystem.h"

namespace vostrel::platform {

namespace {

Uint32 messageBoxFlags(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::warning:
      return SDL_MESSAGEBOX_WARNING;
    case MessageBoxIcon::error:
      return SDL_MESSAGEBOX_ERROR;
    case MessageBoxIcon::information:
      break;
  }
  return SDL_MESSAGEBOX_INFORMATION;
}

// SDL falls back to any desktop it can reach when the current driver has no
// boxes of its own; a headless run would then wait on a box nobody sees.
bool runsHeadless() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return true;
  const std::string_view name(driver);
  return name == "dummy" || name == "offscreen";
}

class DesktopMessageBoxes : public MessageBoxes {
public:
  bool show(std::string_view caption, std::string_view text, MessageBoxIcon icon) override {
    const VideoSubsystem video;
    if (!video.isRunning() || runsHeadless()) return false;
    const std::string title(caption);
    const std::string message(text);
    return SDL_ShowSimpleMessageBox(messageBoxFlags(icon), title.c_str(), message.c_str(), nullptr) == 0;
  }
};

DesktopMessageBoxes desktopMessageBoxes;
MessageBoxes* installedMessageBoxes = &desktopMessageBoxes;

}  // namespace

void installMessageBoxes(MessageBoxes* boxes) {
  installedMessageBoxes = boxes != nullptr ? boxes : &desktopMessageBoxes;
}

bool showMessageBox(std::string_view caption, std::string_view text, MessageBoxIcon icon) {
  return installedMessageBoxes->show(caption, text, icon);
}

}  // namespace vostrel::platform
