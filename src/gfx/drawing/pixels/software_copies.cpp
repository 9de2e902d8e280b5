/*
 * Copies blocks between pictures as a one-colour silhouette, doubled in size, or blended by level.
 * Each copy passes its pixel loop to drawLockedPair, which locks both pictures, checks both
 * rectangles and unlocks afterwards. Blending also clips its block first and sends the loop
 * through rewriteRows, which picks between vectors and pixel order.
 */
#include "gfx/drawing/pixels/locked_pair.h"
#include "gfx/drawing/pixels/pixel_mixing.h"
#include "gfx/drawing/pixels/pixel_runs.h"
#include "gfx/rect_clipping.h"

namespace vostrel {

namespace {

// The w x h block at (sx, sy) rewritten onto the one at (dx, dy).
template <typename Pixel>
VOSTREL_ALSO_FOR_AVX2 void rewriteBlock(const PixelView& from, int32_t sx, int32_t sy, const PixelView& to,
                                        int32_t dx, int32_t dy, int32_t w, int32_t h, const Pixel& pixel) {
  // Every row has the same run, starting at the block's left edge and w pixels long.
  rewriteRows(from, sx, sy, to, dx, dy, h, [w](int32_t) { return RowRun{0, w}; }, pixel);
}

}  // namespace

bool GraphicsSystem::qvgsSilhouetteBlit(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h,
                                        int32_t destination, int32_t dx, int32_t dy, uint16_t colour) {
  touchPicture(source);
  touchPicture(destination);
  return drawLockedPair(source, {sx, sy, w, h}, destination, {dx, dy, w, h}, true,
                        [&](const PixelView& from, const PixelView& to) {
                          const uint16_t key = colourKeyPixel;
                          for (int32_t row = 0; row < h; ++row) {
                            const uint16_t* s = pixelAddress(from, sx, sy + row);
                            uint16_t* d = pixelAddress(to, dx, dy + row);
                            // Key pixels are written too, so the block's transparent parts erase
                            // what the destination held there.
                            for (int32_t i = 0; i < w; ++i) d[i] = s[i] == key ? key : colour;
                          }
                        });
}

bool GraphicsSystem::qvgsZoomTransBlit(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h,
                                       int32_t destination, int32_t dx, int32_t dy) {
  touchPicture(source);
  touchPicture(destination);
  // Doubled in 64 bits and saturated, so a huge size stays large and positive for the bounds check
  // instead of wrapping.
  const PixelRect doubled{dx, dy, saturate32(int64_t{w} * 2), saturate32(int64_t{h} * 2)};
  return drawLockedPair(source, {sx, sy, w, h}, destination, doubled, true,
                        [&](const PixelView& from, const PixelView& to) {
                          const uint16_t key = colourKeyPixel;
                          for (int32_t row = 0; row < h; ++row) {
                            const uint16_t* s = pixelAddress(from, sx, sy + row);
                            uint16_t* upper = pixelAddress(to, dx, dy + 2 * row);
                            uint16_t* lower = upper + to.pitch;
                            for (int32_t i = 0; i < w; ++i) {
                              // A key pixel leaves its 2 x 2 square of the destination as it was.
                              if (s[i] == key) continue;
                              // Source pixel 3 of row 2 fills columns 6 and 7 of rows 4 and 5,
                              // counted from (dx, dy).
                              upper[2 * i] = upper[2 * i + 1] = lower[2 * i] = lower[2 * i + 1] = s[i];
                            }
                          }
                        });
}

bool GraphicsSystem::qvgsBlendBlit(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination,
                                   int32_t dx, int32_t dy, uint8_t keyed, int32_t level) {
  // Level 15 leaves the destination alone, before any lock or clip.
  if (level == 15) return true;
  if (level == 0) {
    return keyed ? qvgsTrans(source, sx, sy, w, h, destination, dx, dy)
                 : qvgsBlit(source, sx, sy, w, h, destination, dx, dy);
  }
  // Taken before the clip, so this call receives the block's coordinates as the caller gave them.
  if (isEightBitPicture(source)) return qvgsDraw8BitPicture(source, sx, sy, w, h, destination, dx, dy, 4, -1, 0, 1);
  clipToDrawingArea(destination, dx, dy, w, h, sx, sy);
  // Tested after the clip, so a block with nothing left to draw succeeds without locking.
  if (w <= 0 || h <= 0) return true;
  touchPicture(source);
  touchPicture(destination);
  // Level 4 gives the source 12 sixteenths: a component of 20 over one of 8 becomes 8 + ((12 x 12)
  // >> 4) = 17.
  const uint16_t sourceWeight = blendSourceWeight(level);
  const LaneConstant sourceShare(sourceWeight);
  const LaneConstant key(colourKeyPixel);
  return drawLockedPair(
      source, {sx, sy, w, h}, destination, {dx, dy, w, h}, true, [&](const PixelView& from, const PixelView& to) {
        withDisplayLayout([&](auto layout) {
          using Layout = decltype(layout);
          const auto mixed = [=](const auto& s, const auto& d) __attribute__((always_inline)) {
            using Pixels = PixelType<decltype(s)>;
            return mixPixels<Layout>(s, sourceShare.as<Pixels>(), d, kBlendLevelShift);
          };
          if (keyed == 0) {
            rewriteBlock(from, sx, sy, to, dx, dy, w, h, mixed);
            return;
          }
          // A key on either side keeps the destination.
          const auto keyedMix = [=](const auto& s, const auto& d) __attribute__((always_inline)) {
            using Pixels = PixelType<decltype(s)>;
            // The mix is worked out for every lane and then chosen by comparison, as lanes of one
            // vector cannot branch apart. A kept pixel is d itself, so it does not lose the lowest
            // green bit that mixing clears in 5-6-5.
            const Pixels mixedOrKept = pickPixels(d == key.as<Pixels>(), d, mixed(s, d));
            return pickPixels(s == key.as<Pixels>(), d, mixedOrKept);
          };
          rewriteBlock(from, sx, sy, to, dx, dy, w, h, keyedMix);
        });
      });
}

}  // namespace vostrel
