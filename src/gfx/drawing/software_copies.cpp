/*
 * Draws from one picture into another in three ways: as a one-colour silhouette, doubled in size,
 * or blended by level. Each marks both pictures as touched, then hands the two rectangles and a
 * pixel loop to drawLockedPair, which supplies the views the loop works on. The loops compare
 * against colourKeyPixel, read once before the rows. Only the blend clips its block to the drawing
 * area first, and it passes some cases on to other blits.
 */
#include "gfx/drawing/locked_pair.h"
#include "gfx/drawing/pixel_mixing.h"
#include "gfx/rect_clipping.h"

namespace vostrel {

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
                            // Key pixels are written as the key and not skipped, so the whole
                            // destination block is replaced and what was there before is lost.
                            for (int32_t i = 0; i < w; ++i) d[i] = s[i] == key ? key : colour;
                          }
                        });
}

bool GraphicsSystem::qvgsZoomTransBlit(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h,
                                       int32_t destination, int32_t dx, int32_t dy) {
  touchPicture(source);
  touchPicture(destination);
  // The destination rectangle is the doubled one, because the loop writes two rows and two columns
  // for each source pixel. Doubling in 64 bits and saturating keeps a large size from wrapping to
  // a negative one.
  const PixelRect doubled{dx, dy, saturate32(int64_t{w} * 2), saturate32(int64_t{h} * 2)};
  return drawLockedPair(source, {sx, sy, w, h}, destination, doubled, true,
                        [&](const PixelView& from, const PixelView& to) {
                          const uint16_t key = colourKeyPixel;
                          for (int32_t row = 0; row < h; ++row) {
                            const uint16_t* s = pixelAddress(from, sx, sy + row);
                            uint16_t* upper = pixelAddress(to, dx, dy + 2 * row);
                            // The pitch is added to a 16-bit pixel pointer, so it counts pixels,
                            // not bytes.
                            uint16_t* lower = upper + to.pitch;
                            for (int32_t i = 0; i < w; ++i) {
                              if (s[i] == key) continue;
                              // Source pixel i = 3 of row 1 fills columns 6 and 7 of rows 2 and 3,
                              // counted from dx and dy.
                              upper[2 * i] = upper[2 * i + 1] = lower[2 * i] = lower[2 * i + 1] = s[i];
                            }
                          }
                        });
}

bool GraphicsSystem::qvgsBlendBlit(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination,
                                   int32_t dx, int32_t dy, uint8_t keyed, int32_t level) {
  // The level runs against the source: 15 leaves the destination untouched, and 0 is an unmixed
  // copy, with or without the key. Both are settled before any clipping or locking.
  if (level == 15) return true;
  if (level == 0) {
    return keyed ? qvgsTrans(source, sx, sy, w, h, destination, dx, dy)
                 : qvgsBlit(source, sx, sy, w, h, destination, dx, dy);
  }
  if (isEightBitPicture(source)) return qvgsDraw8BitPicture(source, sx, sy, w, h, destination, dx, dy, 4, -1, 0, 1);
  // Clipping adjusts the source position along with the block, so the pixels that remain still
  // come from their matching places. It must come before the rectangles and the loop below use
  // these values.
  clipToDrawingArea(destination, dx, dy, w, h, sx, sy);
  if (w <= 0 || h <= 0) return true;
  touchPicture(source);
  touchPicture(destination);
  return drawLockedPair(
      source, {sx, sy, w, h}, destination, {dx, dy, w, h}, true, [&](const PixelView& from, const PixelView& to) {
        const uint16_t sourceWeight = blendSourceWeight(level);
        // The two weights add up to kBlendLevelWhole, so the destination gets whatever share the
        // source leaves.
        const auto destinationWeight = static_cast<uint16_t>(kBlendLevelWhole - sourceWeight);
        const uint16_t key = colourKeyPixel;
        const bool keepKeys = keyed != 0;
        withDisplayLayout([&](auto layout) {
          using Layout = decltype(layout);
          for (int32_t row = 0; row < h; ++row) {
            const uint16_t* s = pixelAddress(from, sx, sy + row);
            uint16_t* d = pixelAddress(to, dx, dy + row);
            for (int32_t i = 0; i < w; ++i) {
              const uint16_t mixed = mixPixels<Layout>(s[i], sourceWeight, d[i], destinationWeight, kBlendLevelShift);
              // With keying on, a key pixel on either side keeps the destination, so key areas
              // already in the destination stay key and are not tinted by the blend.
              d[i] = keepKeys && (s[i] == key || d[i] == key) ? d[i] : mixed;
            }
          }
        });
      });
}

}  // namespace vostrel
