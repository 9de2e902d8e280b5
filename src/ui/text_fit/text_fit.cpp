/*
 * Shortens captions to a pixel width by measuring them in the bitmap fonts. A text is tried in its
 * own font, then in the narrower one, and only then loses words. The two-line form starts from the
 * one-line result and breaks the text only when that result dropped something.
 */
#include "ui/text_fit/text_fit.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "gfx/text/bitmap_font_layout.h"
#include "ui/controls/text_truncation.h"

namespace vostrel {

namespace {

// A failed measurement counts as not fitting.
bool fitsWidth(GraphicsSystem& graphics, const std::string& text, int32_t font, int32_t width) {
  int16_t measured = 0;
  return graphics.qvgsMeasureBitmapText(text.c_str(), font, &measured, nullptr) && measured <= width;
}

bool wordHasLetterOrDigit(std::string_view word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// The text cut back to its words that fit whole, trailing blanks dropped, and
// with them a lone separator ("-", "/") that would end the text on nothing.
std::string wholeWordsFitting(const std::string& text, int32_t font, int32_t width) {
  std::string kept = text;
  truncateTextToWidth(kept, static_cast<int16_t>(font), static_cast<int16_t>(width));
  // The cut fell inside a word when the first character left out is not a blank. The piece of that
  // word goes too, unless it is the only word.
  const bool cutInWord = kept.size() < text.size() && text[kept.size()] != ' ';
  if (cutInWord) {
    const size_t lastBlank = kept.find_last_of(' ');
    if (lastBlank != std::string::npos) kept.resize(lastBlank);
  }
  // Repeats because dropping a separator bares the blank before it: "Alpha - B" cut out of "Alpha
  // - Beta" becomes "Alpha -", then "Alpha".
  while (true) {
    const size_t end = kept.find_last_not_of(' ');
    kept.resize(end == std::string::npos ? 0 : end + 1);
    const size_t lastBlank = kept.find_last_of(' ');
    if (lastBlank == std::string::npos || wordHasLetterOrDigit(std::string_view(kept).substr(lastBlank + 1))) break;
    kept.resize(lastBlank);
  }
  return kept;
}

}  // namespace

FittedText fitTextToWidth(GraphicsSystem& graphics, std::string text, int32_t font, int32_t width) {
  // Without the font picture nothing can be measured, so the text stays whole in its own font.
  if (!graphics.qvgsPrepareBitmapFont(kBitmapFontPicture) || fitsWidth(graphics, text, font, width)) {
    return {std::move(text), font};
  }
  if (fitsWidth(graphics, text, kNarrowCaptionFont, width)) return {std::move(text), kNarrowCaptionFont};
  return {wholeWordsFitting(text, kNarrowCaptionFont, width), kNarrowCaptionFont};
}

FittedLines fitTextToTwoLines(GraphicsSystem& graphics, std::string text, int32_t font, int32_t width) {
  const std::string whole = text;
  FittedText line = fitTextToWidth(graphics, std::move(text), font, width);
  if (line.text == whole) return {std::move(line.text), {}, line.font};
  // The first line ends after a word; what it leaves starts the second.
  std::string first = wholeWordsFitting(whole, kNarrowCaptionFont, width);
  // A first word too wide for the line was cut inside, so there is no blank to break at and the
  // one-line result stands.
  const bool brokenAfterWord = !first.empty() && first.size() < whole.size() && whole[first.size()] == ' ';
  if (!brokenAfterWord) return {std::move(line.text), {}, line.font};
  // A separator dropped from the first line opens the second: "Alpha", then "- Beta".
  const size_t rest = whole.find_first_not_of(' ', first.size());
  std::string second = rest == std::string::npos ? std::string() : whole.substr(rest);
  if (!fitsWidth(graphics, second, kNarrowCaptionFont, width)) {
    second = wholeWordsFitting(second, kNarrowCaptionFont, width);
  }
  return {std::move(first), std::move(second), kNarrowCaptionFont};
}

}  // namespace vostrel
