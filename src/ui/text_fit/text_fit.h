#pragma once

#include <cstdint>
#include <string>

#include "gfx/system/graphics_system.h"

namespace vostrel {

// The kit's narrower font, which a text takes when it does not fit its room
// in its own font.
inline constexpr int32_t kNarrowCaptionFont = 3;

// A text as it fits `width` pixels, and the font that draws it.
struct FittedText {
  std::string text;
  int32_t font = 0;
};

// Whole in `font` when it fits; else whole in the narrower font; else in the
// narrower font up to its last whole word that fits, so that no word is cut
// (a first word wider than the room alone is cut where it runs out).
// Measures in the fonts' picture, which it prepares when no text has been
// drawn yet.
FittedText fitTextToWidth(GraphicsSystem& graphics, std::string text, int32_t font, int32_t width);

// A text as it fits a place of two lines, each `width` pixels wide.
struct FittedLines {
  std::string first;
  std::string second;  // empty when the text stands on one line
  int32_t font = 0;
};

// On one line as fitTextToWidth gives it while that keeps it whole; else in
// the narrower font, broken after the last whole word the first line holds,
// the rest on the second line up to its last whole word that fits.
FittedLines fitTextToTwoLines(GraphicsSystem& graphics, std::string text, int32_t font, int32_t width);

}  // namespace vostrel
