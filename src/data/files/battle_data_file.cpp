#include "data/files/battle_data_file.h"

#include "data/serializers/data_file_header.h"
#include "data/game_database.h"
#include "data/files/scenario_file_io.h"

namespace vostrel {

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
  serializeCheckedString(stream, battle.battleFolderName);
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
