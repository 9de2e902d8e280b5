#pragma once

#include <cstdint>
#include <span>

namespace vostrel {

// The command grid's captions as drawLitCommandGridCaptions writes them, the
// caption of each button for which `highlighted` holds lit green: the pages
// show a switched-on filter so. With `repaint` the whole screen is then
// asked to be drawn again.
void drawHighlightedCommandCaptions(int16_t firstId, std::span<const char* const> captions,
                                    std::span<const bool> highlighted, bool repaint);

}  // namespace vostrel
