/*
 * Shows a received bid and carries out the player's answer. Opening copies the game's side options
 * into the start choices, then hands the control table to the screen system with callbacks for
 * drawing, control states and commands. Accepting starts the turns and asks for the game screen;
 * rejecting prepares the bid's return and asks for the turn-end screen.
 */
#include "screens/bid_answer/bid_answer_screen.h"

#include "data/game_database.h"
#include "game/view/map_viewport.h"
#include "gfx/system/display_layout.h"
#include "net/email/email_send_state.h"
#include "rules/front_end_services.h"
#include "rules/map/display_switches.h"
#include "rules/screen_services.h"
#include "rules/turns/start/scenario_start.h"
#include "screens/bid_answer/bid_return_copy.h"
#include "screens/bid_system/bid_screen_layout.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kBidAnswerGameScreen = 110;
constexpr int16_t kBidAnswerTurnEndScreen = 120;
constexpr int16_t kBidAnswerReturnValue = 1;

int16_t acceptBid() {
  const int32_t layout = getDisplayOption(SWITCH_RESOLUTION);
  // The display mode is switched only when the chosen layout differs from the current one, and
  // before the turns begin and the game screen is requested.
  if (layout != displayLayout) frontEnd().switchDisplayMode(layout, true);
  beginScenarioTurns(false);
  screenServices().requestScreen(kBidAnswerGameScreen);
  return kAnswerScreenClosed;
}

// The bid goes back with the next send, which the turn-end screen offers.
int16_t rejectBid() {
  copyBidFilesForReturn();
  // The file is copied before the return is armed, because the next send is what mails it.
  armBidReturn(kBidAnswerReturnValue);
  screenServices().requestScreen(kBidAnswerTurnEndScreen);
  return kAnswerScreenClosed;
}

}  // namespace

BidAnswerState& bidAnswerState() {
  static BidAnswerState state;
  return state;
}

void openBidAnswerScreen(int16_t /*screen*/) {
  // Without this reset a second opening would find the flag still set and draw no labels.
  bidAnswerState().labelsDrawn = 0;
  setMapShown(0);
  // When the button picture cannot be loaded, no table is opened and the start choices stay
  // untouched.
  if (!loadBidScreenButtons()) return;
  // The bid is the options the received game was set up with.
  frontEnd().gameStartChoices() = gameState().sideOptions;
  openBidScreenTable(bidAnswerControls(), drawBidAnswerScreen, handleBidAnswerCommand, queryBidAnswerControlState);
}

void drawBidAnswerScreen() {
  BidAnswerState& state = bidAnswerState();
  // Repeated draw calls return here, so the labels are drawn once per opening.
  if (state.labelsDrawn != 0) return;
  // The labels follow the side that moves first: if it is the Axis, "First Player" and "Accept
  // Side" stand at the Axis column and the other two at the Allied one.
  const bool axisFirst = activeScenario().firstSide == kSideAxis;
  const int32_t firstX = axisFirst ? kBidAxisLabelX : kBidAlliedLabelX;
  const int32_t secondX = axisFirst ? kBidAlliedLabelX : kBidAxisLabelX;
  drawBidColumnLabel("[ First Player ]", firstX, kBidUpperLabelY);
  drawBidColumnLabel("[ Second Player ]", secondX, kBidUpperLabelY);
  drawBidColumnLabel("[ Accept Side ]", firstX, kBidLowerLabelY);
  drawBidColumnLabel("[ Reject Side ]", secondX, kBidLowerLabelY);
  state.labelsDrawn = 1;
}

int16_t queryBidAnswerControlState(int16_t id) {
  switch (id) {
    case kBidAnswerAccept:
    case kBidAnswerReject:
    case kExitControlId:
    case kMinimiseControlId: return kControlStateNormal;
    // The bid's options are shown, not chosen.
    default: return kControlStateDisabled;
  }
}

int16_t handleBidAnswerCommand(int16_t id, int16_t /*modifier*/) {
  switch (id) {
    case kBidAnswerAccept: return acceptBid();
    case kBidAnswerReject: return rejectBid();
    // Exit and minimise are enabled but not handled here; they fall through to the screen
    // framework.
    default: return kAnswerFrameworkAction;
  }
}

}  // namespace vostrel
