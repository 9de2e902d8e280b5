#include "data/game_database.h"
#include "data/records/record_constants.h"
#include "net/secure/emg_records.h"
#include "net/secure/profile_id.h"
#include "net/secure/secure_game.h"
#include "net/secure/secure_guards.h"
#include "net/secure/secure_game_support.h"
#include "net/received_email_addresses.h"

namespace vostrel {

namespace {

// Reasons of the e-mail start prompt.
constexpr int32_t kNotCurrentTurn = 1;
constexpr int32_t kNotRegisteredPlayer = 2;
constexpr int32_t kWrongSide = 3;
constexpr int32_t kSameMachine = 4;
constexpr int32_t kPreviousTurnUnfinished = 5;
constexpr int32_t kDifferentVersions = 6;
constexpr int32_t kNotRegisteredGame = 8;

// Results of checkEmgRecordForTurn.
constexpr int kTurnAccepted = 0;
constexpr int kTurnNotNext = 1;
constexpr int kSideDiffers = 2;
constexpr int kNoRecord = 3;
constexpr int kSeatDiffers = 11;

bool skipNextCheck = false;

// The side the refused player plays, the one not to move: 1 Axis, 2 Allied.
int32_t sideValue() { return alliedToMove() ? kSideAxis : kSideAllied; }

// This machine takes the current seat and keeps the game's record from now on.
void registerGameHere(const platform::Guid& profile, bool allied) {
  GameSettings& settings = gameSettings();
  stampCurrentSeat(profile);
  writeEmgRecord(settings.gameId, allied, true, settings.currentSeat);
  createSecureDataFile();
  updateSecureGameGuards();
}

// The file was opened on the machine that sent it.
int16_t refuseSendersMachine() {
  const GameSettings& settings = gameSettings();
  const int result = checkEmgRecordForTurn(gameState().turn, settings.gameId, alliedToMove(), settings.currentSeat);
  if (result == kSideDiffers) return raiseSecurePrompt(kWrongSide, sideValue());
  return raiseSecurePrompt(kSameMachine, 0);
}

int16_t checkTurnAgainstRecord() {
  const GameSettings& settings = gameSettings();
  const int result = checkEmgRecordForTurn(gameState().turn, settings.gameId, alliedToMove(), settings.currentSeat);
  const int32_t expected = emgRecordTurn(settings.gameId) + 1;
  switch (result) {
    case kTurnAccepted:
    case kSeatDiffers:
      // The turn rolls on from the dice this machine's last checkpoint kept,
      // so a copy of the machine taken before the file was opened rolls the
      // same dice when the file is opened again.
      restoreCheckpointDice();
      return 0;
    case kTurnNotNext: return raiseSecurePrompt(kNotCurrentTurn, expected);
    case kSideDiffers: return raiseSecurePrompt(kWrongSide, sideValue());
    case kNoRecord: return raiseSecurePrompt(kNotRegisteredGame, expected);
    default: return 1;
  }
}

}  // namespace

void skipNextSecureCheck() { skipNextCheck = true; }

int16_t checkSecureGame() {
  const bool skipped = skipNextCheck;
  skipNextCheck = false;
  // Observed or played, a file whose addresses could reach the mail program
  // as more than addresses is refused.
  if (refuseReceivedEmailAddresses()) return 1;
  if (skipped) return 0;
  GameSettings& settings = gameSettings();
  // A record closed after its first turn: the game goes on as a plain e-mail game.
  if (!isEmgRecordOpen(settings.gameId) && emgRecordTurn(settings.gameId) != 0) {
    settings.playModeWords[kPlayModeSecurity] = 0;
    return 0;
  }
  // The loader refuses a seat outside the eight before it gets here.
  if (settings.currentSeat >= kSeatCount) return 1;
  platform::Guid profile{};
  getProfileId(profile);
  const int16_t turn = gameState().turn;
  const SeatRecord& first = settings.seats[0];
  const SeatRecord& second = settings.seats[1];
  // A tournament's first turn reaches a player who has no seat yet.
  if (settings.playModeWords[kPlayModeTournament] != 0 && profile != first.playerId && profile != second.playerId &&
      turn == 1) {
    registerGameHere(profile, alliedToMove());
  }
  if (settings.playModeWords[kPlayModeBidding] != 0 && turn == 1) stampCurrentSeat(profile);
  if (secureGameDataExists()) return raiseSecurePrompt(kPreviousTurnUnfinished, 0);
  if (settings.seats[otherSeat()].seatStatus != kSeatStateValid) {
    return raiseSecurePrompt(kDifferentVersions, settings.seats[settings.currentSeat].seatStatus);
  }
  if (settings.playModeWords[kPlayModeSecurity] == 0) return 0;
  if (profile == settings.seats[otherSeat()].playerId) return refuseSendersMachine();
  if (turn == 0) {
    const int recordTurn = emgRecordTurn(settings.gameId);
    if (recordTurn != 0) return raiseSecurePrompt(kNotCurrentTurn, recordTurn + 1);
    // The receiver of the set-up plays the side that moves first.
    registerGameHere(profile, activeScenario().firstSide == kSideAllied);
    return 0;
  }
  if (profile != settings.seats[settings.currentSeat].playerId) return raiseSecurePrompt(kNotRegisteredPlayer, 0);
  return checkTurnAgainstRecord();
}

}  // namespace vostrel
