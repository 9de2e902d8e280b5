#pragma once

#include <cstdint>

namespace vostrel {

// Measures time with the performance counter.
class Stopwatch {
public:
  Stopwatch();  // the counter's frequency; not running
  virtual ~Stopwatch() = default;

  void timerStart();
  void timerRestart();
  long double timerElapsedSeconds();
  // The counts since the last start, low 32 bits.
  uint32_t timerElapsedTicks();

  int64_t startCount = 0;
  int64_t elapsedCount = 0;
  int64_t frequency = 0;
  uint8_t running = 0;
};

// The program's one stopwatch, which the tick reads for the frame rate.
Stopwatch& stopwatch();

}  // namespace vostrel
