/*
 * Composes the tile in memory from back to front: a cleared buffer, a panel over all of it, then
 * two centred lines of text.
 */
#include "kit/art/screens/placeholder_art.h"

#include <string>

#include "kit/art/map/landscape_art.h"
#include "kit/art/pixel_text.h"

namespace vostrel::kit::art {

BmpImage drawPlaceholder(int32_t slot) {
  BmpImage picture;
  picture.width = kPlaceholderWidth;
  picture.height = kPlaceholderHeight;
  // The buffer gets its full 64 * 40 = 2560 pixels before anything is drawn into it.
  picture.pixels.assign(static_cast<size_t>(kPlaceholderWidth * kPlaceholderHeight), 0);
  drawPlainPanel(picture, 0, 0, kPlaceholderWidth, kPlaceholderHeight, 0x505A64);
  const GlyphStyle style{.ink = 0xF0E6C8, .edgeColour = 0x101418};
  stampCentredText(picture, kPlaceholderWidth / 2, 6, "PIC", style, 0);
  stampCentredText(picture, kPlaceholderWidth / 2, 22, std::to_string(slot), style, 0);
  return picture;
}

}  // namespace vostrel::kit::art
