/*
 * Decides which hexes an overlay paints. startHexOverlay stores the mode, lets it choose a marking
 * rule and then asks for the map redraw that reads the marks. The rules walk the units, the
 * objectives, the bridges or the battle area, and all of them end in markHex. The marks are worked
 * out when the overlay starts, not while it is being drawn.
 */
#include <cstddef>

#include "data/game_database.h"
#include "game/hexes/overlays/hex_overlays.h"
#include "game/hexes/overlays/overlay_hexes.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/placements/objective_air_defence.h"
#include "rules/units/values/unit_defence.h"
#include "rules/victory/objective_holding.h"

namespace vostrel {

namespace {

// Compared for equality, so a unit with any other canAct value is left out of the attack overlay.
constexpr uint8_t kReadyWithAttackSupply = 2;  // canAct

// Marks only add up: a call without `second` leaves a second mark set earlier in place.
// Overlapping ranges therefore give the same result in whatever order they are marked.
void markHex(HexCell& cell, bool second) {
  setHexField(cell, kInfoOverlayPainted, 1);
  if (second) setHexField(cell, kOverlayAttackMark, 1);
}

// On the map, not withdrawn and arrived, of the side to move.
bool isOwnUnitInPlay(const UnitRecord& unit) {
  // A zero in either coordinate stands for a unit that has no place on the map.
  return unit.side == gameState().sideToMove && unit.column != 0 && unit.row != 0 && unit.withdrawn == 0 &&
         unit.arrivalTurn == 0;
}

// Walks units rather than hexes, so one accepted unit marks the hex of its whole stack, and
// further ones there change nothing.
template <typename Accepts>
void markOwnUnitHexes(Accepts&& accepts) {
  for (const UnitRecord& unit : gameDatabase().units) {
    if (!isOwnUnitInPlay(unit) || !accepts(unit)) continue;
    if (HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row)) markHex(*cell, false);
  }
}

// The reach of the side's anti-air units (the second mark kept off) and of
// the objectives that defend it against air strikes (with the second mark).
void markSupportRange() {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    // The loop runs by index because the anti-air test takes the unit's number, not its record.
    if (!isOwnUnitInPlay(unit) || !isCoveringAntiAirUnit(static_cast<int>(index))) continue;
    // The radius comes from the unit's country; without a country record the unit marks nothing.
    if (const CountryRecord* country = countryRecord(unit.country)) {
      markHexesInRange(unit.column, unit.row, country->aaRadius, false);
    }
  }
  const std::vector<ObjectiveRecord>& objectives = gameDatabase().objectives;
  for (size_t index = 0; index < objectives.size(); ++index) {
    const ObjectiveRecord& objective = objectives[index];
    // Range 0 has to be skipped here, since a radius of 0 would still take in the objective's own
    // hex at distance 0.
    if (objective.aaRange == 0 || isObjectiveHeldBy(static_cast<int16_t>(index), gameState().sideToMove) == 0) {
      continue;
    }
    markHexesInRange(objective.column, objective.row, objective.aaRange, true);
  }
}

void markObjectivesWithPoints() {
  const std::vector<ObjectiveRecord>& objectives = gameDatabase().objectives;
  for (size_t index = 0; index < objectives.size(); ++index) {
    // A mark is no promise of a picture: the painter looks at each side's points again and draws
    // nothing if both are 0.
    if (objectiveRemainingPoints(static_cast<int16_t>(index)) == 0) continue;
    if (HexCell* cell = hexUnlessUnplaced(objectives[index].column, objectives[index].row)) markHex(*cell, false);
  }
}

bool hasRailway(const HexCell& cell) { return hexField(cell, kRailroad) != 0; }

bool hasRoad(const HexCell& cell) {
  return hexField(cell, kMajorRoad) != 0 || hexField(cell, kMinorRoad) != 0 || hexField(cell, kLesserRoad) != 0;
}

// The battle area may reach beyond the current scenario's window; drawHexOverlay leaves out the
// marked hexes outside it.
template <typename Accepts>
void markBattleAreaHexes(Accepts&& accepts) {
  forEachBattleAreaHex([&](int, int, HexCell& cell) {
    if (accepts(cell)) markHex(cell, false);
  });
}

// Both ends of each bridge; a locked bridge also gets the second mark.
void markBridgeEnds() {
  for (const BridgeRecord& bridge : gameDatabase().bridges) {
    // A zero in the first end drops the whole record. Otherwise each end is looked up by itself,
    // so one end off the map does not keep the other from being marked.
    if (bridge.endColumn == 0 || bridge.endRow == 0) continue;
    const bool second = bridge.locked != 0;
    for (HexCell* cell : {hexAt(gameDatabase().hexMap, bridge.endColumn, bridge.endRow),
                          hexAt(gameDatabase().hexMap, bridge.endColumn2, bridge.endRow2)}) {
      if (cell != nullptr) markHex(*cell, second);
    }
  }
}

void markOverlayHexes(int16_t mode) {
  switch (mode) {
    case kSupportRangeOverlay:
      markSupportRange();
      break;
    case kStackDefenceOverlay:
    case kCombatStacksOverlay:
      // Takes support units as well: a stack without combat units needs its mark to be given the
      // "v" of the combat stacks overlay.
      markOwnUnitHexes([](const UnitRecord&) { return true; });
      break;
    case kAttackStrengthOverlay:
      markOwnUnitHexes([](const UnitRecord& unit) {
        return unit.unitType == kUnitTypeCombat && unit.canAct == kReadyWithAttackSupply;
      });
      break;
    case kObjectivePointsOverlay:
      markObjectivesWithPoints();
      break;
    case kRailwayOverlay:
      markBattleAreaHexes(hasRailway);
      break;
    case kRoadOverlay:
      markBattleAreaHexes(hasRoad);
      break;
    case kBridgeOverlay:
      markBridgeEnds();
      break;
    default:
      break;
  }
}

}  // namespace

bool isCoveringAntiAirUnit(int unit) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  // The null test must stay in front, as the later tests read the record; supply is asked about
  // last, only for the mover's anti-air units.
  return record != nullptr && record->side == gameState().sideToMove && record->unitType == kUnitTypeSupport &&
         record->supportAction == kSupportActionAntiAir && !isUnitOutOfSupply(unit);
}

void markHexesInRange(int16_t column, int16_t row, int16_t radius, bool second) {
  // The box only limits the search. The distance test below decides, and it includes hexes exactly
  // `radius` away.
  const HexBox box = playAreaBoxAround(column, row, radius);
  for (int each = box.firstColumn; each <= box.lastColumn; ++each) {
    for (int eachRow = box.firstRow; eachRow <= box.lastRow; ++eachRow) {
      HexCell* cell = hexAt(gameDatabase().hexMap, each, eachRow);
      if (cell == nullptr || !hasTerrainAndSide(*cell)) continue;
      if (hexDistance(column, row, static_cast<int16_t>(each), static_cast<int16_t>(eachRow)) <= radius) {
        markHex(*cell, second);
      }
    }
  }
}

// Marks of an earlier overlay are not cleared here, so the caller must do it first, as
// handleOverlayKey does; otherwise the new overlay would also paint the old one's hexes.
void startHexOverlay(int16_t mode) {
  HexOverlayState& state = hexOverlayState();
  state.mode = mode;
  state.on = 1;
  markOverlayHexes(mode);
  // Asked for after the marking, so the redraw finds the full set of marks.
  requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel);
}

}  // namespace vostrel
