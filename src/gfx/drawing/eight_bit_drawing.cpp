#include <algorithm>
#include <array>
#include <cstring>
#include <span>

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

using ColourLookup = std::array<uint16_t, kPaletteSize>;

// The colour of every index: the palette's, or the ramp's over the
// recolourable range. The range takes at most the ramp's 16 colours.
ColourLookup indexColours(std::span<const uint8_t> image, int32_t paletteSet, int32_t shade, const RampPixels* ramp) {
  ColourLookup colours{};
  const size_t palette = kEightBitHeaderSize + static_cast<size_t>(paletteSet) * kPaletteSetBytes +
                         static_cast<size_t>(shade) * kPaletteShadeBytes;
  for (size_t index = 0; index < kPaletteSize; ++index) colours[index] = loadU16(image, palette + 2 * index);
  if (ramp != nullptr) {
    const size_t first = image[kFirstRecolourableIndexAt];
    const size_t last = std::min<size_t>(image[kLastRecolourableIndexAt], first + ramp->size() - 1);
    for (size_t index = first; index <= last; ++index) colours[index] = (*ramp)[index - first];
  }
  return colours;
}

// Whether any of the eight bytes of `block` is 0.
bool hasZeroByte(uint64_t block) {
  return ((block - 0x0101010101010101u) & ~block & 0x8080808080808080u) != 0;
}

// A keyed row: index 0 leaves the destination. Eight indices at a time, so
// that blocks with no key are written whole, blocks all key are skipped, and
// only a key's edges test pixel by pixel.
void drawKeyedIndices(const uint8_t* indices, int32_t count, const ColourLookup& colours, uint16_t* d) {
  constexpr int32_t kBlock = 8;
  const auto drawSome = [&](int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i) {
      if (indices[i] != 0) d[i] = colours[indices[i]];
    }
  };
  int32_t i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    uint64_t block = 0;
    std::memcpy(&block, indices + i, sizeof block);
    if (block == 0) continue;
    if (hasZeroByte(block)) {
      drawSome(i, i + kBlock);
      continue;
    }
    for (int32_t k = i; k < i + kBlock; ++k) d[k] = colours[indices[k]];
  }
  drawSome(i, count);
}

}  // namespace

bool GraphicsSystem::qvgsDraw8BitPicture(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h,
                                         int32_t destination, int32_t dx, int32_t dy, int32_t shade, int32_t ramp,
                                         int32_t paletteSet, uint8_t keyed) {
  if (!qvgsEnsurePicture(source) || !qvgsEnsurePicture(destination)) return false;
  if (!isEightBitPicture(source)) {
    qvgsTrans(source, sx, sy, w, h, destination, dx, dy);
    return true;
  }
  touchPicture(source);
  touchPicture(destination);
  clipToDrawingArea(destination, dx, dy, w, h, sx, sy);
  if (w <= 0 || h <= 0) return true;
  const PictureSlot& slot = pictureSlots[static_cast<size_t>(source)];
  const std::span<const uint8_t> image(slot.image);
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
  const RampPixels* rampColours =
      ramp >= 0 ? &drawing.colourRamps[static_cast<size_t>(ramp)][static_cast<size_t>(shade)] : nullptr;
  const ColourLookup colours = indexColours(image, paletteSet, shade, rampColours);
  for (int32_t row = 0; row < h; ++row) {
    const uint8_t* indices =
        image.data() + kEightBitPixelOffset + static_cast<size_t>(sy + row) * static_cast<size_t>(slot.pitch) + sx;
    uint16_t* d = pixelAddress(to, dx, dy + row);
    if (keyed) {
      drawKeyedIndices(indices, w, colours, d);
    } else {
      for (int32_t i = 0; i < w; ++i) d[i] = colours[indices[i]];
    }
  }
  qvgsUnlockPicture(destination);
  return true;
}

bool GraphicsSystem::qvgsBuildColourRamps() {
  drawing.colourRamps = buildColourRampTable(rgb555 != 0);
  return true;
}

}  // namespace vostrel
