#pragma once

#include <cstdint>

#include "data/records/map/supply_source_record.h"

namespace vostrel {

// Which drop zone the panel works on, and its neighbours among the zones the
// player must place; indexes into the supply-source list, -1 none.
struct DropZoneChoice {
  int16_t currentZone = -1;
  int16_t nextZone = -1;
  int16_t previousZone = -1;
};

DropZoneChoice& dropZoneChoice();
// Zones are named by 16-bit indexes: the supply sources up to there.
int16_t dropZoneCount();
// The current zone's record; null when there is none.
SupplySourceRecord* currentDropZone();

// A drop zone of the side to move that falls due now: without `placed`, its
// drop turn is 0 or this turn; with it, it has been placed, whatever its turn.
bool isDropZoneDue(int16_t index, bool placed);

// At the end of a player's phase: the automatic zones, and every zone of a
// computer side, are placed at once; the first zone left for the player
// becomes current. 1 when the panel must open for it.
int16_t collectDropZonesToPlace();

// The nearest due zones that the player must place after and before the current one.
void findNeighbourDropZones();

// Whether a due zone that the player must place, and still can, is not placed
// yet: done waits for it.
bool isDropZoneLeftToPlace();

}  // namespace vostrel
