/*
 * Cuts a change down to its frame and copies those 16-bit pixels into a packed buffer, so that
 * showing them later needs neither the frame nor its pitch.
 */
#include "platform/display/frame_staging.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace vostrel::platform {

void stageFrameChange(const FrameView& frame, const FrameRect& changed, StagedFrame& staged) {
  staged.frameWidth = frame.width;
  staged.frameHeight = frame.height;
  const int32_t left = std::max(changed.x, 0);
  const int32_t top = std::max(changed.y, 0);
  // Summed in 64 bits so that x + w cannot overflow. With x = -10, w = 50 and a frame 640 wide,
  // left is 0 and right 40.
  const auto right = static_cast<int32_t>(std::min(int64_t{changed.x} + changed.w, int64_t{frame.width}));
  const auto bottom = static_cast<int32_t>(std::min(int64_t{changed.y} + changed.h, int64_t{frame.height}));
  if (frame.pixels == nullptr || left >= right || top >= bottom) {
    staged.area = {};
    staged.pixels.clear();
    return;
  }
  staged.area = {left, top, right - left, bottom - top};
  const auto rowPixels = static_cast<size_t>(staged.area.w);
  staged.pixels.resize(rowPixels * static_cast<size_t>(staged.area.h));
  // The pitch counts bytes, so rows are stepped on a byte pointer.
  const auto* row = reinterpret_cast<const uint8_t*>(frame.pixels) + static_cast<std::ptrdiff_t>(top) * frame.pitchBytes +
                    static_cast<std::ptrdiff_t>(left) * 2;
  for (int32_t y = 0; y < staged.area.h; ++y, row += frame.pitchBytes) {
    std::memcpy(staged.pixels.data() + static_cast<size_t>(y) * rowPixels, row, rowPixels * 2);
  }
}

}  // namespace vostrel::platform
