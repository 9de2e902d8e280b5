#pragma once

#include <cstdint>

namespace vostrel {

// The "fmt " chunk of a PCM WAV file, as cached with its samples.
struct WaveFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSecond = 0;
  uint32_t averageBytesPerSecond = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint16_t extraSize = 0;

  bool operator==(const WaveFormat&) const = default;
};

}  // namespace vostrel
