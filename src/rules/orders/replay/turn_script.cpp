/*
 * Keeps a file of the orders executed while a turn is recorded. Starting a recording saves the
 * game as the base and empties the script; each executed order is then offered, filtered and added
 * at the end as a numbered record, and undoing the last order cuts its record off again. The
 * shared state and the file on disk must agree, so adding and removing change the record count
 * only after the file has been written.
 */
#include "rules/orders/replay/turn_script.h"

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "data/serializers/data_stream.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/own_folder.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/secure_turn_files.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/records/battle_record.h"
#include "rules/records/order_body_codec.h"
#include "rules/records/order_bodies.h"
#include "rules/records/stack_move_record.h"
#include "rules/saved_game_services.h"
#include "rules/session_services.h"
#include "session/network_message.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

constexpr std::string_view kReplayFolder = "ReplayGame";

// Only these four codes are checked; any other order returns false without its body being decoded.
bool isActionOfHiddenUnit(int16_t code, std::span<const uint8_t> body) {
  if (code != kOrderReplaceStep && code != kOrderCreateFort && code != kOrderDigIn && code != kOrderUnitLands) {
    return false;
  }
  UnitOrderBody order;
  // A body that cannot be decoded counts as hidden, so the order is left out of the script.
  if (!decodeOrderBody(body, order)) return true;
  const UnitRecord* unit = recordAt(gameDatabase().units, order.unitIndex);
  // An order naming no unit is dropped by its handler and has nothing to replay.
  return unit == nullptr || unit->sighting == kSightingHidden;
}

bool isMoveHiddenFromOpponent(std::span<const uint8_t> body) {
  StackMoveRecord move;
  if (!decodeOrderBody(body, move)) return true;
  // An empty first route step means the stack goes nowhere, so such a move is left out even when
  // its route is flagged visible.
  return bitsOf(move.stackFlags, kRouteVisible) == 0 || move.route[0] == 0;
}

bool isSkipped(int16_t code, std::span<const uint8_t> body, size_t bodyLength) {
  if (code == kOrderInitiateCombat || code == kOrderLoadTransport || code == kOrderRefitUnit) return true;
  if (code == kOrderStackMove && isMoveHiddenFromOpponent(body)) return true;
  // The length limit is exclusive: a body of exactly kMaxNetworkBodyBytes is skipped, one byte
  // less is still recorded.
  return isActionOfHiddenUnit(code, body) || bodyLength >= static_cast<size_t>(kMaxNetworkBodyBytes);
}

// Leading entries in use: counting stops at the first empty one.
template <typename Entries>
uint8_t leadingEntriesInUse(const Entries& entries) {
  // Entries with units 7, 9, -1, 4 give 2: the 4 behind the gap is not counted and so is not
  // written either.
  uint8_t count = 0;
  while (count < entries.size() && entries[count].unit != -1) ++count;
  return count;
}

// The order code each undo kind takes back; 0 for kinds never recorded.
int16_t recordedCodeOfUndoKind(int16_t undoKind) {
  // Loading transport can be undone but has no case here, because isSkipped keeps that order out
  // of the script. Its 0 makes removeUndoneOrderFromScript leave the file alone.
  switch (undoKind) {
    case kUndoStackMove: return kOrderStackMove;
    case kUndoPlacement: return kOrderPlacement;
    case kUndoReplaceStep: return kOrderReplaceStep;
    case kUndoDelayDetachment: return kOrderDelayDetachment;
    case kUndoDigIn: return kOrderDigIn;
    case kUndoCreateFort: return kOrderCreateFort;
    case kUndoReleaseUnit: return kOrderReleaseUnit;
    case kUndoLayPontoon: return kOrderLayPontoon;
    case kUndoReleasePontoon: return kOrderReleasePontoon;
    default: return 0;
  }
}

// A battle keeps its 90-byte head and only the entries in use.
void writeBattleForm(DataStream& out, std::span<const uint8_t> message) {
  BattleRecord battle;
  clearBattleRecord(battle);
  decodeOrderBody(message.subspan(kNetworkHeaderBytes), battle);
  uint8_t attackerCount = leadingEntriesInUse(battle.attackers);
  uint8_t defenderCount = leadingEntriesInUse(battle.defenders);
  // The counts come first so that a reader knows how many entries of each list follow the battle
  // head.
  out.value(attackerCount);
  out.value(defenderCount);
  std::vector<uint8_t> header(message.begin(), message.begin() + kNetworkHeaderBytes);
  out.bytes(header.data(), header.size());
  serializeBattleHead(battle, out);
  for (uint8_t i = 0; i < attackerCount; ++i) serializeBattleAttackerEntry(battle.attackers[i], out);
  for (uint8_t i = 0; i < defenderCount; ++i) serializeBattleDefenderEntry(battle.defenders[i], out);
}

void writeMessageForm(DataStream& out, std::span<const uint8_t> message) {
  // The length covers header and body together, since appendTurnScript has already cut the message
  // to exactly that. Overlong bodies were turned away by isSkipped before this narrowing.
  int16_t length = static_cast<int16_t>(message.size());
  out.value(length);
  std::vector<uint8_t> bytes(message.begin(), message.end());
  out.bytes(bytes.data(), bytes.size());
}

// A record is its number, its order code and then one of two forms. The form is not marked
// separately, so a reader has to choose it by the code, just as is done here.
std::vector<uint8_t> scriptRecord(int16_t recordNumber, int16_t code, std::span<const uint8_t> message) {
  DataStream out = DataStream::writer();
  out.value(recordNumber);
  out.value(code);
  if (code == kOrderResolveCombat) {
    writeBattleForm(out, message);
  } else {
    writeMessageForm(out, message);
  }
  return out.written();
}

}  // namespace

TurnScriptState& turnScriptState() {
  static TurnScriptState state;
  return state;
}

int16_t isTurnRecording() { return turnScriptState().recording; }

std::string replayFolderPath() {
  return platform::ownFolder(folders().programFolder, kReplayFolder).value_or(std::string());
}

std::string replayFilePath(std::string_view name) {
  return platform::fileInOwnFolder(folders().programFolder, kReplayFolder, name).value_or(std::string());
}

bool createReplayFolder() { return platform::createOwnFolder(folders().programFolder, kReplayFolder).has_value(); }

std::string buildScriptPath() { return replayFilePath(kBuildScriptFile); }

bool appendTurnScript(std::span<const uint8_t> message, size_t bodyLength) {
  TurnScriptState& script = turnScriptState();
  // Orders executed by a running replay must not be recorded a second time. True only says that
  // nothing failed, and lastOfferNotRecorded keeps its earlier value here.
  if (script.recording == 0 || replayState().replayActive != 0) return true;
  // Set before the checks so that every early return below leaves it at 1; only a completed write
  // clears it.
  script.lastOfferNotRecorded = 1;

  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(message);
  if (!header) return true;
  // A message shorter than its header plus the stated body is not recorded, and bytes beyond that
  // length are cut off.
  const size_t messageLength = kNetworkHeaderBytes + bodyLength;
  if (message.size() < messageLength) return true;
  message = message.first(messageLength);
  const int16_t code = header->type;
  if (isSkipped(code, message.subspan(kNetworkHeaderBytes), bodyLength)) return true;

  // The script is rewritten whole with the new record at its end, so a
  // failed write leaves the records before it as they were. Records already
  // counted that cannot be read back are never dropped by writing the new
  // one alone.
  const std::string path = platform::toHostPath(buildScriptPath());
  std::vector<uint8_t> bytes;
  // With a count of zero the file is not read, so a leftover script is replaced rather than
  // extended, and a missing one is no failure.
  if (script.recordCount != 0) {
    std::optional<std::vector<uint8_t>> recorded = platform::readWholeHostFile(path, kMaxScriptBytes);
    if (!recorded) return false;
    bytes = std::move(*recorded);
  }
  const size_t recordOffset = bytes.size();
  // The record is numbered with the count before it is raised, so the first one gets 0, the same
  // number nextScriptRecordForUndo gave the snapshot. The size check subtracts instead of adding;
  // the limited read keeps bytes within kMaxScriptBytes, so the difference cannot wrap.
  const std::vector<uint8_t> record = scriptRecord(script.recordCount, code, message);
  // Nothing is written that the replay could not read back.
  if (record.size() > kMaxScriptBytes - bytes.size()) {
    // No system call has failed at this point, so the reason the caller looks up has to be set by
    // hand.
    platform::setLastSystemError(EFBIG);
    return false;
  }
  bytes.insert(bytes.end(), record.begin(), record.end());
  if (!platform::writeWholeHostFile(path, bytes)) return false;

  // A 40-byte record added to a 300-byte script gives offset 300 and a file of 340 bytes; undoing
  // that order cuts the file back to 300.
  script.lastRecordOffset = static_cast<int32_t>(recordOffset);
  script.lastOfferNotRecorded = 0;
  script.lastRecordedCode = code;
  ++script.recordCount;
  return true;
}

void beginTurnRecording() {
  TurnScriptState& script = turnScriptState();
  // A second call must not save again, or the base save would already contain orders that the
  // script holds as well.
  if (script.recording != 0) return;
  createReplayFolder();
  savedGames().saveGameAs(std::string(kBuildSaveName), kSaveKindReplay, true);
  if (isSecureEmailGame() != 0) {
    // restoreSecureReplayFiles later takes this copy back together with the script.
    platform::copyFile(replayFilePath(kBuildSaveFile), secureFilePath(kBuildSaveFile));
  }
  // The count has to return to zero together with the deletion of the file; a count left from an
  // earlier turn would make the next append try to read a script that is gone.
  script = {};
  script.recording = 1;
  platform::deleteFile(buildScriptPath());
}

void endTurnRecording() {
  sessionServices().deleteSecureGameFiles();
  // Only the flag is cleared; the counters keep their values until beginTurnRecording resets them.
  turnScriptState().recording = 0;
}

// If the snapshot expects record 4 and the count is 5, its record is the last and can go. If its
// order was skipped, the count is still 4, the last record is 3, and the file stays as it is.
void removeUndoneOrderFromScript(int16_t undoKind) {
  TurnScriptState& script = turnScriptState();
  if (script.recording == 0 || replayState().replayActive != 0) return;
  // The snapshot knows which record its order took: anything else at the end
  // (a later order, or none because its own was not recorded) stays.
  if (script.recordCount == 0 || undoSnapshot().scriptRecord != script.recordCount - 1) return;
  const int16_t code = recordedCodeOfUndoKind(undoKind);
  if (code == 0 || code != script.lastRecordedCode) return;

  const std::string path = platform::toHostPath(buildScriptPath());
  std::optional<std::vector<uint8_t>> bytes = platform::readWholeHostFile(path, kMaxScriptBytes);
  // An offset past the end would make the resize lengthen the script with zero bytes instead of
  // cutting it.
  if (!bytes || script.lastRecordOffset < 0 || bytes->size() < static_cast<size_t>(script.lastRecordOffset)) return;
  bytes->resize(static_cast<size_t>(script.lastRecordOffset));
  if (!platform::writeWholeHostFile(path, *bytes)) return;
  // Offset and code of the last record are not stepped back. After record 4 is removed the count
  // is 4, so the same snapshot no longer matches count minus one and a repeated call cuts nothing.
  --script.recordCount;
}

}  // namespace vostrel
