/*
 * Keeps a second set of a turn's recording files so that the recording can be taken up again
 * later. Storing packs the record count and part of the game settings into a block of fixed size
 * and copies the script beside it; restoring decodes the block into the live settings and
 * recording state, then copies the files back. One routine serves both reading and writing the
 * block, so the order of its calls is the file layout.
 */
#include "rules/orders/secure_turn_files.h"

#include "data/game_database.h"
#include "data/serializers/data_stream.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/own_folder.h"
#include "platform/files/whole_file.h"
#include "rules/orders/replay/turn_script.h"

namespace vostrel {

namespace {

// The stored block ends with unused bytes up to its fixed size.
constexpr size_t kSettingsBlockPadding = 10;

void serializeSeat(SeatRecord& seat, DataStream& stream) {
  stream.values(seat.playerId);
  stream.value(seat.seatWord);
  stream.value(seat.seatSide);
  stream.value(seat.seatStatus);
  stream.values(seat.seatBytes);
}

void serializeSecureTurnData(SecureTurnData& data, DataStream& stream) {
  stream.value(data.recordCount);
  for (SeatRecord& seat : data.settings.seats) serializeSeat(seat, stream);
  stream.values(data.settings.gameId);
  stream.value(data.settings.currentSeat);
  // This byte keeps the fields behind it in place: it is written as 0 and ignored when read.
  uint8_t unused = 0;
  stream.value(unused);
  stream.values(data.settings.playModeWords);
  stream.values(data.settings.turnWords);
  // The decoder accepts only kSecureTurnDataBytes, so a field added above has to be balanced here
  // or in that constant.
  std::array<uint8_t, kSettingsBlockPadding> padding{};
  stream.values(padding);
}

}  // namespace

std::string secureFilePath(std::string_view name) {
  return platform::fileInOwnFolder(folders().programFolder, "SaveEmail\\Secure", name).value_or(std::string());
}

std::vector<uint8_t> encodeSecureTurnData(const SecureTurnData& data) {
  // The shared routine also fills the data when reading and therefore needs a modifiable object.
  SecureTurnData copy = data;
  DataStream stream = DataStream::writer();
  serializeSecureTurnData(copy, stream);
  return stream.written();
}

std::optional<SecureTurnData> decodeSecureTurnData(std::span<const uint8_t> bytes, const GameSettings& base) {
  if (bytes.size() != kSecureTurnDataBytes) return std::nullopt;
  SecureTurnData data{.recordCount = 0, .settings = base};
  DataStream stream = DataStream::reader(bytes);
  serializeSecureTurnData(data, stream);
  // The result is handed over whole or not at all, so a failed read never leaves the caller with
  // half-replaced settings.
  if (stream.failed() || data.recordCount < 0) return std::nullopt;
  return data;
}

int16_t isSecureEmailGame() {
  const GameSettings& settings = gameSettings();
  return settings.playModeWords[kPlayModeEmailGame] != 0 && settings.playModeWords[kPlayModeSecurity] != 0 ? 1 : 0;
}

bool storeSecureTurnData() {
  const SecureTurnData data{.recordCount = turnScriptState().recordCount, .settings = gameSettings()};
  // The base save is not copied here, because beginTurnRecording already put it into the secure
  // folder.
  if (!platform::writeWholeFile(secureFilePath("Data.sav"), encodeSecureTurnData(data))) return false;
  // A turn with no order yet has no script to copy.
  return platform::copyFile(buildScriptPath(), secureFilePath(kBuildScriptFile)) || !platform::isFile(buildScriptPath());
}

void restoreSecureReplayFiles() {
  const std::optional<std::vector<uint8_t>> bytes =
      platform::readWholeHostFile(platform::toHostPath(secureFilePath("Data.sav")), kSecureTurnDataBytes);
  // Without a usable "Data.sav" the settings and the recording state stay as they are, but the
  // files below are still copied.
  if (bytes) {
    if (const std::optional<SecureTurnData> data = decodeSecureTurnData(*bytes, gameSettings())) {
      gameSettings() = data->settings;
      TurnScriptState& script = turnScriptState();
      // With a count of 12 restored, the next order becomes record 12 and is added behind the
      // script copied back below.
      script.recordCount = data->recordCount;
      script.recording = 1;
    }
  }
  // The folder has to exist before the copies can land in it.
  createReplayFolder();
  for (const std::string_view name : {kBuildScriptFile, kBuildSaveFile, kReplayScriptFile, kReplaySaveFile}) {
    platform::copyFile(secureFilePath(name), replayFilePath(name));
  }
}

}  // namespace vostrel
