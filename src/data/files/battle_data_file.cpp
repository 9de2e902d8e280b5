#include "data/files/battle_data_file.h"

#include "data/serializers/data_file_header.h"
#include "data/game_database.h"
#include "data/files/scenario_file_io.h"
#include "data/files/stored_paths.h"

namespace vostrel {

namespace {

// The battle's folder goes into files in its stored form, relative to the
// game folder; one outside it is not written at all. It is read back as it
// stands: its reader resolves it where it uses it.
void serializeBattleFolderName(std::string& folderName, DataStream& stream) {
  if (stream.isReading()) {
    serializeCheckedString(stream, folderName);
    return;
  }
  std::string stored = storedPathOf(folderName).value_or("");
  serializeCheckedString(stream, stored);
}

}  // namespace

void serializeBattleInfoBlock(BattleInfo& battle, DataStream& stream) {
  stream.value(battle.battleWord);
  stream.values(battle.flagPictures);
  stream.value(battle.mapColumns);
  stream.value(battle.mapRows);
  stream.values(battle.playArea);
  stream.value(battle.battleExtraByte);
  stream.value(battle.battleFlags);
  stream.value(battle.reserved1);
}

void serializeBattleInfoTexts(BattleInfo& battle, DataStream& stream, int16_t version) {
  serializeBattleFolderName(battle.battleFolderName, stream);
  serializeCheckedString(stream, battle.gameName);
  serializeCheckedString(stream, battle.axisPictureName);
  serializeCheckedString(stream, battle.alliedPictureName);
  for (std::string& text : battle.countryPictureNames) serializeCheckedString(stream, text);
  if (version < kFirstBattleDataVersionWithNames) return;
  serializeCheckedString(stream, battle.axisSideName);
  serializeCheckedString(stream, battle.alliedSideName);
  for (std::string& text : battle.countryNames) serializeCheckedString(stream, text);
  serializeCheckedString(stream, battle.resourceFolder);
  serializeCheckedString(stream, battle.mapFolder);
}

bool writeBattleData() {
  return writeUncountedFile(kBattleDataSaveName, kBattleDataVersion, [](DataStream& out) {
    serializeBattleInfoBlock(battleInfo(), out);
    serializeBattleInfoTexts(battleInfo(), out, kBattleDataVersion);
  });
}

bool readBattleData() {
  const std::string& battleFolder = folders().battleFolder;
  InputFile file;
  if (openDataFileInFolder(file, battleFolder, kBattleDataFileName) == 0) {
    return !dataFileExistsInFolder(battleFolder, kBattleDataFileName);
  }
  DataStream& in = file.stream();
  int16_t version = 0;
  in.value(version);
  // A fresh description: an older file leaves the names it lacks empty
  // rather than those of the battle read before.
  BattleInfo battle;
  serializeBattleInfoBlock(battle, in);
  serializeBattleInfoTexts(battle, in, version);
  if (in.failed()) return false;
  battle.battleFolderName = battleFolder;
  battleInfo() = std::move(battle);
  return true;
}

}  // namespace vostrel
