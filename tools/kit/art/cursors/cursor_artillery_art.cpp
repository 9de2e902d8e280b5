#include "kit/art/cursors/cursor_artillery_art.h"

#include <array>
#include <cmath>
#include <numbers>

#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kStripHeight = 34;
constexpr uint32_t kSightRed = 0xE02020;
constexpr uint32_t kMarkerYellow = 0xF8E020;
constexpr uint32_t kOutOfRangeBlue = 0x4060C0;
constexpr uint32_t kTooCloseOrange = 0xF08020;
constexpr uint32_t kOwnUnitBlue = 0x3070F0;

struct Strip {
  int x;
  int y;
  int width;
};
// Where each set's blank copy lies, and the strip that shows the frames.
constexpr Strip kTargetBlank{0, 154, 397};
constexpr Strip kTargetShown{0, 548, 397};
constexpr Strip kOutOfRangeBlank{0, 656, 133};
constexpr Strip kTooCloseBlank{264, 620, 133};
constexpr Strip kSharedShown{132, 585, 133};

// The frames of a blank copy lie as those of the shown strip do.
demo::Point frameCorner(const Strip& blank, const Strip& shown, const ArtilleryFrames& frames, int frame) {
  return {blank.x + frames.x - shown.x + kArtilleryFramePitch * frame, blank.y + frames.y - shown.y};
}

// A ring edged in black.
void ring(BmpImage& picture, demo::Point centre, int inner, int outer, uint32_t colour) {
  for (int dy = -outer - 1; dy <= outer + 1; ++dy) {
    for (int dx = -outer - 1; dx <= outer + 1; ++dx) {
      const int d = dx * dx + dy * dy;
      if (d < (inner - 1) * (inner - 1) || d > (outer + 1) * (outer + 1)) continue;
      const bool body = d >= inner * inner && d <= outer * outer;
      demo::setPixel(picture, centre.x + dx, centre.y + dy, body ? colour : demo::kBlack);
    }
  }
}

// A red sight round the symbol, with a marker that goes once round it over the twelve frames.
void drawTargetFrame(BmpImage& picture, demo::Point corner, int frame) {
  const demo::Point centre{corner.x + kTargetSightFrames.hotX, corner.y + kTargetSightFrames.hotY};
  ring(picture, centre, 13, 14, kSightRed);
  const double angle = 2 * std::numbers::pi * frame / kTargetSightFrames.count;
  const demo::Point marker{centre.x + static_cast<int>(std::lround(13.5 * std::sin(angle))),
                           centre.y - static_cast<int>(std::lround(13.5 * std::cos(angle)))};
  demo::fillDisc(picture, marker, 3, demo::kBlack);
  demo::fillDisc(picture, marker, 2, kMarkerYellow);
}

// The two distance sights pulse: their ring grows and shrinks over the four frames.
constexpr std::array<int, 4> kPulseRadius = {8, 9, 10, 9};

void drawDistanceSight(BmpImage& picture, demo::Point corner, const ArtilleryFrames& frames, int frame,
                       uint32_t colour) {
  const demo::Point centre{corner.x + frames.hotX, corner.y + frames.hotY};
  const int radius = kPulseRadius[static_cast<size_t>(frame)];
  ring(picture, centre, radius - 1, radius, colour);
  demo::fillRect(picture, centre.x - 1, centre.y - 1, 3, 3, demo::kBlack);
}

void copyStrip(BmpImage& picture, const Strip& from, const Strip& to) {
  for (int y = 0; y < kStripHeight; ++y) {
    for (int x = 0; x < from.width; ++x) {
      const uint32_t pixel = picture.pixels[static_cast<size_t>((from.y + y) * picture.width + from.x + x)];
      demo::setPixel(picture, to.x + x, to.y + y, pixel);
    }
  }
}

}  // namespace

void drawArtilleryFrames(BmpImage& picture) {
  for (int frame = 0; frame < kTargetSightFrames.count; ++frame) {
    drawTargetFrame(picture, frameCorner(kTargetBlank, kTargetShown, kTargetSightFrames, frame), frame);
  }
  for (int frame = 0; frame < kOutOfRangeFrames.count; ++frame) {
    drawDistanceSight(picture, frameCorner(kOutOfRangeBlank, kSharedShown, kOutOfRangeFrames, frame),
                      kOutOfRangeFrames, frame, kOutOfRangeBlue);
    const demo::Point corner = frameCorner(kTooCloseBlank, kSharedShown, kTooCloseFrames, frame);
    drawDistanceSight(picture, corner, kTooCloseFrames, frame, kTooCloseOrange);
    // The own unit that stands too near, beside the number.
    demo::fillRect(picture, corner.x + 22, corner.y + 24, 8, 6, demo::kBlack);
    demo::fillRect(picture, corner.x + 23, corner.y + 25, 6, 4, kOwnUnitBlue);
  }
  copyStrip(picture, kTargetBlank, kTargetShown);
  copyStrip(picture, kOutOfRangeBlank, kSharedShown);
}

}  // namespace vostrel::kit::art
