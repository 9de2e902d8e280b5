#include "ai/phases/bridge_repairs.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/driver/computer_turn_driver.h"
#include "ai/phases/active_units.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/map/bridges/bridge_orders.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/selection/stack_selection_actions.h"
#include "rules/records/order_bodies.h"

namespace vostrel {

namespace {

// `bridgeAction` of an operation: 0 none, 3 and 4 blow (the formation moves
// do that).
constexpr uint8_t kBridgeRepairEveryone = 1;
constexpr uint8_t kBridgeRepairWithSupport = 2;

// The fixed value of a repair order's body.
constexpr int16_t kBridgeRepairOrderValue = 8;
// Reach costs of the movement search count from this at the start hex.
constexpr int16_t kBridgeRepairStartCost = 10;

struct BridgeRepairEnd {
  bool usable = false;
  int16_t column = 0;
  int16_t row = 0;
  int16_t hexside = 0;
};

struct BridgeRepairCandidate {
  int16_t unit = -1;
  int16_t bridge = -1;
  int16_t hexside = -1;
  int16_t column = -1;
  int16_t row = -1;
  int16_t cost = -1;
  // Where the unit stood when it was last sent toward the end; -1 before.
  int16_t sentFromColumn = -1;
  int16_t sentFromRow = -1;
};

struct BridgeRepairMemory {
  std::optional<BridgeRepairCandidate> pending;
  // Units and bridges given up this turn: the unit's move toward that bridge
  // left it where it stood.
  std::vector<std::pair<int16_t, int16_t>> givenUp;
};

BridgeRepairMemory& bridgeRepairMemory() {
  static BridgeRepairMemory memory;
  return memory;
}

bool bridgeRepairGivenUp(int unit, int bridge) {
  const auto& givenUp = bridgeRepairMemory().givenUp;
  return std::find(givenUp.begin(), givenUp.end(), std::pair<int16_t, int16_t>(unit, bridge)) != givenUp.end();
}

bool bridgeRepairEnemyOf(int unit, int side) {
  const UnitRecord* record = unitRecordAt(unit);
  return record != nullptr && record->side != side;
}

// Whether a unit may stand on the end hex and work on the crossing from it:
// the hex is in the operation's bridge-action area, neither it nor a held
// neighbour has an enemy, and the search may enter it.
bool canRepairFromBridgeEnd(const BridgeRecord& bridge, const BridgeRepairEnd& end) {
  if (bridge.blown == 0 || (end.column == 0 && end.row == 0)) return false;
  const HexCell* cell = hexAt(gameDatabase().hexMap, end.column, end.row);
  if (cell == nullptr || hexField(*cell, kRouteExcluded) != 0) return false;
  if ((cell->words[kAiMarkWord] & kBridgeActionHere) == 0) return false;

  const int side = gameState().sideToMove;
  int16_t lastUnit = kNoIndex;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    if (unitSlot(*cell, slot) != kNoIndex) lastUnit = unitSlot(*cell, slot);
  }
  if (bridgeRepairEnemyOf(lastUnit, side)) return false;

  NeighbourList neighbours;
  listNeighbourHexes(end.column, end.row, neighbours);
  for (const NeighbourHex& neighbour : neighbours) {
    const HexCell* next = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (next == nullptr || !hasTerrainAndSide(*next) || hexField(*next, kRouteExcluded) != 0) continue;
    if (bridgeRepairEnemyOf(topUnit(*next), side)) return false;
  }
  return true;
}

BridgeRepairEnd bridgeRepairEnd(const BridgeRecord& bridge, int end) {
  BridgeRepairEnd result{.column = end == 0 ? bridge.endColumn : bridge.endColumn2,
                         .row = end == 0 ? bridge.endRow : bridge.endRow2,
                         .hexside = end == 0 ? bridge.hexside : bridge.hexside2};
  result.usable = canRepairFromBridgeEnd(bridge, result);
  return result;
}

bool bridgeRepairMayTry(int unitIndex, const UnitRecord& unit, int16_t requireReady, bool supportOnly) {
  if (unit.side != gameState().sideToMove || !isUnitOnMapAndActive(unit) || unit.canAct == 0) return false;
  if (aiUnitMarks(unitIndex).aiFinished != 0) return false;
  const bool kindMayRepair = unit.unitType == kUnitTypeSupport || (unit.unitType == kUnitTypeCombat && !supportOnly);
  return kindMayRepair && canUnitWorkOnBridge(unitIndex, requireReady, 1) == 1 && unit.canRepairBridge == 1;
}

// The cheapest way to a repair on this bridge; an offer as cheap as the best
// replaces it.
void offerBridgeRepairer(std::optional<BridgeRepairCandidate>& best, int unit, int bridge, const BridgeRepairEnd& end,
                         int16_t cost) {
  if (best && cost > best->cost) return;
  best = BridgeRepairCandidate{.unit = static_cast<int16_t>(unit),
                               .bridge = static_cast<int16_t>(bridge),
                               .hexside = end.hexside,
                               .column = end.column,
                               .row = end.row,
                               .cost = cost};
}

std::optional<BridgeRepairCandidate> bridgeRepairerFor(int bridgeIndex, int16_t requireReady, bool supportOnly) {
  const BridgeRecord& bridge = gameDatabase().bridges[static_cast<size_t>(bridgeIndex)];
  std::array<BridgeRepairEnd, 2> ends{bridgeRepairEnd(bridge, 0), bridgeRepairEnd(bridge, 1)};
  if (!ends[0].usable && !ends[1].usable) return std::nullopt;

  std::optional<BridgeRepairCandidate> best;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const int unitIndex = static_cast<int>(index);
    const UnitRecord& unit = units[index];
    if (!bridgeRepairMayTry(unitIndex, unit, requireReady, supportOnly) ||
        bridgeRepairGivenUp(unitIndex, bridgeIndex)) {
      continue;
    }
    const auto standing = std::find_if(ends.begin(), ends.end(), [&](const BridgeRepairEnd& end) {
      return end.usable && unit.column == end.column && unit.row == end.row;
    });
    if (standing != ends.end()) {
      offerBridgeRepairer(best, unitIndex, bridgeIndex, *standing, 0);
      continue;
    }
    // An end this unit would not fit into is given up for the units after it too.
    for (BridgeRepairEnd& end : ends) {
      if (end.usable && !checkStackingInHex(unitIndex, end.column, end.row).fits) end.usable = false;
    }
    if (!belongsToCurrentFormation(unit)) continue;
    searchUnitMoveRange(unitIndex, false, 0, false);
    std::array<int16_t, 2> costs{};
    for (size_t end = 0; end < ends.size(); ++end) {
      if (!ends[end].usable) continue;
      costs[end] = static_cast<int16_t>(pathCostAt(ends[end].column, ends[end].row) - kBridgeRepairStartCost);
    }
    if (costs[0] <= 0 && costs[1] <= 0) continue;
    const size_t chosen = (costs[1] <= 0 || (costs[0] > 0 && costs[0] < costs[1])) ? 0 : 1;
    offerBridgeRepairer(best, unitIndex, bridgeIndex, ends[chosen], costs[chosen]);
  }
  return best;
}

// Chooses the repairer of the first blown bridge that has one; false when
// no bridge has.
bool chooseBridgeRepairer(int16_t requireReady, bool supportOnly) {
  const size_t bridgeCount = gameDatabase().bridges.size();
  for (size_t index = 0; index < bridgeCount; ++index) {
    const BridgeRecord& bridge = gameDatabase().bridges[index];
    if (bridge.blown == 0 || (bridge.endColumn == 0 && bridge.endRow == 0)) continue;
    if (auto candidate = bridgeRepairerFor(static_cast<int>(index), requireReady, supportOnly)) {
      bridgeRepairMemory().pending = candidate;
      return true;
    }
  }
  return false;
}

void repairBridgeFromEnd(const BridgeRepairCandidate& candidate) {
  mapView().centreViewOn(candidate.column, candidate.row, false, false);
  // The rule is applied directly: no order is sent or recorded.
  executeRepairBridge(UnitOrderBody{.column = candidate.column,
                                    .row = candidate.row,
                                    .unitIndex = candidate.unit,
                                    .hexside = candidate.hexside,
                                    .value = kBridgeRepairOrderValue,
                                    .issuedFlag = kRepairIssuedByComputer});
  markTargetHex(candidate.column, candidate.row);
  setAiDelay(kAiPauseAfterBridgeRepair);
}

// The next step of the repairer on its way: 1 repaired, 0 sent on, nothing
// when it was given up because its last move left it where it stood.
std::optional<int16_t> carryOnWithBridgeRepairer(BridgeRepairMemory& memory) {
  BridgeRepairCandidate& candidate = *memory.pending;
  const UnitRecord* unit = unitRecordAt(candidate.unit);
  if (unit != nullptr && unit->column == candidate.column && unit->row == candidate.row) {
    const BridgeRepairCandidate repair = candidate;
    memory.pending.reset();
    repairBridgeFromEnd(repair);
    return 1;
  }
  if (unit != nullptr && (unit->column != candidate.sentFromColumn || unit->row != candidate.sentFromRow)) {
    candidate.sentFromColumn = unit->column;
    candidate.sentFromRow = unit->row;
    selectUnitForMove(candidate.unit, candidate.column, candidate.row);
    return 0;
  }
  memory.givenUp.emplace_back(candidate.unit, candidate.bridge);
  memory.pending.reset();
  return std::nullopt;
}

}  // namespace

int16_t dealWithBridges(int16_t requireReady) {
  markTargetHex(-1, -1);
  const AiOperationRecord* operation = currentOperationRecord();
  if (operation == nullptr) return 1;
  const uint8_t action = operation->bridgeAction;
  if (action != kBridgeRepairEveryone && action != kBridgeRepairWithSupport) return 1;

  BridgeRepairMemory& memory = bridgeRepairMemory();
  if (memory.pending) {
    if (const std::optional<int16_t> answer = carryOnWithBridgeRepairer(memory)) return *answer;
  }
  return chooseBridgeRepairer(requireReady, action == kBridgeRepairWithSupport) ? 0 : 1;
}

int16_t canUnitWorkOnBridge(int unit, int16_t requireReady, int16_t anyFormation) {
  const UnitRecord* record = unitRecordAt(unit);
  if (record == nullptr || record->column == 0 || record->row == 0 || record->withdrawn != 0 ||
      record->arrivalTurn != 0 || aiUnitMarks(unit).aiFinished != 0) {
    return 0;
  }
  if (requireReady != 0 && record->canAct == 0) return 0;
  if (anyFormation == 0 && !belongsToCurrentFormation(*record)) return 0;
  return record->side == gameState().sideToMove ? 1 : 0;
}

void forgetPendingBridgeRepairer() { bridgeRepairMemory() = BridgeRepairMemory{}; }

}  // namespace vostrel
