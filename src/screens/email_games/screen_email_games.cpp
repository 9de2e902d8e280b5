/*
 * Joins the shell's e-mail play requests to the functions that do the work: files and turns, the
 * secure record, the tournament list, the ladder reporter and the list of games. Most methods pass
 * the call on unchanged; loading a file, opening a received game and registering a game add checks
 * or steps of their own. The received game's folder and file name are read from the shared send
 * state, which has to be filled before the game is opened or its kind is asked for. The class adds
 * no data of its own.
 */
#include "screens/email_games/screen_email_games.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data/game_database.h"
#include "loading/saved_games/game_loader.h"
#include "loading/saved_games/saved_games.h"
#include "net/email/email_details.h"
#include "net/email/email_files.h"
#include "net/email/email_send_state.h"
#include "net/email/email_turn_send.h"
#include "net/email_recipient.h"
#include "net/ladder/ladder_reporter.h"
#include "net/secure/secure_game.h"
#include "platform/files/host_path.h"
#include "platform/process/random_guid.h"
#include "rules/front_end_services.h"
#include "rules/map/game_in_play.h"
#include "rules/saved_game_services.h"
#include "rules/victory/score.h"
#include "screens/email_list/email_list_screen.h"
#include "screens/player_details/player_details_screen.h"
#include "screens/player_details/player_details_state.h"
#include "screens/tournament/tournament_screen.h"
#include "shell/prompts/checkpoint_failure_prompt.h"
#include "shell/screens/screen_switching.h"
#include "ui/interface/interface_manager.h"

namespace vostrel {

namespace {

// A game is known by its identifier; one that is still blank (its first six
// bytes zero) is given a new one when the game is first registered.
constexpr size_t kEmailGameIdBlankBytes = 6;
constexpr int16_t kEmailGameLoadCheckValue = 0;
constexpr int16_t kEmailGameLoadFailed = 1;

// A set byte among the first six makes the identifier count as given; six zeros count as blank
// even when later bytes are set.
bool hasBlankEmailGameId(const GameSettings& settings) {
  return std::all_of(settings.gameId.begin(), settings.gameId.begin() + kEmailGameIdBlankBytes,
                     [](uint8_t byte) { return byte == 0; });
}

// Handed to the turn send as its way to end the program. With no interface manager the request is
// dropped.
void requestEmailProgramQuit() {
  if (InterfaceManager* manager = interfaceManager()) manager->uiRequestQuit();
}

}  // namespace

bool ScreenEmailGames::openReceivedEmailFile(const std::string& folder, const std::string& name) {
  // The qualified name picks the free function here and in the methods below; a plain call would
  // find the method itself again and never return.
  return vostrel::openReceivedEmailFile(folder, name);
}

void ScreenEmailGames::setEmailGameFile(const std::string& folder, const std::string& name) {
  vostrel::setEmailGameFile(folder, name);
}

int16_t ScreenEmailGames::loadEmailGameFile(const std::string& name) {
  // Refused before the game is marked as in play, so a bad name leaves that mark as it was and
  // answers 1.
  if (!platform::isSingleComponentName(name)) return kEmailGameLoadFailed;
  setGameInPlay(true);
  return loadGameWithScenario(kSaveKindEmail, name, kEmailGameLoadCheckValue, false, false);
}

std::string ScreenEmailGames::getEmailFileErrorText(int16_t which) const {
  return vostrel::getEmailFileErrorText(which);
}

// Tournament files, bidding set-ups and bid rejects are not plain turns; a
// secure set-up is.
bool ScreenEmailGames::isPlainEmailTurnFile() const {
  const std::string& name = emailSendState().gameFileName;
  // With no received file named there is nothing to classify, and the answer is no.
  if (name.empty()) return false;
  int16_t tournament = 0;
  int16_t secureSetup = 0;
  int16_t biddingSetup = 0;
  int16_t bidReject = 0;
  classifyEmailFileName(name, &tournament, &secureSetup, &biddingSetup, &bidReject);
  return tournament == 0 && biddingSetup == 0 && bidReject == 0;
}

void ScreenEmailGames::openReceivedEmailGame() {
  const EmailSendState& state = emailSendState();
  // A copy, so that the name given to the main input is the one that was opened, whatever the
  // opening does to the shared send state.
  const std::string name = state.gameFileName;
  if (vostrel::openReceivedEmailFile(state.gameFolder, name)) {
    restartMainInput(name.c_str());
  } else {
    // A file that does not open leaves the main input running and a prompt waiting for the start
    // screen.
    frontEnd().setStartScreenPromptPending(1);
  }
}

void ScreenEmailGames::skipNextSecureCheck() { vostrel::skipNextSecureCheck(); }

int16_t ScreenEmailGames::loadSecureGame() { return vostrel::loadSecureGame(); }

void ScreenEmailGames::closeSecureGame() { vostrel::closeSecureGame(); }

bool ScreenEmailGames::secureGameDataExists() const { return vostrel::secureGameDataExists(); }

void ScreenEmailGames::createSecureGameRecord() {
  CheckpointResult result = vostrel::createSecureGameRecord();
  if (result.code != 0) holdCheckpointFailure(std::move(result.reason));
}

void ScreenEmailGames::copySecureFlagToDetailsScreen() { vostrel::copySecureFlagToDetailsScreen(); }

bool ScreenEmailGames::isEditingDetailsFileName() const { return vostrel::isEditingDetailsFileName(); }

bool ScreenEmailGames::isEditingDetailsAddress() const { return vostrel::isEditingDetailsAddress(); }

int16_t ScreenEmailGames::listTournamentFiles(bool testOnly) { return vostrel::listTournamentFiles(testOnly); }

int16_t ScreenEmailGames::refreshEmailGameList() { return vostrel::refreshEmailGameList() ? 1 : 0; }

bool ScreenEmailGames::registerEmailGame() {
  GameSettings& settings = gameSettings();
  if (hasBlankEmailGameId(settings)) {
    const std::optional<platform::Guid> id = platform::newRandomGuid();
    // Without an identifier the record would take the place of another
    // game's.
    if (!id) return false;
    // Written into the live settings, so registering the same game again finds this identifier and
    // does not draw another.
    settings.gameId = *id;
  }
  const GameState& state = gameState();
  const ScoreRecord& score = computeScore();
  EmailGameStanding standing;
  standing.sideToMove = state.sideToMove;
  standing.turn = state.turn;
  standing.lastTurn = state.lastTurn;
  // The opponent is the seat the next turn would be mailed to, counted from the seat now playing.
  standing.opponentSeat = nextEmailRecipientIndex(settings.currentSeat);
  standing.scenarioName = activeScenario().scenarioName;
  // Both sides' totals are stored, not their difference: the list works out the margin when it
  // draws the row.
  standing.alliedPoints = score.totalActual[kSideAllied];
  standing.axisPoints = score.totalActual[kSideAxis];
  return saveEmailGameRecord(emailGameRecordOf(settings, standing));
}

int ScreenEmailGames::runLadderReporter(const LadderReportRequest& request) {
  return vostrel::runLadderReporter(request);
}

std::string ScreenEmailGames::ladderReplyText(int code) const { return vostrel::ladderReplyText(code); }

int16_t ScreenEmailGames::sendEmailTurn(bool withMail) {
  return vostrel::sendEmailTurn(withMail, requestEmailProgramQuit);
}

void ScreenEmailGames::setEmailFileErrorCode(int16_t code) { vostrel::setEmailFileErrorCode(code); }

int16_t ScreenEmailGames::unpackPendingEmailTurn(const std::string& name) {
  return vostrel::unpackPendingEmailTurn(name);
}

ScreenEmailGames& screenEmailGames() {
  static ScreenEmailGames services;
  return services;
}

}  // namespace vostrel
