/*
 * Decides which drop zones fall due for the side to move and which one the panel works on. The
 * choice is one shared record of indexes: collecting sets its current zone, placing automatic and
 * computer zones on the way, and the neighbour search fills in the other two around it.
 */
#include "game/panels/drop_zones/drop_zone_collection.h"

#include <algorithm>
#include <cstdint>

#include "data/game_database.h"
#include "game/panels/drop_zones/drop_zone_fields.h"
#include "game/panels/drop_zones/drop_zone_placement.h"
#include "rules/map/fog/sighting_terms.h"

namespace vostrel {

namespace {

bool mustPlayerPlace(const SupplySourceRecord& zone) { return zone.autoPlacement == 0; }

bool isComputerToMove() { return !isSidePlayedByPerson(gameState().sideToMove); }

// autoPlaceDropZone works on the current zone, so the index is lent to it and the old one put
// back; a zone already found for the player stays current.
void placeAutomatically(int16_t index) {
  DropZoneChoice& choice = dropZoneChoice();
  const int16_t kept = choice.currentZone;
  choice.currentZone = index;
  autoPlaceDropZone();
  choice.currentZone = kept;
}

}  // namespace

int16_t dropZoneCount() {
  // The cap of 32767 keeps the 16-bit loop indexes from overflowing.
  return static_cast<int16_t>(std::min<size_t>(gameDatabase().supplySources.size(), INT16_MAX));
}

DropZoneChoice& dropZoneChoice() {
  static DropZoneChoice choice;
  return choice;
}

SupplySourceRecord* currentDropZone() {
  return recordAt(gameDatabase().supplySources, dropZoneChoice().currentZone);
}

bool isDropZoneDue(int16_t index, bool placed) {
  const SupplySourceRecord* zone = recordAt(gameDatabase().supplySources, index);
  if (zone == nullptr || zone->kind != kSupplyKindDropZone) return false;
  const GameState& state = gameState();
  // On turn 5, a zone with arrival turn 3 is not due without `placed`, but is due with it once it
  // has been placed.
  if (placed) {
    if (!isDropZonePlaced(*zone)) return false;
  } else if (zone->arrivalTurn != 0 && zone->arrivalTurn != state.turn) {
    return false;
  }
  return dropZoneSide(*zone) == state.sideToMove;
}

int16_t collectDropZonesToPlace() {
  DropZoneChoice& choice = dropZoneChoice();
  choice.currentZone = -1;
  const int16_t count = dropZoneCount();
  for (int16_t index = 0; index < count; ++index) {
    const SupplySourceRecord& zone = gameDatabase().supplySources[static_cast<size_t>(index)];
    if (isDropZonePlaced(zone) || !isDropZoneDue(index, false)) continue;
    // Automatic zones never become the panel's.
    if (!mustPlayerPlace(zone)) {
      placeAutomatically(index);
      continue;
    }
    if (isComputerToMove()) {
      choice.currentZone = index;
      autoPlaceDropZone();
    }
    // The first hit is kept, so the player starts with the lowest index.
    if (choice.currentZone == -1) choice.currentZone = index;
  }
  if (isComputerToMove()) return 0;
  return choice.currentZone != -1 ? 1 : 0;
}

// One pass in rising order: previousZone is overwritten up to the current index, while nextZone
// keeps its first hit. With zones 2, 5, 7 and 9 and 7 current, they end as 5 and 9. Placed zones
// are not left out, so the player can go back to one.
void findNeighbourDropZones() {
  DropZoneChoice& choice = dropZoneChoice();
  choice.nextZone = -1;
  choice.previousZone = -1;
  const int16_t count = dropZoneCount();
  for (int16_t index = 0; index < count; ++index) {
    if (!isDropZoneDue(index, false) || !mustPlayerPlace(gameDatabase().supplySources[static_cast<size_t>(index)])) {
      continue;
    }
    if (index < choice.currentZone) choice.previousZone = index;
    if (index > choice.currentZone && choice.nextZone == -1) choice.nextZone = index;
  }
}

bool isDropZoneLeftToPlace() {
  const int16_t count = dropZoneCount();
  for (int16_t index = 0; index < count; ++index) {
    const SupplySourceRecord& zone = gameDatabase().supplySources[static_cast<size_t>(index)];
    if (isDropZonePlaced(zone) || !mustPlayerPlace(zone) || !isDropZoneDue(index, false)) continue;
    // A zone with no valid hex is passed over; otherwise done could never be enabled while it
    // stays unplaced.
    if (countValidDropZoneHexes(zone) != 0) return true;
  }
  return false;
}

}  // namespace vostrel
