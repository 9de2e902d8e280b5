#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/files/temp_folder.h"

namespace vostrel::test {

// A part of a test tune: a 440 Hz sine of `amplitude` (0 for silence).
struct TonePart {
  double seconds;
  int amplitude;
};

struct ToneFormat {
  int channels = 2;
  int samplesPerSecond = 44100;
  int streamSerial = 1;
};

// The parts, one after another, as one Ogg Vorbis stream.
std::string encodeTones(const std::vector<TonePart>& parts, ToneFormat format = {});
// The same as a file `name` in `folder`; its path.
std::string writeToneFile(const TempFolder& folder, const std::string& name, const std::vector<TonePart>& parts,
                          ToneFormat format = {});

}  // namespace vostrel::test
