#pragma once

#include <cstdint>
#include <string>

#include "gfx/system/graphics_system.h"
#include "ui/control_table/control_record.h"

namespace vostrel {

// A caption drawn right-aligned beside a button on the editor's pages takes
// the page's own bitmap font while it fits between the button and the
// control to its left; a longer one takes the kit's narrower font 3, so that
// the neighbour never cuts its first letters.
inline constexpr int32_t kNarrowCaptionFont = 3;

// The pixels a caption ending at `right` has in the rows from `top` to
// `top + height`: up to the right edge of the nearest control of the current
// screen that lies wholly left of `right` and shares one of those rows, less
// a pixel on each side; without such a control, up to the window's edge.
int32_t captionRoomLeftOf(int32_t right, int32_t top, int32_t height);

// `font` when the caption, drawn right-aligned to end at `right` with its top
// at `top`, fits its room; else the narrower font. Measures in the fonts'
// picture, which it prepares when no text has been drawn yet.
int32_t fittingCaptionFont(GraphicsSystem& graphics, const char* caption, int32_t font, int32_t right, int32_t top);

// A text as it fits `width` pixels, and the font that draws it.
struct FittedText {
  std::string text;
  int32_t font = 0;
};

// Whole in `font` when it fits; else whole in the narrower font; else in the
// narrower font up to its last whole word that fits, so that no word is cut
// (a first word wider than the room alone is cut where it runs out).
FittedText fitTextToWidth(GraphicsSystem& graphics, std::string text, int32_t font, int32_t width);

}  // namespace vostrel
