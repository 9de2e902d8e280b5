#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/text/drawn_text_watch.h"

namespace vostrel::test {

// Every bitmap text drawn while it lives, as the watch is told of it.
class RecordedTexts : public DrawnTextWatch {
public:
  RecordedTexts() { installDrawnTextWatch(this); }
  ~RecordedTexts() override { installDrawnTextWatch(nullptr); }
  RecordedTexts(const RecordedTexts&) = delete;
  RecordedTexts& operator=(const RecordedTexts&) = delete;

  void textDrawn(const DrawnText& text) override { texts.push_back(text); }

  bool drew(const std::string& text) const {
    return std::any_of(texts.begin(), texts.end(), [&text](const DrawnText& drawn) { return drawn.text == text; });
  }
  // Whether the text was drawn starting inside the box (a field's, say),
  // not only somewhere else on the screen.
  bool drewWithin(const std::string& text, int32_t x, int32_t y, int32_t w, int32_t h) const {
    return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& drawn) {
      return drawn.text == text && drawn.x >= x && drawn.x < x + w && drawn.y >= y && drawn.y < y + h;
    });
  }
  std::vector<std::string> names() const {
    std::vector<std::string> shown;
    for (const DrawnText& drawn : texts) shown.push_back(drawn.text);
    return shown;
  }

  std::vector<DrawnText> texts;
};

}  // namespace vostrel::test
