/*
 * Draws pictures whose pixels are palette indices onto 16-bit pictures, and builds the colour
 * ramps that can stand in for part of a palette. A draw clips its rectangle, checks the palette
 * choice and the source area, expands one palette into a table of 256 colours and passes that
 * table to a row drawer for each row. The ramps are packed for the layout rgb555 names at the
 * time, so they have to be built before a draw uses one and again if the layout changes.
 */
#include <algorithm>
#include <span>

#include "gfx/drawing/simd/index_rows.h"
#include "gfx/little_endian_fields.h"
#include "gfx/pictures/eight_bit_picture.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

constexpr size_t kFirstRecolourableIndexAt = 14;
constexpr size_t kLastRecolourableIndexAt = 16;
constexpr int32_t kPaletteSetCount = 4;
constexpr int32_t kPaletteShadeCount = 8;
constexpr size_t kPaletteSize = 256;
constexpr size_t kPaletteShadeBytes = kPaletteSize * 2;
constexpr size_t kPaletteSetBytes = kPaletteShadeCount * kPaletteShadeBytes;

// The colour of every index: the palette's, or the ramp's over the
// recolourable range. The range takes at most the ramp's 16 colours.
IndexColours indexColours(std::span<const uint8_t> image, int32_t paletteSet, int32_t shade, const RampPixels* ramp) {
  IndexColours colours{};
  // A set is 8 shades of 512 bytes, so set 1, shade 2 starts 4096 + 1024 = 5120 bytes past the
  // header.
  const size_t palette = kEightBitHeaderSize + static_cast<size_t>(paletteSet) * kPaletteSetBytes +
                         static_cast<size_t>(shade) * kPaletteShadeBytes;
  for (size_t index = 0; index < kPaletteSize; ++index) colours[index] = loadU16(image, palette + 2 * index);
  if (ramp != nullptr) {
    const size_t first = image[kFirstRecolourableIndexAt];
    // With a first index of 10 and 16 ramp colours, the last is at most 25, which keeps the read
    // inside the ramp. A stored last below the first recolours nothing.
    const size_t last = std::min<size_t>(image[kLastRecolourableIndexAt], first + ramp->size() - 1);
    for (size_t index = first; index <= last; ++index) colours[index] = (*ramp)[index - first];
  }
  return colours;
}

}  // namespace

bool GraphicsSystem::qvgsDraw8BitPicture(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h,
                                         int32_t destination, int32_t dx, int32_t dy, int32_t shade, int32_t ramp,
                                         int32_t paletteSet, uint8_t keyed) {
  if (!qvgsEnsurePicture(source) || !qvgsEnsurePicture(destination)) return false;
  if (!isEightBitPicture(source)) {
    // Other pictures have no palette to choose from, so shade, ramp, paletteSet and keyed are
    // dropped here.
    qvgsTrans(source, sx, sy, w, h, destination, dx, dy);
    return true;
  }
  touchPicture(source);
  touchPicture(destination);
  clipToDrawingArea(destination, dx, dy, w, h, sx, sy);
  // Nothing left after clipping is a success, decided before the palette choice is checked.
  if (w <= 0 || h <= 0) return true;
  const PictureSlot& slot = pictureSlots[static_cast<size_t>(source)];
  const std::span<const uint8_t> image(slot.image);
  // The division drops a partial last row, and a pitch of zero counts as no rows instead of
  // dividing by zero.
  const int64_t rows = slot.pitch > 0 ? static_cast<int64_t>(image.size() - kEightBitPixelOffset) / slot.pitch : 0;
  const bool choiceValid = paletteSet >= 0 && paletteSet < kPaletteSetCount && shade >= 0 &&
                           shade < kPaletteShadeCount && ramp >= -1 && ramp < kColourRampCount;
  if (!choiceValid || !areaHolds(slot.pitch, rows, sx, sy, w, h)) return fail(kGraphicsErrorBlitFailed, destination);
  const PixelView to = lockPixels(destination);
  if (to.pixels == nullptr) return false;
  if (!viewHolds(to, dx, dy, w, h)) {
    qvgsUnlockPicture(destination);
    return fail(kGraphicsErrorBlitFailed, destination);
  }
  // A ramp of -1 leaves the palette's own colours in place; each ramp has a separate set of
  // colours per shade.
  const RampPixels* rampColours =
      ramp >= 0 ? &drawing.colourRamps[static_cast<size_t>(ramp)][static_cast<size_t>(shade)] : nullptr;
  const IndexColours colours = indexColours(image, paletteSet, shade, rampColours);
  const IndexRowDrawer drawRow = fastestIndexRowDrawer();
  for (int32_t row = 0; row < h; ++row) {
    const uint8_t* indices =
        image.data() + kEightBitPixelOffset + static_cast<size_t>(sy + row) * static_cast<size_t>(slot.pitch) + sx;
    drawRow(indices, w, colours, keyed != 0, pixelAddress(to, dx, dy + row));
  }
  qvgsUnlockPicture(destination);
  return true;
}

bool GraphicsSystem::qvgsBuildColourRamps() {
  drawing.colourRamps = buildColourRampTable(rgb555 != 0);
  return true;
}

}  // namespace vostrel
