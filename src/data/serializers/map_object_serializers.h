#pragma once

#include <cstddef>

#include "data/records/map/bridge_record.h"
#include "data/serializers/data_stream.h"
#include "data/records/map/objective_record.h"
#include "data/records/forces/oma_record.h"
#include "data/records/forces/reinforcement_record.h"
#include "data/records/map/strong_point_record.h"
#include "data/records/map/supply_source_record.h"

namespace vostrel {

// Bytes of each block in a file. The texts are not part of the blocks.
inline constexpr size_t kObjectiveStaticBytes = 69;
inline constexpr size_t kObjectiveStateBytes = 48;
inline constexpr size_t kSupplyStaticBytes = 48;
inline constexpr size_t kSupplyStateBytes = 34;
inline constexpr size_t kReinforcementStaticBytes = 24;
inline constexpr size_t kReinforcementStateBytes = 19;
inline constexpr size_t kStrongPointStaticBytes = 26;
inline constexpr size_t kStrongPointStateBytes = 24;
inline constexpr size_t kBridgeStaticBytes = 31;
inline constexpr size_t kBridgeStateBytes = 11;
inline constexpr size_t kOmaStaticBytes = 55;
inline constexpr size_t kOmaStateBytes = 72;

// Each routine reads or writes one block by the stream's direction; the caller
// checks the stream once it has moved a whole table.
void serializeObjectiveStatic(ObjectiveRecord& objective, DataStream& stream);
void serializeObjectiveState(ObjectiveRecord& objective, DataStream& stream);
void serializeSupplyStatic(SupplySourceRecord& source, DataStream& stream);
void serializeSupplyState(SupplySourceRecord& source, DataStream& stream);
void serializeReinforcementStatic(ReinforcementRecord& reinforcement, DataStream& stream);
void serializeReinforcementState(ReinforcementRecord& reinforcement, DataStream& stream);
void serializeStrongPointStatic(StrongPointRecord& strongPoint, DataStream& stream);
void serializeStrongPointState(StrongPointRecord& strongPoint, DataStream& stream);
void serializeBridgeStatic(BridgeRecord& bridge, DataStream& stream);
void serializeBridgeState(BridgeRecord& bridge, DataStream& stream);
void serializeOmaStatic(OmaRecord& oma, DataStream& stream);
void serializeOmaState(OmaRecord& oma, DataStream& stream);

}  // namespace vostrel
