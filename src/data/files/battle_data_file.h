#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/records/battle_info.h"
#include "data/serializers/data_stream.h"

namespace vostrel {

inline constexpr std::string_view kBattleDataFileName = "BattleData";
// The editor saves the battle description into the scenario folder under this name.
inline constexpr std::string_view kBattleDataSaveName = "battleData";
inline constexpr int16_t kBattleDataVersion = 30;
// Older files end after the country picture names.
inline constexpr int16_t kFirstBattleDataVersionWithNames = 30;
inline constexpr size_t kBattleInfoBlockBytes = 20;

// The numeric block of the battle description.
void serializeBattleInfoBlock(BattleInfo& battle, DataStream& stream);
// The texts that follow the block in a file of `version`. The battle's
// folder is written in its stored form (stored_paths.h) and read as it stands.
void serializeBattleInfoTexts(BattleInfo& battle, DataStream& stream, int16_t version);

// Writes the battle description into the scenario folder; false when it cannot be written.
bool writeBattleData();

// Reads "BattleData" from the battle folder; its folder name then becomes the
// battle folder's path. A missing file is no error: true, and the description
// stays as it was. A file that cannot be read or is bad gives false and also
// leaves the description as it was.
bool readBattleData();

}  // namespace vostrel
