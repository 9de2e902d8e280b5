/*
 * Copies, doubles, tints and blends single map hexes between 16-bit pictures, changing only pixels
 * inside the hex mask. Each public call supplies a small function that rewrites one run of pixels,
 * and drawHexShaped gets both pictures locked and calls it for each mask row. Where a colour key
 * applies, it is compared with the source pixel, and a match leaves the destination as it was.
 */
#include <algorithm>

#include "gfx/colour_packing.h"
#include "gfx/drawing/hex_mask.h"
#include "gfx/drawing/locked_pair.h"
#include "gfx/drawing/pixel_mixing.h"

namespace vostrel {

namespace {

// Rows of two different pictures never overlap, so their loops run without
// overlap checks; rows within one picture are walked pixel after pixel.
struct ApartRuns {
  using Source = const uint16_t* __restrict;
  using Target = uint16_t* __restrict;
};
// Without __restrict the compiler has to allow for a write through the target changing a source
// pixel that is read later.
struct SharedRuns {
  using Source = const uint16_t*;
  using Target = uint16_t*;
};

}  // namespace

// Calls work once per mask row with the run's two addresses, its length and the target's pitch.
// Only the target side is scaled: at scale 2, a skip of 8 starts 16 pixels in, and row 3 starts 6
// rows down.
template <typename RunWork>
bool GraphicsSystem::drawHexShaped(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy,
                                   const HexDrawing& kind, RunWork work) {
  const auto touchBoth = [&] {
    touchPicture(source);
    touchPicture(destination);
  };
  // Touching here counts the use even if the locks then fail; with agesAfterLocks it waits until
  // drawLockedPair runs the callback.
  if (!kind.agesAfterLocks) touchBoth();
  const int32_t scale = kind.scale;
  const PixelRect box{dx, dy, kHexBoxWidth * scale, kHexBoxHeight * scale};
  return drawLockedPair(source, {sx, sy, kHexBoxWidth, kHexBoxHeight}, destination, box, kind.shareLock,
                        [&](const PixelView& from, const PixelView& to) {
                          if (kind.agesAfterLocks) touchBoth();
                          const auto eachRow = [&](auto runs) {
                            for (int32_t row = 0; row < kHexBoxHeight; ++row) {
                              const HexMaskRow& mask = hexMask[static_cast<size_t>(row)];
                              work(runs, pixelAddress(from, sx + mask.skip, sy + row),
                                   pixelAddress(to, dx + scale * mask.skip, dy + scale * row), int32_t{mask.run},
                                   to.pitch);
                            }
                          };
                          // Equal pixel pointers mean that source and destination are one picture,
                          // whose runs may overlap. Promising __restrict for them would be
                          // undefined behaviour.
                          if (from.pixels == to.pixels) {
                            eachRow(SharedRuns{});
                          } else {
                            eachRow(ApartRuns{});
                          }
                        });
}

// The colour key is not consulted, so key pixels are copied like the rest of the hex.
bool GraphicsSystem::qvgsCopyHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy) {
  return drawHexShaped(source, sx, sy, destination, dx, dy, {1, false, true},
                       [](auto, const uint16_t* s, uint16_t* d, int32_t run, int32_t) { std::copy(s, s + run, d); });
}

bool GraphicsSystem::qvgsCopyHexTransparent(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx,
                                            int32_t dy) {
  const uint16_t key = colourKeyPixel;
  return drawHexShaped(source, sx, sy, destination, dx, dy, {1, false, false},
                       [key]<typename Runs>(Runs, typename Runs::Source s, typename Runs::Target d, int32_t run,
                                            int32_t) {
                         // Under the key the destination pixel is stored back onto itself, so the
                         // loop has a store for each pixel and no conditional write.
                         for (int32_t i = 0; i < run; ++i) d[i] = s[i] != key ? s[i] : d[i];
                       });
}

bool GraphicsSystem::qvgsZoomHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy) {
  return drawHexShaped(source, sx, sy, destination, dx, dy, {2, true, false},
                       [](auto, const uint16_t* s, uint16_t* d, int32_t run, int32_t pitch) {
                         for (int32_t i = 0; i < run; ++i) {
                           // Source pixel i becomes a 2 x 2 block: pixel 3 fills columns 6 and 7
                           // of the run on two rows. The pitch is counted in pixels, as d points
                           // to 16-bit values.
                           d[2 * i] = d[2 * i + 1] = d[pitch + 2 * i] = d[pitch + 2 * i + 1] = s[i];
                         }
                       });
}

bool GraphicsSystem::qvgsTintHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy,
                                 int32_t level, uint32_t colour) {
  const uint16_t tint = packColourBgr(colour);
  const uint16_t key = colourKeyPixel;
  // Level 0 is the colour itself; levels outside 0 to 14 keep the source.
  const bool paint = level == 0;
  // Level 0 also gets the whole weight here, which would keep the source, so paint has to override
  // the mix for it. From 1 to 14, a higher level keeps more of the source.
  const uint16_t sourceWeight = level >= 1 && level <= 14 ? static_cast<uint16_t>(level) : kBlendLevelWhole;
  const auto tintWeight = static_cast<uint16_t>(kBlendLevelWhole - sourceWeight);
  // The layout arrives as a type, so the mix is compiled for each layout and the pixel loop has no
  // layout test.
  return withDisplayLayout([&](auto layout) {
    using Layout = decltype(layout);
    return drawHexShaped(
        source, sx, sy, destination, dx, dy, {1, true, false},
        [&]<typename Runs>(Runs, typename Runs::Source s, typename Runs::Target d, int32_t run, int32_t) {
          for (int32_t i = 0; i < run; ++i) {
            const uint16_t tinted =
                paint ? tint : mixPixels<Layout>(s[i], sourceWeight, tint, tintWeight, kBlendLevelShift);
            d[i] = s[i] == key ? d[i] : tinted;
          }
        });
  });
}

bool GraphicsSystem::qvgsBlendHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy,
                                  int32_t level) {
  // Recolouring black to 0 changes nothing, which makes this the plain blend.
  return blendHex(source, sx, sy, destination, dx, dy, level, 0);
}

bool GraphicsSystem::qvgsBlendHexRecolor(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx,
                                         int32_t dy, int32_t level, uint16_t colour) {
  // The colour is a pixel already packed for the display, unlike the one qvgsTintHex takes, which
  // is packed there.
  return blendHex(source, sx, sy, destination, dx, dy, level, colour);
}

bool GraphicsSystem::blendHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy,
                              int32_t level, uint16_t blackAs) {
  const uint16_t key = colourKeyPixel;
  // Level 0 bypasses the mix, so the source pixel replaces the destination outright, still subject
  // to recolouring and the key.
  const bool copy = level == 0;
  const uint16_t sourceWeight = blendSourceWeight(level);
  const auto destinationWeight = static_cast<uint16_t>(kBlendLevelWhole - sourceWeight);
  return withDisplayLayout([&](auto layout) {
    using Layout = decltype(layout);
    return drawHexShaped(
        source, sx, sy, destination, dx, dy, {1, false, false},
        [&]<typename Runs>(Runs, typename Runs::Source s, typename Runs::Target d, int32_t run, int32_t) {
          for (int32_t i = 0; i < run; ++i) {
            // Recolouring goes into a separate value because the key test below needs the original
            // s[i]: with a key of 0, black pixels stay transparent and blackAs never shows.
            const uint16_t pixel = s[i] == 0 ? blackAs : s[i];
            // A transparent destination counts as black.
            const uint16_t under = d[i] == key ? 0 : d[i];
            const uint16_t blended =
                copy ? pixel : mixPixels<Layout>(pixel, sourceWeight, under, destinationWeight, kBlendLevelShift);
            d[i] = s[i] == key ? d[i] : blended;
          }
        });
  });
}

}  // namespace vostrel
