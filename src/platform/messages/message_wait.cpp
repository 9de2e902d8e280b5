#include "platform/messages/message_wait.h"

#include <SDL.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/messages/message_queue.h"
#include "platform/messages/x11_socket.h"

namespace vostrel::platform {

namespace {

// Whether a wake already waits, so that a burst of wakes makes one.
std::atomic<bool> wakeQueued{false};

// Other threads' wakes reach a wait on the desktop's socket through this
// counter; -1 where the system has none.
int wakeCounter() {
  static const int counter = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  return counter;
}

struct WatchedDesktop {
  SDL_Window* window = nullptr;
  X11Connection connection;
};

WatchedDesktop& watched() {
  static WatchedDesktop desktop;
  return desktop;
}

// Sleeps on the X11 socket and the wake counter. The loop's look for
// messages has just asked the desktop for its events; asked again only when
// a frame was shown since or Xlib holds events it read meanwhile, SDL sends
// what the server was asked and takes what it reported. Then nothing new can
// come but through the socket or a wake.
void waitOnX11Socket(const X11Connection& connection, uint32_t timeoutMs) {
  if (desktopRequestsPending() || x11HoldsReadEvents(connection)) askDesktopForEvents();
  bool fromDesktop = false;
  bool woken = true;
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_FALSE) {
    std::array<pollfd, 2> watchedFiles{{{connection.socket, POLLIN, 0}, {wakeCounter(), POLLIN, 0}}};
    const int ready = poll(watchedFiles.data(), watchedFiles.size(), static_cast<int>(timeoutMs));
    // A signal ends the sleep early; SDL turns a request to end into an
    // event when it is next asked.
    fromDesktop = ready != 0 && (ready < 0 || watchedFiles[0].revents != 0);
    woken = ready > 0 && watchedFiles[1].revents != 0;
  }
  uint64_t wakes = 0;
  if (woken && read(wakeCounter(), &wakes, sizeof wakes) < 0) wakes = 0;
  // Nothing came through the socket: what SDL took above is all there is.
  if (!fromDesktop) noteDesktopEventsFetched();
}

}  // namespace

void wakeMessageWait() {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0 || wakeQueued.exchange(true)) return;
  // An event no part of the program reads: the message queue drops it. It
  // ends SDL's own wait, and a look made before the wait finds it.
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  const bool pushed = SDL_PushEvent(&wake) == 1;
  const uint64_t one = 1;
  const bool counted = wakeCounter() >= 0 && write(wakeCounter(), &one, sizeof one) == sizeof one;
  if (!pushed && !counted) wakeQueued.store(false);
}

void armMessageWait() { wakeQueued.store(false); }

void waitForMessage(uint32_t timeoutMs) {
  // SDL takes a wait of 0 for a poll, which would leave a marker event behind.
  if (timeoutMs == 0) return;
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
    // Without SDL's queue nothing could wake the wait; it stays short.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return;
  }
  if (const X11Connection& connection = watched().connection; connection.socket >= 0 && wakeCounter() >= 0) {
    waitOnX11Socket(connection, timeoutMs);
    return;
  }
  SDL_WaitEventTimeout(nullptr, static_cast<int>(timeoutMs));
  noteDesktopEventsFetched();
}

void watchDesktopOf(SDL_Window* window) { watched() = {window, x11ConnectionOf(window)}; }

void forgetDesktopOf(SDL_Window* window) {
  if (watched().window == window) watched() = {};
}

}  // namespace vostrel::platform
