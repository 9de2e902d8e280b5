/*
 * Runs the page between loading a game and playing a turn. Opening it reports to the ladder,
 * writes the start button's caption, sets the Resume button by the hand-over flag and passes the
 * callbacks to the framework; the commands then lead to the map or back to the start menu. All of
 * it shares one state object, whose hand-over flag is set before the opening and used up by it.
 */
#include "screens/turn_start/turn_start_screen.h"

#include "data/game_database.h"
#include "game/view/map_viewport.h"
#include "game/view/selection_centring.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "net/turn_start_reset.h"
#include "rules/front_end_services.h"
#include "rules/screen_services.h"
#include "screens/text_panels/turn_message_panel.h"
#include "screens/turn_start/ladder_report.h"
#include "screens/turn_start/start_turn_caption.h"
#include "ui/control_table/control_layout.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/services/email_game_services.h"

namespace vostrel {

namespace {

constexpr const char* kTurnStartButtonsEntry = "ButtonsEdMain.bmp";
constexpr int16_t kTurnStartMapScreen = 102;
constexpr int16_t kTurnStartMenuScreen = 1;
constexpr int32_t kTurnStartSmallLayout = 0;
constexpr int16_t kTurnStartClearScreen = 1;
constexpr int32_t kTurnStartStatusFont = 5;
constexpr int32_t kTurnStartStatusX = 10;
constexpr int32_t kTurnStartStatusY = 10;
constexpr int32_t kTurnStartMessageX = 51;
constexpr int32_t kTurnStartMessageY = 571;
// The 1024 x 768 screen stands in the middle of the 1280 x 1024 one.
constexpr int32_t kTurnStartLargeLayoutShift = 128;

char turnStartResumeCaption[] = "Resume";
char turnStartReturnCaption[] = "Return to Start";

// The start button is given the address of the state's caption buffer. The state is built on the
// first call of its accessor, so the buffer exists when this table is initialised.
ControlRecord turnStartControls[] = {
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    rightColumnButton(kTurnStartButton, 193, turnStartScreenState().turnCaption.data()),
    rightColumnButton(kTurnStartResume, 285, turnStartResumeCaption),
    rightColumnButton(kTurnStartReturnToStart, 675, turnStartReturnCaption),
    ControlRecord{},
};

// After a hand-over the button only tells that the turn was handed over: it
// has no action of its own, and in hot seat taking the ended turn back would
// give it to the side still at the machine, so it is shown disabled.
void setTurnStartResumeState(int16_t handover) {
  // This is the stored flag, non-zero after a hand-over, which is the opposite of what
  // setTurnStartHandover takes.
  if (handover != 0) {
    setTableControlState(turnStartControls, kTurnStartResume, kControlStateDisabled);
    setTableControlState(turnStartControls, kTurnStartReturnToStart, kControlStateNormal);
  } else {
    setTableControlState(turnStartControls, kTurnStartResume, kControlStateHidden);
  }
}

// One shift serves both axes, since (1280 - 1024) / 2 and (1024 - 768) / 2 are both 128. The
// status text thus moves from 10, 10 to 138, 138.
int32_t turnStartOriginShift() {
  return displayLayout == kDisplayLayout1280x1024 ? kTurnStartLargeLayoutShift : 0;
}

void drawTurnStartStatus(const std::string& text) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const int32_t shift = turnStartOriginShift();
  const DisplayLock lock(graphics);
  graphics->qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, text.c_str(), kTurnStartStatusX + shift,
                                   kTurnStartStatusY + shift, uiColours().colourBlack.packed,
                                   uiColours().colourWhite.packed, kTurnStartStatusFont, true, kBitmapAlignLeft,
                                   kNoBackground);
}

int16_t startTurnFromTurnStart() {
  // Registration runs first, while the state that resetTurnStartState resets is still in place.
  if (isPlayedByEmail()) emailGames().registerEmailGame();
  resetTurnStartState();
  screenServices().requestScreen(kTurnStartMapScreen);
  centreViewOnSelection();
  return kAnswerScreenClosed;
}

int16_t turnStartReturnToStartMenu() {
  // The display goes back to the small layout before the menu screen is requested.
  frontEnd().switchDisplayMode(kTurnStartSmallLayout, true);
  screenServices().requestScreen(kTurnStartMenuScreen);
  return kAnswerScreenClosed;
}

}  // namespace

TurnStartScreenState& turnStartScreenState() {
  static TurnStartScreenState state;
  return state;
}

void resetTurnStartScreen() {
  // Assigned in place, so the caption buffer keeps the address the control table was given; only
  // its text is emptied.
  turnStartScreenState() = TurnStartScreenState{};
}

void setTurnStartHandover(int16_t flag) {
  // Stores the reverse of the argument: 0 becomes 1, and any other value becomes 0.
  turnStartScreenState().handover = static_cast<int16_t>(flag == 0);
}

int16_t turnStartHandover() { return turnStartScreenState().handover; }

void openButMainGame() {
  TurnStartScreenState& state = turnStartScreenState();
  // Cleared here because reportGameOpeningToLadder leaves the text untouched outside an e-mail
  // ladder game, and an old answer would be shown again.
  state.statusText.clear();
  // The ladder is told at every opening; the player sees its first answer.
  reportGameOpeningToLadder(state.statusText);
  layoutControls(turnStartControls, kLayoutCentred);
  selectControlLayout(turnStartControls);
  writeStartTurnCaption(state.turnCaption);
  setMapShown(0);
  // A return here leaves the hand-over flag set, so the next opening that succeeds still shows the
  // disabled Resume button.
  if (!loadEditorPicture(kEditorButtonsPicture, kTurnStartButtonsEntry)) return;
  setTurnStartResumeState(state.handover);
  // Must be reset before openScreen, or the draw callback would take the page as already painted.
  state.drawn = 0;
  openScreen(turnStartControls, kEditorButtonsPicture, drawTurnStartScreen, handleTurnStartCommand,
             queryTurnStartControlState, kTurnStartClearScreen);
  // The flag counts for one opening only; the next one hides Resume unless another hand-over is
  // recorded.
  state.handover = 0;
}

void drawTurnStartScreen() {
  TurnStartScreenState& state = turnStartScreenState();
  if (state.drawn != 0) return;
  const int32_t shift = turnStartOriginShift();
  // In the large layout the panel stands at 51 + 128 = 179 and 571 + 128 = 699.
  showTurnMessagePanel(kTurnStartMessageX + shift, kTurnStartMessageY + shift);
  if (!state.statusText.empty()) drawTurnStartStatus(state.statusText);
  state.drawn = 1;
}

int16_t queryTurnStartControlState(int16_t id) {
  // Every id but the start button gets no wish, so this callback does not ask for a change to the
  // state set for Resume at the opening.
  return id == kTurnStartButton ? int16_t{kControlStateNormal} : kNoStateWish;
}

int16_t handleTurnStartCommand(int16_t id, int16_t /*modifier*/) {
  switch (id) {
    case kTurnStartButton: return startTurnFromTurnStart();
    case kTurnStartReturnToStart: return turnStartReturnToStartMenu();
    // Resume has no case of its own and ends here with the title bar buttons.
    default: return kAnswerFrameworkAction;
  }
}

}  // namespace vostrel
