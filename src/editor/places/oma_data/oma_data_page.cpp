/*
 * Runs a page that edits one slot's record of one side through editCopy, a copy in the page state.
 * Opening it readies the control table and hands the draw, command and query functions to the
 * screen framework; the first draw loads the slot. A command first stores the copy, then acts on
 * the button. Since selectOmaSlot overwrites the copy from the record, an edit must be committed
 * before the slot or side changes, and pageDrawn keeps repeated draws from reloading it. The field
 * controls point into editCopy, so loading assigns to it in place.
 */
#include "editor/places/oma_data/oma_data_page.h"

#include <array>
#include <vector>

#include "data/game_database.h"
#include "editor/location_picker/map_location_picker.h"
#include "editor/places/oma_data/oma_data_state.h"
#include "editor/places/oma_data/oma_field_lists.h"
#include "editor/places/oma_data/oma_slot_boxes.h"
#include "editor/places/oma_data/oma_slot_list.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/fields/field_controls.h"
#include "editor/page_grid/frame/lit_grid_captions.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/fields/name_field.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "gfx/system/ready_graphics.h"
#include "rules/arrivals/unit_arrival_fields.h"
#include "rules/map/marks/oma_marks.h"
#include "rules/screen_services.h"
#include "ui/control_table/control_layout.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/command_areas.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr const char* kOmaButtonsEntry = "ButtonsEdOMAs.bmp";
constexpr int16_t kOmaHubReturn = 6;
constexpr int16_t kOmaTestScreen = 137;
constexpr int16_t kOmaPickHexMode = 2;
constexpr int16_t kOmaPointsMaximum = 200;
constexpr int16_t kOmaByteMaximum = 255;

// Ids run on from 64 in the order of the captions: index 3 is the Allied Side button 67, index 11
// is Go Back 75, and the three empty captions belong to 76 to 78. The slot buttons follow at 79,
// one for each slot of a side.
enum OmaDataControlId : int16_t {
  kOmaFirstLocationButton = 64,
  kOmaLastLocationButton = 66,
  kOmaAlliedSideButton = 67,
  kOmaAxisSideButton = 70,
  kOmaTestScreenButton = 73,
  kOmaGoBack = 75,
  kOmaFirstUnusedButton = 76,
  kOmaLastUnusedButton = 78,
  kOmaFirstSlotButton = 79,
  kOmaLastSlotButton = kOmaFirstSlotButton + kOmasPerSide - 1,
};
// The grid's buttons that stand for nothing.
constexpr std::array<int16_t, 5> kIdleOmaButtons = {68, 69, 71, 72, 74};

constexpr std::array<const char*, kCommandGridButtons> kOmaCaptions = {"Map Location #1",
                                                                       "Map Location #2",
                                                                       "Map Location #3",
                                                                       "Allied Side",
                                                                       "5",
                                                                       "6",
                                                                       "Axis Side",
                                                                       "8",
                                                                       "9",
                                                                       "Test Screen",
                                                                       "11",
                                                                       "Go Back",
                                                                       "",
                                                                       "",
                                                                       ""};

constexpr int16_t kOmaLocationRowY[kOmaPositions] = {40, 70, 100};
constexpr int16_t kOmaExitRowY[kOmaScheduleRows] = {380, 410, 440};

// A caption with its field to the right.
void addOmaField(std::vector<ControlRecord>& table, const char* caption, int16_t x, int16_t y, int16_t fieldX,
                 const ControlRecord& field) {
  table.push_back(fieldCaption(kEveryPageId, x, y, caption));
  ControlRecord placed = field;
  placed.x = fieldX;
  placed.y = y;
  table.push_back(placed);
}

// The control gets the address of the value, so the value must live as long as the table; the
// callers pass members of the page state's edit copy.
ControlRecord omaNumber(uint8_t& value, int16_t maximum) { return numberField(kEveryPageId, 0, 0, &value, maximum); }

ControlRecord omaList(uint8_t& value, PopupMenuItem* items) { return listField(kEveryPageId, 0, 0, &value, items); }

void addOmaFieldDialog(std::vector<ControlRecord>& table) {
  OmaDataPageState& state = omaDataPageState();
  OmaRecord& copy = state.editCopy;
  const OmaFieldLists& lists = omaFieldLists();
  addOmaField(table, "OMA Name", 10, 10, 110, textField(kEveryPageId, 0, 0, state.name.data(), kOmaNameLength));
  addOmaField(table, "OMA Status", 400, 10, 530, omaList(copy.active, lists.omaStatus));
  // Position 1, for example, has its column at x 160, its row at 240 and its arrival list at 340,
  // on y 70. The caption comes with the column field alone.
  for (size_t position = 0; position < kOmaPositions; ++position) {
    const int16_t y = kOmaLocationRowY[position];
    addOmaField(table, "Location", 10, y, 160, omaNumber(copy.positionColumn[position], kOmaByteMaximum));
    table.push_back(numberField(kEveryPageId, 240, y, &copy.positionRow[position], kOmaByteMaximum));
    table.push_back(listField(kEveryPageId, 340, y, &copy.positionArrival[position], lists.route));
  }
  addOmaField(table, "OMA Type", 10, 140, 180, omaList(copy.omaType, lists.omaType));
  addOmaField(table, "Pict Active", 10, 170, 180, omaList(copy.pictureActive, lists.picture));
  addOmaField(table, "Pict Not Working", 10, 200, 180, omaList(copy.pictureNotWorking, lists.picture));
  addOmaField(table, "Terminate", 10, 230, 180, omaList(copy.terminateRange, lists.termination));
  addOmaField(table, "HQ Kia Delay", 10, 260, 180, omaList(copy.hqKiaDelay, lists.lossDelay));
  addOmaField(table, "Unit Kia Delay", 10, 290, 180, omaList(copy.unitKiaDelay, lists.lossDelay));
  table.push_back(fieldCaption(kEveryPageId, 10, 330, "Exiting Unit Data"));
  table.push_back(fieldCaption(kEveryPageId, 10, 355, "    Start       Stop       Points"));
  // The fields of a row stand under the one heading line above: start at x 40, stop at 120, points
  // at 200, with row 0 on y 380.
  for (size_t row = 0; row < kOmaScheduleRows; ++row) {
    table.push_back(numberField(kEveryPageId, 40, kOmaExitRowY[row], &copy.scheduleStart[row], kOmaPointsMaximum));
    table.push_back(numberField(kEveryPageId, 120, kOmaExitRowY[row], &copy.scheduleStop[row], kOmaPointsMaximum));
    table.push_back(numberField(kEveryPageId, 200, kOmaExitRowY[row], &copy.schedulePoints[row], kOmaPointsMaximum));
  }
  addOmaField(table, "Points per Unit reinforcement", 10, 480, 300, omaNumber(copy.pointsPerUnit, kOmaPointsMaximum));
  addOmaField(table, "Points for All Units to enter", 10, 510, 300,
              omaNumber(copy.pointsForAllUnits, kOmaPointsMaximum));
  addOmaField(table, "Max Exit Steps", 460, 270, 620, omaNumber(copy.maxExitSteps, kOmaByteMaximum));
  addOmaField(table, "Exit Formation", 460, 300, 620, omaList(copy.exitFormation, lists.exitFormation));
  addOmaField(table, "Start at turn", 460, 330, 620, omaNumber(copy.startTurn, kOmaByteMaximum));
  addOmaField(table, "Stop after turn", 460, 360, 620, omaNumber(copy.stopTurn, kOmaByteMaximum));
  addOmaField(table, "Move units to", 460, 390, 620, omaList(copy.moveUnitsTo, lists.moveUnitsTo));
}

std::vector<ControlRecord> buildOmaControls() {
  std::vector<ControlRecord> table = {
      titleBarButton(kMinimiseControlId, 981, 61),
      titleBarButton(kExitControlId, 1001, 1),
      {.kind = kControlOverviewMap, .id = 210, .x = 860, .y = 66, .w = 159, .h = 106},
      {.kind = kControlMapView, .id = 212},
      {.kind = kControlCommandArea, .id = kOmaSlotBoxArea, .x = 600, .y = 55, .w = 185, .h = 175},
  };
  addOmaFieldDialog(table);
  for (int16_t index = 0; index < kCommandGridButtons; ++index) {
    table.push_back(commandGridButton(kOmaFirstLocationButton, index));
  }
  for (int16_t slot = 0; slot < kOmasPerSide; ++slot) table.push_back(listSlotButton(slot));
  table.push_back(commandGridFileButton(96, 627, kCommandGridButtons));
  table.push_back(commandGridFileButton(97, 719, kCommandGridButtons + 1));
  // The table is passed on as a bare pointer without a count, so a blank record closes it; new
  // controls have to go in before this line.
  table.push_back(ControlRecord{});
  return table;
}

ControlRecord* omaControls() {
  // Built at the first call and kept. Nothing is added afterwards, so the pointer from data()
  // holds between openings, as do changes made to the controls.
  static std::vector<ControlRecord> table = buildOmaControls();
  return table.data();
}

// The location fields take no hex beyond the map.
void capOmaLocationFields(ControlRecord* table) {
  const HexMap& map = gameDatabase().hexMap;
  // The outer size is the number of columns and the first column's size the number of rows; an
  // empty map gives 0 for both without calling front(). A map of 150 columns by 100 rows caps the
  // fields at 150 and 100. The table is built once with 255 as their maximum, so the caps are set
  // anew at each opening.
  const auto columns = static_cast<int16_t>(map.size());
  const auto rows = static_cast<int16_t>(map.empty() ? 0 : map.front().size());
  OmaRecord& copy = omaDataPageState().editCopy;
  for (size_t position = 0; position < kOmaPositions; ++position) {
    setNumberFieldMax(table, &copy.positionColumn[position], columns);
    setNumberFieldMax(table, &copy.positionRow[position], rows);
  }
}

void drawOmaCaptions() {
  const int16_t lit = omaDataPageState().side == kAlliedOmaSide ? kOmaAlliedSideButton : kOmaAxisSideButton;
  drawLitCommandGridCaptions(kOmaFirstLocationButton, kOmaCaptions, std::span<const int16_t>(&lit, 1));
}

void pickOmaLocation(int16_t id) {
  OmaDataPageState& state = omaDataPageState();
  // Button 64 gives position 0 and 66 gives position 2. The caller has checked the range, which
  // the array indexing below relies on.
  const auto position = static_cast<size_t>(id - kOmaFirstLocationButton);
  markSelectedHex(-1, -1);
  setModalMode(0);
  requestMapLocation(state.editCopy.positionColumn[position], state.editCopy.positionRow[position],
                     kOperationalDataScreen, kOmaPickHexMode);
  // Makes the next opening commit the edit copy before it draws. Without it the first draw would
  // reload the slot from its record and the picked hex would be lost.
  state.pickerReturn = true;
  screenServices().requestScreen(kMapLocationPickerScreen);
}

void showOmaSide(int16_t side) {
  OmaDataPageState& state = omaDataPageState();
  state.side = side;
  // Clearing the mark lets the draw below go through, which loads the same slot number for the
  // side now set. The command handler has stored the old side's edit by now.
  state.pageDrawn = 0;
  drawOperationalDataPage();
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
}

// The reinforcements screen shows the side as a player would see it, with no
// unit given an entry order yet.
void testOmasOnReinforcementsScreen() {
  // Writes to the units in the game database itself, those of both sides, not to a copy.
  for (UnitRecord& unit : gameDatabase().units) {
    omaEntryChoice(unit) = 0;
    transportPending(unit) = 0;
  }
  gameState().sideToMove = omaDataPageState().side;
  screenServices().requestScreen(kOmaTestScreen);
}

bool isIdleOmaButton(int16_t id) {
  for (const int16_t idle : kIdleOmaButtons) {
    if (idle == id) return true;
  }
  return false;
}

}  // namespace

// Must run while slot and side still name the record the copy came from, otherwise it would
// overwrite another one. The typed text is committed first, then the name goes into the copy, then
// the copy into the record; a name stored later would miss the record.
void commitOmaEdit() {
  OmaDataPageState& state = omaDataPageState();
  commitTextEntry();
  storeNameField(state.name, state.editCopy.name);
  currentOmaRecord() = state.editCopy;
  setPopupSide(state.side);
  markOmaHexes(state.side, false);
}

// The slot is set before currentOmaRecord() is asked, as the record depends on it. Edits still in
// the copy are lost here, so they must be committed beforehand. Text entry is paused while the
// copy and the name field change, then taken up again.
void selectOmaSlot(int16_t slot) {
  ControlRecord* typing = pauseTextEntry();
  OmaDataPageState& state = omaDataPageState();
  state.slot = slot;
  state.editCopy = currentOmaRecord();
  loadNameField(state.name, state.editCopy.name);
  setPageFieldsErase(1, 0);
  drawOmaSlotBoxes();
  setPopupSide(state.side);
  resumeTextEntry(typing);
}

void openOperationalDataPage(int16_t /*screen*/) {
  OmaDataPageState& state = omaDataPageState();
  ControlRecord* table = omaControls();
  capOmaLocationFields(table);
  if (!loadEditorPicture(kEditorButtonsPicture, kOmaButtonsEntry)) return;
  // The hex just picked on the map reaches the slot before anything is drawn.
  if (state.pickerReturn) commitOmaEdit();
  writeOmaSlotButtonNumbers();
  setTopBarText("Operational Data");
  requestPanelRedraw(kTopBarRequest, 1);
  resetPageControls(table);
  // Cleared before openScreen gets the draw function, or a second opening would draw nothing.
  state.pageDrawn = 0;
  setCommandAreaHandler(kOmaSlotBoxArea, kOmaSlotBoxArea, clickOmaSlot);
  layoutEditorMapPage(table);
  openScreen(table, kEditorButtonsPicture, drawOperationalDataPage, handleOperationalDataCommand,
             queryOperationalDataControlState, 1);
  setModalMode(1);
  // Cleared once used, so that an opening that does not come from the picker leaves the record as
  // it is.
  state.pickerReturn = false;
}

void drawOperationalDataPage() {
  OmaDataPageState& state = omaDataPageState();
  // Drawing also reselects the slot and so reloads the copy; without this return a repeated draw
  // would drop edits not yet committed.
  if (state.pageDrawn != 0) return;
  drawOmaCaptions();
  drawOmaSlotList();
  selectOmaSlot(state.slot);
  state.pageDrawn = 1;
}

int16_t handleOperationalDataCommand(int16_t id, int16_t /*modifier*/) {
  commitOmaEdit();
  if (id >= kOmaFirstLocationButton && id <= kOmaLastLocationButton) {
    pickOmaLocation(id);
    return kAnswerHandled;
  }
  if (id >= kOmaFirstSlotButton && id <= kOmaLastSlotButton) {
    selectOmaSlot(static_cast<int16_t>(id - kOmaFirstSlotButton));
    // Drawn after the selection because the state query answers by state.slot: button 81 selects
    // slot 2, whose button is then reported as disabled.
    drawOmaSlotList();
    return kAnswerHandled;
  }
  switch (id) {
    case kOmaAlliedSideButton: showOmaSide(kAlliedOmaSide); return kAnswerHandled;
    case kOmaAxisSideButton: showOmaSide(kAxisOmaSide); return kAnswerHandled;
    case kOmaTestScreenButton: testOmasOnReinforcementsScreen(); return kAnswerHandled;
    case kOmaGoBack:
      setModalMode(0);
      screenServices().requestScreen(kOmaHubReturn);
      return kAnswerScreenClosed;
    default: break;
  }
  // A press on an idle button ends here as handled; other ids, such as the file buttons 96 and 97,
  // are left to the framework.
  return isIdleOmaButton(id) ? kAnswerHandled : kAnswerFrameworkAction;
}

// The current slot's button is reported as disabled, while the current side's button is reported
// as selected. An id with no rule here answers kNoStateWish.
int16_t queryOperationalDataControlState(int16_t id) {
  const OmaDataPageState& state = omaDataPageState();
  if (id == kEveryPageId) return kControlStateNormal;
  if (id >= kOmaFirstSlotButton && id <= kOmaLastSlotButton) {
    return id - kOmaFirstSlotButton == state.slot ? kControlStateDisabled : kControlStateNormal;
  }
  if (id >= kOmaFirstUnusedButton && id <= kOmaLastUnusedButton) return kControlStateDisabled;
  if (isIdleOmaButton(id)) return kControlStateDisabled;
  switch (id) {
    case kOmaAlliedSideButton: return state.side == kAlliedOmaSide ? kControlStateSelected : kControlStateNormal;
    case kOmaAxisSideButton: return state.side == kAxisOmaSide ? kControlStateSelected : kControlStateNormal;
    case kOmaTestScreenButton:
      return screenServices().isScreenAvailable(kOmaTestScreen) ? kControlStateNormal : kControlStateDisabled;
    default: break;
  }
  return kNoStateWish;
}

}  // namespace vostrel
