/*
 * Answers questions about single hexes and units while the map is drawn: whether the surroundings
 * of a hex are fully seen, whether a headquarters belongs below the highlighted formation, and
 * which edges of a hex bound a marked range. The answers are read from the shared game database
 * and change nothing in it. Sighting and range answers walk the hex's neighbour list, whose
 * entries may lie off the map and are then skipped. The headquarters answer climbs from formation
 * to superior by command patch, within the side to move.
 */
#include "data/game_database.h"
#include "game/hexes/contents/hex_contents.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "game/hexes/ground/hex_edge_patterns.h"
#include "rules/formations/headquarters/hq_command.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

enum class SightingScan { kSighted, kNotSighted, kFinished };

// Scans a hex's slots from the last; a unit of the side to move ends the scan
// there, since the stack is then the mover's own.
SightingScan scanHexSighting(int column, int row, bool* enemyInHex) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return SightingScan::kFinished;
  for (int slot = kUnitSlotCount - 1; slot >= 0; --slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(*cell, slot));
    if (unit == nullptr) continue;
    if (unit->side == gameState().sideToMove) break;
    // A partly seen enemy sets the flag and still ends the scan as kNotSighted, so `enemyInHex`
    // can be true while the caller's answer is false.
    if (enemyInHex != nullptr && unit->sighting != kSightingHidden) *enemyInHex = true;
    if (unit->sighting != kSightingSeen) return SightingScan::kNotSighted;
  }
  return SightingScan::kFinished;
}

// The first match in table order wins. Command patches are compared together with the side, so the
// same number on the other side does not match.
const FormationRecord* commandingFormation(uint8_t identifier, int16_t side) {
  for (const FormationRecord& formation : gameDatabase().formations) {
    if (formation.side == side && formation.commandPatch == identifier && commandsInItsArea(formation)) {
      return &formation;
    }
  }
  return nullptr;
}

// Whether `target` is among the superiors above `superior`. The chain is
// walked at most once per formation, so a loop in the data ends.
bool chainReaches(uint8_t superior, uint8_t target, int16_t side) {
  const size_t limit = gameDatabase().formations.size();
  for (size_t step = 0; step < limit && superior != 0; ++step) {
    const FormationRecord* next = commandingFormation(superior, side);
    if (next == nullptr) return false;
    // The step up comes before the comparison, so the starting superior itself is never matched
    // here; the caller compares that one beforehand.
    superior = next->superiorPatch;
    if (superior == target) return true;
  }
  return false;
}

bool standsOnUnitHex(const FormationRecord& formation, const UnitRecord& unit) {
  const UnitRecord* hq = recordAt(gameDatabase().units, formation.hqUnit);
  return hq != nullptr && hq->column == unit.column && hq->row == unit.row;
}

bool isEdgeNeighbour(const HexCell& here, const HexCell& neighbour, int16_t kind, bool useBit9) {
  // Kind 3 draws borders between numbered areas. Only the higher number sees the edge: a hex of
  // area 5 beside one of area 3 gets the line and its neighbour does not, so a border is not drawn
  // twice. Area 0 gives no edge.
  if (kind == 3) {
    const uint16_t height = hexField(neighbour, kAreaNumber);
    return height != 0 && height < hexField(here, kAreaNumber);
  }
  // Only the neighbour's mark is tested, so whether the hex itself is marked is for the caller to
  // know.
  return hexField(neighbour, useBit9 ? kInHqRangeMark : kOverlayOutline) == 0;
}

}  // namespace

bool areEnemiesAroundHexSighted(int16_t column, int16_t row, bool& enemyInHex) {
  enemyInHex = false;
  if (scanHexSighting(column, row, &enemyInHex) == SightingScan::kNotSighted) return false;
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (const NeighbourHex& neighbour : neighbours) {
    if (neighbour.column < 0) continue;
    if (scanHexSighting(neighbour.column, neighbour.row, nullptr) == SightingScan::kNotSighted) return false;
  }
  return true;
}

bool isHqUnderHighlightedFormation(const UnitRecord& unit) {
  if (unit.unitType != kUnitTypeHeadquarters) return false;
  const FormationRecord* highlighted = recordAt(gameDatabase().formations, getCurrentFormation());
  if (highlighted == nullptr) return false;
  const uint8_t target = highlighted->commandPatch;
  const int16_t side = gameState().sideToMove;
  for (const FormationRecord& formation : gameDatabase().formations) {
    // The formation is found by position: the unit counts for a formation whose headquarters unit
    // stands on the same hex.
    if (formation.side != side || formation.commandPatch == 0 || !standsOnUnitHex(formation, unit) ||
        !commandsInItsArea(formation)) {
      continue;
    }
    if (formation.superiorPatch == target) return true;
    // A chain ends in superior 0, so a target of 0 would match at the top of any complete chain;
    // the test keeps it out.
    if (target != 0 && chainReaches(formation.superiorPatch, target, side)) return true;
  }
  return false;
}

bool rangeOutlinePattern(int16_t column, int16_t row, int16_t kind, int16_t* patternIndex, bool useBit9) {
  const HexCell* here = hexAt(gameDatabase().hexMap, column, row);
  if (here == nullptr) return false;
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  uint8_t mask = 0;
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    const NeighbourHex& neighbour = neighbours[static_cast<size_t>(direction)];
    const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (neighbour.column < 0 || cell == nullptr || !isEdgeNeighbour(*here, *cell, kind, useBit9)) continue;
    // Without a place for the pattern the first edge settles the answer, which spares the
    // remaining directions.
    if (patternIndex == nullptr) return true;
    mask = static_cast<uint8_t>(mask | 1u << direction);
  }
  // Edges in directions 0 and 1 give mask 3, which the table holds at offset 7. With no edge the
  // offset is 63 and the result false.
  if (patternIndex != nullptr) *patternIndex = edgePatternOffset(mask);
  return mask != 0;
}

}  // namespace vostrel
