#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/system/graphics_definitions.h"

namespace vostrel {

// Measures of proportional text over the lines before its first page break.

// The widest line's extent, less the character spacing when the text ends
// without a page break; an empty text measures minus the spacing.
int64_t textWidth(const FontDefinition& font, std::string_view text);

// The sum over the lines of the base height and the deepest glyph bottom
// (height - rise) of the line's characters other than spaces.
int64_t textHeight(const FontDefinition& font, std::string_view text);

// The distance between the lines of a drawn text: the base height, the
// deepest glyph bottom over the whole first page and 1, without the 1 when
// the text holds a page break.
int64_t textLineHeight(const FontDefinition& font, std::string_view text);

}  // namespace vostrel
