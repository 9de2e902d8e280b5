#pragma once

#include <cstdint>

#include "platform/messages/window_message.h"

namespace vostrel::platform {

// The program's one message queue; used on the main thread only.

enum class PeekMode { keep, remove };

// Moves SDL's waiting events into the queue as window messages when it is
// empty, then hands out the oldest message. Consecutive pointer moves with
// nothing between them arrive as the last of them. When nothing is waiting: the quit message once
// it was posted, else the message of a window timer whose period has passed.
bool peekMessage(WindowMessage& message, PeekMode mode);
// Waits for the next message and takes it: 0 for the quit message, else 1.
int getMessage(WindowMessage& message);

// Joins the queue after whatever the desktop reported before it.
void postMessage(const WindowMessage& message);
// The quit message (wParam the exit code) comes once the queue is empty.
void postQuitMessage(int32_t exitCode);

// Has SDL send the display server what it was asked and fetch the events
// the desktop reported into SDL's own queue.
void askDesktopForEvents();
// SDL has just fetched the desktop's events into its own queue and nothing
// came since (the wait saw to it): the look that follows takes them from
// there without asking the desktop again.
void noteDesktopEventsFetched();
// Something was asked of the display server (a frame shown): the wait has it
// sent before it sleeps. Pending until the desktop is next asked for events.
void noteDesktopRequestsMade();
bool desktopRequestsPending();

// A window timer: a timer message with wParam `timerId` every `periodMs`,
// made only when no other message waits, and never more than one at a time.
// Setting an existing id restarts it. Returns the id. A timer does not wake
// the loop: it is made at the first look for messages after it falls due,
// and the loop looks at every tick, so that at rest only the tick wakes the
// program; a timer comes at most a tick late, as a tick may.
uint32_t setWindowTimer(uint32_t timerId, uint32_t periodMs);
void killWindowTimer(uint32_t timerId);
// `limit`, or 0 when a message or the quit message waits: how long the loop
// may sleep before it looks for messages again.
uint32_t millisecondsToNextMessage(uint32_t limit);

// Empties the queue and forgets timers, quit and pointer; tests start clean.
void resetMessageQueue();

}  // namespace vostrel::platform
