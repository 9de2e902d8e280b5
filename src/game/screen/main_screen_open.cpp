/*
 * Opens the main screen and prepares what it shows. openMainScreen resets the screen's words that
 * belong to one opening, lays out the control table, loads the buttons picture, sets the controls'
 * first states and passes the table with its draw, event and state callbacks to openScreen.
 * Selecting a waiting unit comes last, once the screen is open. The small setters at the end let
 * other code lock the screen or choose that unit beforehand.
 */
#include "game/screen/main_screen.h"

#include <algorithm>

#include "data/game_database.h"
#include "game/overview/overview_map.h"
#include "game/panels/command_bar/command_bar.h"
#include "game/panels/unit_finder/unit_finder.h"
#include "game/pointer/map_pointer.h"
#include "game/screen/game_pictures.h"
#include "game/screen/main_screen_button_rules.h"
#include "game/screen/main_screen_controls.h"
#include "game/screen/main_screen_ids.h"
#include "game/screen/main_screen_state.h"
#include "game/screen/play_mode.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/fog/fog_of_war.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/orders/secure_turn_files.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/placements/placement_mode.h"
#include "ui/services/email_game_services.h"
#include "ui/services/music_choice_services.h"
#include "ui/screen/screen_controls/control_flags.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kGameMusic = 1;
constexpr const char* kButtonsPictureEntry = "ButtonsMain.bmp";

// Compares every country in the database with the side to move. The opening only asks whether the
// result is above 1.
int countSideCountries() {
  const int16_t side = gameState().sideToMove;
  const auto& countries = gameDatabase().countries;
  return static_cast<int>(std::count_if(countries.begin(), countries.end(),
                                        [side](const CountryRecord& country) { return country.side == side; }));
}

// A secure e-mail game opened past its last turn is only watched.
void lockWatchedSecureGame() {
  const GameState& state = gameState();
  // The last turn itself is still played: with lastTurn 10, turn 10 returns here and turn 11
  // locks. Other games leave both locks as they were.
  if (isSecureEmailGame() == 0 || state.turn <= state.lastTurn) return;
  setMainScreenUnlocked(0);
  setMapOrdersUnlocked(0);
}

bool isPanelButton(int16_t id) {
  return isIdBetween(id, kFirstFinderButton, kLastFinderButton) ||
         isIdBetween(id, kFirstCommandButton, kLastCommandButton) ||
         isIdBetween(id, kFirstHexsideButton, kLastHexsideButton);
}

// Every control is drawn afresh. The finder's, the command bar's and the
// hexside buttons stay hidden until their panels show them, and leave alone
// what those panels draw beneath them.
void resetControlStates() {
  forEachControl(mainScreenControls(), [](ControlRecord& control) {
    // Recorded as hidden, a control requested as normal no longer matches what was drawn last.
    control.drawnState = kControlStateHidden;
    control.requestedState = kControlStateNormal;
    // Clears kControlKeepArea for all controls; the panel buttons get it back just below, so this
    // has to come first.
    setControlFlags(control, kControlHover | kControlArmed | kControlMarked | kControlKeepArea, false);
    if (isPanelButton(control.id)) {
      control.requestedState = kControlStateHidden;
      setControlFlags(control, kControlKeepArea, true);
    } else if (isIdBetween(control.id, kEliminatedUnitsButton, kDeselectButton) || control.id == kUndoButton) {
      // Of the table's controls this takes 5, 215 to 218, 224 and 225; kNextUnitButton, 226, lies
      // just outside the range and stays normal.
      control.requestedState = kControlStateDisabled;
    }
  });
}

void selectUnitChosenForOpening() {
  MainScreenState& screen = mainScreenState();
  if (screen.unitToSelectOnOpen == -1) return;
  selectStackAt(0, 0, screen.unitToSelectOnOpen);
  // The choice serves one opening only. Left in place, it would select the same unit again at the
  // next one.
  screen.unitToSelectOnOpen = -1;
}

}  // namespace

void openMainScreen() {
  GameState& state = gameState();
  MainScreenState& screen = mainScreenState();
  state.selectedCountry = state.currentCountry;
  screen.refitButtonStale = 1;
  if (isGameFinished()) updateAllSighting();
  musicChoice().playMusic(kGameMusic);
  recountReplacementDisplay();
  emailGames().setEmailGameFile("", "");
  // Has to run before the save button is set below, because that test reads mainScreenLocked.
  lockWatchedSecureGame();
  screen.sideHasSeveralCountries = countSideCountries() > 1 ? 1 : 0;
  screen.sideDisplayCountry = -1;
  // Without this drawMainScreen would return at once and leave the reopened screen unpainted.
  screen.mainScreenDrawn = 0;
  // Closing the last screen cleared the work picture, and the view box with it.
  overviewMapState().lastBox = OverviewBox{};
  mapMarkFlags().hexMarkersHidden = 0;

  ControlRecord* table = mainScreenControls();
  initControlLayout(table, mainScreenLargeLayout());
  selectControlLayout(table);
  resetCommandButtons();
  // On failure the screen is not opened and no turn recording starts, but the words reset above
  // stay reset.
  if (!loadGamePicture(kMainButtonsPicture, kButtonsPictureEntry)) return;
  refreshSideDisplay(1);
  // A recording already under way is kept, so reopening the screen during a turn does not start it
  // anew.
  if (isTurnRecording() == 0 && (isPlayedByEmail() || isPlayedHotSeat())) beginTurnRecording();

  // Must come before the two buttons are disabled below, since it would set both back to normal.
  resetControlStates();
  if (isPlayedByEmail() || screen.mainScreenLocked != 0 || isPlayedHotSeat()) {
    setTableControlState(table, kSaveLoadButton, kControlStateDisabled);
  }
  if (!replayScriptExists()) setTableControlState(table, kReplayButton, kControlStateDisabled);
  openScreen(table, kMainButtonsPicture, drawMainScreen, mainScreenButtonEvent, mainScreenButtonState, 0);

  // From here on the steps work on the opened screen.
  refreshSideDisplay(1);
  drawFinderCounters();
  setPlacementMode(kPlacementModeOff);
  selectUnitChosenForOpening();
}

// The table's address identifies the screen, so openScreen must be given this same table.
bool isMainScreenCurrent() { return isCurrentScreen(mainScreenControls()); }

// The stored flag has the opposite sense: 0 locks the screen, any other value unlocks it.
void setMainScreenUnlocked(int16_t flag) { mainScreenState().mainScreenLocked = flag == 0 ? 1 : 0; }

// Call it before openMainScreen, which uses the unit once; -1 means none.
void setUnitToSelectOnOpen(int16_t unit) { mainScreenState().unitToSelectOnOpen = unit; }

}  // namespace vostrel
