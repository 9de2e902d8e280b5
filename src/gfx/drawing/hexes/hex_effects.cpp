/*
 * Draws map hexes by way of rules, objects that give a new pixel from a source and a destination
 * pixel and work on one pixel or a vector of them alike. A public call builds its rule,
 * drawHexShaped touches and locks the pictures, and rewriteHexRuns applies the rule over the hex
 * mask, choosing its loop by processor, by rule type and by whether both boxes lie in one picture.
 * The zoom is the exception and walks the mask itself. Rules hold their constants by value,
 * prepared before the locks are taken.
 */
#include "gfx/colour_packing.h"
#include "gfx/drawing/hexes/hex_mask.h"
#include "gfx/drawing/hexes/hex_runs.h"
#include "gfx/drawing/pixels/locked_pair.h"
#include "gfx/drawing/pixels/pixel_mixing.h"

namespace vostrel {

namespace {

// With one of two rules, chosen once for the hex rather than per pixel.
template <typename First, typename Second>
void rewriteHexRunsWithEither(bool useFirst, const First& first, const Second& second, const PixelView& from,
                              int32_t sx, int32_t sy, const PixelView& to, int32_t dx, int32_t dy) {
  if (useFirst) {
    rewriteHexRuns(from, sx, sy, to, dx, dy, first);
  } else {
    rewriteHexRuns(from, sx, sy, to, dx, dy, second);
  }
}

}  // namespace

// Calls work once for the whole hex with both views, leaving the walk over the mask to it. Only
// the target box is scaled: at scale 2 the source box is 38 x 32 and the target box 76 x 64.
template <typename HexWork>
bool GraphicsSystem::drawHexShaped(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy,
                                   const HexDrawing& kind, HexWork work) {
  const auto touchBoth = [&] {
    touchPicture(source);
    touchPicture(destination);
  };
  // Pictures touched here count as used even when the locks fail; with agesAfterLocks that happens
  // only once drawLockedPair runs the callback.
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
  // A bare lambda is not a SourceKeyed, so rewriteHexRuns takes the baseline path for it and
  // prefetches no target rows. Inlining it avoids a call for each vector.
  const auto copied = [](const auto& s, const auto&) __attribute__((always_inline)) { return s; };
  return drawHexShaped(source, sx, sy, destination, dx, dy, {1, false, true},
                       [&](const PixelView& from, const PixelView& to) {
                         rewriteHexRuns(from, sx, sy, to, dx, dy, copied);
                       });
}

bool GraphicsSystem::qvgsCopyHexTransparent(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx,
                                            int32_t dy) {
  // The value needs only the source, so between two pictures this rule can take the AVX-512 path,
  // where key pixels are masked out of the store and the destination is not read.
  const SourceKeyed keyed{LaneConstant(colourKeyPixel), [](const auto& s) __attribute__((always_inline)) {
                            return s;
                          }};
  return drawHexShaped(source, sx, sy, destination, dx, dy, {1, false, false},
                       [&](const PixelView& from, const PixelView& to) {
                         rewriteHexRuns(from, sx, sy, to, dx, dy, keyed);
                       });
}

bool GraphicsSystem::qvgsZoomHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy) {
  return drawHexShaped(source, sx, sy, destination, dx, dy, {2, true, false},
                       [&](const PixelView& from, const PixelView& to) {
                         // A rule yields one pixel for one pixel, which cannot express a doubling,
                         // hence the plain loops. Mask row 3 skips 6 and covers 26, so it fills
                         // columns 12 to 63 of box rows 6 and 7.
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
  const LaneConstant tint(packColourBgr(colour));
  const LaneConstant key(colourKeyPixel);
  // Level 0 is the colour itself; levels outside 0 to 14 keep the source.
  const bool paint = level == 0;
  // Level 0 gets the whole weight as well, but paint then selects the rule that uses no weights.
  // From 1 to 14, a higher level keeps more of the source.
  const uint16_t sourceWeight = level >= 1 && level <= 14 ? static_cast<uint16_t>(level) : kBlendLevelWhole;
  const LaneConstant sourceShare(sourceWeight);
  const auto tintShare = static_cast<uint16_t>(kBlendLevelWhole - sourceWeight);
  // Only the type of s matters to this value, selecting the single-pixel or the vector form of the
  // tint. SourceKeyed still compares s itself with the key, so transparent pixels stay unpainted.
  const SourceKeyed painted{key, [=](const auto& s) __attribute__((always_inline)) {
                              return tint.as<PixelType<decltype(s)>>();
                            }};
  return withDisplayLayout([&](auto layout) {
    using Layout = decltype(layout);
    // Tint and weight are the same across the hex, so they are combined once per call, outside the
    // rule.
    const WeightedColour<Layout> weightedTint(tint.one, tintShare);
    const SourceKeyed tinted{key, [=](const auto& s) __attribute__((always_inline)) {
                               using Pixels = PixelType<decltype(s)>;
                               return mixPixelsWithColour(s, sourceShare.as<Pixels>(), weightedTint);
                             }};
    return drawHexShaped(source, sx, sy, destination, dx, dy, {1, true, false},
                         [&](const PixelView& from, const PixelView& to) {
                           rewriteHexRunsWithEither(paint, painted, tinted, from, sx, sy, to, dx, dy);
                         });
  });
}

bool GraphicsSystem::qvgsBlendHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy,
                                  int32_t level) {
  return blendHex(source, sx, sy, destination, dx, dy, level, 0);
}

bool GraphicsSystem::qvgsBlendHexRecolor(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx,
                                         int32_t dy, int32_t level, uint16_t colour) {
  // The colour is used as a packed pixel as it stands, whereas qvgsTintHex packs its own.
  return blendHex(source, sx, sy, destination, dx, dy, level, colour);
}

// Composes the rule from two separate choices: the source colour, either as it is or with black
// replaced, and the level, which decides whether the destination is mixed in. The inner drawWith
// wraps a source colour in the key and the mix, and draw runs the finished rule.
bool GraphicsSystem::blendHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy,
                              int32_t level, uint16_t blackAs) {
  const LaneConstant key(colourKeyPixel);
  const auto draw = [&](const auto& rule) {
    return drawHexShaped(source, sx, sy, destination, dx, dy, {1, false, false},
                         [&](const PixelView& from, const PixelView& to) {
                           rewriteHexRuns(from, sx, sy, to, dx, dy, rule);
                         });
  };
  // Only the rule drawn is built: each carries its constants in every lane.
  const auto drawWith = [&](auto sourceColour) {
    // Taking s alone makes this a source-only rule, open to the AVX-512 path. The mixing rule
    // below also takes d, so it stays on the baseline path and has its target rows prefetched.
    if (level == 0) {
      return draw(SourceKeyed{key, [=](const auto& s) __attribute__((always_inline)) { return sourceColour(s); }});
    }
    const LaneConstant sourceShare(blendSourceWeight(level));
    return withDisplayLayout([&](auto layout) {
      using Layout = decltype(layout);
      // SourceKeyed compares the key with s before any recolouring, so with a key of 0 black
      // source pixels stay transparent whatever blackAs is.
      return draw(SourceKeyed{key, [=](const auto& s, const auto& d) __attribute__((always_inline)) {
                                using Pixels = PixelType<decltype(s)>;
                                // A transparent destination counts as black.
                                const Pixels under = pickPixels(d == key.as<Pixels>(), Pixels{}, d);
                                return mixPixels<Layout>(sourceColour(s), sourceShare.as<Pixels>(), under,
                                                         kBlendLevelShift);
                              }});
    });
  };
  // Black recoloured to black is the source as it is, worked out without the
  // recolouring.
  if (blackAs == 0) return drawWith([](const auto& s) __attribute__((always_inline)) { return s; });
  const LaneConstant black(blackAs);
  return drawWith([=](const auto& s) __attribute__((always_inline)) {
    // The comparison gives a truth value for a single pixel and a mask per lane for a vector;
    // pickPixels accepts both, so one lambda serves either form.
    return pickPixels(s == 0, black.as<PixelType<decltype(s)>>(), s);
  });
}

}  // namespace vostrel
