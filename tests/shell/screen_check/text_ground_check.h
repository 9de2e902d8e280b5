#pragma once

// The checks of the texts a screen draws, as the drawing saw them: a text
// whose ground has a panel's edge or a frame running through it stands
// outside the panel that holds it (or touches a frame), and a text whose
// face (the colour most of its pixels take) is too near its ground's does
// not read.

#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "gfx/text/drawn_text_watch.h"

namespace vostrel::test {

// A text a screen draws over a ground of its own making on purpose, or one
// mended on another branch: every text starting with `text` on the screen
// (an empty screen name for every screen), in `font` (kAnyFont for all).
inline constexpr int32_t kAnyFont = -1;
struct TextException {
  const char* screen = "";
  const char* text = "";
  const char* reason = "";
  int32_t font = kAnyFont;
};

// Below this the text is hard to read: the ratio of the lighter colour's
// relative luminance to the darker's, each plus 0.05.
inline constexpr double kLeastTextContrast = 3.0;

// The contrast of two display pixels (5-6-5).
double contrastOf(uint16_t first, uint16_t second);

// The faults of one drawn text. `shownGround` gives the pixel the window
// shows where the text's picture holds the colour key (the screen's
// background), else the pixel itself.
std::vector<std::string> drawnTextFaults(const std::string& screen, const DrawnText& text,
                                         const std::function<uint16_t(int32_t x, int32_t y, uint16_t pixel)>& shownGround);

// The texts drawn into the pictures the window shows, since it was last
// cleared, each with the screen open while it was drawn; a text drawn over
// another takes its place.
class DrawnTextLog : public DrawnTextWatch {
public:
  void textDrawn(const DrawnText& text) override;
  void clear();
  // Those drawn while the screen now open was.
  std::vector<DrawnText> textsOfOpenScreen() const;

private:
  struct Logged {
    const void* screen;
    DrawnText text;
  };
  mutable std::mutex mutex_;
  std::vector<Logged> texts_;
};

// A rectangle of the window that holds texts, named for the faults.
struct TextPanel {
  std::string name;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// A fault for each text whose cells do not lie whole inside the panel.
std::vector<std::string> textsOutsidePanel(const std::string& screen, const std::vector<DrawnText>& texts,
                                           const TextPanel& panel);

// The faults of every logged text of the screen not excepted.
std::vector<std::string> checkDrawnTexts(const std::string& screen, const std::vector<DrawnText>& texts,
                                         std::span<const TextException> exceptions);

}  // namespace vostrel::test
