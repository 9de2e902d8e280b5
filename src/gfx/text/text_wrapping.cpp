#include "gfx/text/text_wrapping.h"

#include "gfx/text/text_breaks.h"
#include "gfx/text/text_line_extent.h"
#include "gfx/text/text_metrics.h"

namespace vostrel {

namespace {

class TextWrapper {
public:
  TextWrapper(const FontDefinition& font, std::string_view text, std::string& out, int32_t width, int32_t pageHeight)
      : font_(font),
        text_(text),
        out_(out),
        width_(width),
        pageHeight_(pageHeight),
        lineHeight_(textHeight(font, text)) {}

  int32_t wrap() {
    out_.clear();
    pages_ = text_.empty() ? 0 : 1;
    for (size_t at = 0; at < text_.size(); ++at) {
      if (text_[at] == ' ') {
        wrapSpace(at);
      } else {
        wrapGlyph(at);
      }
    }
    if (out_.ends_with(kLineBreak) || out_.ends_with(kPageBreak)) out_.resize(out_.size() - kLineBreak.size());
    return pages_;
  }

private:
  // A line break, or a page break when the page is full.
  void appendBreak() {
    ++lines_;
    if (pageHeight_ != kNoPageHeight && lines_ * lineHeight_ > pageHeight_) {
      out_ += kPageBreak;
      lines_ = 1;
      ++pages_;
    } else {
      out_ += kLineBreak;
    }
  }

  // A space that would reach the width becomes the line break itself.
  void wrapSpace(size_t at) {
    LineExtent next = line_;
    extendOverSpace(next, font_);
    if (next.extent < width_) {
      line_ = next;
      lastSpaceOut_ = out_.size();
      out_ += ' ';
      lineHasSpace_ = true;
    } else {
      appendBreak();
      line_ = LineExtent{};
      lineHasSpace_ = false;
    }
    lastSpaceIn_ = at;
  }

  void wrapGlyph(size_t at) {
    const char character = text_[at];
    LineExtent next = line_;
    extendOverGlyph(next, font_, character);
    if (next.extent < width_) {
      line_ = next;
      out_ += character;
      return;
    }
    if (lineHasSpace_) {
      moveWordToNewLine(at);
    } else {
      startLineWith(character);
    }
    line_.lastAdvance = fontGlyph(font_, character).advance;
    line_.lastWidth = fontGlyph(font_, character).width;
  }

  // The break goes before the character that reaches the width.
  void startLineWith(char character) {
    appendBreak();
    out_ += character;
    line_.extent = fontGlyph(font_, character).width;
    line_.pen = fontGlyph(font_, character).advance;
  }

  // The word that reaches the width goes whole to the next line: the break
  // takes the place of the space before it.
  void moveWordToNewLine(size_t at) {
    const char character = text_[at];
    const std::string_view word = text_.substr(lastSpaceIn_ + 1, at - lastSpaceIn_);
    out_.resize(lastSpaceOut_);
    appendBreak();
    lineHasSpace_ = false;
    const int64_t wordWidth = textWidth(font_, word);
    if (wordWidth >= width_ && word.size() > 1) {
      // Wider than a whole line: it breaks as a word on a line without a space does.
      out_ += word.substr(0, word.size() - 1);
      startLineWith(character);
      return;
    }
    out_ += word;
    line_.extent = wordWidth;
    line_.pen = wordWidth - fontGlyph(font_, character).width + fontGlyph(font_, character).advance;
  }

  const FontDefinition& font_;
  std::string_view text_;
  std::string& out_;
  int64_t width_;
  int64_t pageHeight_;
  int64_t lineHeight_;
  int32_t pages_ = 0;
  int64_t lines_ = 1;  // on the current page, counting the current one
  LineExtent line_;
  bool lineHasSpace_ = false;
  size_t lastSpaceOut_ = 0;
  size_t lastSpaceIn_ = 0;
};

}  // namespace

int32_t wrapText(const FontDefinition& font, std::string_view text, std::string& out, int32_t width,
                 int32_t pageHeight) {
  return TextWrapper(font, text, out, width, pageHeight).wrap();
}

bool textPage(int32_t page, std::string_view text, std::string& out) {
  out.clear();
  if (page < 0) return false;
  size_t start = 0;
  for (int32_t skipped = 0; skipped < page; ++skipped) {
    const size_t pageBreak = text.find(kPageBreak, start);
    if (pageBreak == std::string_view::npos) return false;
    start = pageBreak + kPageBreak.size();
  }
  out = text.substr(start, text.find(kPageBreak, start) - start);
  return page > 0;
}

}  // namespace vostrel
