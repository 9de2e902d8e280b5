#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// Removes the last characters of `text` until it is no wider than
// `maximumWidth` pixels in bitmap font `font`. Without a started graphics
// system, or for a font that does not exist, the text stays as it is.
void truncateTextToWidth(std::string& text, int16_t font, int16_t maximumWidth);

}  // namespace vostrel
