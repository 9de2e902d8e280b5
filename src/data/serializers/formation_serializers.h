#pragma once

#include <cstddef>
#include <cstdint>

#include "data/serializers/data_stream.h"
#include "data/records/forces/formation_record.h"

namespace vostrel {

inline constexpr size_t kFormationStaticBytes = 478;
inline constexpr size_t kFormationStateBytes = 52;

// The version both formation blocks are written with; every conditional
// field is stored.
inline constexpr int16_t kFormationWriteVersion = 31;
// From this version the formation stores its eighth entry and names all eight.
inline constexpr int16_t kEightEntriesVersion = 31;

// Reads or writes the formation's editor values by the stream's direction.
// `version` is the file's format version when reading; older files hold seven
// entries (read into entries 1..7) and shorter tails, and the fields a version
// lacks keep their values.
void serializeFormationStatic(FormationRecord& formation, DataStream& stream, int16_t version);

// Reads or writes the formation's state of play; files before version 30
// lack `areaIndexes`.
void serializeFormationState(FormationRecord& formation, DataStream& stream, int16_t version);

}  // namespace vostrel
