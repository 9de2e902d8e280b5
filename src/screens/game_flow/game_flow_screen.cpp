/*
 * Opens, draws and answers state queries for the screens between turns and at the end of a game.
 * An opening picks the control table of its kind, resets the shared game-flow state and all
 * control states, lets the kind hide or disable its buttons, lays the table out and hands it to
 * the screen framework with the drawing, command and state callbacks. The hand-over mark is set
 * before an opening, read while the buttons are prepared and cleared at the end. The load and save
 * dialog goes the same way but supplies its own table, preparation, labels and states.
 */
#include "screens/game_flow/game_flow_screen.h"

#include "data/game_database.h"
#include "game/screen/play_mode.h"
#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "net/email_recipient.h"
#include "rules/map/display_switches.h"
#include "screens/game_flow/end_of_game_results.h"
#include "screens/game_flow/game_flow_controls.h"
#include "screens/game_flow/game_flow_state.h"
#include "screens/game_flow/save_dialog.h"
#include "screens/game_flow/save_dialog_controls.h"
#include "screens/text_panels/turn_message_panel.h"
#include "screens/turn_start/ladder_report.h"
#include "screens/turn_start/start_turn_caption.h"
#include "ui/control_table/control_layout.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr const char* kGameFlowButtonsEntry = "ButtonsStart.bmp";
constexpr int16_t kGameFlowClearScreen = 1;
constexpr int32_t kGameFlowLadderTextFont = 5;
constexpr int32_t kGameFlowLadderTextX = 10;
constexpr int32_t kGameFlowLadderTextY = 10;
constexpr int32_t kGameFlowMessageX = 51;
constexpr int32_t kGameFlowMessageY = 571;
constexpr int kGameFlowAlliedFirst = 2;

// These go into the result word only while the game is unfinished; after that setComputerSidesCode
// leaves the word as it stands.
constexpr int16_t kGameFlowComputerPlaysNoSide = 0;
constexpr int16_t kGameFlowComputerPlaysBothSides = 1;
constexpr int16_t kGameFlowComputerPlaysAxis = 2;
constexpr int16_t kGameFlowComputerPlaysAllied = 3;

struct GameFlowScreenKind {
  int16_t screen;
  int16_t kind;
  int16_t flag;
};

// Different screen numbers can open one kind: 111 and 114 both give the save dialog, with flag 0
// and 1. No number appears twice, so the order of the rows does not matter.
constexpr GameFlowScreenKind kGameFlowScreenKinds[] = {
    {110, kGameFlowHandover, 0},
    {121, kGameFlowHandover, 0},
    {111, kGameFlowSaveDialog, 0},
    {114, kGameFlowSaveDialog, 1},
    {115, kGameFlowEmailFileDialog, 1},
    {120, kGameFlowEmailTurnEnd, 0},
    {122, kGameFlowEmailTurnEndNoResume, 0},
    {124, kGameFlowDisplayOptions, 0},
    {123, kGameFlowEndOfGame, 0},
    {130, kGameFlowEndOfGame, 0},
};

// Any level but zero counts as the computer. The side is used directly as an index and must be one
// of the two side constants.
bool gameFlowSideIsComputer(int side) {
  return gameState().sideOptions[static_cast<size_t>(side)][kOptionComputerLevel] != 0;
}

ControlRecord* gameFlowTable(int16_t kind) {
  return isGameFlowDialogKind(kind) ? saveDialogControls() : gameFlowControls(kind);
}

// Every opening starts from a table whose controls all show.
void showEveryGameFlowControl(ControlRecord* table) {
  // The tables outlive a screen, so without this a Resume button hidden by the last opening would
  // still be hidden in the next.
  forEachControl(table, [](ControlRecord& control) { control.requestedState = kControlStateNormal; });
}

// Only for kinds that gameFlowControls knows; the dialog's kinds have no table there.
void setGameFlowControl(int16_t kind, int16_t id, int16_t state) {
  setTableControlState(gameFlowControls(kind), id, state);
}

// The seat after this machine's receives the turn: its player is the
// opponent the e-mail turn end names.
void takeGameFlowEmailOpponent(GameFlowState& state) {
  const GameSettings& settings = gameSettings();
  const auto seat = static_cast<size_t>(nextEmailRecipientIndex(settings.currentSeat));
  // The state keeps these texts apart from the entry fields' arrays, which cut each at 35
  // characters.
  state.opponentName = settings.seatTexts1[seat];
  state.opponentAddress = settings.seatTexts2[seat];
  setGameFlowOpponentTexts(state.opponentName, state.opponentAddress);
}

// Where a person plays the other side, at this machine or by e-mail, a turn
// once ended is that person's to answer: no Resume gives it back.
bool gameFlowOpponentIsAPerson() { return isPlayedHotSeat() || isPlayedByEmail(); }

// Resume takes the turn just ended up again: not after the computer's turn,
// nor where a person plays the other side.
void prepareGameFlowHandover(GameFlowState& state) {
  // The mark can still be read here because openGameFlowScreen clears it only after the
  // preparation.
  if (state.handover != 0) {
    const bool computerSide = gameFlowSideIsComputer(kSideAxis) || gameFlowSideIsComputer(kSideAllied);
    // One computer side is enough to rule Resume out: with the computer as Axis and a person as
    // Allied the button shows but is disabled.
    const bool resumable = !computerSide && !gameFlowOpponentIsAPerson();
    setGameFlowControl(kGameFlowHandover, kGameFlowResume, resumable ? kControlStateNormal : kControlStateDisabled);
    setGameFlowControl(kGameFlowHandover, kGameFlowReturnToStart, kControlStateNormal);
    return;
  }
  const GameState& game = gameState();
  // The ladder's last turn is reported by the end of the game.
  if (game.turn < game.lastTurn) reportGameOpeningToLadder(state.ladderText);
  // Without the mark no turn has just ended, so the button is hidden rather than disabled.
  setGameFlowControl(kGameFlowHandover, kGameFlowResume, kControlStateHidden);
}

// The side that moves second resumes the game after its last turn.
int16_t gameFlowEndResumeState() {
  // Relies on setComputerSidesCode having run just before, so that in an unfinished game the word
  // matches the present sides.
  if (gameState().resultWord == kGameFlowComputerPlaysBothSides) return kControlStateDisabled;
  if (gameFlowOpponentIsAPerson()) return kControlStateDisabled;
  // With firstSide 2 the Allied side opens and the Axis moves second, so a computer Axis disables
  // Resume. Any other value makes the Allied side second.
  const int secondSide = activeScenario().firstSide == kGameFlowAlliedFirst ? kSideAxis : kSideAllied;
  return gameFlowSideIsComputer(secondSide) ? kControlStateDisabled : kControlStateNormal;
}

// Settles the buttons that share a place. A running game shows End this Game and the plain return,
// or, by e-mail, Exit and Send and the e-mail return. A finished game shows just the plain return,
// by e-mail or not.
void prepareGameFlowEndOfGame(GameFlowState& state) {
  // Must come before gameFlowEndResumeState, which reads the word written here.
  setComputerSidesCode();
  setGameFlowControl(kGameFlowEndOfGame, kGameFlowResume, gameFlowEndResumeState());
  const bool finished = isGameFinished();
  if (finished) {
    setGameFlowControl(kGameFlowEndOfGame, kGameFlowEndThisGame, kControlStateHidden);
    setGameFlowControl(kGameFlowEndOfGame, kGameFlowExitAndSend, kControlStateHidden);
  }
  if (isPlayedByEmail()) {
    state.emailEnd = 1;
    setGameFlowControl(kGameFlowEndOfGame, kGameFlowEndThisGame, kControlStateHidden);
  }
  // An e-mail game still running sends its last turn; any other returns.
  if (!isPlayedByEmail() || finished) {
    setGameFlowControl(kGameFlowEndOfGame, kGameFlowExitAndSend, kControlStateHidden);
    setGameFlowControl(kGameFlowEndOfGame, kGameFlowEmailReturnToStart, kControlStateHidden);
  } else {
    setGameFlowControl(kGameFlowEndOfGame, kGameFlowReturnToStart, kControlStateHidden);
  }
}

void prepareGameFlowKind(GameFlowState& state) {
  switch (state.kind) {
    case kGameFlowHandover: prepareGameFlowHandover(state); break;
    case kGameFlowEmailTurnEnd:
      // Has to be tested first: an e-mail opponent also counts as a person, so the next branch
      // would merely disable the button on turn 0.
      if (isPlayedByEmail() && gameState().turn == 0) {
        setGameFlowControl(state.kind, kGameFlowResume, kControlStateHidden);
      } else if (gameFlowOpponentIsAPerson()) {
        setGameFlowControl(state.kind, kGameFlowResume, kControlStateDisabled);
      }
      break;
    case kGameFlowEmailTurnEndNoResume: setGameFlowControl(state.kind, kGameFlowResume, kControlStateHidden); break;
    case kGameFlowEndOfGame: prepareGameFlowEndOfGame(state); break;
    case kGameFlowSaveDialog:
    case kGameFlowEmailFileDialog: prepareSaveDialog(state.kind, state.flag); break;
    default: break;
  }
}

// The offsets move the text along with the centred controls: with dx at 100 it starts at x 110.
void drawGameFlowLadderText(const std::string& text, int16_t dx, int16_t dy) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  graphics->qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, text.c_str(), kGameFlowLadderTextX + dx,
                                   kGameFlowLadderTextY + dy, uiColours().colourBlack.packed,
                                   uiColours().colourWhite.packed, kGameFlowLadderTextFont, true, kBitmapAlignLeft,
                                   kNoBackground);
}

}  // namespace

int16_t openGameFlowScreen(int16_t kind, int16_t flag) {
  GameFlowState& state = gameFlowState();
  ControlRecord* table = gameFlowTable(kind);
  // A kind without a table ends here, before any state is touched.
  if (table == nullptr) return 0;
  state.savedGeographicalNames = getDisplayOption(SWITCH_GEOGRAPHICAL_NAMES_OFF);
  state.kind = kind;
  state.ladderText.clear();
  if (isPlayedByEmail()) takeGameFlowEmailOpponent(state);
  state.labelsDrawn = 0;
  state.emailEnd = 0;
  state.flag = flag;
  // Fills the array that the start button's caption points to.
  writeStartTurnCaption(state.startTurnCaption);
  setMapShown(0);
  state.typedName.clear();
  state.committedName.clear();
  // Must precede prepareGameFlowKind, whose hidden and disabled buttons it would otherwise show
  // again.
  showEveryGameFlowControl(table);
  prepareGameFlowKind(state);
  layoutControls(table, kLayoutCentred);
  selectControlLayout(table);
  if (!loadEditorPicture(kEditorButtonsPicture, kGameFlowButtonsEntry)) return 0;
  openScreen(table, kEditorButtonsPicture, drawGameFlowScreen, handleGameFlowCommand, queryGameFlowControlState,
             kGameFlowClearScreen);
  // Cleared last, since the preparation above reads it; one mark therefore serves one opening.
  state.handover = 0;
  return 1;
}

void openGameFlowScreenFor(int16_t screen) {
  for (const GameFlowScreenKind& entry : kGameFlowScreenKinds) {
    if (entry.screen == screen) {
      openGameFlowScreen(entry.kind, entry.flag);
      return;
    }
  }
}

void drawGameFlowScreen() {
  GameFlowState& state = gameFlowState();
  // The labels are drawn once per opening, however often this is called; openGameFlowScreen sets
  // the word back to 0.
  if (state.labelsDrawn != 0) return;
  state.labelsDrawn = 1;
  int16_t dx = 0;
  int16_t dy = 0;
  centringOffset(dx, dy);
  if (!state.ladderText.empty()) drawGameFlowLadderText(state.ladderText, dx, dy);
  switch (state.kind) {
    case kGameFlowHandover: showTurnMessagePanel(kGameFlowMessageX + dx, kGameFlowMessageY + dy); break;
    case kGameFlowSaveDialog:
    case kGameFlowEmailFileDialog: drawSaveDialogLabels(); break;
    case kGameFlowEndOfGame: drawEndOfGameResults(); break;
    default: break;
  }
}

// Controls without a case of their own get no wish, so the states chosen by the preparation are
// not overruled here.
int16_t queryGameFlowControlState(int16_t id) {
  if (isGameFlowDialogKind(gameFlowState().kind)) return querySaveDialogControlState(id);
  switch (id) {
    case kGameFlowStartTurn:
    case kGameFlowOpponentNameField:
    case kGameFlowOpponentAddressField: return kControlStateNormal;
    // The at sign is typed into the address only.
    case kGameFlowAtSign: {
      // The lookup can come back empty, and the button is then disabled just as when the address
      // is not being typed.
      const ControlRecord* address = findScreenControl(kGameFlowOpponentAddressField);
      return address != nullptr && isTextEntryActive(address) ? kControlStateNormal : kControlStateDisabled;
    }
    default: return kNoStateWish;
  }
}

void setComputerSidesCode() {
  if (isGameFinished()) return;
  const bool axis = gameFlowSideIsComputer(kSideAxis);
  const bool allied = gameFlowSideIsComputer(kSideAllied);
  int16_t code = kGameFlowComputerPlaysNoSide;
  // Both sides must be tested before either alone, or two computer sides would give 2 instead of
  // 1. A computer Axis against a person gives 2, and two people leave 0.
  if (axis && allied) {
    code = kGameFlowComputerPlaysBothSides;
  } else if (axis) {
    code = kGameFlowComputerPlaysAxis;
  } else if (allied) {
    code = kGameFlowComputerPlaysAllied;
  }
  gameState().resultWord = code;
}

// The mark lives in the shared state, so it lasts from the end of a turn until the next screen
// opens.
void markTurnFlowHandover() { gameFlowState().handover = 1; }
int16_t turnFlowHandoverMark() { return gameFlowState().handover; }
void clearTurnFlowHandoverMark() { gameFlowState().handover = 0; }

}  // namespace vostrel
