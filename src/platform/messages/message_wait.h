#pragma once

#include <cstdint>

struct SDL_Window;

namespace vostrel::platform {

// The main thread sleeps between messages instead of looking for them over
// and over; other threads that leave it work (a frame is composed, input is
// injected) wake it.

// Any thread: ends the main thread's current or next wait. Wakes between two
// waits merge into one.
void wakeMessageWait();
// Main thread, before it looks for work: wakes from now on end the wait
// that follows the look.
void armMessageWait();
// Main thread: returns once desktop input or a wake waits, or after
// `timeoutMs`. Input and wakes are left for the message queue to take.
void waitForMessage(uint32_t timeoutMs);

// Main thread: the window whose desktop connection the wait watches, or
// nullptr when it closes. On X11 the wait sleeps on the connection's socket
// itself: SDL's own wait asks the display server for events three times
// before it sleeps, and is woken from other threads through the server.
void watchDesktopOf(SDL_Window* window);
void forgetDesktopOf(SDL_Window* window);

}  // namespace vostrel::platform
