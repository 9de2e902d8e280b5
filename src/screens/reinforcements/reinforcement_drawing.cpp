/*
 * Draws the OMA boxes, their entry markers, the information lines and the units waiting in the
 * boxes. A small pen carries the target layer and the layout offset, so most helpers work in
 * layout coordinates and can serve either layer. Boxes and units are drawn by separate calls, and
 * drawReinforcementUnits clears the unit area of each box itself, so units can be redrawn without
 * the boxes. What a box, marker or counter looks like is worked out afresh from the screen state
 * on each call, with nothing kept between calls.
 */
#include "screens/reinforcements/reinforcement_drawing.h"

#include <cstddef>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "game/counters/unit_counters.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/arrivals/unit_arrival_fields.h"
#include "rules/map/hex_state/country_sides.h"
#include "screens/reinforcements/panels/reinforcement_info_lines.h"
#include "screens/reinforcements/reinforcement_cells.h"
#include "ui/interface/ui_colours.h"
#include "ui/text_fit/text_fit.h"

namespace vostrel {

namespace {

constexpr int32_t kReinforcementButtons = 13;
// OMAs of these two types draw no entry markers, see reinforcementMarkerState.
constexpr uint8_t kReinforcementLeaveOnlyType = 2;
constexpr uint8_t kReinforcementExitOnlyType = 3;
constexpr int32_t kReinforcementNumberFont = 5;
constexpr int32_t kReinforcementNameFont = 1;
// In an OMA's box: the name from its left, the clock number right-aligned
// at its right, and a few pixels between them.
constexpr int32_t kReinforcementNameX = 12;
// This edge serves twice: the number is aligned to it, and the room left for the name is measured
// back from it.
constexpr int32_t kReinforcementNumberRight = 121;
constexpr int32_t kReinforcementNameGap = 4;
constexpr int32_t kReinforcementOrderFont = 0;
constexpr int32_t kReinforcementInfoX = 88;
constexpr int32_t kReinforcementInfoY = 614;
constexpr int32_t kReinforcementInfoStep = 25;
constexpr int32_t kReinforcementOrderTint = 8;
// Tints are 0xBBGGRR.
constexpr uint32_t kReinforcementTintBlack = 0x000000;
// Read as 0xBBGGRR this is blue 0, green 128 and red 128.
constexpr uint32_t kReinforcementTintDarkYellow = 0x008080;

// Draws into one layer of the screen with the layout offset added.
struct ReinforcementPen {
  // The pen only refers to the graphics system and does not own it, so it should not outlive the
  // drawing call that made it.
  GraphicsSystem& graphics;
  int32_t picture;
  int32_t dx;
  int32_t dy;
};

// Takes the size from the cell but the source position separately, so one cell can describe a
// whole row of equal pictures and the caller steps along it.
void blitReinforcementCell(const ReinforcementPen& pen, const ReinforcementCell& cell, int32_t cellX, int32_t cellY,
                           int32_t x, int32_t y) {
  pen.graphics.qvgsTrans(kReinforcementButtons, cellX, cellY, cell.width, cell.height, pen.picture, pen.dx + x,
                         pen.dy + y);
}

// Fills with the colour key, so that a cleared part of the foreground lets the background layer
// show through.
void clearReinforcementArea(const ReinforcementPen& pen, int32_t x, int32_t y, int32_t width, int32_t height) {
  pen.graphics.qvgsFillRect(pen.picture, uiColours().colourKey.packed, pen.dx + x, pen.dy + y, width, height, 0);
}

void writeReinforcementText(const ReinforcementPen& pen, const std::string& text, int32_t x, int32_t y,
                            uint16_t ink, uint16_t outline, int32_t font, int32_t alignment) {
  pen.graphics.qvgsDrawBitmapTextCopy(kBitmapFontPicture, pen.picture, text.c_str(), pen.dx + x, pen.dy + y, ink,
                                      outline, font, true, alignment, kNoBackground);
}

// The order of the tests decides the picture: an OMA not in use looks unused even when selected,
// and the selected one is not judged by distance. After that, distance 1 is linked, 2 or more is
// reached, and 0 or less is any other.
int32_t boxPictureState(const ReinforcementScreenState& state, int16_t oma) {
  const OmaRecord* record = sideOmaRecord(state.side, oma);
  if (record == nullptr || record->active == 0) return kReinforcementBoxUnused;
  if (oma == state.selectedOma) return kReinforcementBoxSelected;
  // Without a selection the distances have no starting point, so they are not read and the box
  // falls through to the last state.
  const int16_t distance = state.selectedOma >= 0 ? state.linkDistance[static_cast<size_t>(oma)] : 0;
  if (distance == 1) return kReinforcementBoxLinked;
  if (distance > 0) return kReinforcementBoxReached;
  return kReinforcementBoxOther;
}

void drawReinforcementBox(const ReinforcementPen& pen, const ReinforcementScreenState& state, int16_t oma) {
  const ReinforcementBox& box = reinforcementBox(oma);
  // The selected state, 1, gives x = 1 + 137 = 138, and the reached state, 3, gives 412.
  const int32_t cellX = 1 + kReinforcementBoxCellPitch * boxPictureState(state, oma);
  const ReinforcementCell boxCell{cellX, kReinforcementBoxCellsY, kReinforcementBoxWidth, kReinforcementBoxHeight};
  blitReinforcementCell(pen, boxCell, boxCell.x, boxCell.y, box.x, box.y);
  const OmaRecord* record = sideOmaRecord(state.side, oma);
  const bool inUse = record != nullptr && record->active != 0;
  const UiColourTable& colours = uiColours();
  const std::string number = std::to_string(box.number);
  // The clock number is written for unused boxes too, only with a grey outline, which is why it
  // comes before the early return.
  writeReinforcementText(pen, number, box.x + kReinforcementNumberRight, box.y + 11, colours.colourBlack.packed,
                         inUse ? colours.colourOlive.packed : colours.colourDarkGrey.packed, kReinforcementNumberFont,
                         kBitmapAlignRightEdge);
  // Past this point the record is known to exist, which reading its name relies on.
  if (!inUse) return;
  // The name ends clear of the clock number at the box's right, taking the
  // kit's narrower font, or losing its last words, rather than running into it.
  int16_t numberWidth = 0;
  // Only the width is wanted, so no height is asked for. A number 20 pixels wide leaves 121 - 20 -
  // 4 - 12 = 85 pixels for the name.
  pen.graphics.qvgsMeasureBitmapText(number.c_str(), kReinforcementNumberFont, &numberWidth, nullptr);
  const int32_t room = kReinforcementNumberRight - numberWidth - kReinforcementNameGap - kReinforcementNameX;
  const FittedText name = fitTextToWidth(pen.graphics, record->name, kReinforcementNameFont, room);
  // The font must be the one the fitting chose, since the text was measured in it and could
  // overrun the room in another.
  writeReinforcementText(pen, name.text, box.x + kReinforcementNameX, box.y + 8, colours.colourBlack.packed,
                         colours.colourWhite.packed, name.font, kBitmapAlignLeft);
}

// Draws an OMA's markers and, over each, the icon of how the entry is made. A negative marker
// state skips both.
void drawReinforcementMarkers(const ReinforcementPen& pen, const ReinforcementScreenState& state, int16_t oma) {
  for (int16_t entry = 0; entry < kOmaPositions; ++entry) {
    const int32_t markerState = reinforcementMarkerState(state, oma, entry);
    if (markerState < 0) continue;
    const int32_t x = reinforcementMarkerX(oma, entry);
    const int32_t y = reinforcementMarkerY(oma, entry);
    // The column comes from the entry and the row from the state: entry 1 in state 2 is taken from
    // x = 420 + 41 = 461 and y = 330 + 2 * 35 = 400.
    const ReinforcementCell marker{kReinforcementMarkersX + kReinforcementMarkerPitchX * entry,
                                   kReinforcementMarkersY + kReinforcementMarkerPitchY * markerState,
                                   kReinforcementMarkerWidth, kReinforcementMarkerHeight};
    blitReinforcementCell(pen, marker, marker.x, marker.y, x, y);
    int16_t lane = -1;
    const int16_t kind = classifyOmaEntryHex(state.side, oma, entry, lane);
    // Classes with an icon start at 1, hence the kind - 1 below: class 3 is taken from x = 420 +
    // 27 * 2 = 474. A kind of 0 or less leaves the marker plain.
    if (kind <= 0) continue;
    const ReinforcementCell& icon = kReinforcementEntryIconCell;
    // The inset of 7 and 9 centres the 26 x 16 icon in the 40 x 34 marker.
    blitReinforcementCell(pen, icon, icon.x + kReinforcementEntryIconPitch * (kind - 1), icon.y, x + 7, y + 9);
  }
}

void drawReinforcementInfoLines(const ReinforcementPen& pen, const ReinforcementScreenState& state) {
  // Cleared before the selection is tested, so the old lines go away when nothing is selected any
  // more.
  clearReinforcementArea(pen, 0, 600, 176, 166);
  if (state.selectedOma < 0) return;
  const std::vector<std::string> lines = reinforcementInfoLines(state.side, state.selectedOma, state.view);
  const UiColourTable& colours = uiColours();
  int32_t y = kReinforcementInfoY;
  for (const std::string& line : lines) {
    // The lines are centred on x = 88, the middle of the cleared area of 176, and follow at y =
    // 614, 639, 664 and so on.
    writeReinforcementText(pen, line, kReinforcementInfoX, y, colours.colourBlack.packed, colours.colourOlive.packed,
                           kReinforcementNameFont, kBitmapAlignCentre);
    y += kReinforcementInfoStep;
  }
}

// Up to 3 turns give yellow, 4 to 6 light red and 7 or more red. There is no lower limit, so 0 is
// yellow as well.
uint16_t reinforcementCountdownColour(int countdown) {
  const UiColourTable& colours = uiColours();
  if (countdown <= 3) return colours.colourYellow.packed;
  if (countdown <= 6) return colours.colourLightRed.packed;
  return colours.colourRed.packed;
}

// One order byte holds two kinds of choice in separate ranges. A value in the first is shown as
// the number itself, a value in the second as the marker of that entry, and a value outside both
// draws nothing.
void drawReinforcementOrderMark(const ReinforcementPen& pen, uint8_t order, int32_t x, int32_t y) {
  if (order >= kFirstOmaNumberChoice && order <= kLastOmaNumberChoice) {
    const UiColourTable& colours = uiColours();
    writeReinforcementText(pen, std::to_string(order), x + 12, y + 7, colours.colourWhite.packed,
                           colours.colourBlack.packed, kReinforcementOrderFont, kBitmapAlignCentre);
  } else if (order >= kFirstPositionChoice && order <= kLastPositionChoice) {
    const ReinforcementCell& marker = kReinforcementSmallMarkerCell;
    // Taking off the first position choice turns the order into an entry counted from 0, so the
    // first choice gets the first marker.
    blitReinforcementCell(pen, marker, marker.x + kReinforcementSmallMarkerPitch * (order - kFirstPositionChoice),
                          marker.y, x + 5, y + 6);
  }
}

// The index is used unchecked, so it must be that of an existing unit; the caller leaves out
// negative slots.
void drawReinforcementUnit(const ReinforcementPen& pen, const ReinforcementScreenState& state, int16_t unitIndex,
                           int32_t x, int32_t y) {
  const UnitRecord& unit = gameDatabase().units[static_cast<size_t>(unitIndex)];
  // The counter functions know nothing of the pen, so they need the offset added here. The text
  // and cell helpers add it themselves and are given plain x and y.
  const int32_t screenX = pen.dx + x;
  const int32_t screenY = pen.dy + y;
  if (state.view == kReinforcementViewArriving) {
    drawUnitCounter(unit, pen.picture, screenX, screenY, -1, false);
    writeReinforcementText(pen, std::to_string(unit.arrivalTurn), x + 12, y + 7, reinforcementCountdownColour(unit.arrivalTurn),
                           uiColours().colourBlack.packed, kReinforcementOrderFont, kBitmapAlignCentre);
    // Leaving here means that arriving units get neither an order mark nor the selection frame.
    return;
  }
  const uint8_t order = omaEntryChoice(unit);
  // Outside the standard view, or without an order, the counter is plain; the tint and the mark
  // belong together.
  if (state.view != kReinforcementViewStandard || order == 0) {
    drawUnitCounter(unit, pen.picture, screenX, screenY, -1, false);
  } else {
    // The saved formation must be tested for a negative value first, or a unit with the same
    // negative formation index would pass as one of its members.
    const bool ofMapFormation = state.savedFormation >= 0 && unit.formationIndex == state.savedFormation;
    drawUnitCounterTinted(unit, pen.picture, screenX, screenY, kReinforcementOrderTint,
                          ofMapFormation ? kReinforcementTintDarkYellow : kReinforcementTintBlack);
    drawReinforcementOrderMark(pen, order, x, y);
  }
  // The frame comes last so that neither the counter nor the order mark covers it.
  if (unitIndex == state.selectedUnit) {
    const ReinforcementCell& frame = kReinforcementSelectionFrameCell;
    blitReinforcementCell(pen, frame, frame.x, frame.y, x, y);
  }
}

}  // namespace

// Checks first whether there is a marker at all and only then which one. The entry is tested for
// its range before it indexes the positions.
int32_t reinforcementMarkerState(const ReinforcementScreenState& state, int16_t oma, int16_t entry) {
  const OmaRecord* record = sideOmaRecord(state.side, oma);
  if (record == nullptr || record->active == 0 || entry < 0 || entry >= kOmaPositions) return -1;
  if (record->omaType == kReinforcementLeaveOnlyType || record->omaType == kReinforcementExitOnlyType) return -1;
  const size_t position = static_cast<size_t>(entry);
  const int column = record->positionColumn[position];
  const int row = record->positionRow[position];
  if (column == 0 || row == 0) return -1;
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  // An entry hex without a cell counts as not held by the enemy.
  const bool enemyHeld = cell != nullptr && hexField(*cell, kControl) == opposingSide(state.side);
  // This test stands before the one for the selected OMA, so an entry in enemy hands looks
  // unusable whichever OMA is selected. Outside the standard view all markers look unusable.
  if (state.view != kReinforcementViewStandard || enemyHeld) return kReinforcementMarkerUnusable;
  if (oma != state.selectedOma) return kReinforcementMarkerOtherOma;
  return kReinforcementMarkerUsable;
}

void drawReinforcementBoxes(const ReinforcementScreenState& state) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // The boxes and their markers stand on the background layer: the
  // foreground over the map, where the lines run, is cleared with every
  // change, and the markers of the upper and left boxes reach into it.
  const ReinforcementPen background{*graphics, kScreenBackgroundPicture, state.offsetX, state.offsetY};
  // All boxes are drawn before the first marker, so no box drawn later can cover the marker of an
  // OMA that came earlier.
  for (int16_t oma = 0; oma < kOmasPerSide; ++oma) drawReinforcementBox(background, state, oma);
  for (int16_t oma = 0; oma < kOmasPerSide; ++oma) drawReinforcementMarkers(background, state, oma);
  // The information lines go on the foreground, which can be cleared and rewritten without harming
  // the boxes below.
  drawReinforcementInfoLines({*graphics, kScreenWorkPicture, state.offsetX, state.offsetY}, state);
}

void drawReinforcementUnits(const ReinforcementScreenState& state, const ReinforcementPlacement& placement) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const ReinforcementPen pen{*graphics, kScreenWorkPicture, state.offsetX, state.offsetY};
  for (int16_t oma = 0; oma < kOmasPerSide; ++oma) {
    const ReinforcementBox& box = reinforcementBox(oma);
    // Each box is cleared even when it holds no units now, so counters that have moved elsewhere
    // do not stay behind.
    clearReinforcementArea(pen, box.x + 5, box.y + 36, 125, 93);
    for (int slot = 0; slot < kReinforcementSlots; ++slot) {
      const int16_t unit = placement.slots[static_cast<size_t>(oma)][static_cast<size_t>(slot)];
      // A negative slot is empty. The loop skips it and does not stop, so gaps between units do no
      // harm.
      if (unit < 0) continue;
      drawReinforcementUnit(pen, state, unit, box.x + reinforcementSlotX(slot), box.y + reinforcementSlotY(slot));
    }
  }
}

}  // namespace vostrel
