/*
 * Draws the section about the current paradrop and answers its step buttons and the hovering over
 * its units. drawParadropSection paints from the supply source named by the page state's drop
 * navigation, which listParadrops must have filled beforehand. Painting the counters also records
 * their cells in the page state, and hoverDropUnit searches those cells, so it finds what was last
 * drawn. The two input functions take the display lock themselves, redraw, and then invalidate the
 * screen.
 */
#include "screens/data_pages/paradrop_section.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "game/counters/unit_counters.h"
#include "game/markers/side_markers.h"
#include "game/panels/unit_info/unit_info_panel.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/queries/map_queries.h"
#include "rules/screen_services.h"
#include "screens/data_pages/country_data_page.h"
#include "screens/data_pages/data_page_cells.h"
#include "screens/data_pages/data_page_drawing.h"
#include "screens/data_pages/data_pages_state.h"
#include "screens/data_pages/data_texts.h"
#include "screens/data_pages/paradrop_list.h"
#include "screens/rules_tables/rules_table_cells.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int16_t kNextDropButton = 435;
constexpr int32_t kParadropGridX = 170;
constexpr int32_t kParadropGridY = 566;
constexpr int32_t kParadropGridStep = 34;
constexpr int kParadropGridColumns = 10;
constexpr int32_t kParadropCounterSize = 26;
constexpr int16_t kParadropHoverTintLevel = 8;
constexpr int32_t kParadropLabelX = 290;
constexpr int32_t kParadropValueX = 350;
constexpr int32_t kParadropInfoPanelX = 555;
constexpr int32_t kParadropInfoPanelY = 567;
constexpr uint32_t kParadropHoverYellow = 0x00FFFF;
// The drop's counters are plain: no stack number on them (a number of 0
// would print a "0" over each counter's symbol).
constexpr int32_t kParadropPlainCounter = -1;

DataTextStyle paradropTextStyle(int32_t font, int32_t alignment) {
  return {.font = font, .colour = uiColours().colourWhite.packed, .shadow = true, .alignment = alignment};
}

// Draws the counters and rebuilds the list of cells used for hovering. The number shown is capped
// at kDropUnitLimit, so units beyond it get neither a counter nor a cell.
void drawParadropUnits(int16_t source) {
  DataPagesState& state = dataPagesState();
  const std::vector<int16_t> units = dropUnits(source);
  state.dropUnitCount = 0;
  const size_t shown = std::min(units.size(), static_cast<size_t>(kDropUnitLimit));
  for (size_t index = 0; index < shown; ++index) {
    // The grid fills row by row, ten to a row: index 12 falls in column 2 of row 1, at x 170 + 68
    // = 238 and y 566 + 34 = 600.
    const int32_t x = kParadropGridX + kParadropGridStep * static_cast<int32_t>(index % kParadropGridColumns);
    const int32_t y = kParadropGridY + kParadropGridStep * static_cast<int32_t>(index / kParadropGridColumns);
    const UnitRecord& unit = gameDatabase().units[static_cast<size_t>(units[index])];
    if (units[index] == state.hoveredDropUnit) {
      // The marked counter is drawn a little up and to the left, but the cell recorded below keeps
      // the plain position, so the area that reacts to the pointer does not shift with the mark.
      drawUnitCounterTinted(unit, kScreenWorkPicture, dataScreenX(x - 6), dataScreenY(y - 4), kParadropHoverTintLevel,
                            kParadropHoverYellow);
    } else {
      drawUnitCounter(unit, kScreenWorkPicture, dataScreenX(x), dataScreenY(y), kParadropPlainCounter, false);
    }
    state.dropUnits[index] = DropUnitCell{units[index], x, y};
    ++state.dropUnitCount;
  }
}

std::string dropLandingLine(const SupplySourceRecord& drop, int16_t source) {
  // Decides how much dropLossesText reveals: exact figures go to the side to move for its own drop
  // only.
  const bool own = drop.side == gameState().sideToMove;
  const DropLosses losses = dropLosses(source);
  return "Landed at (" + std::to_string(drop.dropColumn) + ", " + std::to_string(drop.dropRow) + ") on Turn " +
         std::to_string(drop.arrivalTurn) + " with " + dropLossesText(own, losses.stepsLost, losses.unitsLost);
}

void drawParadropSchedule(GraphicsSystem& graphics, const SupplySourceRecord& drop, int16_t source) {
  // The arrival turn itself already counts as landed. From then on the place is taken from
  // dropColumn and dropRow, before it from the planned column and row.
  const bool landed = gameState().turn >= drop.arrivalTurn;
  const int column = landed ? drop.dropColumn : drop.column;
  const int row = landed ? drop.dropRow : drop.row;
  describeNearestPlace(column, row);
  // The description is copied out of the shared buffer straight after the call, before other code
  // can reuse it. A closing newline is cut off so that the text stays on its one line.
  std::string place = sharedTextBuffer();
  if (!place.empty() && place.back() == '\n') place.pop_back();
  drawDataText(graphics, std::string(landed ? "Landed " : "Will arrive ") + place, kParadropLabelX, 430,
               paradropTextStyle(1, kBitmapAlignRightEdge));
  const std::string second = landed ? dropLandingLine(drop, source)
                                    : "Scheduled to drop at (" + std::to_string(drop.column) + ", " +
                                          std::to_string(drop.row) + ") on turn " + std::to_string(drop.arrivalTurn);
  drawDataText(graphics, second, kParadropValueX, 430, paradropTextStyle(1, kBitmapAlignLeft));
}

void drawParadropAttrition(GraphicsSystem& graphics, const SupplySourceRecord& drop) {
  const DataTextStyle label = paradropTextStyle(1, kBitmapAlignRightEdge);
  const DataTextStyle value = paradropTextStyle(1, kBitmapAlignLeft);
  drawDataText(graphics, "Attrition Die Roll", kParadropLabelX, 450, label);
  drawDataText(graphics, "Attrition Range", kParadropLabelX, 470, label);
  drawDataText(graphics, "Enemy Steps Divided by", kParadropLabelX, 490, label);
  // The value doubles as the face of the die to be drawn, so anything outside 1 to 6 means no
  // roll, and the range and divisor lines show a dash.
  if (drop.attrition < 1 || drop.attrition > 6) {
    drawDataText(graphics, "No Attrition Die Roll", kParadropValueX, 450, value);
    drawDataText(graphics, "-", kParadropValueX, 470, value);
    drawDataText(graphics, "-", kParadropValueX, 490, value);
    return;
  }
  const TablePictureCell die = dieFaceCell(drop.attrition);
  copyDataCell(graphics, kDataBattlePartsPicture, die.x, die.y, die.width, die.height, kParadropValueX, 444);
  copyDataCell(graphics, kDataIconPicture, kRangeIconCell.x, kRangeIconCell.y, kRangeIconCell.width,
               kRangeIconCell.height, kParadropValueX, 470);
  drawDataText(graphics, std::to_string(drop.attritionRange), 355, 471, paradropTextStyle(1, kBitmapAlignCentre));
  drawDataText(graphics, std::string("Hex") + pluralEs(drop.attritionRange), 370, 471, value);
  // The record holds the divisor less one: 0 prints 1, and 2 prints 3.
  drawDataText(graphics, std::to_string(drop.stepMultiple + 1), kParadropValueX, 490, value);
}

}  // namespace

void drawParadropSection() {
  DataPagesState& state = dataPagesState();
  const int16_t source = state.drops.current;
  GraphicsSystem* graphics = readyGraphicsSystem();
  const std::vector<SupplySourceRecord>& sources = gameDatabase().supplySources;
  // Leaves before anything is cleared, so without a valid current drop the area keeps what it
  // showed.
  if (graphics == nullptr || state.drops.count == 0 || source < 0 || static_cast<size_t>(source) >= sources.size()) {
    return;
  }
  const SupplySourceRecord& drop = sources[static_cast<size_t>(source)];
  clearDataArea(*graphics, 18, 370, 762, 300);
  clearDataArea(*graphics, 150, 670, 630, 42);
  drawCountryPageFrame(18, 370);
  drawDataText(*graphics, "Paradrop Data:      " + drop.name, 51, 378,
               {.font = 0, .colour = uiColours().colourWhite.packed, .shadow = true});
  drawDataText(*graphics, dropNumberText(state.drops.currentNumber, state.drops.count), 750, 378,
               {.font = 0, .colour = uiColours().colourWhite.packed, .alignment = kBitmapAlignRightEdge});
  // Has to run before the composition line, which prints the dropUnitCount set here. That count is
  // of the counters drawn, so it also stops at kDropUnitLimit.
  drawParadropUnits(source);
  drawDataText(*graphics, dropCompositionText(state.dropUnitCount, drop.detachNumber), 51, 402,
               paradropTextStyle(1, kBitmapAlignLeft));
  // A drop for every country of its side has no one flag.
  if (drop.country < kCountryCount) {
    drawNationFlag(static_cast<int16_t>(drop.country), kScreenWorkPicture, dataScreenX(51), dataScreenY(422), true, 0);
  }
  drawParadropSchedule(*graphics, drop, source);
  drawParadropAttrition(*graphics, drop);
  drawDataText(*graphics, "Landing Criteria", kParadropLabelX, 510, paradropTextStyle(1, kBitmapAlignRightEdge));
  drawDataText(*graphics, landingCriteriaText(drop.landingStatus), kParadropValueX, 510,
               paradropTextStyle(1, kBitmapAlignLeft));
}

void stepParadrop(int16_t button) {
  DataPagesState& state = dataPagesState();
  // A button other than 435 is taken as the step back. The target is -1 at either end of the list,
  // and then nothing changes.
  const int16_t target = button == kNextDropButton ? state.drops.next : state.drops.previous;
  if (target == -1) return;
  state.drops.current = target;
  state.drops.currentNumber = button == kNextDropButton ? state.drops.nextNumber : state.drops.previousNumber;
  // The hovered unit belongs to the drop being left, so the mark is dropped before the new
  // counters are drawn.
  state.hoveredDropUnit = -1;
  // Run after the current drop is changed, since the neighbours and their numbers are worked out
  // around it.
  listParadrops(state.drops);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics != nullptr) {
    // drawParadropSection relies on its caller for the lock. The lock object ends with this block,
    // before the screen is invalidated.
    const DisplayLock lock(graphics);
    drawParadropSection();
  }
  screenServices().invalidateScreen();
}

void hoverDropUnit(int32_t x, int32_t y) {
  DataPagesState& state = dataPagesState();
  for (int index = state.dropUnitCount - 1; index >= 0; --index) {
    const DropUnitCell& cell = state.dropUnits[static_cast<size_t>(index)];
    // Each cell is 26 wide and high on a step of 34, so cells never overlap and the gaps of 8
    // between them hit nothing. A point outside the cells leaves the last panel and mark as they
    // are.
    if (x < cell.x || x >= cell.x + kParadropCounterSize || y < cell.y || y >= cell.y + kParadropCounterSize) continue;
    // Pointer movement within one counter ends here, which spares a redraw for each move.
    if (cell.unit == state.hoveredDropUnit) return;
    // Set before the redraw, because drawParadropUnits compares it with each unit to choose the
    // tinted counter.
    state.hoveredDropUnit = cell.unit;
    GraphicsSystem* graphics = readyGraphicsSystem();
    if (graphics != nullptr) {
      const DisplayLock lock(graphics);
      drawUnitInfoPanel(cell.unit, kScreenWorkPicture, dataScreenX(kParadropInfoPanelX),
                        dataScreenY(kParadropInfoPanelY),
                        true, false, false);
      drawParadropUnits(state.drops.current);
    }
    screenServices().invalidateScreen();
    return;
  }
}

}  // namespace vostrel
