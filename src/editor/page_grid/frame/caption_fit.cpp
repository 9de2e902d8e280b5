#include "editor/page_grid/frame/caption_fit.h"

#include <algorithm>

#include "gfx/text/bitmap_font_layout.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// A pixel of the window's colour between a caption and its neighbour.
constexpr int32_t kCaptionClearance = 1;

}  // namespace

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
  if (!graphics.qvgsPrepareBitmapFont(kBitmapFontPicture)) return font;
  if (!graphics.qvgsMeasureBitmapText(caption, font, &width, &height)) return font;
  return width <= captionRoomLeftOf(right, top, height) ? font : kNarrowCaptionFont;
}

bool isPlaceNumberCaption(std::string_view caption) {
  return !caption.empty() && std::all_of(caption.begin(), caption.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace vostrel
