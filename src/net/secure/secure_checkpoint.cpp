#include <string>
#include <string_view>

#include "data/game_database.h"
#include "net/secure/checkpoint_file_set.h"
#include "net/secure/emg_records.h"
#include "net/secure/secure_game.h"
#include "net/secure/secure_guards.h"
#include "net/secure/secure_game_support.h"
#include "platform/files/file_system.h"
#include "platform/files/sets/file_set.h"
#include "rules/dice.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/secure_turn_files.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/saved_game_services.h"

namespace vostrel {

namespace {

constexpr std::string_view kHotSeatSaveName = "HotSeatGame";

// The guards' result for a file that could not be written.
constexpr int kCheckpointNotWritten = 10;

// The finished byte: once set the game takes no more orders to keep.
bool gameFinished() { return gameState().allVisible != 0; }

// The record, the turn data, the checkpoint, then its guards; 0 when every
// one was written.
int writeCheckpoint() {
  const platform::Guid& game = gameSettings().gameId;
  // The dice go with the checkpoint, under its guard: a turn played again
  // from a checkpoint put back rolls what it rolled the first time. A game
  // this machine keeps no record of is still checkpointed, as before.
  if (setEmgRecordTurn(game, gameState().turn) == kEmgWriteFailed ||
      setEmgRecordDice(game, pinDiceState()) == kEmgWriteFailed || !storeSecureTurnData() ||
      !savedGames().saveGameAs(std::string(kCheckpointSaveName), kSaveKindSecure, true)) {
    return kCheckpointNotWritten;
  }
  return updateSecureGameGuards();
}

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
  platform::FileSet set;
  if (!openCheckpointFileSet(set)) return kCheckpointNotWritten;
  const int written = writeCheckpoint();
  if (written == 0) {
    platform::closeFileSet(set);
  } else {
    // The last whole checkpoint stays the one to resume.
    platform::rollBackFileSet(set);
  }
  return written;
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
