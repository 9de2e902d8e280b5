/*
 * Holds the one state object of the supply points page and answers which field page and which side
 * apply.
 */
#include "editor/places/supply_points/supply_points_state.h"

#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

SupplyPointsState& supplyPointsState() {
  // Built on first use and kept until the program ends, so references into it outlast the page.
  static SupplyPointsState state;
  return state;
}

void resetSupplyPointsState() { supplyPointsState() = SupplyPointsState{}; }

int16_t supplyKindPage() {
  const SupplyPointsState& state = supplyPointsState();
  switch (state.kind) {
    case kSupplyKindSource: return 1;
    case kSupplyKindDump: return 2;
    default: return state.dropZoneData != 0 ? 4 : 3;
  }
}

int supplyRecordSide(const SupplySourceRecord& record) {
  return record.side != 0 ? record.side : countrySide(record.country);
}

}  // namespace vostrel
