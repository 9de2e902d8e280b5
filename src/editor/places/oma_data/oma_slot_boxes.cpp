/*
 * Draws the twelve slot boxes into the work picture and turns a press on one into a toggled flag
 * of the edit copy. Box places are constants of the 1024 x 768 layout: drawing adds the command
 * area's shift in the current layout, and a press has it subtracted before the hit test. Faces and
 * number colours follow the page state, with the database asked only about flagged slots.
 */
#include "editor/places/oma_data/oma_slot_boxes.h"

#include <array>
#include <string>

#include "data/game_database.h"
#include "editor/places/oma_data/oma_data_page.h"
#include "editor/places/oma_data/oma_data_state.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/text_alignment.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kOmaSlotAreaX = 600;
constexpr int16_t kOmaSlotAreaY = 55;
constexpr int16_t kOmaSlotAreaWidth = 185;
constexpr int16_t kOmaSlotAreaHeight = 175;
constexpr int16_t kOmaSlotBoxSize = 36;
// The boxes' faces in the buttons picture, one column of three looks in the
// data pages' band below the grid's faces.
constexpr int32_t kOmaSlotFaceX = 239;
constexpr int32_t kOmaPlainSlotFaceY = 601;
constexpr int32_t kOmaCurrentSlotFaceY = 638;
constexpr int32_t kOmaFlaggedSlotFaceY = 675;
constexpr int32_t kOmaSlotNumberFont = 5;
constexpr int32_t kOmaSlotNumberDrop = 8;

struct OmaSlotBoxPlace {
  int16_t x;
  int16_t y;
};
// Clock positions 11, 12, 1 along the top, 2-4 down the right, 5-7 back
// along the bottom, 8-10 up the left.
constexpr std::array<OmaSlotBoxPlace, kOmasPerSide> kOmaSlotBoxes = {{{637, 55},
                                                                      {674, 55},
                                                                      {711, 55},
                                                                      {748, 87},
                                                                      {748, 124},
                                                                      {748, 161},
                                                                      {711, 193},
                                                                      {674, 193},
                                                                      {637, 193},
                                                                      {600, 161},
                                                                      {600, 124},
                                                                      {600, 87}}};

// Where the area stands in the current layout, against its 1024 x 768 place.
OmaSlotBoxPlace omaSlotAreaShift() {
  // An area standing at x 700 moves the boxes right by 100. Without the control they keep their
  // 1024 x 768 places.
  const ControlRecord* area = findScreenControl(kOmaSlotBoxArea);
  if (area == nullptr) return {0, 0};
  return {static_cast<int16_t>(area->x - kOmaSlotAreaX), static_cast<int16_t>(area->y - kOmaSlotAreaY)};
}

uint16_t omaSlotNumberColour(GraphicsSystem& graphics, int16_t slot) {
  const OmaDataPageState& state = omaDataPageState();
  const bool rgb555 = graphics.qvgsIsRgb555();
  const auto& omas = gameDatabase().omas[static_cast<size_t>(state.side)];
  // The current slot is judged by the edit copy instead of its record, so a status not yet
  // committed shows already: yellow when active, light grey when not.
  if (slot == state.slot) {
    return state.editCopy.active != 0 ? packColour(rgb555, 255, 255, 0) : packColour(rgb555, 192, 192, 192);
  }
  // For a flagged slot the record of that slot decides: light grey when it is active, red when the
  // flag points at a slot not in use.
  if (state.editCopy.reserved3[static_cast<size_t>(slot)] != 0) {
    return omas[static_cast<size_t>(slot)].active != 0 ? packColour(rgb555, 192, 192, 192)
                                                       : packColour(rgb555, 255, 0, 0);
  }
  // A slot neither current nor flagged is dark grey, whether its record is active or not.
  return packColour(rgb555, 128, 128, 128);
}

int32_t omaSlotFaceY(int16_t slot) {
  const OmaDataPageState& state = omaDataPageState();
  // Being current comes before the flag, so a flag the record holds for its own slot does not
  // show.
  if (slot == state.slot) return kOmaCurrentSlotFaceY;
  return state.editCopy.reserved3[static_cast<size_t>(slot)] != 0 ? kOmaFlaggedSlotFaceY : kOmaPlainSlotFaceY;
}

}  // namespace

int16_t omaSlotBoxAt(int32_t x, int32_t y) {
  // The boxes do not overlap, so at most one holds the point and the direction of the search does
  // not affect the result.
  for (int16_t slot = kOmasPerSide - 1; slot >= 0; --slot) {
    const OmaSlotBoxPlace& box = kOmaSlotBoxes[static_cast<size_t>(slot)];
    const int32_t left = box.x - kOmaSlotAreaX;
    const int32_t top = box.y - kOmaSlotAreaY;
    // Left and top edges belong to the box, right and bottom do not. Slot 0 at x 637 covers
    // relative x 37 to 72; 73 is the gap before slot 1, which starts at 74.
    if (x >= left && x < left + kOmaSlotBoxSize && y >= top && y < top + kOmaSlotBoxSize) return slot;
  }
  return -1;
}

void drawOmaSlotBoxes() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const OmaSlotBoxPlace shift = omaSlotAreaShift();
  const uint16_t black = uiColours().colourBlack.packed;
  for (int16_t slot = 0; slot < kOmasPerSide; ++slot) {
    const OmaSlotBoxPlace& box = kOmaSlotBoxes[static_cast<size_t>(slot)];
    const int32_t x = box.x + shift.x;
    const int32_t y = box.y + shift.y;
    // The face goes first, since the number is drawn on top of it without a background of its own.
    graphics->qvgsTransFast(kEditorButtonsPicture, kOmaSlotFaceX, omaSlotFaceY(slot), kOmaSlotBoxSize, kOmaSlotBoxSize,
                            kScreenWorkPicture, x, y);
    const std::string number = std::to_string(omaDisplayNumber(slot));
    graphics->qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, number.c_str(), x + kOmaSlotBoxSize / 2,
                                 y + kOmaSlotNumberDrop, omaSlotNumberColour(*graphics, slot), black,
                                 kOmaSlotNumberFont, false, kBitmapAlignCentre, kNoBackground);
  }
  // One rectangle covers all the boxes: they reach from 600 to 783 across and from 55 to 228 down,
  // within 185 x 175.
  graphics->qvgsAddDirtyRect(kOmaSlotAreaX + shift.x, kOmaSlotAreaY + shift.y, kOmaSlotAreaWidth, kOmaSlotAreaHeight);
}

void clickOmaSlot(int16_t /*id*/, InputEvent& event) {
  const OmaSlotBoxPlace shift = omaSlotAreaShift();
  const int16_t slot = omaSlotBoxAt(event.x - kOmaSlotAreaX - shift.x, event.y - kOmaSlotAreaY - shift.y);
  // A press in a gap or in the middle of the clock face changes nothing.
  if (slot < 0) return;
  OmaDataPageState& state = omaDataPageState();
  uint8_t& flag = state.editCopy.reserved3[static_cast<size_t>(slot)];
  // Any nonzero flag counts as set and becomes 0. The current slot's own box is no exception,
  // though its face stays the same.
  flag = flag != 0 ? 0 : 1;
  // The commit has to come first: selecting loads the slot's record into the edit copy and would
  // otherwise undo the flag just inverted.
  commitOmaEdit();
  selectOmaSlot(state.slot);
}

}  // namespace vostrel
