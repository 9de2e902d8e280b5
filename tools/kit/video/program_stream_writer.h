#pragma once

#include <cstdint>
#include <vector>

namespace vostrel::kit {

// What an MPEG-1 program stream drawn by code holds: a picture of 320 x 240
// at 25 frames a second (mpeg1video) and a tone at 44,100 Hz stereo (mp2).
struct ProgramStreamContent {
  int32_t seconds = 3;
  bool picture = true;
  bool sound = true;
  // Picks the colours and the tone, so that several streams tell apart.
  int32_t variant = 0;
};

inline constexpr int32_t kKitVideoWidth = 320;
inline constexpr int32_t kKitVideoHeight = 240;
inline constexpr int32_t kKitVideoFramesPerSecond = 25;
inline constexpr int32_t kKitSoundRate = 44100;

// The stream's bytes, the same on every run (the encoders and the muxer are
// bit-exact); empty when the libraries refuse.
std::vector<uint8_t> encodeProgramStream(const ProgramStreamContent& content);

}  // namespace vostrel::kit
