#include "loading/saved_games/turn_script_part.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "loading/saved_games/saved_game_body.h"
#include "loading/saved_games/saved_games.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"
#include "rules/orders/replay/turn_script.h"

namespace vostrel {

namespace {

// Writes the file's length and bytes; false when it was stored as a lone 0.
// A file larger than its reader takes (the replay's script, a save) is
// stored as none, so the opponent never receives what cannot be read; so is
// a link planted at its name, whose target could be any file of the player's.
bool writeStoredFile(DataStream& out, std::string_view name, size_t maxBytes) {
  std::optional<std::vector<uint8_t>> bytes = platform::readWholeHostFile(
      platform::toHostPath(replayFilePath(name)), maxBytes, platform::Links::refuse);
  int32_t length = bytes ? static_cast<int32_t>(bytes->size()) : 0;
  out.value(length);
  if (length == 0) return false;
  out.bytes(bytes->data(), bytes->size());
  return true;
}

// Reads one stored length and its bytes. None when the length is 0; the
// stream fails when the length is negative or beyond the stream's end.
std::optional<std::vector<uint8_t>> readStoredFile(DataStream& in) {
  int32_t length = 0;
  in.value(length);
  if (in.failed() || length == 0) return std::nullopt;
  if (!in.canHold(length, 1)) {
    in.markFailed();
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  in.bytes(bytes.data(), bytes.size());
  return bytes;
}

}  // namespace

void writeTurnScriptPart(DataStream& out) {
  if (writeStoredFile(out, kBuildScriptFile, kMaxScriptBytes)) writeStoredFile(out, kBuildSaveFile, kMaxSaveBytes);
}

bool readTurnScriptPart(DataStream& in, CarriedReplayPair& carried) {
  carried = {};
  carried.script = readStoredFile(in);
  if (carried.script) carried.startSave = readStoredFile(in);
  return !in.failed();
}

void layDownReplayPair(const CarriedReplayPair& carried) {
  deleteReplayTempFiles();
  if (!carried.script) return;
  // A script that cannot be written is no reason to refuse the game: it is
  // just not there to replay.
  platform::writeWholeFile(replayFilePath(kReplayScriptFile), *carried.script);
  if (!carried.startSave) return;
  if (!platform::writeWholeFile(replayFilePath(kReplaySaveFile), *carried.startSave)) deleteReplayTempFiles();
}

void deleteReplayTempFiles() {
  for (std::string_view name : {kReplayScriptFile, kReplaySaveFile, kBuildScriptFile, kBuildSaveFile}) {
    platform::deleteFile(replayFilePath(name));
  }
}

}  // namespace vostrel
