#pragma once

#include <cstdint>

#include "data/serializers/data_stream.h"
#include "data/records/game_string_tables.h"

namespace vostrel {

inline constexpr int16_t kStringDataIndexWriteVersion = 22;
// Files of this version and older hold the first 16 turn messages only.
inline constexpr int16_t kLastVersionWithShortMessageIndex = 21;
inline constexpr int kShortMessageIndexEntries = 16;

// The numbers of the string tables: the turn and side of each turn message, then
// the game-option defaults. An option word is stored as its low byte only and
// reads back as that byte (0..255).
void serializeStringDataIndex(GameStringTables& strings, DataStream& stream, int16_t version);

}  // namespace vostrel
