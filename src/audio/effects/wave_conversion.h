#pragma once

#include <memory>

#include "audio/effects/wave_cache.h"

namespace vostrel {

// The entry's samples in the device's format; null when they cannot be
// converted or would grow past the limit of a wave's samples.
std::shared_ptr<const DeviceSamples> convertWave(const WaveSample& wave, const AudioDeviceFormat& device);

}  // namespace vostrel
