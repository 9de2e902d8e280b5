#include <optional>
#include <string>

#include "data/game_database.h"
#include "game/screen/main_screen.h"
#include "game/screen/play_mode.h"
#include "game/turns/turn_hand_off.h"
#include "game/view/selection_centring.h"
#include "loading/big_map.h"
#include "net/email/email_send_state.h"
#include "net/email_address.h"
#include "net/received_email_addresses.h"
#include "rules/orders/replay/replay_copy.h"
#include "net/turn_start_reset.h"
#include "rules/front_end_services.h"
#include "rules/map/display_switches.h"
#include "rules/map/game_in_play.h"
#include "rules/saved_game_services.h"
#include "rules/screen_services.h"
#include "rules/turns/game_finish.h"
#include "screens/game_flow/game_flow_controls.h"
#include "screens/game_flow/game_flow_screen.h"
#include "screens/game_flow/game_flow_state.h"
#include "screens/game_flow/save_dialog.h"
#include "shell/options/options_file.h"
#include "shell/prompts/prompt.h"
#include "shell/shell_seams.h"
#include "ui/controls/option_buttons.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/text_entry/text_entry.h"
#include "ui/services/email_game_services.h"

namespace vostrel {

namespace {

constexpr int16_t kGameFlowTitleScreen = 2;
constexpr int16_t kGameFlowEditorHubScreen = 5;
constexpr int16_t kGameFlowMapScreen = 102;
constexpr int32_t kGameFlowSmallLayout = 0;
// The e-mail file error "Compression of PBEM file failed".
constexpr int16_t kGameFlowSendFailedCode = 24;
// sendEmailTurn's answer when an address the file would carry is one its
// receiver refuses.
constexpr int16_t kGameFlowAddressRefused = 2;
constexpr int32_t kGameFlowAtSignKey = 64;

int16_t startGameFlowTurn() {
  if (isPlayedByEmail()) emailGames().registerEmailGame();
  if (isPlayedHotSeat()) copyBuildFilesToReplay();
  resetTurnStartState();
  screenServices().requestScreen(kGameFlowMapScreen);
  centreViewOnSelection();
  disarmBidReturn();
  return kAnswerScreenClosed;
}

// The side that ended its turn plays on from the position it handed over.
int16_t resumeGameFlowFromHandOverSave(bool endTheGame) {
  centreViewOnSelection();
  savedGames().loadGame(kHandOverSaveName, kSaveKindTemp);
  if (endTheGame) markGameFinished();
  restoreSavedViewOrigin();
  screenServices().requestScreen(kGameFlowMapScreen);
  return kAnswerScreenClosed;
}

int16_t returnGameFlowToTitle() {
  frontEnd().switchDisplayMode(kGameFlowSmallLayout, true);
  screenServices().requestScreen(kGameFlowTitleScreen);
  disarmBidReturn();
  return kAnswerScreenClosed;
}

// The turn file could not be made: the title tells why.
int16_t reportGameFlowFailedSend() {
  emailGames().setEmailFileErrorCode(kGameFlowSendFailedCode);
  frontEnd().setStartScreenPromptPending(1);
  screenServices().requestScreen(kGameFlowTitleScreen);
  return kAnswerScreenClosed;
}

// Nothing was made or sent, and the screen stays: the player is told which
// address the other side would refuse.
int16_t reportGameFlowRefusedAddress() {
  const std::optional<std::string> address = firstRefusedEmailAddress();
  showMessagePrompt("Turn Not Sent", plainEmailAddressRefusal(address.value_or("")));
  return kAnswerHandled;
}

// What the player typed into the opponent's fields goes with the turn.
void takeGameFlowEditedOpponentTexts(GameFlowState& state) {
  endTextEntry();
  state.opponentName = gameFlowOpponentName();
  state.opponentAddress = gameFlowOpponentAddress();
}

// The file sent carries the finished mark: the game is marked before it is
// written.
int16_t gameFlowExitAndSend() {
  GameFlowState& state = gameFlowState();
  takeGameFlowEditedOpponentTexts(state);
  if (state.emailEnd != 0) markGameFinished();
  const int16_t sent = emailGames().sendEmailTurn(true);
  if (sent == 1) return reportGameFlowFailedSend();
  if (sent == kGameFlowAddressRefused) return reportGameFlowRefusedAddress();
  disarmBidReturn();
  // The program is closing after the sender was started.
  return kAnswerHandled;
}

// The turn file is written for the player to send later; it is written
// before the game is marked finished.
int16_t writeGameFlowTurnAndReturn() {
  GameFlowState& state = gameFlowState();
  takeGameFlowEditedOpponentTexts(state);
  const int16_t sent = emailGames().sendEmailTurn(false);
  if (sent == 1) return reportGameFlowFailedSend();
  if (sent == kGameFlowAddressRefused) return reportGameFlowRefusedAddress();
  if (state.emailEnd != 0) markGameFinished();
  screenServices().requestScreen(kGameFlowTitleScreen);
  disarmBidReturn();
  return kAnswerScreenClosed;
}

int16_t leaveGameFlowDisplayOptions() {
  if (getDisplayOption(SWITCH_GEOGRAPHICAL_NAMES_OFF) != gameFlowState().savedGeographicalNames) {
    loadBigMapWithProgress();
  }
  if (getDisplayOption(SWITCH_MUSIC_OFF) != 0) {
    shellSound().stopMusicThread();
  } else {
    shellSound().startMusicThread();
  }
  writeOptions();
  screenServices().requestScreen(isGameInPlay() ? kGameFlowMapScreen : kGameFlowEditorHubScreen);
  return kAnswerScreenClosed;
}

}  // namespace

int16_t handleGameFlowCommand(int16_t id, int16_t /*modifier*/) {
  if (isGameFlowDialogKind(gameFlowState().kind)) {
    const int16_t answer = handleSaveDialogCommand(id);
    if (answer != kAnswerFrameworkAction) return answer;
  }
  if (isGameFlowOptionButton(id)) {
    cycleOptionButton(id);
    return kAnswerHandled;
  }
  switch (id) {
    case kGameFlowStartTurn: return startGameFlowTurn();
    case kGameFlowResume: return resumeGameFlowFromHandOverSave(false);
    case kGameFlowEndThisGame: return resumeGameFlowFromHandOverSave(true);
    case kGameFlowReturnToStart: return returnGameFlowToTitle();
    case kGameFlowExitAndSend: return gameFlowExitAndSend();
    case kGameFlowEmailReturnToStart: return writeGameFlowTurnAndReturn();
    case kGameFlowOptionsResume: return leaveGameFlowDisplayOptions();
    case kGameFlowAtSign:
    case kGameFlowSecondAtSign: forwardKeyToTextEntry(kGameFlowAtSignKey); return kAnswerHandled;
    default: return kAnswerFrameworkAction;
  }
}

}  // namespace vostrel
