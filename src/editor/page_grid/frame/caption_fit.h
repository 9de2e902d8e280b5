#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/system/graphics_system.h"
#include "ui/control_table/control_record.h"
#include "ui/text_fit/text_fit.h"

namespace vostrel {

// A caption drawn right-aligned beside a button on the editor's pages takes
// the page's own bitmap font while it fits between the button and the
// control to its left; a longer one takes the kit's narrower font
// (kNarrowCaptionFont), so that the neighbour never cuts its first letters.

// The pixels a caption ending at `right` has in the rows from `top` to
// `top + height`: up to the right edge of the nearest control of the current
// screen that lies wholly left of `right` and shares one of those rows, less
// a pixel on each side; without such a control, up to the window's edge.
int32_t captionRoomLeftOf(int32_t right, int32_t top, int32_t height);

// `font` when the caption, drawn right-aligned to end at `right` with its top
// at `top`, fits its room; else the narrower font. Measures in the fonts'
// picture, which it prepares when no text has been drawn yet.
int32_t fittingCaptionFont(GraphicsSystem& graphics, const char* caption, int32_t font, int32_t right, int32_t top);

// Draws a command grid's caption into the work picture (display lock held),
// right-aligned to end at `right` with its top at `top`: in `font` or the
// narrower font as fittingCaptionFont chooses, and when even the narrower
// font does not fit its room, in two lines of it broken at a space, the pair
// centred on the one line's place.
void drawGridCaption(GraphicsSystem& graphics, const char* caption, int32_t font, int32_t right, int32_t top,
                     uint16_t colour);

// A caption of digits only is the place number a page writes beside a button
// it does not use: it stands in grey, as the lists write their unused rows,
// so that it does not read as a command.
bool isPlaceNumberCaption(std::string_view caption);

}  // namespace vostrel
