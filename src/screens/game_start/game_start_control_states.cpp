/*
 * Decides how each control of the game-start screen shows: normal, disabled or hidden. The answers
 * are worked out afresh at every query from the play mode, the side choices, the scenario's locks
 * and the screen state. A query also has a side effect: it brings the cached hot-seat permission
 * up to date and, when that changed, the start button's caption with it.
 */
#include "data/game_database.h"
#include "rules/front_end_services.h"
#include "rules/screen_services.h"
#include "screens/game_start/game_start_controls.h"
#include "screens/game_start/game_start_play.h"
#include "screens/game_start/game_start_screen.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {


// A side without a plan of the computer's cannot be given to the computer.
bool gameStartSideHasPlan(int side) {
  const AiSideBlock& block = gameGlobals().aiSideBlocks[static_cast<size_t>(side)];
  return (block.head.sideFlags & kAiSideLoaded) != 0;
}

// Whether hot seat is still allowed is only worked out while it is chosen.
void followGameStartHotSeat() {
  // With hot seat chosen, stepping a side's computer level from 0 to 1 turns the permission from 1
  // to 0, and the caption falls back from the hot-seat text. The comparison keeps unchanged
  // queries from marking the start button dirty again.
  GameStartState& state = gameStartState();
  if (state.hotSeatChosen == 0) return;
  const int16_t allowed = isHotSeatAllowed() ? 1 : 0;
  if (allowed == state.hotSeatAllowed) return;
  state.hotSeatAllowed = allowed;
  updateStartButtonCaption();
}

// Only a game that is handed off needs the secure set-up screen, so its absence does not disable
// an ordinary start.
int16_t gameStartButtonState() {
  if (startHandsOffToSecureSetUp() && !screenServices().isScreenAvailable(kGameStartSecureSetUpScreen)) {
    return kControlStateDisabled;
  }
  return kControlStateNormal;
}

int16_t gameStartEmailButtonState() {
  if (gameStartState().secureGameDataPresent != 0) return kControlStateDisabled;
  return screenServices().isScreenAvailable(kGameStartDetailsScreen) ? kControlStateNormal : kControlStateDisabled;
}

// A missing plan disables the button outright; otherwise the e-mail rule and the scenario's lock
// still apply.
int16_t gameStartPlayerState(int16_t id) {
  const int side = id == kGameStartAxisPlayer ? kSideAxis : kSideAllied;
  return gameStartSideHasPlan(side) ? optionLockState(id) : int16_t{kControlStateDisabled};
}

}  // namespace

bool isHotSeatAllowed() {
  const SideOptionBlocks& choices = frontEnd().gameStartChoices();
  return !isPlayedByEmail() && choices[kSideAxis][kOptionComputerLevel] == 0 &&
         choices[kSideAllied][kOptionComputerLevel] == 0;
}

// Works the permission out again instead of reading the cached flag, which may be behind until the
// next control query.
bool isHotSeatChosen() { return gameStartState().hotSeatChosen != 0 && isHotSeatAllowed(); }

void clearGameStartPending() { gameStartState().promptShown = 0; }

// An id outside the option table gets no opinion: the animation button, 343, arrives here through
// the query's default case and leaves with kNoStateWish. The e-mail rule is tested first, so it
// disables an option even where the scenario leaves it unlocked.
int16_t optionLockState(int16_t id) {
  const GameStartOption* option = findGameStartOption(id);
  if (option == nullptr) return kNoStateWish;
  if (isPlayedByEmail() && option->fixedByEmail) return kControlStateDisabled;
  const uint8_t lock = gameDatabase().gameStrings.gameOptionFlags[option->block][option->word];
  return lock != 0 ? kControlStateDisabled : kControlStateNormal;
}

int16_t queryGameStartControlState(int16_t id) {
  // Tested before the ids are looked at, so even the exit and minimise buttons are hidden while
  // the prompt is up.
  if (gameStartState().promptShown != 0) return kControlStateHidden;
  followGameStartHotSeat();
  switch (id) {
    case kExitControlId:
    case kMinimiseControlId:
    case kGameStartGoBackButton: return kControlStateNormal;
    case kGameStartStartButton: return gameStartButtonState();
    case kGameStartEmailButton: return gameStartEmailButtonState();
    case kGameStartHotSeatButton: return isHotSeatAllowed() ? kControlStateNormal : kControlStateDisabled;
    case kGameStartAlliedPlayer:
    case kGameStartAxisPlayer: return gameStartPlayerState(id);
    default: return optionLockState(id);
  }
}

}  // namespace vostrel
