#pragma once

struct SDL_Window;

namespace vostrel::platform {

// The X11 connection SDL's video talks through, taken from one of its
// windows; one for all windows.
struct X11Connection {
  int socket = -1;  // -1: SDL runs on another desktop (its dummy driver, Wayland)
  void* display = nullptr;
};

X11Connection x11ConnectionOf(SDL_Window* window);
// Whether Xlib holds events it has read from the socket, which SDL has yet to
// take; asking costs no system call.
bool x11HoldsReadEvents(const X11Connection& connection);

}  // namespace vostrel::platform
