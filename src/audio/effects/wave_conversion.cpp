#include "audio/effects/wave_conversion.h"

namespace vostrel {

std::shared_ptr<const DeviceSamples> convertWave(const WaveSample& wave, const AudioDeviceFormat& device) {
  const PcmFormat from{static_cast<int>(wave.format.samplesPerSecond), wave.format.channels,
                       wave.format.bitsPerSample};
  AudioConverter converter(from, device);
  if (!converter.valid() || !converter.put(wave.data.data(), wave.data.size())) return nullptr;
  converter.flush();
  auto converted = std::make_shared<DeviceSamples>();
  converted->format = device;
  const int frames = converter.available();
  converted->samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(device.channels));
  converted->samples.resize(static_cast<std::size_t>(converter.get(converted->samples.data(), frames)) *
                            static_cast<std::size_t>(device.channels));
  return converted;
}

}  // namespace vostrel
