#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/serializers/data_stream.h"
#include "rules/records/battle_record.h"
#include "rules/records/bombard_record.h"
#include "rules/records/order_bodies.h"
#include "rules/records/stack_move_record.h"

namespace vostrel {

// The serializer of each order body, picked by the body's type.
inline void serializeOrderBody(UnitOrderBody& body, DataStream& stream) { serializeUnitOrderBody(body, stream); }
inline void serializeOrderBody(BattleHexBody& body, DataStream& stream) { serializeBattleHexBody(body, stream); }
inline void serializeOrderBody(PlacementOrderBody& body, DataStream& stream) {
  serializePlacementOrderBody(body, stream);
}
inline void serializeOrderBody(StackMoveRecord& body, DataStream& stream) { serializeStackMoveRecord(body, stream); }
inline void serializeOrderBody(BattleRecord& body, DataStream& stream) { serializeBattleRecord(body, stream); }
inline void serializeOrderBody(BombardRecord& body, DataStream& stream) { serializeBombardRecord(body, stream); }

// The bytes of an order body as messages and the turn script carry them.
template <typename Record>
std::vector<uint8_t> encodeOrderBody(const Record& record) {
  Record source = record;  // the serializers take one reference for both directions
  DataStream stream = DataStream::writer();
  serializeOrderBody(source, stream);
  return stream.written();
}

// Reads a body from the front of `bytes`. Fewer bytes than the body needs fail
// and leave `out` as it was.
template <typename Record>
bool decodeOrderBody(std::span<const uint8_t> bytes, Record& out) {
  Record decoded = out;
  DataStream stream = DataStream::reader(bytes);
  serializeOrderBody(decoded, stream);
  if (stream.failed()) return false;
  out = decoded;
  return true;
}

}  // namespace vostrel
