#pragma once

#include <cstddef>

#include "data/records/crt_record.h"
#include "data/serializers/data_stream.h"
#include "data/records/map/terrain_type_record.h"
#include "data/records/forces/unknown_type_record.h"

namespace vostrel {

inline constexpr size_t kCrtBlockBytes = 313;
inline constexpr size_t kTerrainTypeBlockBytes = 100;
inline constexpr size_t kUnknownTypeBlockBytes = 178;

// The numeric blocks of the rule tables; each name follows its block as a text.
void serializeCrtRecord(CrtRecord& crt, DataStream& stream);
void serializeTerrainTypeRecord(TerrainTypeRecord& terrain, DataStream& stream);
void serializeUnknownType(UnknownTypeRecord& type, DataStream& stream);

}  // namespace vostrel
