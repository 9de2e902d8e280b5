#pragma once

#include <cstdint>

#include "platform/messages/window_message.h"

namespace vostrel {

// Runs until the quit message; returns its exit code. Window messages go
// before a due tick; ticks that fall due meanwhile merge into one. The loop
// asks the tick timer (AppState::tickTimer) whether a tick is due, and sleeps
// no longer than until the next.
int runMessageLoop();
// One pass of the loop: a waiting message, else a due tick, else an idle
// step and a sleep until input, the next tick or a composed frame (a window
// timer does not end it: it is served at the tick that follows); then the
// frames the render thread composed are shown. False once the quit message
// was taken, its code in `exitCode`.
bool runLoopPass(int& exitCode);
// How long a pass that finds nothing to do sleeps at most: until the next
// tick, or not at all when a message came meanwhile.
uint32_t loopWaitMilliseconds();
// Every per-tick service of the program, in a fixed order; 0.
int runTick(uint32_t now);
int runIdleStep();
// The main window's procedure: activation, painting, moving and developer
// keys here, everything else to the interface manager's translator.
int64_t mainWindowProc(const platform::WindowMessage& message);

}  // namespace vostrel
