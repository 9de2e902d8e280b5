#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/system/graphics_definitions.h"

namespace vostrel {

inline constexpr int32_t kNoPageHeight = -1;

// Word-wraps plain text (break sequences in it are ordinary characters) to
// lines narrower than `width`, writing it with line and page breaks into
// `out`; a page holds as many lines of the text's height as fit in
// `pageHeight`, or all of them for kNoPageHeight. Returns the number of pages:
// 0 for an empty text, else 1 and one more per page break.
int32_t wrapText(const FontDefinition& font, std::string_view text, std::string& out, int32_t width,
                 int32_t pageHeight);

// The text of page `page` (from 0) of a paged text, without its page breaks;
// empty beyond the last page. True when `page` is 1 or more and begins after
// a page break of the text.
bool textPage(int32_t page, std::string_view text, std::string& out);

}  // namespace vostrel
