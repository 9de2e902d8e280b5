/*
 * Builds the control table of the objectives form: one array of records for the map, grid, record,
 * list and file buttons, followed by the fields of the left and right columns. The field records
 * point straight into the page state, at its working record, name buffer and status text, so that
 * state must stay at one address while the table is in use. The choice lists and captions live for
 * the whole run for the same reason. The table is built on the first request and handed out again
 * after that, while the country names are refilled in place behind the lists that show them.
 */
#include "editor/objectives/objectives_form.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/objectives/objectives_page_state.h"
#include "editor/page_grid/command_grid.h"
#include "editor/page_grid/record_list_column.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kObjectivesFormFieldHeight = 20;
constexpr int16_t kObjectivesFormNumberWidth = 36;
constexpr int16_t kObjectivesFormListWidth = 150;
constexpr int16_t kObjectivesFormNameWidth = 180;
// The number fields point at single bytes, so this limit has to stay at 255 or below.
constexpr int16_t kObjectivesFormNumberMaximum = 200;

// The two columns of the form: captions, then fields.
constexpr int16_t kObjectivesLeftCaptionX = 10;
constexpr int16_t kObjectivesLeftFieldX = 130;
constexpr int16_t kObjectivesRightCaptionX = 430;
constexpr int16_t kObjectivesRightFieldX = 560;
// The three numbers of a data row, and the capture column beside the lower rows.
constexpr std::array<int16_t, 3> kObjectivesScheduleColumnX = {130, 200, 270};
// The last schedule column ends at 270 + 36 = 306 and the right half starts at 430, so a field
// from 340 to 376 stands clear of both.
constexpr int16_t kObjectivesCaptureX = 340;
// The rows of replacement points and of units: the list, then the number.
constexpr int16_t kObjectivesRowListX = 430;
// A list from 430 is 150 wide and ends at 580, which leaves 60 pixels before the number.
constexpr int16_t kObjectivesRowNumberX = 640;
// This is the line of the column captions; the first row of fields stands one pitch lower, at 200.
constexpr int16_t kObjectivesFirstDataRowY = 175;
// Fields are 20 high, so a pitch of 25 leaves 5 pixels between rows.
constexpr int16_t kObjectivesDataRowPitch = 25;

// The record buttons above the grid, and their faces in the buttons picture.
struct objectivesRecordButtonPlace {
  int16_t id;
  int16_t x;
  // Left edge of the button's face in the buttons picture, not a place on the screen.
  int16_t cellX;
};
constexpr int16_t kObjectivesRecordFacesY = 326;
// Listed from left to right on the screen. The faces lie 48 pixels apart in an order of their own:
// new (116) comes before copy (164) in the picture, but after it on the form.
constexpr std::array<objectivesRecordButtonPlace, 6> kObjectiveRecordButtons = {{
    {37, 248, 20},   // previous
    {36, 378, 68},   // next
    {39, 508, 164},  // copy
    {38, 573, 116},  // new
    {40, 638, 212},  // paste
    {41, 768, 260},  // delete
}};

// The fifteen grid buttons take the ids 64 to 78, which must not meet the other ids of this table,
// such as 36 to 41 for the record buttons and 96 and 97 for the file buttons.
constexpr int16_t kObjectivesFirstGridId = 64;

// The id is the value the field's byte holds for this choice, so renumbering an item changes the
// meaning of records already stored.
PopupMenuItem objectivesFormItem(int16_t id, const char* text) { return {.type = kPopupText, .id = id, .text = text}; }

// An item's id counts, not its place: the ids here jump from 4 to 6. As with the other lists
// below, the empty item at the end is the only mark of the list's length, and the vector must not
// grow once the table is built, because the records keep its data pointer.
std::vector<PopupMenuItem> objectivesFontItems = {objectivesFormItem(0, "Standard"),
                                                  objectivesFormItem(1, "Small Keyline"),
                                                  objectivesFormItem(2, "Shadow Font"),
                                                  objectivesFormItem(3, "Small Font"),
                                                  objectivesFormItem(4, "Medium Font"),
                                                  objectivesFormItem(6, "No Name On Map"),
                                                  PopupMenuItem{}};
// Allied icon n has the value n and Axis icon n the value n + 6, so #3 Axis Icon is 9.
std::vector<PopupMenuItem> objectivesTownMarkerItems = {
    objectivesFormItem(0, "Hidden        "), objectivesFormItem(1, "#1 Allied Icon"),
    objectivesFormItem(2, "#2 Allied Icon"), objectivesFormItem(3, "#3 Allied Icon"),
    objectivesFormItem(4, "#4 Allied Icon"), objectivesFormItem(5, "#5 Allied Icon"),
    objectivesFormItem(6, "#6 Allied Icon"), objectivesFormItem(7, "#1 Axis Icon"),
    objectivesFormItem(8, "#2 Axis Icon"),   objectivesFormItem(9, "#3 Axis Icon"),
    objectivesFormItem(10, "#4 Axis Icon"),  objectivesFormItem(11, "#5 Axis Icon"),
    objectivesFormItem(12, "#6 Axis Icon"),  PopupMenuItem{}};
// "No Name On Map" is 2 here but 6 in the font list; the two choices go into different bytes of
// the record.
std::vector<PopupMenuItem> objectivesNamePriorityItems = {objectivesFormItem(0, "-              "),
                                                          objectivesFormItem(1, "Important Name"),
                                                          objectivesFormItem(2, "No Name On Map"), PopupMenuItem{}};
std::vector<PopupMenuItem> objectivesAaFireItems = {objectivesFormItem(0, "-"),
                                                    objectivesFormItem(1, "-1 Air Strike  "),
                                                    objectivesFormItem(2, "-2 Air Strike"), PopupMenuItem{}};
std::vector<PopupMenuItem> objectivesAaDefenseItems = {objectivesFormItem(0, "-              "),
                                                       objectivesFormItem(1, "Axis AA"),
                                                       objectivesFormItem(2, "Allied AA"), PopupMenuItem{}};
// The value is the range in hexes itself, with 0 for no range.
std::vector<PopupMenuItem> objectivesAaRangeItems = {objectivesFormItem(0, "-"),
                                                     objectivesFormItem(1, "1 Hex Range    "),
                                                     objectivesFormItem(2, "2 Hexes Range"),
                                                     objectivesFormItem(3, "3 Hexes Range"),
                                                     objectivesFormItem(4, "4 Hexes Range"),
                                                     objectivesFormItem(5, "5 Hexes Range"),
                                                     PopupMenuItem{}};
// The values do not follow the OMA numbers: 11 and 12 come first as 1 and 2, and OMA n from 1 to
// 10 is n + 2, so OMA 7 is 9.
std::vector<PopupMenuItem> objectivesUnitAlertItems = {objectivesFormItem(0, "-                   "),
                                                       objectivesFormItem(1, "Alert OMA 11"),
                                                       objectivesFormItem(2, "Alert OMA 12"),
                                                       objectivesFormItem(3, "Alert OMA  1"),
                                                       objectivesFormItem(4, "Alert OMA  2"),
                                                       objectivesFormItem(5, "Alert OMA  3"),
                                                       objectivesFormItem(6, "Alert OMA  4"),
                                                       objectivesFormItem(7, "Alert OMA  5"),
                                                       objectivesFormItem(8, "Alert OMA  6"),
                                                       objectivesFormItem(9, "Alert OMA  7"),
                                                       objectivesFormItem(10, "Alert OMA  8"),
                                                       objectivesFormItem(11, "Alert OMA  9"),
                                                       objectivesFormItem(12, "Alert OMA 10"),
                                                       objectivesFormItem(13, "Deactivated"),
                                                       PopupMenuItem{}};
// The sides are numbered as in the AA defense list: 1 Axis, 2 Allied.
std::vector<PopupMenuItem> objectivesSendToItems = {objectivesFormItem(0, "-   "), objectivesFormItem(1, "Axis"),
                                                    objectivesFormItem(2, "Allied    "), PopupMenuItem{}};
std::vector<PopupMenuItem> objectivesAiAdviceItems = {objectivesFormItem(0, "Normal         "),
                                                      objectivesFormItem(1, "Use In AI Edit"),
                                                      objectivesFormItem(2, "Important"), PopupMenuItem{}};
// Shared by the Allied and the Axis reserve fields, so a change here shows in both.
std::vector<PopupMenuItem> objectivesReserveItems = {objectivesFormItem(0, "-              "),
                                                     objectivesFormItem(1, "Hq/Supply Only"),
                                                     objectivesFormItem(2, "All Units"), PopupMenuItem{}};
std::vector<PopupMenuItem> objectivesCapturedActionItems = {
    objectivesFormItem(0, "-              "), objectivesFormItem(1, "Will Surrender"),
    objectivesFormItem(2, "All Held Surrender "), PopupMenuItem{}};

// The country lists name the countries from the page's name slots: the
// replacement lists by country number with 100 for none, the captured
// country list by country number + 1 with 0 for none.
std::vector<PopupMenuItem> objectivesCountryItems(int16_t noneId, const char* noneText, int16_t firstId) {
  // The entry for none stands first whatever its number is, even 100.
  std::vector<PopupMenuItem> items = {objectivesFormItem(noneId, noneText)};
  // Taken by reference, because the items must point at the page state's own slots; pointers into
  // a local copy would dangle on return.
  auto& names = objectivesPageState().countryNames;
  for (int16_t country = 0; country < kCountryCount; ++country) {
    // Country 3 gets id 3 in the replacement lists (firstId 0) and id 4 in the captured country
    // list (firstId 1).
    items.push_back(
        objectivesFormItem(static_cast<int16_t>(firstId + country), names[static_cast<size_t>(country)].data()));
  }
  items.push_back(PopupMenuItem{});
  return items;
}

// Both country lists are built during static initialisation, so objectivesPageState() has to work
// before main starts. The names need not be there yet: the items take the slots' addresses, and
// copyObjectiveCountryNames writes the texts into them later.
std::vector<PopupMenuItem> objectivesReplacementCountryItems =
    objectivesCountryItems(kNoCountry, "-                   ", 0);
std::vector<PopupMenuItem> objectivesCapturedCountryItems = objectivesCountryItems(0, "-              ", 1);

// The captions' texts, kept where the table's records point.
char* objectivesFormCaptionText(const char* text) {
  // A deque leaves its elements in place when it grows at the end. In a vector, growth would move
  // the strings, and short texts held inside the string object would leave earlier captions
  // dangling. Nothing is ever removed, so each call keeps one more string until the program ends.
  static std::deque<std::string> texts;
  return texts.emplace_back(text).data();
}

// The record carries no width or height, unlike the fields below, which set both.
ControlRecord objectivesFormCaption(int16_t x, int16_t y, const char* text) {
  return {.kind = kControlStaticText, .id = kEveryPageId, .x = x, .y = y, .caption = objectivesFormCaptionText(text)};
}

// The value pointer is kept in the record, so it must lead to storage that outlives the table; the
// callers here pass bytes of the page state's working record.
ControlRecord objectivesFormNumber(int16_t x, int16_t y, uint8_t* value) {
  return {.kind = kControlNumberEntry,
          .id = kEveryPageId,
          .x = x,
          .y = y,
          .w = kObjectivesFormNumberWidth,
          .h = kObjectivesFormFieldHeight,
          .value = value,
          .minimum = 0,
          .maximum = kObjectivesFormNumberMaximum};
}

// Takes the vector by non-const reference, which keeps a temporary list from being passed by
// mistake; the record keeps only the pointer to its first item. Several fields may share one list,
// since the chosen value lies behind the value pointer.
ControlRecord objectivesFormList(int16_t x, int16_t y, uint8_t* value, std::vector<PopupMenuItem>& items) {
  return {.kind = kControlPopupList,
          .id = kEveryPageId,
          .x = x,
          .y = y,
          .w = kObjectivesFormListWidth,
          .h = kObjectivesFormFieldHeight,
          .value = value,
          .items = items.data()};
}

// The sum is worked out as size_t and cut back to the record's 16-bit coordinate. With a first row
// at 200, row 2 stands at 200 + 25 * 2 = 250.
int16_t objectivesDataRowY(int16_t firstY, size_t row) {
  return static_cast<int16_t>(firstY + kObjectivesDataRowPitch * row);
}

// Adds one side's block: a caption line at captionY, then a row of three numbers for each scoring
// period. The schedule is taken by reference because the fields point into it.
void objectivesAddScheduleRows(std::vector<ControlRecord>& table, int16_t captionY, const char* caption,
                               ScoringSchedule& schedule) {
  table.push_back(objectivesFormCaption(kObjectivesLeftCaptionX, captionY, caption));
  // One text heads all three columns, its spaces setting the words above x 130, 200 and 270;
  // moving a column means spacing this text anew.
  table.push_back(objectivesFormCaption(kObjectivesLeftFieldX, captionY, "    Start       Stop       Points"));
  const int16_t firstRowY = static_cast<int16_t>(captionY + kObjectivesDataRowPitch);
  for (size_t row = 0; row < kScoringPeriods; ++row) {
    for (size_t value = 0; value < kObjectivesScheduleColumnX.size(); ++value) {
      // The schedule is indexed by column first and period second: schedule[0] holds every
      // period's start, schedule[1] the stops and schedule[2] the points.
      table.push_back(objectivesFormNumber(kObjectivesScheduleColumnX[value], objectivesDataRowY(firstRowY, row),
                                           &schedule[value][row]));
    }
  }
}

// Adds the captions and fields of the left half. The y values are fixed by hand, so a change to a
// row count or the pitch has to be checked against the blocks below.
void objectivesAddLeftColumn(std::vector<ControlRecord>& table, ObjectivesPageState& state) {
  ObjectiveRecord& working = state.working;
  table.push_back(objectivesFormCaption(kObjectivesLeftCaptionX, 20, "Town Name"));
  // The name is typed into the page state's nameField, not into the working record as the other
  // fields are, so loading and saving a record must carry the name across separately.
  table.push_back({.kind = kControlTextEntry,
                   .id = kEveryPageId,
                   .x = kObjectivesLeftFieldX,
                   .y = 20,
                   .w = kObjectivesFormNameWidth,
                   .h = kObjectivesFormFieldHeight,
                   .caption = state.nameField.data(),
                   .maxLength = kObjectiveNameLength});
  table.push_back(objectivesFormCaption(kObjectivesLeftCaptionX, 50, "Location"));
  // Column and row share the line: the first field ends at 130 + 36 = 166 and the second starts at
  // 190.
  table.push_back(objectivesFormNumber(kObjectivesLeftFieldX, 50, &working.column));
  table.push_back(objectivesFormNumber(kObjectivesLeftFieldX + 60, 50, &working.row));
  table.push_back(objectivesFormCaption(kObjectivesLeftCaptionX, 80, "Use Font"));
  table.push_back(objectivesFormList(kObjectivesLeftFieldX, 80, &working.nameFont, objectivesFontItems));
  table.push_back(objectivesFormCaption(kObjectivesLeftCaptionX, 110, "Town Marker"));
  table.push_back(objectivesFormList(kObjectivesLeftFieldX, 110, &working.townMarker, objectivesTownMarkerItems));
  // With its caption at 150 the Axis block has rows at 175, 200 and 225. A fourth, from 250 to
  // 270, would run into the Allied caption at 260.
  objectivesAddScheduleRows(table, 150, "Axis Data", working.axisSchedule);
  objectivesAddScheduleRows(table, 260, "Allied Data", working.alliedSchedule);
  table.push_back(objectivesFormCaption(kObjectivesCaptureX, 260, "Capture"));
  // The capture numbers start at 285, the first row of the Allied block (260 + 25), so they line
  // up with its rows. Their number is kObjectiveRows, while the schedule rows are counted by
  // kScoringPeriods.
  for (size_t row = 0; row < kObjectiveRows; ++row) {
    table.push_back(
        objectivesFormNumber(kObjectivesCaptureX, objectivesDataRowY(285, row), &working.capturePoints[row]));
  }
  table.push_back(objectivesFormCaption(kObjectivesLeftCaptionX, 380, "Ai Advice"));
  table.push_back(objectivesFormList(kObjectivesLeftFieldX, 380, &working.aiAdvice, objectivesAiAdviceItems));
  table.push_back(objectivesFormCaption(kObjectivesLeftCaptionX, 410, "Allied Res"));
  table.push_back(objectivesFormList(kObjectivesLeftFieldX, 410, &working.alliedReserves, objectivesReserveItems));
  table.push_back(objectivesFormCaption(kObjectivesLeftCaptionX, 440, "Axis Res"));
  table.push_back(objectivesFormList(kObjectivesLeftFieldX, 440, &working.axisReserves, objectivesReserveItems));
  table.push_back(objectivesFormCaption(kObjectivesLeftCaptionX, 470, "Res Burst"));
  table.push_back(objectivesFormNumber(kObjectivesLeftFieldX, 470, &working.reserveBurst));
}

// Adds the captions and fields of the right half, bound to the same working record as the left.
void objectivesAddRightColumn(std::vector<ControlRecord>& table, ObjectivesPageState& state) {
  ObjectiveRecord& working = state.working;
  table.push_back(objectivesFormCaption(kObjectivesRightCaptionX, 20, "Name Priority"));
  table.push_back(objectivesFormList(kObjectivesRightFieldX, 20, &working.namePriority, objectivesNamePriorityItems));
  table.push_back(objectivesFormCaption(kObjectivesRightCaptionX, 50, "AA Fire"));
  table.push_back(objectivesFormList(kObjectivesRightFieldX, 50, &working.aaFire, objectivesAaFireItems));
  table.push_back(objectivesFormCaption(kObjectivesRightCaptionX, 80, "AA Defense"));
  table.push_back(objectivesFormList(kObjectivesRightFieldX, 80, &working.aaDefenseSide, objectivesAaDefenseItems));
  table.push_back(objectivesFormCaption(kObjectivesRightCaptionX, 110, "AA Range"));
  table.push_back(objectivesFormList(kObjectivesRightFieldX, 110, &working.aaRange, objectivesAaRangeItems));
  // The record points at the page state's status buffer, so a new message has to be written into
  // that buffer in place.
  table.push_back({.kind = kControlStatusText,
                   .id = kEveryPageId,
                   .x = kObjectivesRightCaptionX,
                   .y = 140,
                   .w = 300,
                   .h = kObjectivesFormFieldHeight,
                   .caption = state.status.data()});
  table.push_back(objectivesFormCaption(kObjectivesRowListX, kObjectivesFirstDataRowY, "Replacement Points"));
  table.push_back(objectivesFormCaption(kObjectivesRowNumberX, kObjectivesFirstDataRowY, "Arm/Inf(*)"));
  // The rows start at 200 and must end above the "Send To" line at 285: three rows end at 270, a
  // fourth would reach 295. Each row pairs a country with its points by the shared row index.
  for (size_t row = 0; row < kObjectiveRows; ++row) {
    const int16_t y = objectivesDataRowY(kObjectivesFirstDataRowY + kObjectivesDataRowPitch, row);
    table.push_back(objectivesFormList(kObjectivesRowListX, y, &working.replacementCountry[row],
                                       objectivesReplacementCountryItems));
    table.push_back(objectivesFormNumber(kObjectivesRowNumberX, y, &working.replacementPoints[row]));
  }
  table.push_back(objectivesFormCaption(kObjectivesRowListX, 285, "Send To"));
  // Written out because objectivesFormList's width does not fit here: from x 510 a list 150 wide
  // would reach 660 and cover the "Units(*)" caption at 640. At 100 wide it ends at 610.
  table.push_back({.kind = kControlPopupList,
                   .id = kEveryPageId,
                   .x = kObjectivesRowListX + 80,
                   .y = 285,
                   .w = 100,
                   .h = kObjectivesFormFieldHeight,
                   .value = &working.sendToSide,
                   .items = objectivesSendToItems.data()});
  table.push_back(objectivesFormCaption(kObjectivesRowNumberX, 285, "Units(*)"));
  // Entry n of sendToOma belongs with entry n of sendToUnits; the two fields of a row share that
  // index.
  for (size_t row = 0; row < kObjectiveRows; ++row) {
    const int16_t y = objectivesDataRowY(310, row);
    table.push_back(objectivesFormList(kObjectivesRowListX, y, &working.sendToOma[row], objectivesUnitAlertItems));
    table.push_back(objectivesFormNumber(kObjectivesRowNumberX, y, &working.sendToUnits[row]));
  }
  table.push_back(objectivesFormCaption(kObjectivesRightCaptionX, 410, "[ Captured Action ]"));
  table.push_back(objectivesFormCaption(kObjectivesRightCaptionX, 440, "Country"));
  table.push_back(
      objectivesFormList(kObjectivesRightFieldX, 440, &working.capturedCountry, objectivesCapturedCountryItems));
  table.push_back(objectivesFormCaption(kObjectivesRightCaptionX, 470, "Action"));
  table.push_back(
      objectivesFormList(kObjectivesRightFieldX, 470, &working.capturedAction, objectivesCapturedActionItems));
}

// Puts the whole table together in one growing vector. Its records are final only once the vector
// is complete, so no pointer to a record may be taken in here.
std::vector<ControlRecord> objectivesBuildObjectivesControls() {
  std::vector<ControlRecord> table = {
      titleBarButton(kMinimiseControlId, 981, 61),
      titleBarButton(kExitControlId, 1001, 1),
      {.kind = kControlOverviewMap, .id = 210, .x = 860, .y = 66, .w = 159, .h = 106},
      {.kind = kControlMapView, .id = 212},
  };
  for (int16_t index = 0; index < kCommandGridButtons; ++index) {
    table.push_back(commandGridButton(kObjectivesFirstGridId, index));
  }
  for (const objectivesRecordButtonPlace& button : kObjectiveRecordButtons) {
    table.push_back(recordButton(button.id, button.x, button.cellX, kObjectivesRecordFacesY));
  }
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) table.push_back(listSlotButton(slot));
  // Save. Its face continues the grid's row of faces as cell 15: 20 + 48 * 15 = 740. It stands
  // level with the grid's top row.
  table.push_back({.kind = kControlPictureButton,
                   .id = 96,
                   .x = 2,
                   .y = 627,
                   .w = kCommandButtonWidth,
                   .h = kCommandButtonHeight,
                   .cellX = 740,
                   .cellY = 1});
  // Abandon, with the face of cell 16: 20 + 48 * 16 = 788, level with the grid's bottom row.
  table.push_back({.kind = kControlPictureButton,
                   .id = 97,
                   .x = 2,
                   .y = 719,
                   .w = kCommandButtonWidth,
                   .h = kCommandButtonHeight,
                   .cellX = 788,
                   .cellY = 1});
  ObjectivesPageState& state = objectivesPageState();
  objectivesAddLeftColumn(table, state);
  objectivesAddRightColumn(table, state);
  // The empty record closes the table. It must stay last, since callers get a bare pointer without
  // a length.
  table.push_back(ControlRecord{});
  return table;
}

}  // namespace

// The table is built once, on the first call, and every call returns the same records. It need not
// be rebuilt for another objective: writing that objective into the page state's working record in
// place is enough, as the fields point there.
ControlRecord* objectivesControlTable() {
  static std::vector<ControlRecord> table = objectivesBuildObjectivesControls();
  return table.data();
}

// Refills the name slots from the scenario's side rules. It has to run again whenever those names
// change, because the lists show the slots and not the database; the slots are overwritten where
// they stand, so the lists' pointers hold.
void copyObjectiveCountryNames() {
  ObjectivesPageState& state = objectivesPageState();
  const auto& names = gameDatabase().sideRules.countryNames;
  // The loop is bounded by the page's slots, so the database must have at least as many names.
  for (size_t country = 0; country < state.countryNames.size(); ++country) {
    std::array<char, kObjectiveCountrySlotBytes>& slot = state.countryNames[country];
    // Clearing first removes the rest of a longer earlier name and supplies the terminator, which
    // string::copy does not write. Copying at most size - 1 characters cuts a long name and leaves
    // the last byte zero.
    slot.fill('\0');
    names[country].copy(slot.data(), slot.size() - 1);
  }
}

}  // namespace vostrel
