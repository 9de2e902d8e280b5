#include "ui/controls/text_truncation.h"

#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"

namespace vostrel {
namespace {

// The width one character takes when drawn: drawing skips the characters the
// font has no glyph for, so they take no room.
int32_t drawnCharacterWidth(const GraphicsSystem& graphics, char character, int16_t font) {
  if (character != kBitmapSpace && !bitmapGlyphIndex(character)) return 0;
  const char single[] = {character, '\0'};
  int16_t width = 0;
  graphics.qvgsMeasureBitmapText(single, font, &width, nullptr);
  return width;
}

}  // namespace

void truncateTextToWidth(std::string& text, int16_t font, int16_t maximumWidth) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || !graphics->qvgsMeasureBitmapText("", font, nullptr, nullptr)) return;
  // Glyph widths are scanned from the font picture on the first drawing; a
  // text may be cut to size before anything was drawn.
  graphics->qvgsPrepareBitmapFont(kBitmapFontPicture);
  // A bitmap text is as wide as its characters together, so the longest
  // prefix that fits is what removing characters from the end would leave;
  // summing in 32 bits keeps a very long text from wrapping to "fits".
  int32_t width = 0;
  size_t kept = 0;
  for (const char character : text) {
    width += drawnCharacterWidth(*graphics, character, font);
    if (width > maximumWidth) break;
    ++kept;
  }
  text.resize(kept);
}

}  // namespace vostrel
