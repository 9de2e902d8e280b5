#pragma once

#include <cstdint>
#include <span>

namespace vostrel {

// The command grid's captions as the data pages write them: white, with the
// captions of the lit buttons (a page's current mode or sub-page) in
// highlight green (0, 192, 0); placed as drawCommandGridCaptions places them,
// in bitmap font 1 without shadow. Takes the display lock; a button the
// current screen lacks or an empty caption is skipped.
void drawLitCommandGridCaptions(int16_t firstId, std::span<const char* const> captions,
                                std::span<const int16_t> litIds);

// The same for a page whose tools remove hexes as well as add them: while
// they remove, the unlit captions are olive.
void drawToolCommandGridCaptions(int16_t firstId, std::span<const char* const> captions,
                                 std::span<const int16_t> litIds, bool removing);

}  // namespace vostrel
