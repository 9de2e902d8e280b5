/*
 * Turns a unit's area of operations into hex marks on the shared map. A unit leads to its
 * formation, the formation to a slot, and the slot to an area record; a gap on that path clears
 * the marks and returns false. A restricting area is painted as its complement: the whole map is
 * marked outside, then the area's own hexes are unmarked. `markedArea` remembers the result
 * between calls, so repeated marking and needless clearing can be skipped.
 */
#include "rules/formations/areas/formation_area_marks.h"

#include <string>

#include "data/formation_lookup.h"
#include "data/game_database.h"
#include "rules/game_panel_services.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

constexpr uint8_t kAreaMarksNothing = 0;

// Must change together with the hex marks, since both the early return and the unforced clear rely
// on it.
int16_t markedArea = -1;

// The slot the unit's area is taken from, kNoAreaSlot when none.
int areaSlotOf(const UnitRecord& unit, const FormationRecord& formation) {
  if (unit.unitType == kUnitTypeHeadquarters) {
    const PanelAreaSlot panel = gamePanels().getPanelAreaSlot();
    // A panel without a choice falls through to the formation's own slot.
    if (panel.slot != kNoAreaSlot) return panel.slot;
  }
  return formation.currentAreaSlot;
}

void traceAreaSlot(int slot, const FormationRecord& formation) {
  std::string& text = sharedTextBuffer();
  text = "(" + std::to_string(slot) + ")";
  for (const int16_t area : formation.areaIndexes) text += " " + std::to_string(area);
}

uint8_t areaKindOf(const FormationRecord& formation, int slot) {
  const FormationAreaRecord* area =
      recordAt(gameGlobals().formationAreas, formation.areaIndexes[static_cast<size_t>(slot)]);
  // A slot without a record marks nothing, as an inactive area does.
  return area != nullptr ? area->active : kAreaMarksNothing;
}

bool carriesTransport(const HexCell& cell, int transportMode) {
  if (transportMode == kTransportByTrucks) {
    return hexField(cell, kMinorRoad) != 0 || hexField(cell, kMajorRoad) != 0 || hexField(cell, kLesserRoad) != 0;
  }
  return transportMode == kTransportByTrains && hexField(cell, kRailroad) != 0;
}

void markTransportHexesOutside(int transportMode) {
  const ScenarioInfo& scenario = activeScenario();
  for (int column = 0; column < scenario.mapColumns; ++column) {
    for (int row = 0; row < scenario.mapRows; ++row) {
      HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
      // Looks just at hexes still marked outside, so the area's own hexes must be unmarked before
      // this runs.
      if (cell == nullptr || hexField(*cell, kOutsideAreaMark) == 0) continue;
      if (carriesTransport(*cell, transportMode)) setHexField(*cell, kAreaTerrainMark, 1);
    }
  }
}

bool noAreaMarked() {
  clearAreaMarks(false);
  return false;
}

}  // namespace

int sideForceOption(int side) {
  return side == kSideAxis ? gameState().axisForceOption : gameState().alliedForceOption;
}

bool markUnitFormationArea(int unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  // The side indexes `sideOptions` below, so a side out of range has to leave here.
  if (unit == nullptr || unit->side < kSideAxis || unit->side > kSideAllied) return noAreaMarked();
  if (gameState().sideOptions[unit->side][kOptionAreasOfOps] == kNoAreasOfOps) return noAreaMarked();
  const FormationRecord* formation = recordAt(gameDatabase().formations, unit->formationIndex);
  if (formation == nullptr) return noAreaMarked();
  const int slot = areaSlotOf(*unit, *formation);
  traceAreaSlot(slot, *formation);
  // Keeps a missing slot from indexing `areaIndexes` in areaKindOf.
  if (slot < 0 || slot >= kFormationAreaSlotCount) return noAreaMarked();
  const uint8_t kind = areaKindOf(*formation, slot);
  const int16_t index = findFormationArea(unit->formationIndex, slot + 1, sideForceOption(unit->side), true);
  if (index == -1 || kind == kAreaMarksNothing) return noAreaMarked();
  if (kind == kAreaRestricts) {
    if (index == markedArea) return true;
    forEachMapCell([](HexCell& cell) { setHexField(cell, kOutsideAreaMark, 1); });
  }
  markedArea = index;
  for (const AreaHex& hex : gameGlobals().formationAreas[static_cast<size_t>(index)].hexes) {
    if (HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row)) setHexField(*cell, kOutsideAreaMark, 0);
  }
  if (unit->transportMode == kTransportByTrucks || unit->transportMode == kTransportByTrains) {
    markTransportHexesOutside(unit->transportMode);
  }
  return true;
}

void clearAreaMarks(bool force) {
  if (!force && markedArea == -1) return;
  forEachMapCell([](HexCell& cell) {
    setHexField(cell, kOutsideAreaMark, 0);
    setHexField(cell, kAreaTerrainMark, 0);
  });
  // The search takes the marks into account, so a result found under the old ones would be stale.
  resetMoveSearch();
  markedArea = -1;
}

int16_t markedAreaIndex() { return markedArea; }

}  // namespace vostrel
