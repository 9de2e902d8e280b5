/*
 * Compares the live game options with the saved option block to decide which buttons can be
 * pressed, and turns each button into a bidding flag, a restore of that block, or both. The opener
 * clears the label flag and hands the table three callbacks, which draw the headings, answer state
 * queries and handle commands. Accept, Cancel and Go Back all leave through one helper; Reset
 * stays on the screen.
 */
#include "screens/bid_system/bid_system_screen.h"

#include "data/game_database.h"
#include "game/view/map_viewport.h"
#include "rules/screen_services.h"
#include "screens/bid_system/bid_screen_layout.h"
#include "screens/bid_system/game_option_block.h"
#include "screens/game_start/game_start_controls.h"
#include "ui/controls/option_buttons.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/services/email_game_services.h"

namespace vostrel {

namespace {

constexpr int16_t kBidSystemDetailsScreen = 3;

int16_t bidSystemControlUnless(bool disabled) { return disabled ? kControlStateDisabled : kControlStateNormal; }

// Back to the player details, a bidding game or not.
int16_t leaveBidSystem(bool bidding) {
  GameSettings& settings = gameSettings();
  settings.playModeWords[kPlayModeBidding] = bidding ? 1 : 0;
  // Leaving without a bid clears the bidding word alone; the security word keeps the value it had.
  if (bidding) {
    settings.playModeWords[kPlayModeSecurity] = 1;
    emailGames().copySecureFlagToDetailsScreen();
  }
  screenServices().requestScreen(kBidSystemDetailsScreen);
  return kAnswerScreenClosed;
}

// The scenario may lock an option at its value.
int16_t bidSystemOptionState(const GameStartOption& option) {
  return bidSystemControlUnless(gameDatabase().gameStrings.gameOptionFlags[option.block][option.word] != 0);
}

}  // namespace

BidSystemState& bidSystemState() {
  static BidSystemState state;
  return state;
}

void openBidSystemScreen(int16_t /*screen*/) {
  setMapShown(0);
  // The table opens on a cleared work picture, so the headings have to be drawn again on each
  // opening.
  bidSystemState().labelsDrawn = 0;
  GameState& game = gameState();
  game.sideOptions[kSideAxis][kOptionAlwaysVisible] = 1;
  game.sideOptions[kSideAllied][kOptionAlwaysVisible] = 1;
  if (!loadBidScreenButtons()) return;
  openBidScreenTable(bidSystemControls(), drawBidSystemScreen, handleBidSystemCommand, queryBidSystemControlState);
}

void drawBidSystemScreen() {
  BidSystemState& state = bidSystemState();
  if (state.labelsDrawn != 0) return;
  drawBidColumnLabel("[ Allied Bidding ]", kBidAlliedLabelX, kBidLowerLabelY);
  drawBidColumnLabel("[ Axis Bidding ]", kBidAxisLabelX, kBidLowerLabelY);
  state.labelsDrawn = 1;
}

int16_t queryBidSystemControlState(int16_t id) {
  // One changed option word enables Accept and Reset and disables Cancel; with none changed it is
  // the reverse. Go Back stays enabled either way.
  const bool changed = gameOptionsDifferFromSaved();
  switch (id) {
    case kBidSystemAccept:
    case kBidSystemReset: return bidSystemControlUnless(!changed);
    case kBidSystemCancel: return bidSystemControlUnless(changed);
    case kBidSystemGoBack:
    case kExitControlId:
    case kMinimiseControlId: return kControlStateNormal;
    default: break;
  }
  const GameStartOption* option = findGameStartOption(id);
  return option != nullptr ? bidSystemOptionState(*option) : kNoStateWish;
}

int16_t handleBidSystemCommand(int16_t id, int16_t /*modifier*/) {
  if (findGameStartOption(id) != nullptr) {
    cycleOptionButton(id);
    return kAnswerHandled;
  }
  switch (id) {
    case kBidSystemAccept: return leaveBidSystem(true);
    case kBidSystemCancel: return leaveBidSystem(false);
    // Go Back drops the changes first. Cancel needs no restore, as its button is disabled while
    // any option differs.
    case kBidSystemGoBack: restoreGameOptionBlock(); return leaveBidSystem(false);
    case kBidSystemReset: restoreGameOptionBlock(); return kAnswerRedrawAll;
    default: return kAnswerFrameworkAction;
  }
}

}  // namespace vostrel
