#include "control_fit_check.h"

#include <algorithm>
#include <cstring>

#include "gfx/system/graphics_system.h"
#include "gfx/system/ready_graphics.h"
#include "ui/controls/option_buttons.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_controls/control_kind_drawing.h"

namespace vostrel::test {

namespace {

// Where the kit's button frames leave room for a caption: it starts 36
// pixels in, after the lamp or marker, and stays 4 clear of the right rim; a
// captioned button's caption in the large font may stand midway between its
// marker, which ends 25 pixels in, and the rim, 4 clear of each.
constexpr int32_t kFramedCaptionRoomLoss = 40;
constexpr int32_t kLargeCaptionRoomLoss = 36;
// Captioned buttons 166 wide carry the larger caption font.
constexpr int16_t kWideButtonWidth = 166;
constexpr int32_t kWideButtonFont = 4;
// A static text stands 4 pixels inside its corner.
constexpr int32_t kStaticTextInset = 4;
// A number stands right-aligned 4 pixels inside its box, which is 8 wider
// than the field, and the field is wiped across its width from 4 pixels
// inside its left edge: a number wider than the field leaves digits the wipe
// misses.
constexpr int32_t kNumberRoomLoss = 0;

bool isShown(const ControlRecord& control) {
  return control.drawnState != kControlStateHidden && control.w > 0 && control.h > 0;
}

struct Box {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
};

Box boxOf(const ControlRecord& control) { return {control.x, control.y, control.w, control.h}; }

std::string boxText(const Box& box) {
  return "(" + std::to_string(box.x) + ", " + std::to_string(box.y) + ", " + std::to_string(box.w) + " x " +
         std::to_string(box.h) + ")";
}

std::string controlName(const ControlRecord& control) {
  std::string name = "control " + std::to_string(control.id);
  if (control.kind == kControlCaptionedButton || control.kind == kControlStaticText) {
    if (control.caption != nullptr) name += " \"" + std::string(control.caption) + "\"";
  }
  return name + " " + boxText(boxOf(control));
}

bool excepted(std::span<const LayoutException> exceptions, const std::string& screen, int16_t first,
              int16_t second) {
  return std::any_of(exceptions.begin(), exceptions.end(), [&](const LayoutException& exception) {
    const bool onScreen = std::string(exception.screen).empty() || screen == exception.screen;
    const bool pairs = second != 0 && exception.second == kAnyControl;
    const bool same = (exception.first == first && (exception.second == second || pairs)) ||
                      (second != 0 && exception.first == second && (exception.second == first || pairs));
    return onScreen && same;
  });
}

bool overlap(const Box& a, const Box& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A static text measured by its first drawing keeps a margin past its text
// and below it; what it covers is its text and the shadow 2 pixels right of
// and below it.
constexpr int32_t kTextShadowSize = 2;
Box coveredBox(const ControlRecord& control, const std::optional<TextExtent>& text) {
  Box box = boxOf(control);
  if (control.kind == kControlStaticText && text) {
    box.w = std::min(box.w, kStaticTextInset + text->width + kTextShadowSize);
    box.h = std::min(box.h, kStaticTextInset + text->height + kTextShadowSize);
  }
  return box;
}

// The kit's button frame picture holds captioned buttons' frames 226 wide
// from column 1 and 166 wide from column 852, and nothing a captioned button
// could take elsewhere: a button takes the frames of its own width, or shows
// a frame cut short or with a piece of its neighbour. 0 for another column.
std::optional<int32_t> frameWidthOf(const ControlRecord& control) {
  if (control.kind != kControlCaptionedButton) return std::nullopt;
  if (control.cellX == 1) return 226;
  if (control.cellX == 852) return 166;
  return 0;
}

// How far a control runs past the window's edges, or those of the centred
// screen's place in it, or none when it lies inside.
std::optional<std::string> pastTheWindow(const ControlRecord& control, const WindowSize& window) {
  const bool centred = window.left != 0 || window.top != 0;
  const std::string edges = centred ? " pixels past the centred screen's " : " pixels past the window's ";
  std::string past;
  const auto add = [&past, &edges](int32_t pixels, const char* edge) {
    if (pixels <= 0) return;
    past += (past.empty() ? "" : ", ") + std::to_string(pixels) + edges + edge + " edge";
  };
  add(window.left - control.x, "left");
  add(window.top - control.y, "top");
  add(control.x + control.w - window.left - window.width, "right");
  add(control.y + control.h - window.top - window.height, "bottom");
  if (past.empty()) return std::nullopt;
  const std::string place =
      centred ? " at (" + std::to_string(window.left) + ", " + std::to_string(window.top) + ")" : "";
  return "runs " + past + " (" + std::to_string(window.width) + " x " + std::to_string(window.height) + place + ")";
}

bool boxContains(const Box& outer, const Box& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

std::vector<std::string> fixedTextFaults(const std::string& screen, const FixedText& text,
                                         const std::vector<const ControlRecord*>& controls,
                                         const TextMeasure& measure) {
  const std::string name = screen + ": " + text.name + " \"" + text.text + "\"";
  const std::optional<TextExtent> extent = measure(text.text, text.font);
  if (!extent) return {name + " cannot be measured"};
  const Box box{text.x, text.y, extent->width, extent->height};
  const auto area = std::find_if(controls.begin(), controls.end(),
                                 [&text](const ControlRecord* control) { return control->id == text.area; });
  if (area == controls.end()) return {name + ": its area, control " + std::to_string(text.area) + ", is not shown"};
  std::vector<std::string> faults;
  if (!boxContains(boxOf(**area), box)) {
    faults.push_back(name + " " + boxText(box) + " in font " + std::to_string(text.font) + " runs out of " +
                     controlName(**area));
  }
  for (const ControlRecord* control : controls) {
    if (control == *area) continue;
    if (overlap(box, boxOf(*control))) {
      faults.push_back(name + " " + boxText(box) + " lies under " + controlName(*control));
    }
  }
  return faults;
}

// A text field holds as many characters as it lets the designer type and
// loads a longer stored text cut to them: one that is full shows a text
// that may go on, unless it ends a sentence there. The kit's names all
// leave their fields room.
std::optional<std::string> cutByItsLength(const ControlRecord& control) {
  if (control.kind != kControlTextEntry || control.caption == nullptr || control.maxLength <= 0) return std::nullopt;
  const size_t length = strnlen(control.caption, static_cast<size_t>(control.maxLength));
  if (length < static_cast<size_t>(control.maxLength) || control.caption[length - 1] == '.') return std::nullopt;
  return "\"" + std::string(control.caption, length) + "\" fills all " + std::to_string(control.maxLength) +
         " characters of its field, as a longer text cut to them does";
}

}  // namespace

std::optional<ControlCaption> captionOf(const ControlRecord& control, GraphicsSystem* graphics) {
  const int32_t w = control.w;
  switch (control.kind) {
    case kControlCaptionedButton: {
      if (control.caption == nullptr) return std::nullopt;
      const int32_t font = graphics != nullptr          ? captionedButtonFont(*graphics, control)
                           : w == kWideButtonWidth ? kWideButtonFont
                                                   : 0;
      return ControlCaption{control.caption, font, w - (font == 0 ? kLargeCaptionRoomLoss : kFramedCaptionRoomLoss)};
    }
    case kControlOptionButton:
      return ControlCaption{getOptionButtonText(control.id), 0, w - kFramedCaptionRoomLoss};
    case kControlStaticText:
      if (control.caption == nullptr) return std::nullopt;
      return ControlCaption{control.caption, graphics != nullptr ? staticTextFont(*graphics, control) : 0,
                            w - kStaticTextInset};
    case kControlStatusText:
    case kControlTextEntry:
      if (control.caption == nullptr) return std::nullopt;
      return ControlCaption{control.caption, 0, w};
    case kControlNumberEntry:
      if (control.value == nullptr) return std::nullopt;
      return ControlCaption{std::to_string(*control.value),
                            graphics != nullptr ? numberEntryFont(*graphics, control) : 0, w - kNumberRoomLoss};
    case kControlPopupList:
    case kControlFixedPopupList:
      if (control.value == nullptr || control.items == nullptr) return std::nullopt;
      return ControlCaption{getPopupItemText(control.items, *control.value),
                            graphics != nullptr ? listEntryFont(*graphics, control) : 0, w};
    default: break;
  }
  return std::nullopt;
}

std::vector<std::string> checkControlLayout(const ShownScreen& shown, GraphicsSystem* graphics,
                                            const TextMeasure& measure, std::span<const LayoutException> exceptions) {
  const std::string& screen = shown.name;
  std::vector<std::string> faults;
  std::vector<const ControlRecord*> controls;
  forEachControl(shown.table, [&](const ControlRecord& control) {
    if (isShown(control)) controls.push_back(&control);
  });
  std::vector<Box> covered;
  for (const ControlRecord* control : controls) {
    const std::optional<ControlCaption> caption = captionOf(*control, graphics);
    const bool hasText = caption && !caption->text.empty();
    // Spaces at a text's end put nothing on the screen.
    const std::string inked = hasText ? caption->text.substr(0, caption->text.find_last_not_of(' ') + 1) : "";
    covered.push_back(coveredBox(*control, inked.empty() ? std::nullopt : measure(inked, caption->font)));
    if (excepted(exceptions, screen, control->id, 0)) continue;
    const std::optional<std::string> offWindow = pastTheWindow(*control, shown.window);
    if (offWindow) faults.push_back(screen + ": " + controlName(*control) + ": " + *offWindow);
    const std::optional<int32_t> frameWidth = frameWidthOf(*control);
    if (frameWidth && *frameWidth != control->w) {
      faults.push_back(screen + ": " + controlName(*control) + ": " +
                       (*frameWidth == 0 ? "no frames start at column " + std::to_string(control->cellX)
                                         : "its frames are " + std::to_string(*frameWidth) + " pixels wide"));
    }
    if (const std::optional<std::string> cut = cutByItsLength(*control)) {
      faults.push_back(screen + ": " + controlName(*control) + ": " + *cut);
    }
    if (!hasText) continue;
    const std::optional<TextExtent> extent = measure(caption->text, caption->font);
    if (!extent) {
      faults.push_back(screen + ": " + controlName(*control) + ": \"" + caption->text + "\" cannot be measured");
    } else if (extent->width > caption->room) {
      faults.push_back(screen + ": " + controlName(*control) + ": \"" + caption->text + "\" is " +
                       std::to_string(extent->width) + " pixels wide in font " + std::to_string(caption->font) +
                       ", its room " + std::to_string(caption->room));
    }
  }
  for (size_t i = 0; i < controls.size(); ++i) {
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const ControlRecord& a = *controls[i];
      const ControlRecord& b = *controls[j];
      if (!overlap(covered[i], covered[j]) || excepted(exceptions, screen, a.id, b.id)) continue;
      faults.push_back(screen + ": " + controlName(a) + " overlaps " + controlName(b));
    }
  }
  for (const FixedText& text : shown.texts) {
    const std::vector<std::string> textFaults = fixedTextFaults(screen, text, controls, measure);
    faults.insert(faults.end(), textFaults.begin(), textFaults.end());
  }
  return faults;
}

std::vector<std::string> textsOutsideTheCentredScreen(const std::string& screen, const std::vector<DrawnText>& texts,
                                                      const WindowSize& window) {
  if (window.left == 0 && window.top == 0) return {};
  const Box place{window.left, window.top, window.width, window.height};
  std::vector<std::string> faults;
  for (const DrawnText& text : texts) {
    const Box box{text.x, text.y, text.width, text.height};
    if (boxContains(place, box)) continue;
    faults.push_back(screen + ": \"" + text.text + "\" " + boxText(box) + " stands outside the centred screen (" +
                     std::to_string(window.width) + " x " + std::to_string(window.height) + " at (" +
                     std::to_string(window.left) + ", " + std::to_string(window.top) + "))");
  }
  return faults;
}

std::optional<TextExtent> measureInProgramFont(const std::string& text, int32_t font) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return std::nullopt;
  int16_t width = 0;
  int16_t height = 0;
  if (!graphics->qvgsMeasureBitmapText(text.c_str(), font, &width, &height)) return std::nullopt;
  return TextExtent{width, height};
}

}  // namespace vostrel::test
