#include "platform/display/message_box.h"

#include <SDL.h>
#include <dirent.h>

#include <string>
#include <string_view>

#include "platform/display/video_subsystem.h"
#include "platform/process/signal_ended_child.h"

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

bool showBox(const std::string& caption, const std::string& text, MessageBoxIcon icon) {
  const VideoSubsystem video;
  if (!video.isRunning() || runsHeadless()) return false;
  return SDL_ShowSimpleMessageBox(messageBoxFlags(icon), caption.c_str(), text.c_str(), nullptr) == 0;
}

// The threads of this process, from the system's list of them.
int threadCount() {
  DIR* tasks = ::opendir("/proc/self/task");
  if (tasks == nullptr) return 0;
  int count = 0;
  while (const dirent* entry = ::readdir(tasks)) {
    if (entry->d_name[0] != '.') ++count;
  }
  ::closedir(tasks);
  return count;
}

// SDL waits for a box without heeding a request to end the program; a
// process that has not yet reached the display nor started a thread (a
// refused second copy, a start that failed early) shows it from a child it
// can end instead.
bool canShowFromChild() { return SDL_WasInit(SDL_INIT_VIDEO) == 0 && threadCount() == 1; }

class DesktopMessageBoxes : public MessageBoxes {
public:
  bool show(std::string_view caption, std::string_view text, MessageBoxIcon icon) override {
    const std::string title(caption);
    const std::string message(text);
    if (canShowFromChild()) return runInSignalEndedChild([&] { return showBox(title, message, icon); });
    return showBox(title, message, icon);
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
