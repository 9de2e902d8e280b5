/*
 * Times from a stored start count: a reading samples the counter afresh and leaves the start
 * alone, so readings keep growing until timerStart or timerRestart moves it.
 */
#include "shell/stopwatch.h"

#include "platform/clock/performance_counter.h"

namespace vostrel {

namespace {

int64_t counterNow() { return static_cast<int64_t>(platform::performanceCounter()); }

}  // namespace

Stopwatch::Stopwatch() : frequency(static_cast<int64_t>(platform::performanceFrequency())) {}

void Stopwatch::timerStart() {
  startCount = counterNow();
  running = 1;
}

void Stopwatch::timerRestart() {
  startCount = counterNow();
  elapsedCount = 0;
}

long double Stopwatch::timerElapsedSeconds() {
  elapsedCount = counterNow() - startCount;
  // Divided as long double to keep the fraction: 500 counts at a frequency of 1000 give 0.5.
  return static_cast<long double>(elapsedCount) / static_cast<long double>(frequency);
}

uint32_t Stopwatch::timerElapsedTicks() {
  elapsedCount = counterNow() - startCount;
  return static_cast<uint32_t>(elapsedCount);
}

Stopwatch& stopwatch() {
  static Stopwatch theStopwatch;
  return theStopwatch;
}

}  // namespace vostrel
