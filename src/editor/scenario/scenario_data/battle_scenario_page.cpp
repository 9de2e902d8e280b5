/*
 * Opens, draws and runs the battle and scenario data page. openBattleScenarioPage fills the one
 * shared BattleScenarioState from the battle and scenario records, builds the control table and
 * hands the draw, command and state callbacks to openScreen. Each command first writes the fields
 * back through commitBattleScenarioPage and then acts, often by showing another sub-page. The
 * state query reads the same state to decide which controls appear. Opening has to come first,
 * because until then the control table is null and the text fields are bound to nothing.
 */
#include "editor/scenario/scenario_data/battle_scenario_page.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/game_database.h"
#include "data/working_folder.h"
#include "editor/hub/editor_hub.h"
#include "editor/scenario/new_scenario/new_scenario_creation.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/scenario/scenario_data/battle_scenario_controls.h"
#include "editor/scenario/scenario_data/battle_scenario_fields.h"
#include "editor/scenario/scenario_data/battle_scenario_state.h"
#include "editor/scenario/scenario_data/game_option_locks.h"
#include "editor/scenario/scenario_data/scenario_picture_lists.h"
#include "editor/scenario/scenario_data/sub_page_list.h"
#include "editor/scenario/text_scrambler/text_scrambler.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "gfx/system/ready_graphics.h"
#include "loading/big_map.h"
#include "rules/screen_services.h"
#include "ui/controls/option_buttons.h"
#include "ui/screen/screen_controls/control_drawing.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_pictures.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr const char* kScenarioPageButtonsEntry = "ButtonsEdCountry.bmp";
// Prompt texts put into the two name fields at opening; the create button stays disabled while
// either field still holds its prompt.
constexpr const char* kScenarioPageNewName = "New Name";
constexpr const char* kScenarioPageNewFolder = "New Folder";
constexpr int32_t kScenarioPageTopBarRedraw = 6;
constexpr int16_t kScenarioPageFirstGridButton = 64;
constexpr int16_t kScenarioPageLastGridButton = 78;
// The page's fields take the area of the map window, as large as the layout's.
constexpr int32_t kScenarioPageAreaWidth = 817;
constexpr int32_t kScenarioPageAreaHeight = 623;
constexpr int32_t kLargeScenarioPageAreaWidth = 1059;
constexpr int32_t kLargeScenarioPageAreaHeight = 880;
constexpr int32_t kScenarioPageLargeLayoutWidth = 1280;

// One caption for each of the buttons 64 to 78, in order; "Go Back" at index 11 falls to button 64
// + 11 = 75.
constexpr std::array<const char*, kCommandGridButtons> kScenarioPageCaptions = {
    nullptr, nullptr, nullptr, nullptr,   nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, "Go Back", nullptr, nullptr, nullptr};

// Null until openBattleScenarioPage builds the table; the helpers that walk or lay out the
// controls rely on that having happened.
ControlRecord* scenarioPageTable = nullptr;

// Compares the characters up to the first zero, so what an earlier, longer entry left behind that
// zero does not count.
bool isScenarioPageText(const std::array<char, kScenarioPageTextLength + 1>& field, const char* text) {
  return std::string(field.data()) == text;
}

// A scenario with ownPictures set covers the whole battle map, so its area is reset to 0, 0 up to
// the map's columns and rows. For other scenarios the stored area stays as it is.
void forceMainBattleScenarioLocation() {
  ScenarioInfo& scenario = activeScenario();
  if (scenario.ownPictures == 0) return;
  scenario.areaLeft = 0;
  scenario.areaTop = 0;
  scenario.areaRight = battleInfo().mapColumns;
  scenario.areaBottom = battleInfo().mapRows;
}

// Limits the location fields to the loaded hex map: the outer size counts columns, the first
// column's size counts rows. An empty map has no first column to ask, so both maxima become 0.
void setScenarioPageLocationMaxima() {
  const HexMap& map = gameDatabase().hexMap;
  const size_t rows = map.empty() ? 0 : map.front().size();
  setLocationFieldMaxima(scenarioPageTable, static_cast<int16_t>(map.size()), static_cast<int16_t>(rows));
}

// What showing a sub-page sets before anything is drawn.
void enterScenarioSubPage(BattleScenarioState& state, int16_t index) {
  // Only the copy is unscrambled; the record keeps its scrambled text. Edits to the plain text
  // that were not committed before this point are overwritten.
  state.plainScenarioText4 = activeScenario().scenarioText4;
  unscrambleText(state.plainScenarioText4);
  state.subPageIndex = index;
  findNeighbourSubPages(state.nextSubPage, state.previousSubPage, index);
}

// Every control hidden, without erasing what hidden buttons leave behind;
// the state query then shows what the sub-page wants.
void hideAllBattleScenarioControls() {
  forEachControl(scenarioPageTable, [](ControlRecord& control) {
    control.requestedState = kControlStateHidden;
    control.drawnState = kControlStateHidden;
    // Hover and armed are dropped too, so a control hidden under the mouse does not come back
    // highlighted or half pressed.
    control.flags = static_cast<uint16_t>((control.flags | kControlKeepArea) & ~(kControlHover | kControlArmed));
  });
}

void drawBattleScenarioButtonLabels() { drawCommandGridCaptions(kScenarioPageFirstGridButton, kScenarioPageCaptions); }

void clearScenarioPageArea() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // The layout is chosen by screen width alone: at 1280 or more the 1059 by 880 area is cleared,
  // at 1024 the 817 by 623 one.
  const bool large = graphics->qvgsGetScreenWidth() >= kScenarioPageLargeLayoutWidth;
  clearScreenRect(1, 1, large ? kLargeScenarioPageAreaWidth : kScenarioPageAreaWidth,
                  large ? kLargeScenarioPageAreaHeight : kScenarioPageAreaHeight, true);
}

// Moves to the neighbour that enterScenarioSubPage stored for the sub-page shown; -1 means there
// is none in that direction, and the page stays put.
void stepScenarioSubPage(bool previous) {
  const BattleScenarioState& state = battleScenarioState();
  if (state.subPageIndex == -1) return;
  const int16_t wanted = previous ? state.previousSubPage : state.nextSubPage;
  if (wanted == -1) return;
  showBattleScenarioSubPage(wanted);
  drawSubPageList(-1);
}

// Puts the scenario record back as it was at the snapshot; the battle's record is not part of it.
// The type copies, text buffers and plain text all have to be loaded again afterwards, or the next
// commit would write the discarded values over the restored ones.
void restoreScenarioSnapshot() {
  BattleScenarioState& state = battleScenarioState();
  ControlRecord* entry = getTextEntryControl();
  // Noted before the entry is ended here, since showBattleScenarioSubPage will then find none
  // running and cannot restart it.
  const bool editing = isTextEntryActive();
  endTextEntry();
  activeScenario() = state.scenarioSnapshot;
  loadScenarioTypeCopies(state);
  bindBattleScenarioTexts(state.texts);
  drawSubPageList(-1);
  // Besides redrawing, this unscrambles the restored scenarioText4 into the plain copy.
  showBattleScenarioSubPage(state.subPageIndex);
  if (editing && entry != nullptr) beginTextEntry(*entry);
}

void createScenarioFromPage() {
  const BattleScenarioState& state = battleScenarioState();
  createNewScenario(state.newScenarioName.data(), state.newScenarioFolder.data());
}

// Scrolls by a whole column of rows; only the sign of step counts. Upwards the offset stops at 0,
// so an offset smaller than the column goes straight to the top. With nothing further to show the
// answer is kAnswerFrameworkAction and the list is not redrawn.
int16_t scrollScenarioSubPageList(int16_t step) {
  const BattleScenarioState& state = battleScenarioState();
  if (step < 0) {
    if (state.listOffset == 0) return kAnswerFrameworkAction;
    drawSubPageList(static_cast<int16_t>(std::max(0, state.listOffset - kListColumnSlots)));
    return kAnswerHandled;
  }
  if (state.listOffset + kListColumnSlots >= state.listCount) return kAnswerFrameworkAction;
  drawSubPageList(static_cast<int16_t>(state.listOffset + kListColumnSlots));
  return kAnswerHandled;
}

// subPageNumber counts from 1 and kCreateScenarioSubPage from 0, so the button shows on number 4
// only. Both prompts must be replaced: a new name beside an untouched "New Folder" still leaves it
// disabled.
int16_t scenarioCreateButtonState(const BattleScenarioState& state) {
  if (state.subPageNumber != kCreateScenarioSubPage + 1) return kControlStateHidden;
  const bool renamed = !isScenarioPageText(state.newScenarioName, kScenarioPageNewName) &&
                       !isScenarioPageText(state.newScenarioFolder, kScenarioPageNewFolder);
  return renamed ? kControlStateNormal : kControlStateDisabled;
}

// The row of the sub-page already shown is disabled like an empty row, so it cannot be chosen
// again.
int16_t scenarioListRowState(const BattleScenarioState& state, int16_t slot) {
  const int16_t subPage = subPageOfListRow(slot);
  return subPage == -1 || subPage == state.subPageIndex ? kControlStateDisabled : kControlStateNormal;
}

// A control page number, counted from 1: the sub-page with index 1.
constexpr int16_t kScenarioOptionsSubPageNumber = 2;

}  // namespace

void openBattleScenarioPage(int16_t /*screen*/) {
  BattleScenarioState& state = battleScenarioState();
  const std::string sourceLabel = activeScenario().ownPictures != 0 ? "Main Battle" : "Scenario";
  loadScenarioTypeCopies(state);
  state.scenarioMapsPresent = checkFileExists(kScenarioMapArchive, folders().battleFolder + "\\");
  // Has to run before the controls and the information lines are built, so that they find the
  // adjusted area.
  forceMainBattleScenarioLocation();
  scenarioPageTable = buildBattleScenarioControls();
  setScenarioPageLocationMaxima();
  buildBattleScenarioLines(state, sourceLabel);
  setScenarioPageLine(state.newScenarioName, kScenarioPageNewName);
  setScenarioPageLine(state.newScenarioFolder, kScenarioPageNewFolder);
  bindBattleScenarioTexts(state.texts);
  buildBattleScenarioCaptions(state.lines);
  // Choice 0 names no picture. collectScenarioPictures sets a choice only where a stored name
  // matches an archive entry, so a country without a match must start from 0 here.
  for (size_t country = 0; country < kCountryCount; ++country) battleInfo().flagPictures[2 + country] = 0;
  collectScenarioPictures(state.scenarioMapsPresent);
  // Only the first opening finds -1; later ones keep the index of the sub-page shown last.
  if (state.subPageIndex == -1) state.subPageIndex = 0;
  enterScenarioSubPage(state, state.subPageIndex);
  state.subPageNumber = static_cast<int16_t>(state.subPageIndex + 1);
  // Without the button picture the page is not opened, though the state and the control table have
  // been prepared by now.
  if (!loadEditorPicture(kEditorButtonsPicture, kScenarioPageButtonsEntry)) return;
  hideAllBattleScenarioControls();
  setTopBarText("Battle and Scenario Data");
  requestPanelRedraw(kScenarioPageTopBarRedraw, 1);
  resetPageControls(scenarioPageTable);
  // Lets drawBattleScenarioPage draw once for this opening; it sets the mark again and later calls
  // return at once.
  state.drawnOnce = 0;
  layoutEditorMapPage(scenarioPageTable);
  openScreen(scenarioPageTable, kEditorButtonsPicture, drawBattleScenarioPage, handleBattleScenarioCommand,
             queryBattleScenarioControlState, 1);
  setModalMode(1);
}

void drawBattleScenarioPage() {
  BattleScenarioState& state = battleScenarioState();
  if (state.drawnOnce != 0) return;
  drawBattleScenarioButtonLabels();
  drawSubPageList(-1);
  state.drawnOnce = 1;
}

// Ends a running text entry, reloads what the sub-page needs and hides the controls, leaving the
// state query to bring back the wanted ones. The area is cleared and redrawn only when the number
// changes. Callers commit first, because the plain text is read again from the record.
void showBattleScenarioSubPage(int16_t index) {
  BattleScenarioState& state = battleScenarioState();
  ControlRecord* entry = getTextEntryControl();
  const bool editing = isTextEntryActive();
  endTextEntry();
  enterScenarioSubPage(state, index);
  hideAllBattleScenarioControls();
  const int16_t page = static_cast<int16_t>(index + 1);
  if (page != state.subPageNumber) {
    // Set before the redraw, because queryBattleScenarioControlState compares this number to
    // decide which controls show.
    state.subPageNumber = page;
    showControlPage(page);
    GraphicsSystem* graphics = readyGraphicsSystem();
    // Held over both clearing and redrawing, to the end of this block.
    const DisplayLock lock(graphics);
    clearScenarioPageArea();
    redrawScreenControls(false);
  } else if (editing && entry != nullptr) {
    beginTextEntry(*entry);
  }
  drawBattleScenarioButtonLabels();
}

// Before the first sub-page the texts are unbound and the plain text is not loaded, so nothing may
// be written back yet.
int16_t commitBattleScenarioPage() {
  BattleScenarioState& state = battleScenarioState();
  if (state.subPageIndex == -1) return 0;
  // The running entry goes first, so that its text is in place when the buffers are compared and
  // stored.
  commitTextEntry();
  storeBattleScenarioTexts(state.texts);
  storeChosenPictureNames();
  ScenarioInfo& scenario = activeScenario();
  // A typed turn count above the limit is lowered to it without a message.
  scenario.turnCount = std::min(scenario.turnCount, kLargestScenarioTurnCount);
  storeScenarioTypeCopies(state);
  // Scrambles a copy, since the page goes on showing and editing the plain string.
  std::string scrambled = state.plainScenarioText4;
  scrambleText(scrambled);
  scenario.scenarioText4 = scrambled;
  return 1;
}

int16_t handleBattleScenarioCommand(int16_t id, int16_t /*modifier*/) {
  // Comes before any command, because showing a sub-page, taking a snapshot, creating a scenario
  // and going back all work from the records and would miss what was just typed or chosen.
  commitBattleScenarioPage();
  BattleScenarioState& state = battleScenarioState();
  if (const int16_t slot = listSlotOfControl(id); slot != -1) {
    const int16_t subPage = subPageOfListRow(slot);
    if (subPage != -1) showBattleScenarioSubPage(subPage);
    drawSubPageList(-1);
    return kAnswerHandled;
  }
  if (isGameOptionButton(id)) {
    cycleOptionButton(id);
    return kAnswerRedrawAll;
  }
  if (isGameOptionLockButton(id)) {
    // Not null here: isGameOptionLockButton has just found the same id.
    const GameOptionButton* button = findGameOptionButton(id);
    toggleOptionLock(button->slot, button->word);
    return kAnswerRedrawAll;
  }
  switch (id) {
    case kNextSubPageButton: stepScenarioSubPage(false); return kAnswerHandled;
    case kPreviousSubPageButton: stepScenarioSubPage(true); return kAnswerHandled;
    case kTakeSnapshotButton:
      state.scenarioSnapshot = activeScenario();
      state.snapshotTaken = 1;
      return kAnswerHandled;
    case kRestoreSnapshotButton:
      if (state.snapshotTaken != 0) restoreScenarioSnapshot();
      return kAnswerHandled;
    case kBattleScenarioGoBack:
      markSelectedHex(-1, -1);
      // Undoes the modal mode set at opening before the hub is requested.
      setModalMode(0);
      screenServices().requestScreen(kEditorHubScreen);
      return kAnswerScreenClosed;
    case kSubPageListUpButton: return scrollScenarioSubPageList(-1);
    case kSubPageListDownButton: return scrollScenarioSubPageList(1);
    case kCreateScenarioButton: createScenarioFromPage(); return kAnswerHandled;
    default: break;
  }
  const bool gridButton = id >= kScenarioPageFirstGridButton && id <= kScenarioPageLastGridButton && id != 74;
  return gridButton ? kAnswerHandled : kAnswerFrameworkAction;
}

int16_t queryBattleScenarioControlState(int16_t id) {
  const BattleScenarioState& state = battleScenarioState();
  // Page ids lie 100 below the control page numbers, so id -98 stands for number 2; only the page
  // shown is visible.
  if (id >= kFirstPageId && id < kFirstPageId + kBattleScenarioSubPages) {
    return state.subPageNumber == id + 100 ? kControlStateNormal : kControlStateHidden;
  }
  if (const int16_t slot = listSlotOfControl(id); slot != -1) return scenarioListRowState(state, slot);
  const bool optionsShown = state.subPageNumber == kScenarioOptionsSubPageNumber;
  if (isGameOptionButton(id)) return optionsShown ? queryOptionLockState(id) : int16_t{kControlStateHidden};
  if (isGameOptionLockButton(id)) return optionsShown ? kControlStateNormal : kControlStateHidden;
  switch (id) {
    case kNextSubPageButton: return state.nextSubPage == -1 ? kControlStateDisabled : kControlStateNormal;
    case kPreviousSubPageButton: return state.previousSubPage == -1 ? kControlStateDisabled : kControlStateNormal;
    case kTakeSnapshotButton: return kControlStateNormal;
    case kRestoreSnapshotButton: return state.snapshotTaken == 0 ? kControlStateDisabled : kControlStateNormal;
    case kBattleScenarioGoBack: return kControlStateNormal;
    case kSubPageListUpButton: return state.listOffset == 0 ? kControlStateDisabled : kControlStateNormal;
    case kSubPageListDownButton:
      return state.listOffset + kListColumnSlots >= state.listCount ? kControlStateDisabled : kControlStateNormal;
    case kCreateScenarioButton: return scenarioCreateButtonState(state);
    default: break;
  }
  // Reached only by grid buttons without a case above, which have no command on this page.
  if (id >= kScenarioPageFirstGridButton && id <= kScenarioPageLastGridButton) return kControlStateDisabled;
  return kNoStateWish;
}

}  // namespace vostrel
