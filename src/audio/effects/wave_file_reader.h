#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "audio/effects/wave_layout.h"
#include "platform/files/file.h"

namespace vostrel {

// One PCM WAV file being read.
struct WaveFileReader {
  platform::File file;
  WaveLayout layout;
};

// 0; 11 without a path; 8 when the file does not open or a chunk is missing
// or short; 7 when it is no RIFF "WAVE" file of a format that plays.
int openWaveFile(WaveFileReader& reader, std::string_view path);
// The whole "data" chunk into `samples`: 0; 10 when no file is open; 9 out
// of memory; 8 when the file gives fewer bytes than the chunk holds.
int readWaveData(WaveFileReader& reader, std::vector<uint8_t>& samples);
void closeWaveFile(WaveFileReader& reader);

}  // namespace vostrel
