#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "audio/effects/wave_format.h"

namespace vostrel {

// Where a WAV file's samples lie and what they are.
struct WaveLayout {
  WaveFormat format;
  int64_t dataOffset = 0;
  uint32_t dataSize = 0;
};

// The most samples an effect may hold, read or converted for the device.
inline constexpr uint32_t kMaxWaveDataBytes = 64u << 20;

// Reads `count` bytes at `offset`; false when they are not all there.
using ReadBytesAt = std::function<bool(int64_t offset, void* out, std::size_t count)>;

// Finds the format and the "data" chunk of a RIFF "WAVE" file of `fileSize`
// bytes, its chunks word-aligned. 0; 7 when it is not a RIFF "WAVE" file or
// its format is not one that plays (PCM, 1-2 channels, 8 or 16 bits,
// 8,000-48,000 Hz, block alignment channels x bits / 8); 8 when the "data"
// chunk is missing, runs past the end of the file or is above the limit.
int readWaveLayout(const ReadBytesAt& readAt, int64_t fileSize, WaveLayout& layout);

}  // namespace vostrel
