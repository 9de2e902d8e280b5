#include "platform/messages/message_wait.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace vostrel::platform {

namespace {

// Whether a wake event already waits in SDL's queue, so that a burst of
// wakes puts one there.
std::atomic<bool> wakeQueued{false};

}  // namespace

void wakeMessageWait() {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0 || wakeQueued.exchange(true)) return;
  // An event no part of the program reads: the message queue drops it.
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  if (SDL_PushEvent(&wake) != 1) wakeQueued.store(false);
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
  SDL_WaitEventTimeout(nullptr, static_cast<int>(timeoutMs));
}

}  // namespace vostrel::platform
