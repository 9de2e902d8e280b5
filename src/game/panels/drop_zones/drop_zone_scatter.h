#pragma once

#include <cstdint>

#include "data/records/map/supply_source_record.h"

namespace vostrel {

// Where a drop zone's units and detachment markers come down: hexes around a
// centre within the zone's unit radius, or its detach radius for markers,
// that the unit's movement class can enter or that a road crosses.

struct ScatterHex {
  int16_t column = 0;
  int16_t row = 0;
};

struct ScatterSearch {
  int country = 0;    // of the unit, or the zone's for markers
  int moveClass = 0;  // of the unit
  int centreColumn = 0;
  int centreRow = 0;
  bool detachment = false;
};

// Pick 0: the number of hexes that suit. Pick k: the k-th of them in scan
// order (columns outside, rows inside) goes to `found` and the result is 1,
// 0 when there are fewer.
int scanScatterHexes(const SupplySourceRecord& zone, const ScatterSearch& search, int pick, ScatterHex& found);

// One of the hexes that suit, picked by the dice; false when none does.
bool pickScatterHex(const SupplySourceRecord& zone, const ScatterSearch& search, ScatterHex& found);

// Lays up to the zone's detach number of markers around its placed hex, in
// at most 3 x that number + 1 attempts; what was laid stays.
void scatterDropZoneDetachments(const SupplySourceRecord& zone);

}  // namespace vostrel
