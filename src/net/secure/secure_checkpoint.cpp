#include <array>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/game_database.h"
#include "net/secure/checkpoint_file_set.h"
#include "net/secure/emg_records.h"
#include "net/secure/secure_game.h"
#include "net/secure/secure_guards.h"
#include "net/secure/secure_game_support.h"
#include "platform/files/file_system.h"
#include "platform/files/sets/file_set.h"
#include "platform/registry/registry.h"
#include "platform/system_error.h"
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

CheckpointResult failed(std::string reason) { return {kCheckpointFailed, std::move(reason)}; }

// "what: why", the why from the last system call that failed.
std::string failureOf(std::string_view what) {
  const int error = platform::lastSystemError();
  return std::string(what) + ": " + (error != 0 ? platform::systemErrorText(error) : "could not be written");
}

// Why the set could not be opened: a member refused as a folder or a link
// is named, anything else is the secure folder's.
std::string refusedSetReason(const platform::FileSet& set) {
  constexpr std::array<std::string_view, 3> kMembers = {kSecureTurnDataFile, kBuildScriptFile, kSecureDataFile};
  const int error = platform::lastSystemError();
  if ((error == EISDIR || error == ELOOP) && set.refusedMember < kMembers.size()) {
    return failureOf(kMembers[set.refusedMember]);
  }
  return failureOf("SaveEmail\\Secure");
}

// The record, the turn data, the checkpoint, then its guards; the reason
// when one of them was not written.
std::optional<std::string> writeCheckpoint() {
  const platform::Guid& game = gameSettings().gameId;
  // The dice go with the checkpoint, under its guard: a turn played again
  // from a checkpoint put back rolls what it rolled the first time. A game
  // this machine keeps no record of is still checkpointed, as before.
  if (setEmgRecordTurn(game, gameState().turn) == kEmgWriteFailed ||
      setEmgRecordDice(game, pinDiceState()) == kEmgWriteFailed) {
    return failureOf(platform::registryFilePath());
  }
  if (!storeSecureTurnData()) return failureOf(kSecureTurnDataFile);
  if (!savedGames().saveGameAs(std::string(kCheckpointSaveName), kSaveKindSecure, true)) {
    return failureOf(kSecureDataFile);
  }
  if (updateSecureGameGuards() == 0) return std::nullopt;
  if (std::optional<std::string> missing = missingSecureRegistryKey()) return missing;
  return failureOf(platform::registryFilePath());
}

}  // namespace

CheckpointResult saveTurnEndState() {
  if (gameFinished()) return {};
  if (gameState().hotSeat != 0) {
    savedGames().saveGameAs(std::string(kHotSeatSaveName), kSaveKindPlayer, true);
    return {};
  }
  markCurrentSeat();
  if (isSecureEmailGame() == 0 || playbackState() != kNormalPlay) return {};
  // The guards only notice accidents to the records or the checkpoint, and
  // a turn in progress is not stopped for one: the refresh below starts
  // them over from what this machine holds now.
  verifySecureGameGuards();
  platform::FileSet set;
  if (!openCheckpointFileSet(set)) return failed(refusedSetReason(set));
  const std::optional<std::string> notWritten = writeCheckpoint();
  if (notWritten) {
    // The last whole checkpoint stays the one to resume.
    platform::rollBackFileSet(set);
    return failed(*notWritten);
  }
  platform::closeFileSet(set);
  if (std::optional<std::string> missing = missingSecureRegistryKey()) return failed(*missing);
  return {};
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
