// Built on its own, outside the unity batches: Xlib's header defines names
// such as None, Bool and Status as macros.
#include "platform/messages/x11_socket.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace vostrel::platform {

#if defined(SDL_VIDEO_DRIVER_X11)

X11Connection x11ConnectionOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11 ||
      info.info.x11.display == nullptr) {
    return {};
  }
  return {ConnectionNumber(info.info.x11.display), info.info.x11.display};
}

bool x11HoldsReadEvents(const X11Connection& connection) {
  return connection.display != nullptr && QLength(static_cast<Display*>(connection.display)) > 0;
}

#else

X11Connection x11ConnectionOf(SDL_Window*) { return {}; }
bool x11HoldsReadEvents(const X11Connection&) { return false; }

#endif

}  // namespace vostrel::platform
