#pragma once

#include <array>
#include <cstdint>

#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The kinds of control a screen's table holds; a table ends with
// kControlTableEnd.
enum ControlKind : int16_t {
  kControlTextEntry = 5000,
  kControlNumberEntry = 5001,
  kControlPictureButton = 5002,
  kControlCaptionedButton = 5003,
  kControlOptionButton = 5005,
  kControlPopupList = 5006,  // its menu may scroll through a screen's callback
  kControlFixedPopupList = 5007,
  kControlStaticText = 5008,
  kControlOverviewMap = 5009,
  kControlMapView = 5010,
  kControlCommandArea = 5011,
  kControlFileList = 5012,
  kControlFileListScrollBar = 5013,
  kControlStatusText = 5017,
  kControlTableEnd = 5018,
};

// The states a screen asks a control to be drawn in.
enum ControlDrawState : int16_t {
  kControlStateNormal = 0,
  kControlStateDisabled = 1,
  kControlStateHidden = 2,
  kControlStateSelected = 3,
};

// Run-time bits of ControlRecord::flags; every table is built with 0.
inline constexpr uint16_t kControlHover = 0x0001;
inline constexpr uint16_t kControlArmed = 0x0002;
inline constexpr uint16_t kControlRedraw = 0x0008;
inline constexpr uint16_t kControlDimmed = 0x0010;
inline constexpr uint16_t kControlErase = 0x0040;
inline constexpr uint16_t kControlHiddenAtStart = 0x0080;
inline constexpr uint16_t kControlMarked = 0x0100;
inline constexpr uint16_t kControlKeepArea = 0x0200;
inline constexpr uint16_t kControlLayoutSaved = 0x0400;

// The two display layouts a table is laid out for: 1024 x 768 and 1280 x 1024.
inline constexpr int kControlLayoutCount = 2;

// One control of a screen's table. The texts, the bound byte and the items
// belong to the screen; the table only points at them.
struct ControlRecord {
  int16_t kind = kControlTableEnd;
  int16_t id = 0;
  // The active rectangle in screen pixels; a width of 0 lets the first draw
  // measure the control.
  int16_t x = 0;
  int16_t y = 0;
  int16_t w = 0;
  int16_t h = 0;
  // The control's cell in the screen's button picture, or the frame row of a
  // captioned or option button.
  int16_t cellX = 0;
  int16_t cellY = 0;
  // The edited string of a text entry, or the text of a captioned button, a
  // static text or a status text.
  char* caption = nullptr;
  int16_t maxLength = 0;
  // The byte a number entry or a list field edits.
  uint8_t* value = nullptr;
  int16_t minimum = 0;
  int16_t maximum = 0;
  // A list field's choices, ended by an item of type kPopupListEnd.
  PopupMenuItem* items = nullptr;
  int16_t drawnState = kControlStateNormal;
  int16_t requestedState = kControlStateNormal;
  uint16_t flags = 0;
  std::array<int16_t, kControlLayoutCount> layoutX{};
  std::array<int16_t, kControlLayoutCount> layoutY{};
  std::array<int16_t, kControlLayoutCount> layoutW{};
  std::array<int16_t, kControlLayoutCount> layoutH{};
};

// Visits every control of a table up to its end record; nothing for null.
template <typename Visit>
void forEachControl(ControlRecord* table, Visit visit) {
  if (table == nullptr) return;
  for (ControlRecord* control = table; control->kind != kControlTableEnd; ++control) visit(*control);
}

}  // namespace vostrel
