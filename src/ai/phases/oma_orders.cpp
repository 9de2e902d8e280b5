#include "ai/phases/oma_orders.h"

#include <algorithm>

#include "ai/moves/area_queries.h"
#include "ai/moves/move_hex_terms.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/arrivals/unit_arrival_fields.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/queries/map_queries.h"

namespace vostrel {

namespace {

// An operation's instruction for the units of one OMA: 0 and 1 leave them
// be, 2 brings them onto the map, 3..14 send them on to OMA 1..12.
constexpr uint8_t kOmaInstructionReinforceMap = 2;
constexpr uint8_t kOmaInstructionFirstMoveTo = 3;
constexpr uint8_t kOmaInstructionLastMoveTo = 14;
// "Move to #n" is stored as n.
constexpr uint8_t kOmaInstructionMoveToOffset = 2;

// An entry's worth: far from the enemy (up to 10 hexes counts), near the
// operation's area.
constexpr int32_t kOmaEntryBaseValue = 900;
constexpr int kOmaEntryEnemyDistanceCap = 10;

struct OmaAreaCentre {
  int16_t column = 0;
  int16_t row = 0;
};

bool isOmaOrderable(const UnitRecord& unit) {
  return unit.side == gameState().sideToMove && unit.omaIndex != 0 && unit.arrivalTurn == 0 &&
         (unit.alertStatus < kFirstHeldAlertStatus || unit.alertStatus > kLastHeldAlertStatus);
}

// The unit's OMA record index; -1 when its slot names none.
int omaRecordOfUnit(const UnitRecord& unit) {
  return unit.omaIndex >= 1 && unit.omaIndex <= kOmasPerSide ? unit.omaIndex - 1 : -1;
}

bool isOmaPositionOrder(uint8_t order) { return order >= kFirstPositionChoice && order <= kLastPositionChoice; }

// Whether the unit is ordered onto the map at (column, row).
bool isOrderedToOmaEntry(const UnitRecord& unit, int column, int row) {
  const uint8_t order = omaEntryChoice(unit);
  if (!isOmaOrderable(unit) || !isOmaPositionOrder(order)) return false;
  const OmaRecord* oma = sideOmaRecord(gameState().sideToMove, omaRecordOfUnit(unit));
  if (oma == nullptr) return false;
  const size_t position = order - kFirstPositionChoice;
  return oma->positionColumn[position] == column && oma->positionRow[position] == row;
}

OmaAreaCentre omaAreaCentre(const AiOperationRecord* operation) {
  if (operation == nullptr || operation->areaHexes.empty()) return {};
  int columns = 0;
  int rows = 0;
  for (const AiAreaHex& hex : operation->areaHexes) {
    columns += hex.column;
    rows += hex.row;
  }
  const int count = static_cast<int>(operation->areaHexes.size());
  return {static_cast<int16_t>(columns / count), static_cast<int16_t>(rows / count)};
}

// An entry by sea lane needs nothing of the map; one on the map needs the
// side's hold and, with a terminate range, the enemy farther than that. A
// map entry without the road or railroad its arrivals come by still lets
// them in, on foot instead of carried, as the entry pass does.
bool isOmaEntryOpen(const OmaRecord& record, int side, int16_t oma, int16_t position) {
  const int column = record.positionColumn[static_cast<size_t>(position)];
  const int row = record.positionRow[static_cast<size_t>(position)];
  if (column == 0 || row == 0) return false;
  int16_t lane = -1;
  if (classifyOmaEntryHex(static_cast<int16_t>(side), oma, position, lane) == kOmaEntryByLane) return true;
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr || hexField(*cell, kControl) != side) return false;
  return record.terminateRange == 0 ||
         distanceToNearestEnemyCombatUnit(column, row, side, false, false) > record.terminateRange;
}

}  // namespace

void issueOmaOrders() {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size(); ++index) {
    const FormationRecord& formation = formations[index];
    if (formation.side != gameState().sideToMove || sideOperationRecord(formation.aiOperationIndex) == nullptr) {
      continue;
    }
    issueFormationOmaOrders(true, static_cast<int16_t>(index), formation.aiOperationIndex);
    issueFormationOmaOrders(false, static_cast<int16_t>(index), formation.aiOperationIndex);
  }
}

void issueFormationOmaOrders(bool combatUnits, int16_t formation, int16_t operation) {
  const AiOperationRecord* record = sideOperationRecord(operation);
  if (record == nullptr) return;
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    const int oma = omaRecordOfUnit(unit);
    if (!isOmaOrderable(unit) || (unit.unitType == kUnitTypeCombat) != combatUnits || oma == -1 ||
        unit.formationIndex != formation) {
      continue;
    }
    const uint8_t instruction = record->omaInstructions[static_cast<size_t>(oma)];
    if (instruction == kOmaInstructionReinforceMap) {
      chooseOmaEntry(static_cast<int>(index), static_cast<int16_t>(oma), operation);
    } else if (instruction >= kOmaInstructionFirstMoveTo && instruction <= kOmaInstructionLastMoveTo) {
      omaEntryChoice(unit) = static_cast<uint8_t>(instruction - kOmaInstructionMoveToOffset);
    }
  }
}

void chooseOmaEntry(int unit, int16_t oma, int16_t operation) {
  UnitRecord* record = unitRecordAt(unit);
  const int side = gameState().sideToMove;
  const OmaRecord* omaRecord = sideOmaRecord(side, oma);
  if (record == nullptr || omaRecord == nullptr) return;
  const OmaAreaCentre centre = omaAreaCentre(sideOperationRecord(operation));
  const int stackLimit = sideStackLimit(countrySide(record->country));

  int16_t best = -1;
  int32_t bestValue = 0;
  for (int16_t position = kOmaPositions - 1; position >= 0; --position) {
    if (!isOmaEntryOpen(*omaRecord, side, oma, position)) continue;
    const int16_t column = omaRecord->positionColumn[static_cast<size_t>(position)];
    const int16_t row = omaRecord->positionRow[static_cast<size_t>(position)];
    HexRoomCounts counts;
    if (!hexHasRoomForUnit(unit, column, row, &counts)) continue;
    // A unit already ordered here takes no second place.
    const int ordered = countUnitsOrderedToEntry(column, row) - (isOrderedToOmaEntry(*record, column, row) ? 1 : 0);
    if (counts.units + ordered + 1 > stackLimit) continue;
    const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
    const int enemyDistance = cell != nullptr ? hexEnemyDistance(*cell) : 0;
    const int32_t value = kOmaEntryBaseValue + 10 * std::min(enemyDistance, kOmaEntryEnemyDistanceCap) -
                          2 * hexDistance(column, row, centre.column, centre.row);
    if (value > bestValue) {
      bestValue = value;
      best = position;
    }
  }
  if (best != -1) omaEntryChoice(*record) = static_cast<uint8_t>(kFirstPositionChoice + best);
}

int16_t countUnitsOrderedToEntry(int16_t column, int16_t row) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  return static_cast<int16_t>(std::count_if(
      units.begin(), units.end(), [&](const UnitRecord& unit) { return isOrderedToOmaEntry(unit, column, row); }));
}

}  // namespace vostrel
