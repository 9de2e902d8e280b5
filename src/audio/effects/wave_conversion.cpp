/*
 * Turns a cached file's bytes into 16-bit samples at the device's rate and channel count. The size
 * of the result is estimated first, then the whole file goes through one AudioConverter and the
 * output is collected in one piece.
 */
#include "audio/effects/wave_conversion.h"

#include "audio/effects/wave_layout.h"

namespace vostrel {

std::shared_ptr<const DeviceSamples> convertWave(const WaveSample& wave, const AudioDeviceFormat& device) {
  const PcmFormat from{static_cast<int>(wave.format.samplesPerSecond), wave.format.channels,
                       wave.format.bitsPerSample};
  // A slow 8-bit mono file grows up to 22 times at 44,100 Hz stereo.
  if (wave.format.blockAlign == 0 || wave.format.samplesPerSecond == 0) return nullptr;
  const uint64_t fileFrames = wave.data.size() / wave.format.blockAlign;
  // For example, 80,000 bytes of 8-bit mono at 8,000 Hz are 80,000 frames, which become 441,000 at
  // 44,100 Hz and 1,764,000 bytes in stereo.
  const uint64_t deviceBytes = fileFrames * static_cast<uint64_t>(device.samplesPerSecond) / wave.format.samplesPerSecond *
                               static_cast<uint64_t>(device.channels) * sizeof(int16_t);
  if (deviceBytes > kMaxWaveDataBytes) return nullptr;
  AudioConverter converter(from, device);
  if (!converter.valid() || !converter.put(wave.data.data(), wave.data.size())) return nullptr;
  // Flush before counting, since the buffer is sized from the frames available now.
  converter.flush();
  auto converted = std::make_shared<DeviceSamples>();
  converted->format = device;
  const int frames = converter.available();
  converted->samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(device.channels));
  // Trims the buffer to the frames really delivered.
  converted->samples.resize(static_cast<std::size_t>(converter.get(converted->samples.data(), frames)) *
                            static_cast<std::size_t>(device.channels));
  return converted;
}

}  // namespace vostrel
