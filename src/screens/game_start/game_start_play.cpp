/*
 * Takes the start button's press from the chosen options to one of three ends: a prompt, a
 * hand-off to the secure set-up screen, or the beginning of play. The area check comes first, so a
 * start that stops at the prompt has not yet marked play as starting or touched the seat. The
 * prompt ends the attempt instead of waiting in it; the screen stays open with its controls
 * hidden.
 */
#include "screens/game_start/game_start_play.h"

#include <array>

#include "data/game_database.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/front_end_services.h"
#include "rules/screen_services.h"
#include "screens/game_start/game_start_screen.h"
#include "shell/prompts/prompt.h"
#include "shell/start_up/chosen_play_start.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/services/email_game_services.h"

namespace vostrel {

namespace {

// Allied first, then Axis.
constexpr std::array<int, 2> kGameStartSidesInOrder = {kSideAllied, kSideAxis};

// Any level other than 0 means the computer plays the side.
bool isGameStartComputerSide(const SideOptionBlocks& choices, int side) {
  return choices[static_cast<size_t>(side)][kOptionComputerLevel] != 0;
}

// The computer cannot play a side without any area of operations.
bool gameStartComputerLacksAreas(const SideOptionBlocks& choices) {
  for (const int side : kGameStartSidesInOrder) {
    if (isGameStartComputerSide(choices, side) && choices[static_cast<size_t>(side)][kOptionAreasOfOps] == kNoAreasOfOps) {
      return true;
    }
  }
  return false;
}

void askGameStartForAreas() {
  setPromptKind(kReasonAreasOfOperation, 0);
  showPrompt(nullptr, kPromptAreasOfOperation);
  // From here the state queries answer hidden for every control, until clearGameStartPending or a
  // new opening resets the flag.
  gameStartState().promptShown = 1;
}

// The other player receives the game with these options and the secure
// record, and the turns begin on his side.
void handGameStartOffToSecureSetUp() {
  gameState().sideOptions = frontEnd().gameStartChoices();
  emailGames().createSecureGameRecord();
  screenServices().requestScreen(kGameStartSecureSetUpScreen);
}

}  // namespace

// Being played by e-mail is required in both cases; a bidding or security word left set in another
// kind of game has no effect.
bool startHandsOffToSecureSetUp() {
  const GameSettings& settings = gameSettings();
  return isPlayedByEmail() &&
         (settings.playModeWords[kPlayModeBidding] != 0 || settings.playModeWords[kPlayModeSecurity] != 0);
}

int16_t startChosenGame(bool ctrlHeld) {
  const SideOptionBlocks& choices = frontEnd().gameStartChoices();
  if (gameStartComputerLacksAreas(choices)) {
    askGameStartForAreas();
    return kAnswerHandled;
  }
  markPlayStarting();
  if (isPlayedByEmail()) {
    gameSettings().currentSeat = 0;
    // A plain e-mail game does not leave here. It goes on to the normal start below, with the seat
    // already set to 0.
    if (startHandsOffToSecureSetUp()) {
      handGameStartOffToSecureSetUp();
      return kAnswerScreenClosed;
    }
  }
  // Ctrl counts only with the computer on both sides: with levels 1 and 0 it is ignored and an
  // ordinary game begins.
  const bool computerOnBothSides = isGameStartComputerSide(choices, kSideAllied) && isGameStartComputerSide(choices, kSideAxis);
  beginChosenPlay(ctrlHeld && computerOnBothSides);
  return kAnswerScreenClosed;
}

}  // namespace vostrel
