#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/input/input_event.h"

namespace vostrel {

class InterfaceManager;

// The tables of the interface definition file: element templates, panels of
// controls, styles and text lists. Each table is addressed by position.

inline constexpr int32_t kMaxPanelControls = 64;
inline constexpr int32_t kMaxListStrings = 8;
inline constexpr int32_t kMaxOpenPanels = 32;
inline constexpr int32_t kControlTextBytes = 80;
inline constexpr int32_t kScrollingTextBytes = 40'960;

// Element kinds.
inline constexpr int32_t kElementButton = 0;
inline constexpr int32_t kElementTextEntry = 1;
inline constexpr int32_t kElementScrollBar = 2;
inline constexpr int32_t kElementScrollingText = 3;
inline constexpr int32_t kElementTextLabel = 4;
inline constexpr int32_t kElementCounter = 5;
inline constexpr int32_t kElementFrame = 6;
inline constexpr int32_t kElementCustom = 7;

// Looks: how a control of each kind is drawn.
inline constexpr int32_t kLookRadioButton = 0;
inline constexpr int32_t kLookCheckBox = 1;
inline constexpr int32_t kLookPictureStrip = 2;
inline constexpr int32_t kLookPictureCaption = 3;
inline constexpr int32_t kLookCaption = 4;
inline constexpr int32_t kLookHotArea = 5;  // an invisible button
inline constexpr int32_t kLookSingleLineEntry = 6;
inline constexpr int32_t kLookWrappedEntry = 7;
inline constexpr int32_t kLookVerticalScrollBar = 8;
inline constexpr int32_t kLookHorizontalScrollBar = 9;
inline constexpr int32_t kLookTextRows = 10;
inline constexpr int32_t kLookCallbackRows = 11;  // rows drawn by the manager's draw callback
inline constexpr int32_t kLookTextLabel = 12;
inline constexpr int32_t kLookTextLabelAlternate = 13;
inline constexpr int32_t kLookFrameDot = 17;
inline constexpr int32_t kLookFrameOutline = 18;
inline constexpr int32_t kLookFrameFill = 19;
inline constexpr int32_t kLookFrameBevel = 20;
inline constexpr int32_t kLookFrameThreeColours = 21;
inline constexpr int32_t kLookCustomPicture = 22;
inline constexpr int32_t kLookCustomAnimation = 23;
inline constexpr int32_t kLookCustomCallback = 25;

// A control's state. Scroll bars have more (see scroll_bar_control.h).
inline constexpr int32_t kControlHidden = -1;  // not shown until its screen sets a state; not hit
inline constexpr int32_t kControlNormal = 0;
inline constexpr int32_t kControlHighlighted = 1;
inline constexpr int32_t kControlPressed = 2;
inline constexpr int32_t kControlDisabled = 3;

// Red, green and blue of a 4-byte colour group; its fourth byte means nothing.
struct QviColour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// 255, 0, 255 in an element's colour means that part is not drawn.
constexpr bool isNoColour(const QviColour& colour) {
  return colour.red == 255 && colour.green == 0 && colour.blue == 255;
}

// A panel's callback and the style's input callback; their result means nothing.
using PanelCallback = InputCallback;
using StyleInputCallback = InputCallback;

struct QviButtonFields {
  int32_t pictureSlot = 0;
  int32_t font = 0;          // state 0
  int32_t highlightFont = 0; // states 1 and 2
  int32_t disabledFont = 0;  // state 3
  int32_t captionList = -1;  // negative: no caption
  int32_t captionIndex = 0;
  int32_t secondList = -1;  // negative: none
  int32_t secondIndex = 0;
  int8_t hotKey = 0;  // a character that clicks the button; 0 none
  int32_t groupOrFirstFrame = 0;  // radio group (look 0) or first picture frame (look 2)
};

struct QviTextEntryFields {
  QviColour background;  // 255, 0, 255 makes look 6 transparent
  QviColour frame;
  QviColour caret;
  int32_t font = 0;
  int32_t linkedScrollBarId = 0;
  int32_t maxLength = 0;
  bool numeric = false;
  bool linked = false;
  bool startsDisabled = false;
  int32_t minimum = 0;
  int32_t maximum = 0;
};

struct QviScrollBarFields {
  int32_t pictureSlot = 0;
  int32_t minimum = 0;
  int32_t maximum = 0;
  int32_t pageStep = 0;
  bool takesKeys = false;  // arrow, page, Home and End keys
};

struct QviScrollingTextFields {
  int32_t rowFont = 0;
  int32_t selectedFont = 0;
  int32_t backgroundPicture = 0;  // background mode 27
  QviColour fill;                 // background mode 28
  QviColour frame;
  QviColour selection;
  bool linked = false;
  int32_t linkedScrollBarId = 0;
  int32_t backgroundMode = 0;
  int32_t rowHeight = 0;
  int32_t visibleRows = 0;  // worked out when a panel using it opens
};

struct QviTextLabelFields {
  int32_t textList = -1;  // negative: empty text
  int32_t textIndex = 0;
  int32_t font = 0;
};

struct QviCounterFields {
  int32_t pictureSlot = 0;
  int32_t figureFont = 0;
  int32_t drawer = 0;  // 30 or 31
  int32_t figureX = 0;
  int32_t figureY = 0;
  int32_t pictureX = 0;
  int32_t pictureY = 0;
};

struct QviFrameFields {
  std::array<QviColour, 3> colours{};
};

struct QviCustomFields {
  // Look 22: picture slot, source x, source y, width, height; look 23: animation number first.
  std::array<int32_t, 5> values{};
};

// An element template, shared by every control that uses it. Only the
// fields of its kind are read from the file; the others stay as constructed.
struct QviElement {
  int32_t id = 0;
  int32_t kind = 0;
  int32_t look = 0;
  int32_t width = 0;
  int32_t height = 0;
  QviButtonFields button;
  QviTextEntryFields textEntry;
  QviScrollBarFields scrollBar;
  QviScrollingTextFields scrollingText;
  QviTextLabelFields textLabel;
  QviCounterFields counter;
  QviFrameFields frame;
  QviCustomFields custom;
  const char* caption = nullptr;     // buttons; into the string pool
  const char* secondText = nullptr;  // buttons; shown by nothing
  std::array<char, kControlTextBytes> labelText{};  // text labels, copied at load
  std::array<char, kControlTextBytes> textArea{};   // text entries, empty after loading
};

// An element of the given kind and look and size, every other field at its default.
inline QviElement makeElement(int32_t id, int32_t kind, int32_t look, int32_t width, int32_t height) {
  QviElement made;
  made.id = id;
  made.kind = kind;
  made.look = look;
  made.width = width;
  made.height = height;
  return made;
}

struct PanelControl {
  int32_t elementId = 0;
  int32_t number = 0;  // tells apart controls of one element in a panel
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;  // added to the panel's z
  int32_t textList = 0;  // 0 or negative: no text of its own
  int32_t textIndex = 0;
  QviElement* element = nullptr;  // resolved at load; null when no element has the id
  // What follows lives while the panel is open.
  int32_t overlay = -1;
  bool shown = false;
  bool enabled = false;
  int32_t state = 0;  // -1 hidden, 0 normal, 1 highlighted, 2 pressed, 3 disabled; scroll bars up to 11
  int32_t value = 0;
  int32_t group = 0;
  const char* text = nullptr;
  std::vector<char> textBuffer;  // 80 bytes while open, for buttons, text entries and labels
  std::vector<char> listBuffer;  // 40,960 bytes while open, for scrolling texts
  int32_t scrollOffset = 0;
  int32_t rowCount = 0;
  InterfaceManager* manager = nullptr;
  PanelControl* partner = nullptr;
  // While open: how the control's overlay drawing finds it (control_draw_contexts.h); -1 none.
  int32_t drawHandle = -1;
};

inline bool isKind(const PanelControl& control, int32_t kind) {
  return control.element != nullptr && control.element->kind == kind;
}

// An invisible button: presses on it go to its panel like presses on no control.
inline bool isHotArea(const PanelControl& control) {
  return isKind(control, kElementButton) && control.element->look == kLookHotArea;
}

// A panel definition, and its state while it is open.
struct QviPanel {
  int32_t id = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  bool moveEvents = false;
  bool timerEvents = false;
  bool keyEvents = false;
  int32_t controlCount = 0;
  std::vector<PanelControl> controls;
  bool visible = false;
  PanelCallback callback = nullptr;
};

// A full-screen backdrop with the input switches of a family of screens.
struct QviStyle {
  int32_t id = 0;
  int32_t kind = 0;  // 0 picture, 1 animation, 2 plain colour, 3 callback-drawn, 4 black, 5 three colours
  std::array<int32_t, 4> source{};  // for display widths 640 (and any other), 800, 1024, 1280
  std::array<QviColour, 3> colours{};
  bool moveEvents = false;
  bool timerEvents = false;
  bool keyEvents = false;
  int32_t elementId = 0;
  QviElement* element = nullptr;  // resolved at load, used by nothing else
};

struct QviTextList {
  int16_t count = 0;
  std::array<const char*, kMaxListStrings> strings{};  // into the string pool
};

}  // namespace vostrel
