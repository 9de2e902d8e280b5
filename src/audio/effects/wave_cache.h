#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/effects/wave_format.h"
#include "platform/audio/audio_device.h"

namespace vostrel {

// The samples of one file as the device plays them, shared by every channel
// that plays the file (a channel holds them past the entry's replacement).
struct DeviceSamples {
  AudioDeviceFormat format;
  std::vector<int16_t> samples;
  int frames() const { return format.channels > 0 ? static_cast<int>(samples.size()) / format.channels : 0; }
};

// One cached WAV file. An entry whose loading failed keeps its name and no
// data, and the next request for the name reads the file again.
struct WaveSample {
  std::string fileName;
  uint32_t size = 0;
  uint32_t idleAge = 0;
  std::vector<uint8_t> data;
  WaveFormat format;
  // Made on the first play, for the device's format.
  std::shared_ptr<const DeviceSamples> deviceSamples;
};

inline constexpr int kWaveCacheEntries = 25;

// The samples of up to 25 WAV files, keyed by the exact path they were asked
// by. Failures go to `lastError`, the sound manager's.
class WaveCache {
public:
  // `isPlaying` tells whether a channel plays the named file, whose entry is
  // then never replaced.
  WaveCache(int& lastError, std::function<bool(const std::string&)> isPlaying);

  // The file's samples, read from disk only when no entry holds them; null
  // with 7, 9 or 12 or the reader's code.
  const std::vector<uint8_t>* loadCachedWave(const std::string& path);
  // The index of the first entry named `path`, or -1.
  int findCachedWave(const std::string& path) const;
  // The entry at `index`; null when the slot is empty or out of range.
  WaveSample* cachedWave(int index);
  // Bytes of samples at `index`, or -1 without an entry.
  int64_t cachedWaveSize(int index) const;
  std::optional<WaveFormat> cachedWaveFormat(int index) const;
  // Once per service tick.
  void ageWaveCache();

private:
  const std::vector<uint8_t>* loadWaveSample(WaveSample& entry, const std::string& path);
  int replaceableSlot() const;

  int& lastError_;
  std::function<bool(const std::string&)> isPlaying_;
  std::array<std::unique_ptr<WaveSample>, kWaveCacheEntries> entries_;
};

}  // namespace vostrel
