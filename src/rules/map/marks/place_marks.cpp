/*
 * Rebuilds the place fields from the objectives and remembers in one flag whether they stand; on a
 * shared hex the later objective wins.
 */
#include "rules/map/marks/place_marks.h"

#include "data/game_database.h"
#include "rules/map/geometry/hex_map_passes.h"

namespace vostrel {

namespace {

bool placeMarksShown = false;

}  // namespace

void markPlaceHexes(bool toggle) {
  // Read before the reset below, since the flag has to be false when a toggle returns early with
  // the map cleared.
  const bool wereShown = placeMarksShown;
  forEachMapCell([](HexCell& cell) {
    setHexField(cell, kPlaceMarker, 0);
    setHexField(cell, kPlaceNamePriority, 0);
  });
  placeMarksShown = false;
  if (toggle && wereShown) return;
  for (const ObjectiveRecord& objective : gameDatabase().objectives) {
    HexCell* cell = hexWithColumnAndRow(objective.column, objective.row);
    if (cell == nullptr) continue;
    // The marker field holds town marker + 1 in four bits; 0 is no marker.
    setHexField(*cell, kPlaceMarker, static_cast<uint16_t>((objective.townMarker + 1) % 16));
    setHexField(*cell, kPlaceNamePriority, objective.namePriority == 1 ? 1 : 0);
  }
  placeMarksShown = true;
}

}  // namespace vostrel
