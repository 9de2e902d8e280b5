/*
 * Carries out the button commands of the game-start screen. An id from the option table steps its
 * choice, the other buttons go through a switch, and an id known to neither is passed back as
 * kAnswerFrameworkAction. Paths that request another screen answer kAnswerScreenClosed.
 */
#include "data/game_database.h"
#include "rules/map/display_switches.h"
#include "rules/screen_services.h"
#include "screens/game_start/game_start_controls.h"
#include "screens/game_start/game_start_play.h"
#include "screens/game_start/game_start_screen.h"
#include "ui/controls/option_buttons.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int32_t kGameStartMenuScreen = 1;

// The caption is built from both hot-seat flags, so it is refreshed after both have their new
// values.
int16_t toggleGameStartHotSeat() {
  GameStartState& state = gameStartState();
  state.hotSeatChosen = state.hotSeatChosen != 0 ? 0 : 1;
  state.hotSeatAllowed = isHotSeatAllowed() ? 1 : 0;
  updateStartButtonCaption();
  return kAnswerHandled;
}

// The play mode words belong to the game settings and outlive this screen, so both are cleared on
// the way out.
int16_t leaveGameStartScreen() {
  GameSettings& settings = gameSettings();
  settings.playModeWords[kPlayModeEmailGame] = 0;
  settings.playModeWords[kPlayModeBidding] = 0;
  screenServices().requestScreen(kGameStartMenuScreen);
  return kAnswerScreenClosed;
}

}  // namespace

int16_t handleGameStartCommand(int16_t id, int16_t modifier) {
  // Comes before the switch because the player buttons, 115 and 123, are table options without a
  // case of their own below.
  if (findGameStartOption(id) != nullptr) {
    cycleOptionButton(id);
    return kAnswerRedrawAll;
  }
  switch (id) {
    case kGameStartAnimationButton: toggleDisplayOption(SWITCH_FAST_ANIMATION, 0); return kAnswerHandled;
    case kGameStartHotSeatButton: return toggleGameStartHotSeat();
    case kGameStartGoBackButton: return leaveGameStartScreen();
    case kGameStartEmailButton:
      screenServices().requestScreen(kGameStartDetailsScreen);
      return kAnswerScreenClosed;
    case kGameStartStartButton: return startChosenGame((modifier & kCommandModifierCtrl) != 0);
    default: return kAnswerFrameworkAction;
  }
}

}  // namespace vostrel
