/*
 * Builds one flat table of controls for all five sub-pages of an editor page. Captions and entry
 * fields carry the negative number of their sub-page as id, while buttons carry ids of their own.
 * The records hold addresses, not values: some point into the active scenario and the battle,
 * others into the page state's buffers, so that data has to outlive the table.
 * buildBattleScenarioControls refills the shared vector from the start and closes it with an empty
 * record. setLocationFieldMaxima works on a finished table, finding its fields by the address of
 * the byte they edit.
 */
#include "editor/scenario/scenario_data/battle_scenario_controls.h"

#include <array>
#include <vector>

#include "data/game_database.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/scenario/scenario_data/battle_scenario_state.h"
#include "editor/scenario/scenario_data/game_option_locks.h"
#include "editor/scenario/scenario_data/scenario_picture_lists.h"
#include "ui/control_table/control_layout.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/screen_controls/alike_captions.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// These values serve as the id of every caption, text field, number field and list on a sub-page,
// so many records share one id. A control of this kind cannot be found by id alone.
constexpr int16_t kScenarioPageGameInformation = -99;
constexpr int16_t kScenarioPageScenarioInformation = -98;
constexpr int16_t kScenarioPageScenarioData = -97;
constexpr int16_t kScenarioPageCreateScenario = -96;
constexpr int16_t kScenarioPageAdditionalData = -95;

// The three plain captioned columns begin at x 10, with fields at 220. On rows that hold a second
// caption and list, those begin at 510 and 610. The scenario creation sub-page has its own field
// columns, 160 and 210, the second of which holds the row number of a location.
constexpr int16_t kScenarioPageCaptionX = 10;
constexpr int16_t kScenarioPageFieldX = 220;
constexpr int16_t kScenarioPageSecondCaptionX = 510;
constexpr int16_t kScenarioPageSecondFieldX = 610;
constexpr int16_t kScenarioPageCreateFieldX = 160;
constexpr int16_t kScenarioPageSecondLocationX = 210;
constexpr int16_t kScenarioPageRowPitch = 30;
constexpr int16_t kScenarioPageCaptionGap = 4;
constexpr int16_t kScenarioPageCaptionHeight = 20;

// Each option button is 311 wide, so the Allied one ends at 331 and the Axis one at 729. Both
// locks then start 20 further right, at 351 and 749. Moving a button or changing its width means
// moving its lock as well.
constexpr int16_t kScenarioPageAlliedOptionX = 20;
constexpr int16_t kScenarioPageAlliedLockX = 351;
constexpr int16_t kScenarioPageAxisOptionX = 418;
constexpr int16_t kScenarioPageAxisLockX = 749;
constexpr int16_t kScenarioPageLockBelowOption = 8;

struct ScenarioPageCell {
  int16_t x;
  int16_t y;
};
// The grid's faces in the page's buttons picture, from 64 on.
constexpr std::array<ScenarioPageCell, kCommandGridButtons> kScenarioGridCells = {{{620, 1},
                                                                                   {668, 1},
                                                                                   {716, 1},
                                                                                   {764, 1},
                                                                                   {812, 1},
                                                                                   {860, 1},
                                                                                   {908, 1},
                                                                                   {620, 185},
                                                                                   {668, 185},
                                                                                   {716, 185},
                                                                                   {764, 185},
                                                                                   {812, 185},
                                                                                   {860, 185},
                                                                                   {908, 185},
                                                                                   {529, 416}}};

// The captions are writable arrays because the helpers below take a plain char pointer. They live
// as long as the program, so the records can keep their addresses from one build to the next.
char scenarioPageGameNameCaption[] = "Game Name";
char scenarioPageAxisRecommendCaption[] = "Axis Recommend";
char scenarioPageAlliedRecommendCaption[] = "Allied Recommend";
char scenarioPagePictureFilesCaption[] = "Picture Files allocated to Sides and Countries";
char scenarioPageScenarioNameCaption[] = "Scenario Name";
char scenarioPageMapTypeCaption[] = "Map Type";
char scenarioPageFirstSideCaption[] = "Side which goes first";
char scenarioPagePlayTypeCaption[] = "Play Type";
char scenarioPageTurnsCaption[] = "Number of Turns";
char scenarioPageGoodWeatherCaption[] = "Good Weather Name";
char scenarioPageBadWeatherCaption[] = "Bad Weather Name";
char scenarioPageOverprintCaption[] = "Text Overprint Name";
char scenarioPageAlliedTurnCaption[] = "Allied Turn Name";
char scenarioPageAxisTurnCaption[] = "Axis Turn Name";
char scenarioPageFolderCaption[] = "Scenario Folder";
char scenarioPageMinLocationCaption[] = "Min Location";
char scenarioPageMaxLocationCaption[] = "Max Location";
char scenarioPageGameSpecificCaption[] = "Game Specific Data";
char scenarioPageResourceFolderCaption[] = "Resouce Folder";
char scenarioPageMapFolderCaption[] = "Map Folder";
char scenarioPageScenarioSpecificCaption[] = "Scenario Specific Data";
char scenarioPageStratMapCaption[] = "Strat Map Name";

// A list goes into its record as a bare pointer without a count, so the empty last item marks its
// end. The array size has to include it: six choices make seven entries. The Axis and the Allied
// recommendation share these items and differ only in the byte they are bound to.
std::array<PopupMenuItem, 7> scenarioRecommendItems = {{
    {.type = kPopupText, .id = 0, .text = "-                 "},
    {.type = kPopupText, .id = 1, .text = "Computer"},
    {.type = kPopupText, .id = 2, .text = "Computer+"},
    {.type = kPopupText, .id = 3, .text = "Computer++"},
    {.type = kPopupText, .id = 4, .text = "Computer Max"},
    {.type = kPopupText, .id = 5, .text = "No Recommended AI"},
    {},
}};
// These ids stand in the low byte of the scenario's first type word, which the page reaches
// through BattleScenarioState::mapTypeCopy.
std::array<PopupMenuItem, 3> scenarioMapTypeItems = {{
    {.type = kPopupText, .id = 0, .text = "Scenario Map"},
    {.type = kPopupText, .id = 1, .text = "Full Battle Map"},
    {},
}};
std::array<PopupMenuItem, 4> scenarioFirstSideItems = {{
    {.type = kPopupText, .id = 0, .text = "No Side Defined"},
    {.type = kPopupText, .id = 1, .text = "Axis"},
    {.type = kPopupText, .id = 2, .text = "Allied"},
    {},
}};
// The ids work as for the map types, but belong to the scenario's second type word and to
// playTypeCopy.
std::array<PopupMenuItem, 3> scenarioPlayTypeItems = {{
    {.type = kPopupText, .id = 0, .text = "Playable"},
    {.type = kPopupText, .id = 1, .text = "Edit Only      "},
    {},
}};

// Growing this vector can move its records, so a pointer into it is good only once the last
// control has been added. The next build clears and refills it, which ends the use of the pointer
// handed out before.
std::vector<ControlRecord> scenarioPageControls;

// Gives the y of a row in a run of equal rows, counted from 0: with a first row at 280, index 2
// lies at 280 + 30 * 2 = 340. The sum is computed as int and needs the cast back.
int16_t scenarioPageRowY(int16_t first, int index) {
  return static_cast<int16_t>(first + kScenarioPageRowPitch * index);
}

void addScenarioPageControl(const ControlRecord& control) { scenarioPageControls.push_back(control); }

void addScenarioPageCaption(int16_t page, int16_t x, int16_t y, char* text) {
  addScenarioPageControl({.kind = kControlStaticText, .id = page, .x = x, .y = y, .caption = text});
}

// The record keeps the buffer's address, so the buffer must stay in place while the table is in
// use. The typed length is limited to kScenarioPageTextLength whatever buffer is passed, so each
// buffer has to be made for that length.
void addScenarioPageTextField(int16_t page, int16_t x, int16_t y, char* buffer) {
  addScenarioPageControl(
      {.kind = kControlTextEntry, .id = page, .x = x, .y = y, .caption = buffer, .maxLength = kScenarioPageTextLength});
}

// The control edits the field's own buffer, not the string the field is bound to. What is typed
// reaches the battle or scenario record only when storeBattleScenarioTexts runs.
void addScenarioPageBoundText(int16_t page, int16_t x, int16_t y, BoundTextField& field) {
  addScenarioPageTextField(page, x, y, field.buffer.data());
}

// The value is a single byte, so a maximum above 255 could not be stored. Entry starts at 0 for
// every number field made here.
void addScenarioPageNumberField(int16_t page, int16_t x, int16_t y, uint8_t* value, int16_t maximum) {
  addScenarioPageControl(
      {.kind = kControlNumberEntry, .id = page, .x = x, .y = y, .value = value, .minimum = 0, .maximum = maximum});
}

// The list is bound to one byte. A choice kept in a wider word therefore needs a byte copy, as the
// map type and the play type have.
void addScenarioPageList(int16_t page, int16_t x, int16_t y, uint8_t* value, PopupMenuItem* items) {
  addScenarioPageControl({.kind = kControlPopupList, .id = page, .x = x, .y = y, .value = value, .items = items});
}

// A caption left of its field ends before the field: a long one (a side's
// or a country's name) takes the smaller font there.
void addScenarioPageFieldCaption(int16_t page, int16_t y, char* text) {
  // The width is 220 - 10 - 4 = 206, so a caption starting at x 10 ends at 216, four short of the
  // field. Plain captions made by addScenarioPageCaption give no width or height.
  addScenarioPageControl({.kind = kControlStaticText,
                          .id = page,
                          .x = kScenarioPageCaptionX,
                          .y = y,
                          .w = kScenarioPageFieldX - kScenarioPageCaptionX - kScenarioPageCaptionGap,
                          .h = kScenarioPageCaptionHeight,
                          .caption = text});
}

void addScenarioPageCaptionedList(int16_t page, int16_t y, char* caption, uint8_t* value, PopupMenuItem* items) {
  addScenarioPageFieldCaption(page, y, caption);
  addScenarioPageList(page, kScenarioPageFieldX, y, value, items);
}

void addScenarioPageCaptionedText(int16_t page, int16_t y, char* caption, BoundTextField& field) {
  addScenarioPageFieldCaption(page, y, caption);
  addScenarioPageBoundText(page, kScenarioPageFieldX, y, field);
}

// The id is the button's own command id, not a sub-page number. The cell is the place of the
// button's face in the page's buttons picture, and is separate from its place on the screen.
void addScenarioPagePictureButton(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h, ScenarioPageCell cell) {
  addScenarioPageControl(
      {.kind = kControlPictureButton, .id = id, .x = x, .y = y, .w = w, .h = h, .cellX = cell.x, .cellY = cell.y});
}

// Adds the controls that carry no sub-page number: the title bar buttons, the overview map, the
// map view and two command buttons. The map view gives only its kind and id and leaves its place
// and size at the record's defaults.
void addScenarioPageFrameworkControls() {
  addScenarioPageControl(titleBarButton(kMinimiseControlId, 981, 61));
  addScenarioPageControl(titleBarButton(kExitControlId, 1001, 1));
  addScenarioPageControl({.kind = kControlOverviewMap, .id = 210, .x = 860, .y = 66, .w = 159, .h = 106});
  addScenarioPageControl({.kind = kControlMapView, .id = 212});
  addScenarioPagePictureButton(96, 2, 627, kCommandButtonWidth, kCommandButtonHeight, {1, 416});
  addScenarioPagePictureButton(97, 2, 719, kCommandButtonWidth, kCommandButtonHeight, {145, 416});
}

void addScenarioPageButtons() {
  addScenarioPageControl(recordButton(kPreviousSubPageButton, 248, 68, 1));
  addScenarioPageControl(recordButton(kNextSubPageButton, 378, 20, 1));
  addScenarioPageControl(recordButton(kTakeSnapshotButton, 573, 164, 1));
  addScenarioPageControl(recordButton(kRestoreSnapshotButton, 638, 212, 1));
  // The grid takes ids from 64 on. kBattleScenarioGoBack, 75, is thus index 11 with the face at
  // 812, 185, and kSubPageListDownButton, 78, is index 14 with the face at 529, 416. Reordering
  // kScenarioGridCells would put faces on the wrong commands.
  for (int16_t index = 0; index < kCommandGridButtons; ++index) {
    // commandGridButton supplies the record and only its face is replaced here. The change has to
    // be made before the record is added, since the table stores a copy.
    ControlRecord button = commandGridButton(64, index);
    button.cellX = kScenarioGridCells[static_cast<size_t>(index)].x;
    button.cellY = kScenarioGridCells[static_cast<size_t>(index)].y;
    addScenarioPageControl(button);
  }
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) addScenarioPageControl(listSlotButton(slot));
}

// Fills the first sub-page. The text lines are shown from buffers in the page state, so rebuilding
// a line changes what its caption points at without a new table. The recommendation and picture
// lists are bound directly to bytes of the scenario and the battle, with no copy between.
void addScenarioPageGameInformation(BattleScenarioState& state) {
  BattleScenarioLines& lines = state.lines;
  BattleInfo& battle = battleInfo();
  ScenarioInfo& scenario = activeScenario();
  ScenarioPictureLists& pictures = scenarioPictureLists();
  addScenarioPageCaption(kScenarioPageGameInformation, kScenarioPageCaptionX, 10, lines.folderName.data());
  addScenarioPageCaption(kScenarioPageGameInformation, kScenarioPageCaptionX, 40, lines.mapSize.data());
  addScenarioPageCaptionedText(kScenarioPageGameInformation, 70, scenarioPageGameNameCaption, state.texts.gameName);
  addScenarioPageCaptionedList(kScenarioPageGameInformation, 100, scenarioPageAxisRecommendCaption,
                               &scenario.axisRecommendedAi, scenarioRecommendItems.data());
  addScenarioPageCaptionedList(kScenarioPageGameInformation, 130, scenarioPageAlliedRecommendCaption,
                               &scenario.alliedRecommendedAi, scenarioRecommendItems.data());
  addScenarioPageCaption(kScenarioPageGameInformation, kScenarioPageCaptionX, 160, scenarioPagePictureFilesCaption);
  // The two sides' names are read as a pair: one font for both.
  setAlikeStaticCaptions({lines.axis.data(), lines.allied.data()});
  // All the picture lists here share the same items. The record keeps the address the items have
  // now, so if their storage moves, the table must be built again.
  addScenarioPageCaptionedList(kScenarioPageGameInformation, 220, lines.axis.data(), &battle.flagPictures[0],
                               pictures.sideItems.data());
  addScenarioPageCaptionedList(kScenarioPageGameInformation, 250, lines.allied.data(), &battle.flagPictures[1],
                               pictures.sideItems.data());
  // Slots 0 and 1 of flagPictures belong to the Axis and Allied sides, so countries start at slot
  // 2. Country 1, for example, edits slot 3 on the row at 280 + 30 = 310.
  for (int country = 0; country < kCountryCount; ++country) {
    addScenarioPageCaptionedList(kScenarioPageGameInformation, scenarioPageRowY(280, country),
                                 lines.countries[static_cast<size_t>(country)].data(),
                                 &battle.flagPictures[static_cast<size_t>(2 + country)], pictures.sideItems.data());
  }
}

// Places an Allied and an Axis option side by side, each with its lock button. Only the option ids
// are passed in; each lock's id comes from the game option table. Both ids must therefore be known
// to findGameOptionButton, whose result is read at once.
void addScenarioPageOptionRow(int16_t y, int16_t alliedOption, int16_t axisOption) {
  const auto addOption = [&](int16_t id, int16_t optionX, int16_t lockX) {
    const GameOptionButton* button = findGameOptionButton(id);
    addScenarioPageControl(
        {.kind = kControlOptionButton, .id = id, .x = optionX, .y = y, .w = 311, .h = 44, .cellX = 228, .cellY = 1});
    // The lock sits 8 below the top of its option: in the row at 190 both locks are at 198.
    addScenarioPagePictureButton(button->lockId, lockX, static_cast<int16_t>(y + kScenarioPageLockBelowOption),
                                 kRecordButtonWidth, kRecordButtonHeight, {452, 1});
  };
  addOption(alliedOption, kScenarioPageAlliedOptionX, kScenarioPageAlliedLockX);
  addOption(axisOption, kScenarioPageAxisOptionX, kScenarioPageAxisLockX);
}

// Fills the second sub-page. Most fields edit the active scenario directly, but its name goes
// through a text buffer and its two types through byte copies, so those three need a store step
// before the scenario has them.
void addScenarioPageScenarioInformation(BattleScenarioState& state) {
  ScenarioInfo& scenario = activeScenario();
  addScenarioPageCaption(kScenarioPageScenarioInformation, kScenarioPageCaptionX, 10,
                         state.lines.scenarioFolderName.data());
  addScenarioPageCaption(kScenarioPageScenarioInformation, kScenarioPageCaptionX, 40,
                         state.lines.scenarioMapSize.data());
  addScenarioPageCaptionedText(kScenarioPageScenarioInformation, 70, scenarioPageScenarioNameCaption,
                               state.texts.scenarioName);
  addScenarioPageCaption(kScenarioPageScenarioInformation, kScenarioPageSecondCaptionX, 70, scenarioPageMapTypeCaption);
  // The scenario keeps this type in a 16-bit word while a list edits one byte, so the list works
  // on the copy. loadScenarioTypeCopies must fill it beforehand, and storeScenarioTypeCopies
  // writes a changed choice back.
  addScenarioPageList(kScenarioPageScenarioInformation, kScenarioPageSecondFieldX, 70, &state.mapTypeCopy,
                      scenarioMapTypeItems.data());
  addScenarioPageCaptionedList(kScenarioPageScenarioInformation, 100, scenarioPageFirstSideCaption, &scenario.firstSide,
                               scenarioFirstSideItems.data());
  addScenarioPageCaption(kScenarioPageScenarioInformation, kScenarioPageSecondCaptionX, 100,
                         scenarioPagePlayTypeCaption);
  addScenarioPageList(kScenarioPageScenarioInformation, kScenarioPageSecondFieldX, 100, &state.playTypeCopy,
                      scenarioPlayTypeItems.data());
  addScenarioPageCaption(kScenarioPageScenarioInformation, kScenarioPageCaptionX, 130, scenarioPageTurnsCaption);
  addScenarioPageNumberField(kScenarioPageScenarioInformation, kScenarioPageFieldX, 130, &scenario.turnCount,
                             kLargestTypedTurnCount);
  // The weather option is the game's own: no Allied button beside it, its lock level with it.
  addScenarioPageControl({.kind = kControlOptionButton,
                          .id = 147,
                          .x = kScenarioPageAxisOptionX,
                          .y = 144,
                          .w = 311,
                          .h = 44,
                          .cellX = 228,
                          .cellY = 1});
  addScenarioPagePictureButton(148, kScenarioPageAxisLockX, 144, kRecordButtonWidth, kRecordButtonHeight, {452, 1});
  // Rows lie 46 apart, which leaves 2 between buttons 44 high. In each row the Axis id is the
  // Allied id plus 8, as with 115 and 123. The step from 236 to 328 is two rows, and ids 117 and
  // 125 are passed over with it, so the ids do not follow from a plain row count.
  addScenarioPageOptionRow(190, 115, 123);
  addScenarioPageOptionRow(236, 116, 124);
  addScenarioPageOptionRow(328, 118, 126);
  addScenarioPageOptionRow(374, 119, 127);
  addScenarioPageOptionRow(420, 120, 128);
  addScenarioPageOptionRow(466, 121, 129);
  addScenarioPageOptionRow(512, 122, 130);
}

// The weather and overprint lists choose from the map pictures, the two turn lists from the turn
// pictures. All five are bound to bytes of the active scenario, so a choice needs no store step.
void addScenarioPageScenarioData(BattleScenarioState& state) {
  ScenarioInfo& scenario = activeScenario();
  ScenarioPictureLists& pictures = scenarioPictureLists();
  addScenarioPageCaption(kScenarioPageScenarioData, kScenarioPageCaptionX, 10, state.lines.dataFrom.data());
  addScenarioPageCaptionedList(kScenarioPageScenarioData, 200, scenarioPageGoodWeatherCaption,
                               &scenario.goodWeatherPicture, pictures.mapItems.data());
  addScenarioPageCaptionedList(kScenarioPageScenarioData, 230, scenarioPageBadWeatherCaption,
                               &scenario.badWeatherPicture, pictures.mapItems.data());
  addScenarioPageCaptionedList(kScenarioPageScenarioData, 260, scenarioPageOverprintCaption, &scenario.overprintPicture,
                               pictures.mapItems.data());
  addScenarioPageCaptionedList(kScenarioPageScenarioData, 290, scenarioPageAlliedTurnCaption,
                               &scenario.alliedTurnPicture, pictures.turnItems.data());
  addScenarioPageCaptionedList(kScenarioPageScenarioData, 320, scenarioPageAxisTurnCaption, &scenario.axisTurnPicture,
                               pictures.turnItems.data());
}

// The new scenario's name and folder are typed into buffers of the page state that are not bound
// to any record, so storeBattleScenarioTexts leaves them alone. The location fields differ: they
// edit the area of the active scenario itself.
void addScenarioPageCreateScenario(BattleScenarioState& state) {
  ScenarioInfo& scenario = activeScenario();
  BattleScenarioLines& lines = state.lines;
  addScenarioPageCaption(kScenarioPageCreateScenario, kScenarioPageCaptionX, 10, lines.dataFrom.data());
  addScenarioPageCaption(kScenarioPageCreateScenario, kScenarioPageCaptionX, 40, lines.battleFolder.data());
  addScenarioPageCaption(kScenarioPageCreateScenario, kScenarioPageCaptionX, 70, lines.battleName.data());
  addScenarioPageCaption(kScenarioPageCreateScenario, kScenarioPageCaptionX, 100, lines.currentFolder.data());
  addScenarioPageCaption(kScenarioPageCreateScenario, kScenarioPageCaptionX, 190, scenarioPageScenarioNameCaption);
  addScenarioPageTextField(kScenarioPageCreateScenario, kScenarioPageCreateFieldX, 190, state.newScenarioName.data());
  addScenarioPageCaption(kScenarioPageCreateScenario, kScenarioPageCaptionX, 220, scenarioPageFolderCaption);
  addScenarioPageTextField(kScenarioPageCreateScenario, kScenarioPageCreateFieldX, 220, state.newScenarioFolder.data());
  addScenarioPageCaption(kScenarioPageCreateScenario, kScenarioPageCaptionX, 250, scenarioPageMinLocationCaption);
  // Each location row has its column number at x 160 and its row number at 210. The limit of 255
  // is just the most a byte holds; setLocationFieldMaxima replaces it with the map's size.
  addScenarioPageNumberField(kScenarioPageCreateScenario, kScenarioPageCreateFieldX, 250, &scenario.areaLeft, 255);
  addScenarioPageNumberField(kScenarioPageCreateScenario, kScenarioPageSecondLocationX, 250, &scenario.areaTop, 255);
  addScenarioPageCaption(kScenarioPageCreateScenario, kScenarioPageCaptionX, 280, scenarioPageMaxLocationCaption);
  addScenarioPageNumberField(kScenarioPageCreateScenario, kScenarioPageCreateFieldX, 280, &scenario.areaRight, 255);
  addScenarioPageNumberField(kScenarioPageCreateScenario, kScenarioPageSecondLocationX, 280, &scenario.areaBottom, 255);
  addScenarioPagePictureButton(kCreateScenarioButton, kScenarioPageCreateFieldX, 400, kRecordButtonWidth,
                               kRecordButtonHeight, {87, 132});
}

// Every row pairs a caption with a bound text buffer. The side and country captions are the same
// buffers that the game information sub-page shows, so rebuilding them changes both sub-pages
// together.
void addScenarioPageAdditionalData(BattleScenarioState& state) {
  BattleScenarioTexts& texts = state.texts;
  BattleScenarioLines& lines = state.lines;
  addScenarioPageCaption(kScenarioPageAdditionalData, kScenarioPageCaptionX, 10, scenarioPageGameSpecificCaption);
  addScenarioPageCaptionedText(kScenarioPageAdditionalData, 40, lines.axis.data(), texts.axisGameName);
  addScenarioPageCaptionedText(kScenarioPageAdditionalData, 70, lines.allied.data(), texts.alliedGameName);
  // Country rows start at 100 and the next fixed row is at 320. Index 6 lies at 280 and still
  // fits, while index 7 at 310 would run into that row.
  for (int country = 0; country < kCountryCount; ++country) {
    addScenarioPageCaptionedText(kScenarioPageAdditionalData, scenarioPageRowY(100, country),
                                 lines.countries[static_cast<size_t>(country)].data(),
                                 texts.countryGameNames[static_cast<size_t>(country)]);
  }
  addScenarioPageCaptionedText(kScenarioPageAdditionalData, 320, scenarioPageResourceFolderCaption,
                               texts.resourceFolder);
  addScenarioPageCaptionedText(kScenarioPageAdditionalData, 350, scenarioPageMapFolderCaption, texts.mapFolder);
  addScenarioPageCaption(kScenarioPageAdditionalData, kScenarioPageCaptionX, 390, scenarioPageScenarioSpecificCaption);
  addScenarioPageCaptionedText(kScenarioPageAdditionalData, 420, scenarioPageGoodWeatherCaption, texts.goodWeatherName);
  addScenarioPageCaptionedText(kScenarioPageAdditionalData, 450, scenarioPageBadWeatherCaption, texts.badWeatherName);
  addScenarioPageCaptionedText(kScenarioPageAdditionalData, 480, scenarioPageAxisTurnCaption, texts.axisTurnName);
  addScenarioPageCaptionedText(kScenarioPageAdditionalData, 510, scenarioPageAlliedTurnCaption, texts.alliedTurnName);
  addScenarioPageCaptionedText(kScenarioPageAdditionalData, 540, scenarioPageStratMapCaption, texts.stratMapName);
}

}  // namespace

// The old records go first, otherwise a second build would append a duplicate of every control.
// The address is taken last, after no further record can move the vector's storage.
ControlRecord* buildBattleScenarioControls() {
  BattleScenarioState& state = battleScenarioState();
  scenarioPageControls.clear();
  addScenarioPageFrameworkControls();
  addScenarioPageButtons();
  addScenarioPageGameInformation(state);
  addScenarioPageScenarioInformation(state);
  addScenarioPageScenarioData(state);
  addScenarioPageCreateScenario(state);
  addScenarioPageAdditionalData(state);
  // The table is handed out without a length, so a default record closes it. Any new control has
  // to be added before this line.
  addScenarioPageControl(ControlRecord{});
  return scenarioPageControls.data();
}

// The four fields share one sub-page id, so each is picked out by the address of the byte it
// edits. The active scenario must therefore be the same object as when the table was built. Left
// and right take the column limit, top and bottom the row limit; a map of 40 by 30 gives 40, 40,
// 30 and 30.
void setLocationFieldMaxima(ControlRecord* table, int16_t columns, int16_t rows) {
  ScenarioInfo& scenario = activeScenario();
  setNumberFieldMax(table, &scenario.areaLeft, columns);
  setNumberFieldMax(table, &scenario.areaRight, columns);
  setNumberFieldMax(table, &scenario.areaTop, rows);
  setNumberFieldMax(table, &scenario.areaBottom, rows);
}

}  // namespace vostrel
