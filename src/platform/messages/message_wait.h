#pragma once

#include <cstdint>

namespace vostrel::platform {

// The main thread sleeps between messages instead of looking for them over
// and over; other threads that leave it work (a tick fell due, a frame is
// composed) wake it.

// Any thread: ends the main thread's current or next wait. Wakes between two
// waits merge into one.
void wakeMessageWait();
// Main thread, before it looks for work: wakes from now on end the wait
// that follows the look.
void armMessageWait();
// Main thread: returns once desktop input or a wake waits, or after
// `timeoutMs`. Input and wakes are left for the message queue to take.
void waitForMessage(uint32_t timeoutMs);

}  // namespace vostrel::platform
