#pragma once

#include <cstdint>
#include <span>

namespace vostrel {

// The command grid's captions as drawCommandGridCaptions writes them, but the
// caption of each button for which `highlighted` holds drawn in green
// (0, 192, 0): the pages show a switched-on filter so. With `repaint` the
// whole screen is then asked to be drawn again.
void drawHighlightedCommandCaptions(int16_t firstId, std::span<const char* const> captions,
                                    std::span<const bool> highlighted, bool repaint);

}  // namespace vostrel
