/*
 * Rings the shapes in a picture with a colour, shifts a picture's pixels in place and reports a
 * picture's size. The two methods that write pixels lock the picture, test the bounds before the
 * first write, and unlock before they report the result. The size query reads only the picture's
 * slot and takes no lock.
 */
#include <cstdlib>
#include <cstring>

#include "gfx/system/graphics_system.h"

namespace vostrel {

bool GraphicsSystem::qvgsFillRectColor(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
  const uint16_t ring = packColourBgr(colour);
  touchPicture(picture);
  const PixelView view = lockPixels(picture);
  if (view.pixels == nullptr) return false;
  const bool fits = viewHolds(view, x, y, w, h);
  if (fits) {
    const uint16_t key = colourKeyPixel;
    // Beyond the picture's edge counts as transparent.
    const auto stands = [&](int32_t column, int32_t row) {
      if (column < 0 || row < 0 || column >= view.width || row >= view.height) return false;
      const uint16_t pixel = *pixelAddress(view, column, row);
      // Ring pixels do not count, so a freshly painted pixel does not spread the ring within the
      // same pass: in a row of shape, key, key only the middle pixel changes.
      return pixel != key && pixel != ring;
    };
    for (int32_t row = y; row < y + h; ++row) {
      for (int32_t column = x; column < x + w; ++column) {
        uint16_t& pixel = *pixelAddress(view, column, row);
        if (pixel != key) continue;
        if (stands(column + 1, row) || stands(column - 1, row) || stands(column, row + 1) || stands(column, row - 1)) {
          pixel = ring;
        }
      }
    }
  }
  qvgsUnlockPicture(picture);
  // An empty rectangle succeeds with nothing drawn; only a non-empty one that leaves the picture
  // fails.
  return fits || w <= 0 || h <= 0 || fail(kGraphicsErrorBlitFailed, picture);
}

bool GraphicsSystem::qvgsScrollPicture(int32_t picture, int32_t dx, int32_t dy, int32_t* width, int32_t* rows) {
  touchPicture(picture);
  const PixelView view = lockPixels(picture);
  if (view.pixels == nullptr) return false;
  if (width != nullptr) *width = view.width;
  if (rows != nullptr) *rows = view.height;
  // Widened first, since the lowest 32-bit value has no positive counterpart in 32 bits.
  const int64_t across = std::llabs(int64_t{dx});
  const int64_t down = std::llabs(int64_t{dy});
  const bool fits = across < view.width && down < view.height;
  if (fits) {
    // With a width of 320 and dx 5, each row moves 315 pixels and the 5 vacated ones keep their
    // old contents.
    const auto kept = static_cast<size_t>(view.width - across);
    for (int32_t row = 0; row < view.height && dx != 0; ++row) {
      uint16_t* line = pixelAddress(view, 0, row);
      if (dx > 0) {
        std::memmove(line, line + across, kept * sizeof(uint16_t));
      } else {
        std::memmove(line + across, line, kept * sizeof(uint16_t));
      }
    }
    // The vertical move shifts whole rows as one block.
    const size_t keptRows = static_cast<size_t>(view.height - down);
    const size_t rowBytes = static_cast<size_t>(view.pitch) * sizeof(uint16_t);
    const auto distance = static_cast<int32_t>(down);
    // A positive dy moves the picture down, while a positive dx moves it left.
    if (dy > 0) std::memmove(pixelAddress(view, 0, distance), view.pixels, keptRows * rowBytes);
    if (dy < 0) std::memmove(view.pixels, pixelAddress(view, 0, distance), keptRows * rowBytes);
  }
  qvgsUnlockPicture(picture);
  return fits || fail(kGraphicsErrorBlitFailed, picture);
}

bool GraphicsSystem::qvgsGetPictureSize(int32_t picture, int32_t* width, int32_t* height, int32_t* bytes) const {
  const PictureSlot empty;
  const PictureSlot& slot = validPicture(picture) ? pictureSlots[static_cast<size_t>(picture)] : empty;
  // The slot's pitch counts bytes, two to a pixel.
  if (width != nullptr) *width = slot.pitch / 2;
  if (height != nullptr) *height = slot.pitch != 0 ? slot.byteSize / slot.pitch : 0;
  if (bytes != nullptr) *bytes = slot.byteSize;
  return true;
}

}  // namespace vostrel
