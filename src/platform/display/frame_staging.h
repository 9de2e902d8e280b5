#pragma once

#include <cstdint>
#include <vector>

namespace vostrel::platform {

// 16-bit pixels in memory for the display to show; `pitchBytes` between rows.
struct FrameView {
  const uint16_t* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  int32_t pitchBytes = 0;
};

struct FrameRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
};

// The changed rows of a frame, copied out while its owner holds the frame
// still, so that the slow upload and present run without holding it.
struct StagedFrame {
  int32_t frameWidth = 0;
  int32_t frameHeight = 0;
  // Inside the frame; empty when nothing of the change lay inside it.
  FrameRect area;
  // area.w x area.h pixels, rows packed.
  std::vector<uint16_t> pixels;
};

// Copies the part of `changed` that lies inside the frame; the buffer is
// reused, so a steady stream of changes allocates nothing.
void stageFrameChange(const FrameView& frame, const FrameRect& changed, StagedFrame& staged);

// What shows a staged frame: the window's renderer in the program.
class FrameSink {
public:
  virtual ~FrameSink() = default;
  // False when the frame cannot be shown.
  virtual bool show(const StagedFrame& staged) = 0;
};

}  // namespace vostrel::platform
