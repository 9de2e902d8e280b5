/*
 * Paints the strong points page: the list column, the current strong point's bar, the button
 * captions, the country's flag, the preview picture and the release unit's panel. List rows are
 * built from the stored records, while the preview and the panel read the edit copy, so an
 * uncommitted change shows there first. The list is drawn in two passes, plain rows and then
 * pictures and marks over them. The preview and the panel note in the shared page state what they
 * last drew, and a later call uses that to skip a repaint or to clear an old panel.
 */
#include "editor/places/strong_points/strong_points_drawing.h"

#include <array>
#include <cstdio>
#include <string>

#include "data/game_database.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/lit_grid_captions.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/page_grid/record_list/record_list_drawing.h"
#include "editor/page_grid/record_list/record_placement.h"
#include "editor/places/strong_points/strong_points_fields.h"
#include "editor/places/strong_points/strong_points_records.h"
#include "editor/places/strong_points/strong_points_state.h"
#include "game/counters/strong_point_pictures.h"
#include "game/markers/side_markers.h"
#include "game/panels/unit_info/unit_info_panel.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/units/steps/strong_point_steps.h"
#include "ui/interface/ui_colours.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_pictures.h"

namespace vostrel {

namespace {

// The id of the first grid button, "Next Country"; the captions below count up from it.
constexpr int16_t kStrongFirstGridButton = 64;
constexpr int32_t kStrongBarX = 11;
constexpr int32_t kStrongBarY = 13;
constexpr int32_t kStrongPreviewX = 385;
constexpr int32_t kStrongPreviewY = 215;
constexpr int32_t kStrongPreviewWidth = 38;
constexpr int32_t kStrongPreviewHeight = 32;
constexpr int32_t kReleasePanelX = 565;
constexpr int32_t kReleasePanelY = 450;
constexpr int32_t kReleasePanelWidth = 200;
constexpr int32_t kReleasePanelHeight = 102;
// "Next Country": its clean looks, and where the flag goes in each look.
constexpr int32_t kNextCountryCleanX = 956;
constexpr int32_t kNextCountryCleanY = 1;
constexpr int32_t kNextCountryWidth = 47;
// Holds four looks at a pitch of 46, the last one 45 high: 3 * 46 + 45 = 183.
constexpr int32_t kNextCountryLooksHeight = 183;
constexpr int32_t kNextCountryFlagDx = 8;
constexpr int32_t kNextCountryFlagDy = 14;
constexpr int32_t kNextCountryLookPitch = 46;
constexpr int16_t kNextCountryFlagBlend = 5;

// The position in this array decides the button: entry 0 is control 64, so "Go Back" at 11 is 75
// and "Editor" at 13 is 77. The order has to match the control ids the page's command handler
// switches on.
constexpr std::array<const char*, kCommandGridButtons> kStrongCaptions = {
    "Next Country",   "On Map Location", "Unit Locator",  "4",      "5",        "6", "7", "8", "9", "10",
    "Make Text File", "Go Back",         "Previous Page", "Editor", "Next Page"};

// The advice's mark after the row's number.
const char* adviceMark(uint8_t advice) {
  // An advice without a mark gives an empty string, which finishStrongPointSlot takes as the sign
  // to leave the row's number alone.
  switch (advice) {
    case kStrongPointAdviceImportant: return "L";
    case kStrongPointAdviceHigh: return "H";
    case kStrongPointAdviceVital: return "V";
    case kStrongPointAdviceDoNotAttack: return "*";
    default: return "";
  }
}

// A strong point that arrives on a turn does not count as off the map, whatever its hex fields
// hold, and neither does an unplaced one.
bool isStrongPointOffMap(const StrongPointRecord& record) {
  return record.placeOnTurn == 0 && isRecordPlaced(record.column, record.row) &&
         isOutsideScenarioWindow(record.column, record.row);
}

}  // namespace

std::string strongPointListText(const StrongPointRecord& record) {
  // The turn is tested first because commitStrongPointEdit zeroes the hex of a record with a turn,
  // so its column and row say nothing.
  if (record.placeOnTurn != 0) {
    return std::string(countryName(record.country)) + " Turn " + std::to_string(record.placeOnTurn);
  }
  // Placement comes before the window test, so an unplaced record is not reported as "Off Map".
  if (!isRecordPlaced(record.column, record.row)) return "SP not placed";
  if (isOutsideScenarioWindow(record.column, record.row)) return "Off Map";
  return "SP at (" + std::to_string(record.column) + ", " + std::to_string(record.row) + ")";
}

namespace {

// The row builder handed to drawRecordListColumn; finishStrongPointSlot calls it again to get the
// same colour and hex. The index is not checked here, so callers must pass a valid list position.
RecordListRow strongPointListRow(GraphicsSystem& graphics, int16_t index) {
  const StrongPointRecord& record = gameDatabase().strongPoints[static_cast<size_t>(index)];
  const bool current = index == strongPointsState().current;
  const bool placed = isRecordPlaced(record.column, record.row);
  const bool shown = record.placeOnTurn != 0 || (placed && !isStrongPointOffMap(record));
  RecordListRow row{.text = strongPointListText(record), .hasHex = shown, .column = record.column, .row = record.row};
  const bool sideColour = record.side != 0 && (placed || record.placeOnTurn != 0);
  // Later assignments win: the side or current colour gives way to the off-map colour, and both
  // give way to red.
  row.colour = listRowColour(graphics, sideColour, record.side, current);
  if (isStrongPointOffMap(record)) row.colour = offMapRowColour(graphics);
  // Two strong points on one hex give a count of 2, so both rows turn red. An unplaced position
  // counts as 1, which keeps unplaced records out of this however many there are.
  if (countStrongPointsAtHex(record.column, record.row) > 1) {
    row.colour = packColour(graphics.qvgsIsRgb555(), 255, 0, 0);
  }
  return row;
}

// The strong point's picture over its slot's hex, and the row's advice mark.
void finishStrongPointSlot(GraphicsSystem& graphics, int16_t slot, int16_t index) {
  const StrongPointRecord& record = gameDatabase().strongPoints[static_cast<size_t>(index)];
  const RecordListRow row = strongPointListRow(graphics, index);
  // hasHex is also set for a reinforcement, whose hex is zeroed, so the position is checked
  // against the loaded map before a picture is drawn.
  if (row.hasHex && isOnLoadedMap(row.column, row.row)) {
    const ListSlotCell cell = listSlotCell(slot);
    // The picture goes into the buttons picture, one pixel inside the slot's cell, and the tint
    // follows once it is in place.
    drawStrongPointOnMap(record, kEditorButtonsPicture, cell.x + 1, cell.y + 1);
    tintListSlotLooks(graphics, slot, index == strongPointsState().current);
  }
  const char* mark = adviceMark(record.aiAdvice);
  if (mark[0] == '\0') return;
  std::array<char, 16> number{};
  // Index 7 with vital advice becomes "07V" and index 12 with "do not attack" becomes "12*". Even
  // five digits, a mark and the terminator fit the 16 characters.
  std::snprintf(number.data(), number.size(), "%02d%s", index, mark);
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, number.data(),
                              kListNumberX + editorMapPageRightShift(), kListRowTextY + kListSlotPitch * slot,
                              row.colour, uiColours().colourBlack.packed, 1, true, kBitmapAlignLeft, kNoBackground);
}

void drawStrongPointBarOfCurrent() {
  StrongPointsState& state = strongPointsState();
  // The bar belongs to field mode; in map mode, or with nothing selected, the list is drawn
  // without it.
  if (state.fieldMode == 0 || state.current < 0) return;
  updateStrongPointSteps(state.current, true);
  GraphicsSystem* graphics = readyGraphicsSystem();
  const DisplayLock lock(graphics);
  drawStrongPointBar(state.current, kScreenWorkPicture, kStrongBarX, kStrongBarY, false);
}

}  // namespace

void drawStrongPointList(int16_t start) {
  StrongPointsState& state = strongPointsState();
  drawStrongPointBarOfCurrent();
  // Leaves in listPage which records the slots hold. Slot presses, slot states and the page
  // buttons read that later, so it must be refilled whenever the list or the country changes.
  fillRecordListPage(state.listPage, gameDatabase().strongPoints.size(), state.current, start, isStrongPointOfCountry);
  drawRecordListColumn(state.listPage, state.current, strongPointListRow);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  // The second pass runs after the whole column is drawn, so that the pictures and marked numbers
  // are not painted over by the rows. Slots without a record answer -1 and are skipped.
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) {
    const int16_t index = recordInListSlot(state.listPage, slot);
    if (index != -1) finishStrongPointSlot(*graphics, slot, index);
  }
}

void drawStrongPointsButtonLabels(bool repaint) {
  drawLitCommandGridCaptions(kStrongFirstGridButton, kStrongCaptions, {});
  GraphicsSystem* graphics = readyGraphicsSystem();
  // The page's own first draw passes false and leaves the screen to be shown by the opening.
  if (repaint && graphics != nullptr) graphics->qvgsInvalidateScreen(0);
}

void drawStrongPointCountryFlags() {
  const int16_t country = strongPointsState().country;
  // Done before the early return, so the table lists follow the country even when no flag can be
  // painted.
  refillStrongPointCrtItems(countrySide(country));
  GraphicsSystem* graphics = readyGraphicsSystem();
  const ControlRecord* button = findStrongPointsControl(kStrongFirstGridButton);
  if (graphics == nullptr || button == nullptr) return;
  {
    const DisplayLock lock(graphics);
    // The clean looks are copied over the button's cell first; otherwise the new flag would be
    // blended over the previous country's.
    graphics->qvgsBlitFast(kEditorButtonsPicture, kNextCountryCleanX, kNextCountryCleanY, kNextCountryWidth,
                           kNextCountryLooksHeight, kEditorButtonsPicture, button->cellX, button->cellY);
    // One flag for each look of the button, at 14, 60, 106 and 152 below the cell's top.
    for (int32_t look = 0; look < 4; ++look) {
      drawNationFlag(country, kEditorButtonsPicture, button->cellX + kNextCountryFlagDx,
                     button->cellY + kNextCountryFlagDy + kNextCountryLookPitch * look, false, kNextCountryFlagBlend);
    }
  }
  // The flag was painted into the picture the button is drawn from, so the screen shows it only
  // after the control is drawn again.
  markControlDirty(kStrongFirstGridButton);
}

void drawStrongPointPreview() {
  StrongPointsState& state = strongPointsState();
  if (state.current < 0 || state.fieldMode == 0) return;
  const StrongPointRecord& copy = state.editCopy;
  // Set before the test for changes, so the popup's nation follows the edit copy even when the
  // preview needs no repaint.
  setPopupNation(copy.country);
  // queryStrongPointsControlState calls this on every query, so an unchanged picture and country
  // must end here. The page's opening sets both remembered values to -1 to force a first draw.
  if (copy.picture == state.previewPicture && copy.country == state.previewCountry) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  // Noted only once the graphics are known to be ready; a call that returned earlier leaves the
  // old values, and the next one tries again.
  state.previewPicture = copy.picture;
  state.previewCountry = copy.country;
  // The area is filled with the key colour first, so that nothing of the former picture remains
  // around the new one.
  graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, kStrongPreviewX, kStrongPreviewY,
                         kStrongPreviewWidth, kStrongPreviewHeight, 0);
  drawStrongPointOnMap(copy, kScreenWorkPicture, kStrongPreviewX, kStrongPreviewY);
  graphics->qvgsAddDirtyRect(kStrongPreviewX, kStrongPreviewY, kStrongPreviewWidth, kStrongPreviewHeight);
}

void drawReleaseUnitPanel() {
  StrongPointsState& state = strongPointsState();
  const StrongPointRecord& copy = state.editCopy;
  // An unplaced release hex is not looked up and counts as no unit, -1.
  const int unit = isRecordPlaced(copy.releaseColumn, copy.releaseRow)
                       ? findUnitInStateOneAt(copy.releaseColumn, copy.releaseRow)
                       : -1;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  if (unit < 0) {
    // With no unit now, the area is cleared only if a panel was drawn there before.
    if (state.releasePanelUnit >= 0) {
      clearScreenRect(kReleasePanelX, kReleasePanelY, kReleasePanelWidth, kReleasePanelHeight, true);
    }
  } else {
    drawUnitInfoPanel(static_cast<int16_t>(unit), kScreenWorkPicture, kReleasePanelX, kReleasePanelY, true, false,
                      false);
  }
  graphics->qvgsAddDirtyRect(kReleasePanelX, kReleasePanelY, kReleasePanelWidth, kReleasePanelHeight);
  // Remembers the unit, or -1 for none, for the clearing test of the next call.
  state.releasePanelUnit = static_cast<int16_t>(unit);
}

}  // namespace vostrel
