/*
 * Reports a ladder game's opening and scores through the e-mail services' reporter. A request is
 * filled from the game state, the settings, the computed score and the stored logon, and the
 * reporter's numeric result becomes 1 or 0 plus a text for the player. The checks come before the
 * reporter runs, so a game that does not qualify returns 1 with an empty text.
 */
#include "screens/turn_start/ladder_report.h"

#include "data/game_database.h"
#include "data/records/ladder_logon.h"
#include "rules/victory/score.h"
#include "ui/services/email_game_services.h"

namespace vostrel {

namespace {

// The ladder page keeps the scenario's name in a short field.
constexpr size_t kLadderScenarioNameLength = 21;
constexpr int16_t kLadderReportAttempts = 2;
constexpr int16_t kLadderReportByHostName = 0;
constexpr int kLadderReporterSuccess = 0;
constexpr int16_t kLadderAlliedSide = 2;
// The slots index the score's totals directly: 1 for the Axis, 2 for the Allies.
constexpr int kLadderAxisSlot = 1;
constexpr int kLadderAlliedSlot = 2;
constexpr const char* kLadderLogonSucceeded = "Internet Logon Successful";

bool hasLadderLogonForReport() {
  const LadderLogon& logon = ladderLogon();
  return !logon.ladderUser.empty() && !logon.passwordDigest.empty();
}

// Fills the data identifier and the data of the report; the scenario's own
// report speaks for the scenario as it starts, not for the turn in play.
void describeLadderReport(int16_t kind, const ScoreRecord& score, LadderReportRequest& request) {
  // Only the scenario kind replaces the turn and side the caller has already put into the request,
  // so those must be set before this runs.
  switch (kind) {
    case kLadderReportScenario:
      request.dataId = "Scenario";
      // A name of 30 characters is sent as its first 21; a shorter one goes whole.
      request.data = activeScenario().scenarioName.substr(0, kLadderScenarioNameLength);
      request.turn = 0;
      request.sideIsAllied = activeScenario().firstSide == kLadderAlliedSide;
      break;
    case kLadderReportGameOpened: request.dataId = "Game Opened"; break;
    case kLadderReportAxisScore:
      request.dataId = "Axis Score";
      request.data = std::to_string(score.totalActual[kLadderAxisSlot]);
      break;
    case kLadderReportAlliedScore:
      request.dataId = "Allied Score";
      request.data = std::to_string(score.totalActual[kLadderAlliedSlot]);
      break;
    default: break;
  }
}

}  // namespace

bool isPlayedForLadder() { return gameSettings().playModeWords[kPlayModeInternetPlay] != 0; }

int16_t sendLadderReport(int16_t kind, int16_t /*unused*/, std::string* status) {
  LadderReportRequest request;
  request.sideIsAllied = gameState().sideToMove == kLadderAlliedSide;
  request.turn = gameState().turn;
  const ScoreRecord& score = computeScore();
  // Emptied before the checks, so each early return leaves no text from an earlier report.
  if (status != nullptr) status->clear();
  // The scenario's report is exempt from the e-mail condition but not from the ladder and logon
  // conditions below.
  if (kind != kLadderReportScenario && !isPlayedByEmail()) return 1;
  if (!isPlayedForLadder() || !hasLadderLogonForReport()) return 1;
  describeLadderReport(kind, score, request);
  const LadderLogon& logon = ladderLogon();
  request.userName = logon.ladderUser;
  request.passwordDigest = logon.passwordDigest;
  request.gameId = gameSettings().gameId;
  request.attempts = kLadderReportAttempts;
  request.numericAddress = kLadderReportByHostName;
  const int result = emailGames().runLadderReporter(request);
  if (result == kLadderReporterSuccess) {
    if (status != nullptr) *status = kLadderLogonSucceeded;
    return 1;
  }
  if (status != nullptr) *status = emailGames().ladderReplyText(result);
  return 0;
}

// The scores go out even when the first report fails. They pass no status, because each call
// clears the text it is given and would wipe the first answer.
void reportGameOpeningToLadder(std::string& status) {
  if (!isPlayedByEmail() || !isPlayedForLadder()) return;
  sendLadderReport(kLadderReportGameOpened, 0, &status);
  sendLadderReport(kLadderReportAxisScore, 0, nullptr);
  sendLadderReport(kLadderReportAlliedScore, 0, nullptr);
}

}  // namespace vostrel
