#include <string>
#include <string_view>

#include "data/game_database.h"
#include "net/secure/emg_records.h"
#include "net/secure/secure_game.h"
#include "net/secure/secure_guards.h"
#include "net/secure/secure_game_support.h"
#include "platform/files/file_system.h"
#include "rules/dice.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/secure_turn_files.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/saved_game_services.h"

namespace vostrel {

namespace {

constexpr std::string_view kHotSeatSaveName = "HotSeatGame";

// The finished byte: once set the game takes no more orders to keep.
bool gameFinished() { return gameState().allVisible != 0; }

}  // namespace

int saveTurnEndState() {
  if (gameFinished()) return 0;
  if (gameState().hotSeat != 0) {
    savedGames().saveGameAs(std::string(kHotSeatSaveName), kSaveKindPlayer, true);
    return 0;
  }
  markCurrentSeat();
  if (isSecureEmailGame() == 0 || playbackState() != kNormalPlay) return 0;
  // The guards only notice accidents to the records or the checkpoint, and
  // a turn in progress is not stopped for one: the refresh below starts
  // them over from what this machine holds now.
  verifySecureGameGuards();
  const platform::Guid& game = gameSettings().gameId;
  setEmgRecordTurn(game, gameState().turn);
  // The dice go with the checkpoint, under its guard: a turn played again
  // from a checkpoint put back rolls what it rolled the first time.
  setEmgRecordDice(game, pinDiceState());
  storeSecureTurnData();
  savedGames().saveGameAs(std::string(kCheckpointSaveName), kSaveKindSecure, true);
  return updateSecureGameGuards();
}

void deleteSecureGameFiles() {
  if (isSecureEmailGame() == 0) return;
  for (const std::string_view name : {kBuildSaveFile, kBuildScriptFile, kReplayScriptFile, kReplaySaveFile}) {
    platform::deleteFile(secureFilePath(name));
  }
  platform::deleteFile(secureFilePath(kSecureTurnDataFile));
  updateSecureGameGuards();
}

}  // namespace vostrel
