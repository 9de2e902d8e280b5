#pragma once

#include <cstdint>
#include <string_view>

#include "data/serializers/data_stream.h"
#include "data/records/game_string_tables.h"
#include "data/serializers/string_index_serializer.h"

namespace vostrel {

inline constexpr std::string_view kStringDataFileName = "stringData";
inline constexpr int16_t kStringDataVersion = kStringDataIndexWriteVersion;
// Files older than this hold no side texts.
inline constexpr int16_t kFirstVersionWithSideTexts = 21;

// Everything after the header: the numeric index, the six string tables
// side by side, the turn texts, the scenario description, the turn messages
// and the side texts.
void serializeStringData(GameStringTables& strings, DataStream& stream, int16_t version);

// "stringData" into the scenario folder; false when it cannot be written.
bool writeStringDataFile();

// Empties the game strings, then reads "stringData" into them. On a missing
// or bad file they stay empty.
bool readStringDataFile();

// Makes the current directory the scenario folder and reads the string file
// when that folder holds it under the first extension; false otherwise.
bool loadStringDataFromWorkingFolder();

}  // namespace vostrel
