/*
 * Fits right-aligned captions between a button and its left neighbour. drawGridCaption lets
 * fittingCaptionFont compare the caption's width with the room captionRoomLeftOf finds in the
 * current screen's table, and tries two lines only in the narrower font. The current screen must
 * therefore be the one being drawn.
 */
#include "editor/page_grid/frame/caption_fit.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// A pixel of the window's colour between a caption and its neighbour.
constexpr int32_t kCaptionClearance = 1;
// Two lines of the narrower font, a pixel apart, stand half a line above and
// below the one line's place.
constexpr int32_t kWrappedLinePitch = 10;
constexpr int32_t kWrappedRise = kWrappedLinePitch / 2;

void drawCaptionLine(GraphicsSystem& graphics, const std::string& line, int32_t font, int32_t right, int32_t top,
                     uint16_t colour) {
  graphics.qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, line.c_str(), right, top, colour,
                                  uiColours().colourBlack.packed, font, false, kBitmapAlignRightEdge, kNoBackground);
}

}  // namespace

// For a caption ending at 374 beside a control ending at 295, left becomes 296 and the room 374 -
// 1 - 296 = 77. The result is never negative.
int32_t captionRoomLeftOf(int32_t right, int32_t top, int32_t height) {
  int32_t left = 0;
  const ControlRecord* control = screenState().table;
  for (; control != nullptr && control->kind != kControlTableEnd; ++control) {
    const int32_t controlRight = control->x + control->w;
    const bool sharesRows = control->y < top + height && top < control->y + control->h;
    if (sharesRows && controlRight <= right) left = std::max(left, controlRight + kCaptionClearance);
  }
  return std::max(0, right - kCaptionClearance - left);
}

int32_t fittingCaptionFont(GraphicsSystem& graphics, const char* caption, int32_t font, int32_t right, int32_t top) {
  int16_t width = 0;
  int16_t height = 0;
  // If the fonts cannot be prepared or the text measured, the page's own font stands.
  if (!graphics.qvgsPrepareBitmapFont(kBitmapFontPicture)) return font;
  if (!graphics.qvgsMeasureBitmapText(caption, font, &width, &height)) return font;
  return width <= captionRoomLeftOf(right, top, height) ? font : kNarrowCaptionFont;
}

void drawGridCaption(GraphicsSystem& graphics, const char* caption, int32_t font, int32_t right, int32_t top,
                     uint16_t colour) {
  const int32_t chosen = fittingCaptionFont(graphics, caption, font, right, top);
  if (chosen == kNarrowCaptionFont) {
    const int32_t wrappedTop = top - kWrappedRise;
    const int32_t height = kWrappedLinePitch + kBitmapFontLayouts[kNarrowCaptionFont].cellHeight;
    // Measured again because the two-line block covers other rows and may meet other controls.
    const int32_t room = captionRoomLeftOf(right, wrappedTop, height);
    // Two lines only when both hold their words whole; else the one line.
    const FittedLines lines = fitTextToTwoLines(graphics, caption, kNarrowCaptionFont, room);
    // Rejoining the lines must give back the caption exactly, which shows that the split lost
    // nothing.
    if (!lines.second.empty() && lines.first + " " + lines.second == caption) {
      drawCaptionLine(graphics, lines.first, chosen, right, wrappedTop, colour);
      drawCaptionLine(graphics, lines.second, chosen, right, wrappedTop + kWrappedLinePitch, colour);
      return;
    }
  }
  drawCaptionLine(graphics, caption, chosen, right, top, colour);
}

bool isPlaceNumberCaption(std::string_view caption) {
  // The test for empty is needed because all_of is true for an empty range.
  return !caption.empty() && std::all_of(caption.begin(), caption.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace vostrel
