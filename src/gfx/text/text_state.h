#pragma once

#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_arc.h"

namespace vostrel {

// What the graphics system keeps for drawing text.
struct TextState {
  BitmapFontState bitmapFonts;
  TextArcTable callerArc{};  // all zero until a caller sets it
};

}  // namespace vostrel
