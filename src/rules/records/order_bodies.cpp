/*
 * Passes the three small order bodies through a DataStream, with one field sequence for both
 * directions, so reordering the calls changes the byte layout.
 */
#include "rules/records/order_bodies.h"

namespace vostrel {

void serializeUnitOrderBody(UnitOrderBody& body, DataStream& stream) {
  stream.value(body.column);
  stream.value(body.row);
  stream.value(body.unitIndex);
  stream.value(body.hexside);
  stream.value(body.value);
  stream.value(body.transportKind);
  stream.value(body.issuedFlag);
  // The pad byte completes the fixed 14 bytes: six 16-bit fields and two single bytes.
  stream.value(body.pad);
}

void serializeBattleHexBody(BattleHexBody& body, DataStream& stream) {
  stream.value(body.column);
  stream.value(body.row);
}

void serializePlacementOrderBody(PlacementOrderBody& body, DataStream& stream) {
  stream.value(body.column);
  stream.value(body.row);
  stream.value(body.assetSlot);
  stream.value(body.placementKind);
  stream.value(body.countryIndex);
}

}  // namespace vostrel
