#include "editor/page_grid/frame/caption_fit.h"

#include <algorithm>
#include <utility>

#include "gfx/text/bitmap_font_layout.h"
#include "ui/controls/text_truncation.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// A pixel of the window's colour between a caption and its neighbour.
constexpr int32_t kCaptionClearance = 1;

bool fitsWidth(GraphicsSystem& graphics, const std::string& text, int32_t font, int32_t width) {
  int16_t measured = 0;
  return graphics.qvgsMeasureBitmapText(text.c_str(), font, &measured, nullptr) && measured <= width;
}

// The text cut back to its words that fit whole, trailing blanks dropped.
std::string wholeWordsFitting(const std::string& text, int32_t font, int32_t width) {
  std::string kept = text;
  truncateTextToWidth(kept, static_cast<int16_t>(font), static_cast<int16_t>(width));
  const bool cutInWord = kept.size() < text.size() && text[kept.size()] != ' ';
  if (cutInWord) {
    const size_t lastBlank = kept.find_last_of(' ');
    if (lastBlank != std::string::npos) kept.resize(lastBlank);
  }
  const size_t end = kept.find_last_not_of(' ');
  kept.resize(end == std::string::npos ? 0 : end + 1);
  return kept;
}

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

FittedText fitTextToWidth(GraphicsSystem& graphics, std::string text, int32_t font, int32_t width) {
  if (!graphics.qvgsPrepareBitmapFont(kBitmapFontPicture) || fitsWidth(graphics, text, font, width)) {
    return {std::move(text), font};
  }
  if (fitsWidth(graphics, text, kNarrowCaptionFont, width)) return {std::move(text), kNarrowCaptionFont};
  return {wholeWordsFitting(text, kNarrowCaptionFont, width), kNarrowCaptionFont};
}

}  // namespace vostrel
