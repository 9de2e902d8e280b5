/*
 * Runs the screen shown when a save's scenario files do not match: it names the scenario, offers a
 * search for the best-fitting folder and can retry the load. The load request is stored with
 * setScenarioCheckMessage and survives the opening, which resets only the search and drawing
 * fields. A search fills in the folder text and sets searchDone, which unlocks the retry button
 * unless the game is a secure e-mail game. The retry then passes the stored request back to the
 * loader. All of this shares the one ScenarioCheckState.
 */
#include "screens/scenario_check/scenario_check_screen.h"

#include "data/files/path_routines.h"
#include "data/game_database.h"
#include "game/panels/redraw_requests.h"
#include "game/view/map_viewport.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "loading/saved_games/game_loader.h"
#include "rules/orders/secure_turn_files.h"
#include "rules/screen_services.h"
#include "screens/scenario_check/best_fit_report.h"
#include "screens/scenario_check/scenario_check_text.h"
#include "screens/title/display_mode_switch.h"
#include "ui/control_table/control_layout.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kScenarioCheckButtonsEntry = "ButtonsStart.bmp";
constexpr int16_t kScenarioCheckStartMenu = 1;
constexpr int16_t kScenarioCheckClearScreen = 1;
constexpr int32_t kScenarioCheckLabelRight = 200;
constexpr int32_t kScenarioCheckValueX = 250;
constexpr int32_t kScenarioCheckNameY = 10;
constexpr int32_t kScenarioCheckFolderY = 40;
constexpr int32_t kScenarioCheckSecureY = 70;

// The captions are named arrays with static lifetime, so their addresses stay valid for as long as
// the control table below.
char scenarioCheckTryCaption[] = "Try To Start Anyway";
char scenarioCheckSearchCaption[] = "Search For Best Fit";
char scenarioCheckReturnCaption[] = "Return to Start";

// The table closes with an empty record, and openScreen is given no count beside it; new buttons
// belong before that record.
ControlRecord scenarioCheckControls[] = {
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    rightColumnButton(kScenarioCheckTryAnyway, 193, scenarioCheckTryCaption),
    rightColumnButton(kScenarioCheckSearch, 377, scenarioCheckSearchCaption),
    rightColumnButton(kScenarioCheckReturnToStart, 675, scenarioCheckReturnCaption),
    ControlRecord{},
};

// Label and value meet across a gap: the label ends at x 200 and the value starts at x 250,
// whatever their lengths. Only the value's second colour varies.
void drawScenarioCheckLabel(const char* label, const std::string& value, int32_t y, uint16_t valueColour) {
  const uint16_t yellow = uiColours().colourYellow.packed;
  drawScenarioCheckText({.text = label, .x = kScenarioCheckLabelRight, .y = y, .alignment = kBitmapAlignRightEdge,
                         .secondColour = yellow});
  drawScenarioCheckText({.text = value, .x = kScenarioCheckValueX, .y = y, .alignment = kBitmapAlignLeft,
                         .secondColour = valueColour});
}

// Fills the whole work picture with the colour key, removing whatever an earlier screen drew
// there.
void clearScenarioCheckOverlay() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, 0, 0, graphics->qvgsGetScreenWidth(),
                         graphics->qvgsGetScreenHeight(), 0);
}

// searchDone is set even when no folder was found, so after any search the player may try to start
// the game.
void searchBestFitAndReport() {
  if (findBestFitDataFolder() != 0) drawBestFitFolderReport();
  scenarioCheckState().searchDone = 1;
}

// The e-mail loader takes the scenario folder from the seat playing here,
// by its name below the scenario root.
void giveSeatTheBestFitFolder() {
  GameSettings& settings = gameSettings();
  // The seat is used as an array index below, so a number outside the table leaves the settings
  // untouched.
  if (settings.currentSeat >= kSeatCount) return;
  // A copy is cut down to the folder name; the state keeps the full path.
  std::string folder = scenarioCheckState().bestFitFolderText;
  stripPathToFileName(folder);
  settings.seatScenarioFolder[settings.currentSeat] = folder;
}

void startGameAnyway() {
  // This has to precede the load, because the e-mail loader reads the folder from the seat's
  // settings.
  if (isPlayedByEmail()) giveSeatTheBestFitFolder();
  const ScenarioCheckState& state = scenarioCheckState();
  // The state's fields are handed over as copies: the loader may refuse the
  // game again and store a new message over them.
  const std::string name = state.saveName;
  loadGameWithScenario(state.loadKind, name, state.loadValue, true, true);
}

}  // namespace

// The one state object is created on first use and handed out by reference, so a change made
// through any caller is seen by the button queries, the drawing and the retry.
ScenarioCheckState& scenarioCheckState() {
  static ScenarioCheckState state;
  return state;
}

// Clears everything, including the stored load request, unlike openScenarioCheckScreen, which
// leaves that request in place.
void resetScenarioCheckState() { scenarioCheckState() = ScenarioCheckState{}; }

// Remembers the arguments of the load so that startGameAnyway can repeat it; call it before the
// player can press the retry button.
void setScenarioCheckMessage(int16_t kind, const std::string& name, int16_t checkValue) {
  ScenarioCheckState& state = scenarioCheckState();
  state.loadKind = kind;
  state.saveName = name;
  state.loadValue = checkValue;
}

void setScenarioCheckFolder(const std::string& folder) { scenarioCheckState().bestFitFolderText = folder; }

// Resets the fields of an earlier visit, prepares the picture and the buttons, and only then hands
// the drawing, command and state functions to openScreen. If the button picture cannot be loaded,
// the screen is not opened.
void openScenarioCheckScreen() {
  setGameScreenMode(kScreenModeIdle);
  ScenarioCheckState& state = scenarioCheckState();
  state.searchDone = 0;
  state.labelsDrawn = 0;
  // A search of an earlier opening names no folder for this one.
  state.bestFitFolderText.clear();
  setMapShown(0);
  GameState& game = gameState();
  game.sideOptions[kSideAxis][kOptionAlwaysVisible] = 1;
  game.sideOptions[kSideAllied][kOptionAlwaysVisible] = 1;
  if (!loadEditorPicture(kEditorButtonsPicture, kScenarioCheckButtonsEntry)) return;
  clearScenarioCheckOverlay();
  // The first drawing does not ask the states: the button starts as the search leaves it.
  setTableControlState(scenarioCheckControls, kScenarioCheckTryAnyway, kControlStateDisabled);
  openScreen(scenarioCheckControls, kEditorButtonsPicture, drawScenarioCheckScreen, handleScenarioCheckCommand,
             queryScenarioCheckControlState, kScenarioCheckClearScreen);
}

void drawScenarioCheckScreen() {
  ScenarioCheckState& state = scenarioCheckState();
  // The labels are drawn once per opening; openScenarioCheckScreen clears the flag. Later calls
  // return here and leave the report lines of a search as they are.
  if (state.labelsDrawn != 0) return;
  state.labelsDrawn = 1;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const ScenarioInfo& scenario = activeScenario();
  const UiColourTable& colours = uiColours();
  const DisplayLock lock(graphics);
  drawScenarioCheckLabel("Scenario Name:", scenario.scenarioName, kScenarioCheckNameY, colours.colourYellow.packed);
  drawScenarioCheckLabel("Scenario Folder:", scenario.scenarioSubfolder, kScenarioCheckFolderY,
                         colours.colourYellow.packed);
  if (isSecureEmailGame() != 0) {
    drawScenarioCheckLabel("Secure Game:",
                           "Must be corrected by players, can not be started without correct scenario files",
                           kScenarioCheckSecureY, colours.colourLightRed.packed);
  }
}

// Decides which buttons are usable from the current state. Before a search the retry button is
// disabled, and afterwards it is normal, except in a secure game, where the first test wins
// whatever searchDone holds.
int16_t queryScenarioCheckControlState(int16_t id) {
  switch (id) {
    case kScenarioCheckReturnToStart:
    case kScenarioCheckSearch: return kControlStateNormal;
    case kScenarioCheckTryAnyway:
      // A secure e-mail game must be mended by its players, never started here.
      if (isSecureEmailGame() != 0) return kControlStateDisabled;
      return scenarioCheckState().searchDone != 0 ? kControlStateNormal : kControlStateDisabled;
    default: return kNoStateWish;
  }
}

int16_t handleScenarioCheckCommand(int16_t id, int16_t /*modifier*/) {
  switch (id) {
    case kScenarioCheckReturnToStart:
      // The display mode is switched before the start menu is requested.
      switchDisplayMode(kDisplayLayout1024x768, true);
      screenServices().requestScreen(kScenarioCheckStartMenu);
      return kAnswerScreenClosed;
    case kScenarioCheckSearch: searchBestFitAndReport(); return kAnswerScreenClosed;
    case kScenarioCheckTryAnyway: startGameAnyway(); return kAnswerScreenClosed;
    // Ids not handled here, such as the minimise and exit buttons in the title bar, are answered
    // with the framework's own action.
    default: return kAnswerFrameworkAction;
  }
}

}  // namespace vostrel
