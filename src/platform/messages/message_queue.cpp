#include "platform/messages/message_queue.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>
#include <vector>

#include "platform/clock/millisecond_clock.h"
#include "platform/messages/sdl_event_translation.h"

namespace vostrel::platform {

namespace {

struct WindowTimer {
  uint32_t id = 0;
  uint32_t periodMs = 0;
  uint32_t lastFiredMs = 0;
};

struct MessageQueue {
  std::deque<WindowMessage> messages;
  PointerTracking pointer;
  std::vector<WindowTimer> timers;
  std::optional<int32_t> quitCode;
  // Reused between pumps so that a busy queue does not allocate per event.
  std::vector<WindowMessage> translated;
  // SDL's wait has just fetched what the desktop reported: the look that
  // follows takes SDL's queue without asking the desktop again.
  bool desktopJustAsked = false;
  // Something was asked of the display server since the desktop was last
  // asked for its events, which sends it.
  bool desktopRequestsPending = true;
};

MessageQueue& queue() {
  static MessageQueue instance;
  return instance;
}

// A pointer move replaces a move that waits last in the queue: only the
// latest place counts, and a busy pointer cannot flood the queue.
void append(MessageQueue& q, const WindowMessage& message) {
  if (message.message == kMouseMoveMessage && !q.messages.empty() &&
      q.messages.back().message == kMouseMoveMessage) {
    q.messages.back() = message;
    return;
  }
  q.messages.push_back(message);
}

// Asking the desktop for its events costs a look at the display server's
// connection, several system calls each time; at rest it is made only as
// often as the loop wakes.
void pumpSdlEvents(MessageQueue& q) {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  if (!q.desktopJustAsked) askDesktopForEvents();
  constexpr int kBatch = 64;
  std::array<SDL_Event, kBatch> events;
  for (;;) {
    const int taken = SDL_PeepEvents(events.data(), kBatch, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (taken <= 0) return;
    for (int i = 0; i < taken; ++i) {
      q.translated.clear();
      translateSdlEvent(events[static_cast<size_t>(i)], q.pointer, q.translated);
      for (const WindowMessage& message : q.translated) append(q, message);
    }
    if (taken < kBatch) return;
  }
}

// Quit and timer messages are made only when nothing else waits; a timer
// that was due for several periods still makes one message. A timer keeps to
// the grid of its periods from when it was set: one served late (the loop
// looks for messages only when a tick or input wakes it) is not made later
// still next time.
void postIdleMessage(MessageQueue& q) {
  const uint32_t now = currentMilliseconds();
  if (q.quitCode) {
    q.messages.push_back({.message = kQuitMessage, .wParam = static_cast<uint64_t>(static_cast<uint32_t>(*q.quitCode)),
                          .lParam = 0, .time = now});
    q.quitCode.reset();
    return;
  }
  for (WindowTimer& timer : q.timers) {
    const uint32_t gone = now - timer.lastFiredMs;
    if (gone < timer.periodMs) continue;
    timer.lastFiredMs += gone - gone % timer.periodMs;
    q.messages.push_back({.message = kTimerMessage, .wParam = timer.id, .lParam = 0, .time = now});
    return;
  }
}

}  // namespace

bool peekMessage(WindowMessage& message, PeekMode mode) {
  MessageQueue& q = queue();
  // What the desktop reported since joins behind the oldest message, so it
  // need not be asked for while one waits.
  if (q.messages.empty()) pumpSdlEvents(q);
  q.desktopJustAsked = false;
  if (q.messages.empty()) postIdleMessage(q);
  if (q.messages.empty()) return false;
  message = q.messages.front();
  if (mode == PeekMode::remove) q.messages.pop_front();
  return true;
}

int getMessage(WindowMessage& message) {
  while (!peekMessage(message, PeekMode::remove)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return message.message == kQuitMessage ? 0 : 1;
}

// What the desktop reported before the post goes before it.
void postMessage(const WindowMessage& message) {
  MessageQueue& q = queue();
  pumpSdlEvents(q);
  append(q, message);
}

void postQuitMessage(int32_t exitCode) { queue().quitCode = exitCode; }

void askDesktopForEvents() {
  SDL_PumpEvents();
  queue().desktopRequestsPending = false;
}

void noteDesktopEventsFetched() { queue().desktopJustAsked = true; }

void noteDesktopRequestsMade() { queue().desktopRequestsPending = true; }

bool desktopRequestsPending() { return queue().desktopRequestsPending; }

uint32_t setWindowTimer(uint32_t timerId, uint32_t periodMs) {
  std::vector<WindowTimer>& timers = queue().timers;
  const WindowTimer timer{.id = timerId, .periodMs = periodMs, .lastFiredMs = currentMilliseconds()};
  const auto existing = std::find_if(timers.begin(), timers.end(), [&](const WindowTimer& t) { return t.id == timerId; });
  if (existing != timers.end()) {
    *existing = timer;
  } else {
    timers.push_back(timer);
  }
  return timerId;
}

uint32_t millisecondsToNextMessage(uint32_t limit) {
  const MessageQueue& q = queue();
  return !q.messages.empty() || q.quitCode ? 0 : limit;
}

void killWindowTimer(uint32_t timerId) {
  std::erase_if(queue().timers, [&](const WindowTimer& t) { return t.id == timerId; });
}

void resetMessageQueue() {
  queue() = MessageQueue{};
  if (SDL_WasInit(SDL_INIT_EVENTS) != 0) SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace vostrel::platform
