#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vostrel::kit {

inline constexpr int kOggStreamSerial = 0x56535452;

// Interleaved 16-bit samples as one Ogg Vorbis stream of `channels` channels
// at `samplesPerSecond`, at variable-bitrate `quality` (-0.1 to 1). The same
// samples give the same bytes. Streams to be chained one after another need
// serial numbers of their own. Empty when the encoder refuses the format.
std::vector<uint8_t> encodeOggVorbis(std::span<const int16_t> samples, int channels, int samplesPerSecond,
                                     float quality, int streamSerial = kOggStreamSerial);

}  // namespace vostrel::kit
