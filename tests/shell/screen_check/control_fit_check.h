#pragma once

// The check that needs no eye: on the screen that is open, every shown
// control's caption measured in its own font against its area, and every pair
// of shown controls tested for overlap. Each fault names the screen, the
// control and the pixels.

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gfx/system/graphics_system.h"
#include "gfx/text/drawn_text_watch.h"
#include "ui/control_table/control_record.h"

namespace vostrel::test {

// `second` of an exception that stands for every control.
inline constexpr int16_t kAnyControl = INT16_MIN;

// A place where a screen draws one thing over another on purpose: the caption
// of control `first` when `second` is 0, else the pair of `first` and
// `second` (either order; kAnyControl for every control over `first`). An
// empty screen name stands for every screen.
struct LayoutException {
  const char* screen = "";
  int16_t first = 0;
  int16_t second = 0;
  const char* reason = "";
};

struct TextExtent {
  int32_t width = 0;
  int32_t height = 0;
};

// The window the screen is laid out for: the whole window, or the place of
// a 1024 x 768 screen that stands centred in a larger one, its corner at
// (left, top).
struct WindowSize {
  int32_t width = 0;
  int32_t height = 0;
  int32_t left = 0;
  int32_t top = 0;
};

// A text a screen draws at a place of its own rather than as a control's
// caption: it must lie whole inside the control it stands in (`area`), clear
// of every other shown control.
struct FixedText {
  std::string name;
  std::string text;
  int32_t font = 0;
  int32_t x = 0;  // the top-left corner of its text
  int32_t y = 0;
  int16_t area = 0;
};

// The text's size in the kit's bitmap font; none when it cannot be measured.
using TextMeasure = std::function<std::optional<TextExtent>(const std::string& text, int32_t font)>;

// The text a control shows, the font it is drawn in and the room it has.
struct ControlCaption {
  std::string text;
  int32_t font = 0;
  int32_t room = 0;  // pixels the text may take
};

// None for a control that shows no text of its own. The fonts are those the
// program's drawing picks in `graphics`; without it, those a caption starts in.
std::optional<ControlCaption> captionOf(const ControlRecord& control, GraphicsSystem* graphics);

// What the check is given of the screen that is open.
struct ShownScreen {
  std::string name;
  ControlRecord* table = nullptr;
  WindowSize window;
  std::vector<FixedText> texts;
};

// The faults of the table as the screen shows it now: captions that do not
// fit, shown controls over each other or running past the window, fixed
// texts outside their area or under another control.
std::vector<std::string> checkControlLayout(const ShownScreen& shown, GraphicsSystem* graphics,
                                            const TextMeasure& measure, std::span<const LayoutException> exceptions);

// The texts drawn for a screen centred in a larger window that stand, whole
// or in part, outside its place there; none for a screen filling the window.
std::vector<std::string> textsOutsideTheCentredScreen(const std::string& screen, const std::vector<DrawnText>& texts,
                                                      const WindowSize& window);

// Measures in the running program's bitmap font.
std::optional<TextExtent> measureInProgramFont(const std::string& text, int32_t font);

}  // namespace vostrel::test
