#pragma once

#include <cstdint>

#include "data/records/map/supply_source_record.h"

namespace vostrel {

// The units waiting off the map at a drop zone's home hex come down around
// the hex where the zone was placed.

// One unit lands on a scatter hex: it is put on the map there in supply, with
// the zone's landing status, and takes the zone's attrition; the zone counts
// its losses and landings. 0 when no hex suits, and the unit keeps waiting.
int16_t scatterLandingUnit(int16_t unit, SupplySourceRecord& zone);

// Every placed zone of the side to move that falls due lands the units due
// at it, after scattering its detachment markers once. 1 when a unit landed;
// the turn-end state is then saved unless `noSave`.
int16_t landDropZoneUnits(bool noSave);

// An arriving unit waiting at a placed zone of its country lands; 1 when it
// did. Nothing for a unit on the map.
int16_t landUnitAtDropZone(int16_t unit);

}  // namespace vostrel
