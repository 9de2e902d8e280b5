/*
 * Builds the control table of the objectives page: the common page frame, the left and right
 * columns of the details form, and an empty record that ends it. The fields hold addresses inside
 * the shared page state, so an edit lands directly in the working copy or the name buffer, and
 * that state must stay where it is. The table is built once, at the first request, and the same
 * one is handed out afterwards. The country lists point at name slots in the page state, which are
 * refilled in place when the scenario's names may have changed.
 */
#include "editor/places/objectives/objectives_form.h"

#include <array>
#include <vector>

#include "data/game_database.h"
#include "editor/places/objectives/objectives_page_state.h"
#include "editor/page_grid/frame/data_page_frame.h"
#include "editor/page_grid/fields/field_controls.h"
#include "ui/screen/screen_pages.h"

namespace vostrel {

namespace {

// The limit given to every number field here; the page replaces it for the location's column and
// row with the loaded map's size.
constexpr int16_t kObjectivesNumberMaximum = 200;

// The two columns of the form: captions, then fields.
constexpr int16_t kObjectivesLeftCaptionX = 10;
constexpr int16_t kObjectivesLeftFieldX = 130;
constexpr int16_t kObjectivesRightCaptionX = 430;
constexpr int16_t kObjectivesRightFieldX = 560;
// The three numbers of a data row, and the capture column beside the lower rows.
constexpr std::array<int16_t, 3> kObjectivesScheduleColumnX = {130, 200, 270};
// Right of the third schedule number at 270 and left of the right column at 430.
constexpr int16_t kObjectivesCaptureX = 340;
// The rows of replacement points and of units: the list, then the number.
constexpr int16_t kObjectivesRowListX = 430;
constexpr int16_t kObjectivesRowNumberX = 640;
constexpr int16_t kObjectivesDataRowPitch = 25;
// The right column starts a row lower than the left: the side marker's
// place (444, 6, 38 x 32) lies over its first caption's row.
constexpr int16_t kObjectivesRightColumnDrop = 30;

// Takes a height as if both columns started level: rightRowY(20) gives 50, beside the left
// column's second row.
constexpr int16_t rightRowY(int y) { return static_cast<int16_t>(y + kObjectivesRightColumnDrop); }

// An item's number is what gets stored in the record, so texts may change but numbers may not.
// There is no item 5, and 6 is the value the drawing code treats as no font. The empty item ends
// the list, because the control receives only a pointer and no length. This holds for the lists
// below as well.
std::vector<PopupMenuItem> objectivesFontItems = {textItem(0, "Standard"),
                                                  textItem(1, "Small Keyline"),
                                                  textItem(2, "Shadow Font"),
                                                  textItem(3, "Small Font"),
                                                  textItem(4, "Medium Font"),
                                                  textItem(6, "No Name On Map"),
                                                  PopupMenuItem{}};
// 1 to 6 are the Allied icons and 7 to 12 the Axis ones. The drawing code adds one to the stored
// number, so "#1 Axis Icon", stored as 7, is drawn as marker 8.
std::vector<PopupMenuItem> objectivesTownMarkerItems = {textItem(0, "Hidden        "), textItem(1, "#1 Allied Icon"),
                                                        textItem(2, "#2 Allied Icon"), textItem(3, "#3 Allied Icon"),
                                                        textItem(4, "#4 Allied Icon"), textItem(5, "#5 Allied Icon"),
                                                        textItem(6, "#6 Allied Icon"), textItem(7, "#1 Axis Icon"),
                                                        textItem(8, "#2 Axis Icon"),   textItem(9, "#3 Axis Icon"),
                                                        textItem(10, "#4 Axis Icon"),  textItem(11, "#5 Axis Icon"),
                                                        textItem(12, "#6 Axis Icon"),  PopupMenuItem{}};
std::vector<PopupMenuItem> objectivesNamePriorityItems = {textItem(0, "-              "), textItem(1, "Important Name"),
                                                          textItem(2, "No Name On Map"), PopupMenuItem{}};
std::vector<PopupMenuItem> objectivesAaFireItems = {textItem(0, "-"), textItem(1, "-1 Air Strike  "),
                                                    textItem(2, "-2 Air Strike"), PopupMenuItem{}};
// Sides are numbered here as in the "Send To" list: 1 Axis, 2 Allied.
std::vector<PopupMenuItem> objectivesAaDefenseItems = {textItem(0, "-              "), textItem(1, "Axis AA"),
                                                       textItem(2, "Allied AA"), PopupMenuItem{}};
// The stored number is the range in hexes itself.
std::vector<PopupMenuItem> objectivesAaRangeItems = {textItem(0, "-"),
                                                     textItem(1, "1 Hex Range    "),
                                                     textItem(2, "2 Hexes Range"),
                                                     textItem(3, "3 Hexes Range"),
                                                     textItem(4, "4 Hexes Range"),
                                                     textItem(5, "5 Hexes Range"),
                                                     PopupMenuItem{}};
// The numbers do not follow the OMA numbers: 1 and 2 stand for OMA 11 and 12, and 3 to 12 for OMA
// 1 to 10. A stored 7 therefore means OMA 5. Sorting the items by name must not renumber them.
std::vector<PopupMenuItem> objectivesUnitAlertItems = {
    textItem(0, "-                   "), textItem(1, "Alert OMA 11"),  textItem(2, "Alert OMA 12"),
    textItem(3, "Alert OMA  1"),         textItem(4, "Alert OMA  2"),  textItem(5, "Alert OMA  3"),
    textItem(6, "Alert OMA  4"),         textItem(7, "Alert OMA  5"),  textItem(8, "Alert OMA  6"),
    textItem(9, "Alert OMA  7"),         textItem(10, "Alert OMA  8"), textItem(11, "Alert OMA  9"),
    textItem(12, "Alert OMA 10"),        textItem(13, "Deactivated"),  PopupMenuItem{}};
std::vector<PopupMenuItem> objectivesSendToItems = {textItem(0, "-   "), textItem(1, "Axis"), textItem(2, "Allied    "),
                                                    PopupMenuItem{}};
std::vector<PopupMenuItem> objectivesAiAdviceItems = {textItem(0, "Normal         "), textItem(1, "Use In AI Edit"),
                                                      textItem(2, "Important"), PopupMenuItem{}};
// Serves both the Allied and the Axis reserve field; each field stores its own choice.
std::vector<PopupMenuItem> objectivesReserveItems = {textItem(0, "-              "), textItem(1, "Hq/Supply Only"),
                                                     textItem(2, "All Units"), PopupMenuItem{}};
std::vector<PopupMenuItem> objectivesCapturedActionItems = {
    textItem(0, "-              "), textItem(1, "Will Surrender"), textItem(2, "All Held Surrender "), PopupMenuItem{}};

// The country lists name the countries from the page's name slots: the
// replacement lists by country number with 100 for none, the captured
// country list by country number + 1 with 0 for none.
std::vector<PopupMenuItem> objectivesCountryItems(int16_t noneId, const char* noneText, int16_t firstId) {
  // The item for none goes first, and its number must lie outside the countries' range, or two
  // items would store the same value.
  std::vector<PopupMenuItem> items = {textItem(noneId, noneText)};
  auto& names = objectivesPageState().countryNames;
  for (int16_t country = 0; country < kCountryCount; ++country) {
    // The item keeps the address of the slot and not a copy of the name, so a later refill of the
    // slots shows in the list without building it again. Country 4 becomes item 4 when firstId is
    // 0 and item 5 when it is 1.
    items.push_back(textItem(static_cast<int16_t>(firstId + country), names[static_cast<size_t>(country)].data()));
  }
  items.push_back(PopupMenuItem{});
  return items;
}

// Built with the file's other globals, before copyObjectiveCountryNames can have filled the slots,
// so it relies on the items pointing at them.
std::vector<PopupMenuItem> objectivesReplacementCountryItems =
    objectivesCountryItems(kNoCountry, "-                   ", 0);
// Here 0 means none, so each country moves up by one; this list and the replacement list cannot be
// swapped.
std::vector<PopupMenuItem> objectivesCapturedCountryItems = objectivesCountryItems(0, "-              ", 1);

// The form's captions, fields and lists share this one id, so a single answer from the page's
// state query shows or hides the whole form.
ControlRecord objectivesCaption(int16_t x, int16_t y, const char* text) {
  return fieldCaption(kEveryPageId, x, y, text);
}

// The field edits the byte behind the pointer, which must outlive the table.
ControlRecord objectivesNumber(int16_t x, int16_t y, uint8_t* value) {
  return numberField(kEveryPageId, x, y, value, kObjectivesNumberMaximum);
}

// The control keeps a pointer to the items, so the vector has to be one of the lasting lists above
// and must not grow once the table is built.
ControlRecord objectivesList(int16_t x, int16_t y, uint8_t* value, std::vector<PopupMenuItem>& items) {
  return listField(kEveryPageId, x, y, value, items.data());
}

// Rows are counted from 0: row 2 of a block that starts at 285 stands at 335.
int16_t objectivesRowY(int y, size_t row) { return static_cast<int16_t>(y + kObjectivesDataRowPitch * row); }

// Adds one side's scoring block: a heading line, then a row of three numbers for each scoring
// period. The first row stands one pitch below the heading, so a heading at 150 has its first
// numbers at 175.
void addObjectivesScheduleRows(std::vector<ControlRecord>& table, int16_t captionY, const char* caption,
                               ScoringSchedule& schedule) {
  table.push_back(objectivesCaption(kObjectivesLeftCaptionX, captionY, caption));
  table.push_back(objectivesCaption(kObjectivesLeftFieldX, captionY, "    Start       Stop       Points"));
  for (size_t row = 0; row < kScoringPeriods; ++row) {
    for (size_t value = 0; value < kObjectivesScheduleColumnX.size(); ++value) {
      // The schedule is indexed by kind first and period second: 0 start, 1 stop, 2 points. The
      // columns on screen follow that order, so swapping the indexes would mix up the periods.
      table.push_back(objectivesNumber(kObjectivesScheduleColumnX[value],
                                       objectivesRowY(captionY + kObjectivesDataRowPitch, row), &schedule[value][row]));
    }
  }
}

void addObjectivesLeftColumn(std::vector<ControlRecord>& table, ObjectivesPageState& state) {
  ObjectiveRecord& working = state.working;
  table.push_back(objectivesCaption(kObjectivesLeftCaptionX, 20, "Town Name"));
  // The name is edited in a plain character buffer of the page state, as the record keeps it as a
  // string; it has to be copied between the two. The column's other fields point straight into the
  // working copy.
  table.push_back(textField(kEveryPageId, kObjectivesLeftFieldX, 20, state.nameField.data(), kObjectiveNameLength));
  table.push_back(objectivesCaption(kObjectivesLeftCaptionX, 50, "Location"));
  // The page finds this field and the next by the address of their value when it sets their
  // limits, so both must keep pointing at the working copy's column and row.
  table.push_back(objectivesNumber(kObjectivesLeftFieldX, 50, &working.column));
  table.push_back(objectivesNumber(kObjectivesLeftFieldX + 60, 50, &working.row));
  table.push_back(objectivesCaption(kObjectivesLeftCaptionX, 80, "Use Font"));
  table.push_back(objectivesList(kObjectivesLeftFieldX, 80, &working.nameFont, objectivesFontItems));
  table.push_back(objectivesCaption(kObjectivesLeftCaptionX, 110, "Town Marker"));
  table.push_back(objectivesList(kObjectivesLeftFieldX, 110, &working.townMarker, objectivesTownMarkerItems));
  addObjectivesScheduleRows(table, 150, "Axis Data", working.axisSchedule);
  addObjectivesScheduleRows(table, 260, "Allied Data", working.alliedSchedule);
  // Above its column, as the Allied heading takes the row beside it.
  table.push_back(objectivesCaption(kObjectivesCaptureX, 236, "Capture"));
  for (size_t row = 0; row < kObjectiveRows; ++row) {
    // 285 is the Allied heading's 260 plus one pitch, which puts the capture rows level with the
    // Allied numbers.
    table.push_back(objectivesNumber(kObjectivesCaptureX, objectivesRowY(285, row), &working.capturePoints[row]));
  }
  table.push_back(objectivesCaption(kObjectivesLeftCaptionX, 380, "Ai Advice"));
  table.push_back(objectivesList(kObjectivesLeftFieldX, 380, &working.aiAdvice, objectivesAiAdviceItems));
  table.push_back(objectivesCaption(kObjectivesLeftCaptionX, 410, "Allied Res"));
  table.push_back(objectivesList(kObjectivesLeftFieldX, 410, &working.alliedReserves, objectivesReserveItems));
  table.push_back(objectivesCaption(kObjectivesLeftCaptionX, 440, "Axis Res"));
  table.push_back(objectivesList(kObjectivesLeftFieldX, 440, &working.axisReserves, objectivesReserveItems));
  table.push_back(objectivesCaption(kObjectivesLeftCaptionX, 470, "Res Burst"));
  table.push_back(objectivesNumber(kObjectivesLeftFieldX, 470, &working.reserveBurst));
}

void addObjectivesRightColumn(std::vector<ControlRecord>& table, ObjectivesPageState& state) {
  ObjectiveRecord& working = state.working;
  table.push_back(objectivesCaption(kObjectivesRightCaptionX, rightRowY(20), "Name Priority"));
  table.push_back(
      objectivesList(kObjectivesRightFieldX, rightRowY(20), &working.namePriority, objectivesNamePriorityItems));
  table.push_back(objectivesCaption(kObjectivesRightCaptionX, rightRowY(50), "AA Fire"));
  table.push_back(objectivesList(kObjectivesRightFieldX, rightRowY(50), &working.aaFire, objectivesAaFireItems));
  table.push_back(objectivesCaption(kObjectivesRightCaptionX, rightRowY(80), "AA Defense"));
  table.push_back(
      objectivesList(kObjectivesRightFieldX, rightRowY(80), &working.aaDefenseSide, objectivesAaDefenseItems));
  table.push_back(objectivesCaption(kObjectivesRightCaptionX, rightRowY(110), "AA Range"));
  table.push_back(objectivesList(kObjectivesRightFieldX, rightRowY(110), &working.aaRange, objectivesAaRangeItems));
  // Shows the text that stands in the page state's status buffer; only the buffer's address is
  // stored here.
  table.push_back(statusField(kEveryPageId, kObjectivesRightCaptionX, rightRowY(140), state.status.data()));
  table.push_back(objectivesCaption(kObjectivesRowListX, rightRowY(175), "Replacement Points"));
  table.push_back(objectivesCaption(kObjectivesRowNumberX, rightRowY(175), "Arm/Inf(*)"));
  for (size_t row = 0; row < kObjectiveRows; ++row) {
    // The list and the number of a row share this height, and both use the same index, so a
    // country always stands beside its own points. The first row is at 230.
    const int16_t y = objectivesRowY(rightRowY(200), row);
    table.push_back(
        objectivesList(kObjectivesRowListX, y, &working.replacementCountry[row], objectivesReplacementCountryItems));
    table.push_back(objectivesNumber(kObjectivesRowNumberX, y, &working.replacementPoints[row]));
  }
  table.push_back(objectivesCaption(kObjectivesRowListX, rightRowY(285), "Send To"));
  table.push_back(objectivesList(kObjectivesRowListX + 80, rightRowY(285), &working.sendToSide, objectivesSendToItems));
  table.push_back(objectivesCaption(kObjectivesRowNumberX, rightRowY(285), "Units(*)"));
  for (size_t row = 0; row < kObjectiveRows; ++row) {
    const int16_t y = objectivesRowY(rightRowY(310), row);
    // Paired like the replacement rows: the alert choice and the unit count of one row belong
    // together.
    table.push_back(objectivesList(kObjectivesRowListX, y, &working.sendToOma[row], objectivesUnitAlertItems));
    table.push_back(objectivesNumber(kObjectivesRowNumberX, y, &working.sendToUnits[row]));
  }
  table.push_back(objectivesCaption(kObjectivesRightCaptionX, rightRowY(410), "[ Captured Action ]"));
  table.push_back(objectivesCaption(kObjectivesRightCaptionX, rightRowY(440), "Country"));
  // Needs the list that counts countries from 1; with the replacement list each stored country
  // would read as its neighbour.
  table.push_back(
      objectivesList(kObjectivesRightFieldX, rightRowY(440), &working.capturedCountry, objectivesCapturedCountryItems));
  table.push_back(objectivesCaption(kObjectivesRightCaptionX, rightRowY(470), "Action"));
  table.push_back(
      objectivesList(kObjectivesRightFieldX, rightRowY(470), &working.capturedAction, objectivesCapturedActionItems));
}

std::vector<ControlRecord> buildObjectivesControls() {
  std::vector<ControlRecord> table;
  addDataPageFrame(table);
  ObjectivesPageState& state = objectivesPageState();
  addObjectivesLeftColumn(table, state);
  addObjectivesRightColumn(table, state);
  // The table is handed out as a bare pointer, so this empty record is what marks its end. Further
  // controls must be added before it.
  table.push_back(ControlRecord{});
  return table;
}

}  // namespace

ControlRecord* objectivesControlTable() {
  // Built at the first call only. Later calls return the same records, so limits set by the page
  // stay in them until they are set again, and the returned pointer stays good because nothing is
  // added afterwards.
  static std::vector<ControlRecord> table = buildObjectivesControls();
  return table.data();
}

void copyObjectiveCountryNames() {
  ObjectivesPageState& state = objectivesPageState();
  const auto& names = gameDatabase().sideRules.countryNames;
  // Runs over the page's slots, so the scenario must have at least as many country names.
  for (size_t country = 0; country < state.countryNames.size(); ++country) {
    std::array<char, kObjectiveCountrySlotBytes>& slot = state.countryNames[country];
    // Clearing first does two jobs: it removes the rest of a longer old name, and it supplies the
    // closing zero, which string copy does not write.
    slot.fill('\0');
    // One byte less than the slot, so the last one stays zero; a longer name is cut there.
    names[country].copy(slot.data(), slot.size() - 1);
  }
}

}  // namespace vostrel
