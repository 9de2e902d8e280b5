#pragma once

#include <memory>

#include "audio/effects/wave_cache.h"

namespace vostrel {

// The entry's samples in the device's format; null when they cannot be
// converted.
std::shared_ptr<const DeviceSamples> convertWave(const WaveSample& wave, const AudioDeviceFormat& device);

}  // namespace vostrel
