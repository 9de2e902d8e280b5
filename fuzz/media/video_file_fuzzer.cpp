// A video file: hostile bytes opened by their content, decoded and played to
// a small window on a clock that steps, the sound played in step by a mixer
// of the target's own. Whatever the bytes, the player ends without a crash or
// a leak, and as nothing presses a key it never reports a key stop.
#include <cstddef>
#include <cstdint>
#include <span>

#include "audio/video/video_player.h"
#include "harness/fuzz_support.h"
#include "support/stand_ins/manual_audio_output.h"
#include "support/stand_ins/recording_video_window.h"
#include "support/stand_ins/stepped_video_clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vostrel;
  static ManualAudioOutput output({22050, 1});
  static test::SteppedVideoClock clock(output);
  // A small screen keeps the stretching cheap.
  test::RecordingVideoWindow window;
  fuzz::clearScratchFolder();
  fuzz::writeScratchFile("clip.dat", std::span(data, size));
  const int32_t result = playVideoFile(fuzz::scratchFilePath("clip.dat"), window, 64, 48);
  if (result > kVideoPlayedToEnd) __builtin_trap();
  if (result < 0 && !window.frames.empty()) __builtin_trap();
  return 0;
}
