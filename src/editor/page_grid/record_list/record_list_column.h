#pragma once

#include <cstdint>
#include <string>

#include "gfx/system/graphics_system.h"
#include "ui/control_table/control_record.h"

namespace vostrel {

// The data pages' record list: a column of 16 picture buttons 79..94
// (40 x 34) at x 983, y 208 + 35k, beside the list area where each row shows
// its record's number and name. The buttons' faces are built at run time in
// the page's buttons picture: slot k from 2 on at (1 + 41 (k - 2), 274),
// slots 0 and 1 at (830, 601) and (871, 601), clear of the command grid's
// faces; each with its normal, hover, selected and disabled looks 35 pixels
// apart.

inline constexpr int16_t kListColumnSlots = 16;
inline constexpr int16_t kFirstListSlotId = 79;
inline constexpr int16_t kLastListSlotId = kFirstListSlotId + kListColumnSlots - 1;
inline constexpr int32_t kListAreaX = 820;
inline constexpr int32_t kListAreaY = 208;
inline constexpr int32_t kListAreaWidth = 163;
inline constexpr int32_t kListAreaHeight = 557;
inline constexpr int16_t kListSlotButtonX = 983;
inline constexpr int16_t kListSlotPitch = 35;
inline constexpr int16_t kListSlotWidth = 40;
inline constexpr int16_t kListSlotHeight = 34;
// Where a row's number starts and its texts stand (row k at y + 35k).
inline constexpr int32_t kListNumberX = 830;
inline constexpr int32_t kListRowTextY = 220;

// Record buttons above the command grid, 47 x 28 at y 590.
inline constexpr int16_t kRecordButtonY = 590;
inline constexpr int16_t kRecordButtonWidth = 47;
inline constexpr int16_t kRecordButtonHeight = 28;

struct ListSlotCell {
  int16_t x;
  int16_t y;
};

constexpr ListSlotCell listSlotCell(int16_t slot) {
  if (slot < 2) return {static_cast<int16_t>(830 + 41 * slot), 601};
  return {static_cast<int16_t>(1 + 41 * (slot - 2)), 274};
}

// The list button of slot 0..15.
constexpr ControlRecord listSlotButton(int16_t slot) {
  const ListSlotCell cell = listSlotCell(slot);
  return {.kind = kControlPictureButton,
          .id = static_cast<int16_t>(kFirstListSlotId + slot),
          .x = kListSlotButtonX,
          .y = static_cast<int16_t>(kListAreaY + kListSlotPitch * slot),
          .w = kListSlotWidth,
          .h = kListSlotHeight,
          .cellX = cell.x,
          .cellY = cell.y};
}

// A record button at `x` whose looks lie in the buttons picture at the cell.
constexpr ControlRecord recordButton(int16_t id, int16_t x, int16_t cellX, int16_t cellY) {
  return {.kind = kControlPictureButton,
          .id = id,
          .x = x,
          .y = kRecordButtonY,
          .w = kRecordButtonWidth,
          .h = kRecordButtonHeight,
          .cellX = cellX,
          .cellY = cellY};
}

// The slot a list button stands for, or -1 for any other control.
constexpr int16_t listSlotOfControl(int16_t id) {
  return id >= kFirstListSlotId && id <= kLastListSlotId ? static_cast<int16_t>(id - kFirstListSlotId) : -1;
}

// The colours of list rows: a record's side colours it once it stands on the
// map (side 2 yellowish, any other side cyan-ish); an unplaced one is white,
// grey while current.
uint16_t listRowColour(GraphicsSystem& graphics, bool placed, int side, bool current);
// "Off Map" is drawn in magenta, a shade off the colour key's.
uint16_t offMapRowColour(GraphicsSystem& graphics);

// The slot's four looks made from the map picture's hex at (column, row): the
// hex, tinted toward (0, 192, 0) and (0, 255, 0) at level 4, and as the last
// look the hex itself for the current record, else tinted toward grey.
// The caller holds the display lock.
void paintListSlotFromMapHex(GraphicsSystem& graphics, int16_t slot, int column, int row, bool current);
// The same looks made from the empty hex of picture 31 at (921, 351), for a
// slot without an entry or whose record has no hex.
void paintEmptyListSlot(GraphicsSystem& graphics, int16_t slot);
// The same looks made from a hex already drawn into the slot's first look.
void tintListSlotLooks(GraphicsSystem& graphics, int16_t slot, bool current);
// The hover, selected and disabled looks of any run-time face whose normal
// look stands at (x, y) of the picture; the last is the face itself when
// `plainLastLook`, else tinted toward grey.
void tintFaceLooks(GraphicsSystem& graphics, int32_t picture, int32_t x, int32_t y, bool plainLastLook);

// Row k's texts: "%02d" of the record's number left-aligned at x 830 and the
// text right-aligned at x 979, both at y 220 + 35k in bitmap font 1 with
// shadow. A text wider than the room right of the number takes the narrower
// font, and two lines of the row when one does not hold it whole. The caller
// holds the display lock.
void drawListRowTexts(GraphicsSystem& graphics, int16_t slot, int number, std::string text, uint16_t colour);

// The list area filled with the colour key, and its redraw asked for.
void clearListArea(bool lockHeld);
void invalidateListArea(GraphicsSystem& graphics);

}  // namespace vostrel
