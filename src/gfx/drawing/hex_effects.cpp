#include "gfx/colour_packing.h"
#include "gfx/drawing/hex_mask.h"
#include "gfx/drawing/locked_pair.h"
#include "gfx/drawing/pixel_mixing.h"
#include "gfx/drawing/pixel_runs.h"

namespace vostrel {

namespace {

// Every run of the hex mask from the box at (sx, sy) onto the box at (dx, dy),
// row pointers stepped by the pitches. Rows of two different pictures never
// overlap and go a chunk at a time; rows within one picture go pixel after pixel.
template <typename Pixel>
VOSTREL_ALSO_FOR_AVX2 void rewriteHexRuns(const PixelView& from, int32_t sx, int32_t sy, const PixelView& to,
                                          int32_t dx, int32_t dy, Pixel pixel) {
  const uint16_t* sourceRow = pixelAddress(from, sx, sy);
  uint16_t* targetRow = pixelAddress(to, dx, dy);
  const bool apart = from.pixels != to.pixels;
  for (const HexMaskRow& mask : hexMask) {
    if (apart) {
      rewriteRunApart(sourceRow + mask.skip, targetRow + mask.skip, int32_t{mask.run}, pixel);
    } else {
      rewriteRunInOrder(sourceRow + mask.skip, targetRow + mask.skip, int32_t{mask.run}, pixel);
    }
    sourceRow += from.pitch;
    targetRow += to.pitch;
  }
}

}  // namespace

template <typename HexWork>
bool GraphicsSystem::drawHexShaped(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy,
                                   const HexDrawing& kind, HexWork work) {
  const auto touchBoth = [&] {
    touchPicture(source);
    touchPicture(destination);
  };
  if (!kind.agesAfterLocks) touchBoth();
  const int32_t scale = kind.scale;
  const PixelRect box{dx, dy, kHexBoxWidth * scale, kHexBoxHeight * scale};
  return drawLockedPair(source, {sx, sy, kHexBoxWidth, kHexBoxHeight}, destination, box, kind.shareLock,
                        [&](const PixelView& from, const PixelView& to) {
                          if (kind.agesAfterLocks) touchBoth();
                          work(from, to);
                        });
}

bool GraphicsSystem::qvgsCopyHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy) {
  return drawHexShaped(source, sx, sy, destination, dx, dy, {1, false, true},
                       [&](const PixelView& from, const PixelView& to) {
                         rewriteHexRuns(from, sx, sy, to, dx, dy, [](auto s, auto) { return s; });
                       });
}

bool GraphicsSystem::qvgsCopyHexTransparent(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx,
                                            int32_t dy) {
  const uint16_t key = colourKeyPixel;
  return drawHexShaped(source, sx, sy, destination, dx, dy, {1, false, false},
                       [&](const PixelView& from, const PixelView& to) {
                         rewriteHexRuns(from, sx, sy, to, dx, dy,
                                        [key](auto s, auto d) { return pickPixels(s == key, d, s); });
                       });
}

bool GraphicsSystem::qvgsZoomHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy) {
  return drawHexShaped(source, sx, sy, destination, dx, dy, {2, true, false},
                       [&](const PixelView& from, const PixelView& to) {
                         for (int32_t row = 0; row < kHexBoxHeight; ++row) {
                           const HexMaskRow& mask = hexMask[static_cast<size_t>(row)];
                           const uint16_t* s = pixelAddress(from, sx + mask.skip, sy + row);
                           uint16_t* d = pixelAddress(to, dx + 2 * mask.skip, dy + 2 * row);
                           for (int32_t i = 0; i < mask.run; ++i) {
                             d[2 * i] = d[2 * i + 1] = d[to.pitch + 2 * i] = d[to.pitch + 2 * i + 1] = s[i];
                           }
                         }
                       });
}

bool GraphicsSystem::qvgsTintHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy,
                                 int32_t level, uint32_t colour) {
  const uint16_t tint = packColourBgr(colour);
  const uint16_t key = colourKeyPixel;
  // Level 0 is the colour itself; levels outside 0 to 14 keep the source.
  const bool paint = level == 0;
  const uint16_t sourceWeight = level >= 1 && level <= 14 ? static_cast<uint16_t>(level) : kBlendLevelWhole;
  const auto tintWeight = static_cast<uint16_t>(kBlendLevelWhole - sourceWeight);
  return withDisplayLayout([&](auto layout) {
    using Layout = decltype(layout);
    return drawHexShaped(source, sx, sy, destination, dx, dy, {1, true, false},
                         [&](const PixelView& from, const PixelView& to) {
                           if (paint) {
                             rewriteHexRuns(from, sx, sy, to, dx, dy, [=](auto s, auto d) {
                               return pickPixels(s == key, d, pixelsOf<decltype(s)>(tint));
                             });
                             return;
                           }
                           rewriteHexRuns(from, sx, sy, to, dx, dy, [=](auto s, auto d) {
                             const auto tinted = mixPixels<Layout>(s, sourceWeight, pixelsOf<decltype(s)>(tint),
                                                                   tintWeight, kBlendLevelShift);
                             return pickPixels(s == key, d, tinted);
                           });
                         });
  });
}

bool GraphicsSystem::qvgsBlendHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy,
                                  int32_t level) {
  return blendHex(source, sx, sy, destination, dx, dy, level, 0);
}

bool GraphicsSystem::qvgsBlendHexRecolor(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx,
                                         int32_t dy, int32_t level, uint16_t colour) {
  return blendHex(source, sx, sy, destination, dx, dy, level, colour);
}

bool GraphicsSystem::blendHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy,
                              int32_t level, uint16_t blackAs) {
  const uint16_t key = colourKeyPixel;
  const bool copy = level == 0;
  const uint16_t sourceWeight = blendSourceWeight(level);
  const auto destinationWeight = static_cast<uint16_t>(kBlendLevelWhole - sourceWeight);
  return withDisplayLayout([&](auto layout) {
    using Layout = decltype(layout);
    return drawHexShaped(source, sx, sy, destination, dx, dy, {1, false, false},
                         [&](const PixelView& from, const PixelView& to) {
                           const auto recoloured = [=](auto s) {
                             return pickPixels(s == 0, pixelsOf<decltype(s)>(blackAs), s);
                           };
                           if (copy) {
                             rewriteHexRuns(from, sx, sy, to, dx, dy,
                                            [=](auto s, auto d) { return pickPixels(s == key, d, recoloured(s)); });
                             return;
                           }
                           rewriteHexRuns(from, sx, sy, to, dx, dy, [=](auto s, auto d) {
                             using Pixels = decltype(s);
                             // A transparent destination counts as black.
                             const Pixels under = pickPixels(d == key, Pixels{}, d);
                             const Pixels blended = mixPixels<Layout>(recoloured(s), sourceWeight, under,
                                                                      destinationWeight, kBlendLevelShift);
                             return pickPixels(s == key, d, blended);
                           });
                         });
  });
}

}  // namespace vostrel
