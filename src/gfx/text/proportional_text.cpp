/*
 * Draws and measures text whose glyphs differ in width, copying each glyph from the font's picture
 * to a destination picture. The left, centred and right drawing calls all go through qvgsDrawText,
 * which moves its pen with the same extendOver functions that the width measure and the wrapping
 * use, so a change to those moves drawn and measured text together. Calls that take a font number
 * look it up through textFont first and fail when it has no definition.
 */
#include <optional>

#include "gfx/drawing/pixels/pixel_view.h"
#include "gfx/system/graphics_system.h"
#include "gfx/text/text_alignment.h"
#include "gfx/text/text_breaks.h"
#include "gfx/text/text_line_extent.h"
#include "gfx/text/text_metrics.h"
#include "gfx/text/text_wrapping.h"

namespace vostrel {

namespace {

// Turns an unknown font into -1 and a null text into an empty one, so that a measure function
// meets neither.
template <typename Measure>
int32_t measureText(const FontDefinition* font, const char* text, Measure measure) {
  return font != nullptr ? saturate32(measure(*font, textView(text))) : -1;
}

}  // namespace

const FontDefinition* GraphicsSystem::textFont(int32_t font) {
  const auto& fonts = definitions.fontDefs;
  // Entry 0 is never handed out: with 4 definitions the valid numbers are 1 to 3.
  if (font < 1 || font >= static_cast<int32_t>(fonts.size())) {
    fail(kGraphicsErrorFontNumber, 0);
    return nullptr;
  }
  return &fonts[static_cast<size_t>(font)];
}

bool GraphicsSystem::qvgsDrawText(int32_t font, int32_t destination, int32_t x, int32_t y, const char* text,
                                  int32_t alignment, int32_t arcKind) {
  const FontDefinition* definition = textFont(font);
  if (definition == nullptr) return false;
  if (text == nullptr) return true;
  const std::string_view line(text);
  bool arced = arcKind != kArcFlat && line.size() <= kLongestArcText;
  // The length counts spaces and break characters too: a text of 5 starts at entry 10 and uses at
  // most entries 10 to 14.
  int32_t arcEntry = arced ? textArcStart(static_cast<int32_t>(line.size())) : 0;
  int64_t lineStart = x;
  if (alignment != kTextAlignLeft) {
    if (holdsTextBreak(line)) {
      // Aligned text is one line; text with breaks is drawn from x, flat.
      arced = false;
    } else {
      // The extent includes the spacing after the last character, which must not shift the line:
      // with an extent of 101, a spacing of 1 and x at 200, the text starts at 100 when
      // right-aligned and at 150 when centred.
      const int64_t width = lineExtentOf(*definition, line) - definition->characterSpacing;
      if (alignment == kTextAlignRightEdge) lineStart = x - width;
      if (alignment == kTextAlignCentre) lineStart = x - width / 2;
    }
  }

  LineExtent pen{.pen = lineStart};
  int64_t lineTop = y;
  std::optional<int64_t> lineHeight;  // measured at the first line break
  size_t at = 0;
  while (at < line.size()) {
    const TextBreak found = textBreakAt(line, at);
    if (found.kind == TextBreakKind::Page) return true;
    if (found.kind == TextBreakKind::Line) {
      if (!lineHeight) lineHeight = textLineHeight(*definition, line);
      lineTop += *lineHeight;
      pen = LineExtent{.pen = lineStart};
      at += found.length;
      continue;
    }
    const char character = line[at++];
    if (character == ' ') {
      extendOverSpace(pen, *definition);
      // A space takes an arc entry as well, so the glyphs after it keep their place in the hump.
      if (arced) ++arcEntry;
      continue;
    }
    const GlyphRecord& glyph = fontGlyph(*definition, character);
    // With the line's top at 100, a baseline of 12 and a rise of 10, the glyph starts at 102.
    int64_t glyphTop = lineTop + definition->baseline - glyph.rise;
    if (arced) {
      const ArcShift shift = arcShift(arcKind, arcEntry, textState.callerArc);
      if (shift.arced) {
        glyphTop += shift.down;
        ++arcEntry;
      }
    }
    if (!qvgsTrans(definition->picture, glyph.x, glyph.y, glyph.width, glyph.height, destination,
                   saturate32(pen.pen - glyph.leftBearing), saturate32(glyphTop))) {
      // Glyphs drawn before the failure stay in the destination.
      return fail(kGraphicsErrorPictureUnreadable, definition->picture);
    }
    extendOverGlyph(pen, *definition, character);
  }
  return true;
}

bool GraphicsSystem::qvgsDrawTextLeft(int32_t font, int32_t x, int32_t y, const char* text) {
  return qvgsDrawText(font, kBackBufferPicture, x, y, text, kTextAlignLeft, kArcFlat);
}

bool GraphicsSystem::qvgsDrawTextCentred(int32_t font, int32_t x, int32_t y, const char* text) {
  return qvgsDrawText(font, kBackBufferPicture, x, y, text, kTextAlignCentre, kArcFlat);
}

bool GraphicsSystem::qvgsDrawTextRight(int32_t font, int32_t x, int32_t y, const char* text) {
  return qvgsDrawText(font, kBackBufferPicture, x, y, text, kTextAlignRightEdge, kArcFlat);
}

bool GraphicsSystem::qvgsDrawTextLeftAt(int32_t font, int32_t destination, int32_t x, int32_t y, const char* text) {
  return qvgsDrawText(font, destination, x, y, text, kTextAlignLeft, kArcFlat);
}

bool GraphicsSystem::qvgsDrawTextCentredAt(int32_t font, int32_t destination, int32_t x, int32_t y, const char* text) {
  return qvgsDrawText(font, destination, x, y, text, kTextAlignCentre, kArcFlat);
}

bool GraphicsSystem::qvgsDrawTextRightAt(int32_t font, int32_t destination, int32_t x, int32_t y, const char* text) {
  return qvgsDrawText(font, destination, x, y, text, kTextAlignRightEdge, kArcFlat);
}

int32_t GraphicsSystem::qvgsGetTextWidth(int32_t font, const char* text) {
  return measureText(textFont(font), text, textWidth);
}

int32_t GraphicsSystem::qvgsGetTextHeight(int32_t font, const char* text) {
  return measureText(textFont(font), text, textHeight);
}

int32_t GraphicsSystem::qvgsGetTextLineHeight(int32_t font, const char* text) {
  return measureText(textFont(font), text, textLineHeight);
}

int32_t GraphicsSystem::qvgsWrapText(int32_t font, const char* text, std::string& out, int32_t width,
                                     int32_t pageHeight) {
  const FontDefinition* definition = textFont(font);
  if (definition == nullptr) {
    // Cleared so that the caller does not go on with an older text; the -1 differs from the 0
    // pages of an empty text.
    out.clear();
    return -1;
  }
  return wrapText(*definition, textView(text), out, width, pageHeight);
}

bool GraphicsSystem::qvgsGetTextPage(int32_t page, const char* text, std::string& out) const {
  return textPage(page, textView(text), out);
}

bool GraphicsSystem::qvgsSetTextArcTable(const TextArcTable& table) {
  // The table is copied, so the caller need not keep its own; later draws of kinds 3 and -3 read
  // this copy.
  textState.callerArc = table;
  return true;
}

}  // namespace vostrel
