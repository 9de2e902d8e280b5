#pragma once

#include <cstddef>
#include <cstdint>

#include "data/serializers/data_stream.h"
#include "data/records/forces/unit_record.h"

namespace vostrel {

inline constexpr size_t kUnitStaticBytes = 104;
inline constexpr size_t kUnitStateBytes = 99;

// The version a unit state block is written with; every late field is stored.
inline constexpr int16_t kUnitStateWriteVersion = 26;
// Older files end the unit state block before `dfAttack`.
inline constexpr int16_t kUnitStateLateFieldsVersion = 22;

// Reads or writes the unit's editor values by the stream's direction.
void serializeUnitStatic(UnitRecord& unit, DataStream& stream);

// Reads or writes the unit's state of play. `version` is the file's format
// version when reading; the fields a version lacks keep their values.
void serializeUnitState(UnitRecord& unit, DataStream& stream, int16_t version);

}  // namespace vostrel
