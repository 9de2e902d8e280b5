// A sound effect's WAV file, read through the wave cache and converted to the
// device's format as a play would. Whatever loads must hold exactly its
// "data" chunk, never more than the file, and convert whole.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "audio/effects/wave_cache.h"
#include "audio/effects/wave_conversion.h"
#include "harness/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vostrel;
  fuzz::clearScratchFolder();
  fuzz::writeScratchFile("effect.wav", std::span(data, size));
  int lastError = 0;
  WaveCache cache(lastError, [](const std::string&) { return false; });
  const std::vector<uint8_t>* samples = cache.loadCachedWave(fuzz::scratchFilePath("effect.wav"));
  if (samples == nullptr) {
    if (lastError != 7 && lastError != 8) __builtin_trap();
    return 0;
  }
  if (samples->size() > size || cache.cachedWaveSize(0) != static_cast<int64_t>(samples->size())) __builtin_trap();
  const std::shared_ptr<const DeviceSamples> converted = convertWave(*cache.cachedWave(0), AudioDeviceFormat{44100, 2});
  if (!converted || converted->samples.size() % 2 != 0) __builtin_trap();
  return 0;
}
