#pragma once

#include <cstdint>

#include "data/records/map/supply_source_record.h"

namespace vostrel {

// Where the current drop zone may be placed, over the play area:
// mode 0 marks the valid hexes and shades the others, mode 1 only counts
// them, mode 2 also places the zone on the (pick + 1)-th valid hex in scan
// order and lands its units (result 0). The count of valid hexes; 0 without
// a current zone.
inline constexpr int16_t kShowDropZoneTargets = 0;
inline constexpr int16_t kCountDropZoneTargets = 1;
inline constexpr int16_t kPlaceOnDropZoneTarget = 2;
int16_t markDropZoneTargets(int16_t mode, int16_t pick);

// The hexes where the zone may be placed now, leaving every mark alone.
int countValidDropZoneHexes(const SupplySourceRecord& zone);

// The current zone on a valid hex picked by the dice; it stays unplaced when
// there is none.
void autoPlaceDropZone();

// Places the current zone on the hex when the hex is marked valid for it; by
// the player (automatic 0) the hex carries the side's placed-zone mark until
// the panel closes, placed automatically the zone shows on the map at once.
void placeDropZoneAt(int16_t column, int16_t row, int16_t automatic);

}  // namespace vostrel
