/*
 * Decides what a stack can do at a river hexside and carries out its command to lay a pontoon,
 * blow a bridge or repair one. attemptBridgeAction stores the stack, the hexside and four dice in
 * one process-wide record, then chooses a continuation by the hexside's bridge bits. Each
 * continuation works out the stack's action again from that record, clears the worker picks, picks
 * a worker and posts an order. The record must therefore be filled before a continuation runs.
 * Bridges and units are not changed here but by the handlers of the orders.
 */
#include "rules/map/bridges/bridge_actions.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/bridges/bridge_blowing.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/bridges/bridge_orders.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/undo/unit_order_undo.h"
#include "rules/records/order_body_codec.h"

namespace vostrel {

namespace {

constexpr size_t kStackSlots = 4;
constexpr int16_t kNoSlot = -1;
// A chance level is the number of die faces that succeed, so 6 is already certain and a bonus
// cannot raise it further.
constexpr int16_t kHighestBlowChance = 6;
// Combat scores start at 500 and go down with the unit's strength, so a support unit wins over a
// combat unit of the same stack.
constexpr int kSupportWorkerScore = 1000;
constexpr int kCombatWorkerBaseScore = 500;

// The picks outlive a call: a second pickBridgeWorker without a reset in between passes over the
// slot chosen before.
std::array<bool, kStackSlots>& workerPicks() {
  static std::array<bool, kStackSlots> picks{};
  return picks;
}

bool hasHexsideBit(int column, int row, int direction, uint16_t bit) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  return cell != nullptr && isHexsideDirection(direction) && (hexsideBits(*cell, direction) & bit) != 0;
}

bool isWorkingType(const UnitRecord& unit) {
  return unit.unitType == kUnitTypeCombat || unit.unitType == kUnitTypeSupport;
}

const UnitRecord* leadUnit(const std::array<int16_t, 4>& units) {
  for (const int16_t unit : units) {
    if (unit != kNoIndex) return recordAt(gameDatabase().units, unit);
  }
  return nullptr;
}

// An enemy stack on a held neighbour keeps the engineers from working.
bool isEnemyNear(int column, int row, uint8_t side) {
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (const NeighbourHex& neighbour : neighbours) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (cell == nullptr || hexField(*cell, kTerrain) == 0 || hexField(*cell, kControl) == kControlNone) continue;
    const UnitRecord* top = recordAt(gameDatabase().units, topUnit(*cell));
    if (top != nullptr && top->side != side) return true;
  }
  return false;
}

struct CrossingKinds {
  bool noBridge = false;
  bool intact = false;
  bool blown = false;
};

CrossingKinds crossingKinds(const HexCell& cell, int hexside) {
  CrossingKinds kinds;
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    // With -1 the flags gather over all sides and several can be set; with a single hexside
    // exactly one is set.
    if (hexside != -1 && direction != hexside) continue;
    const uint16_t word = hexsideBits(cell, direction);
    // A blown bridge keeps its kBridge bit, so kBridge is tested first and kBridgeBlown only tells
    // the two bridge states apart.
    if ((word & kBridge) == 0) {
      kinds.noBridge = true;
    } else if ((word & kBridgeBlown) == 0) {
      kinds.intact = true;
    } else {
      kinds.blown = true;
    }
  }
  return kinds;
}

int16_t bridgeActionAtRecord(const UnitRecord& lead, const BridgeRecord& bridge, CrossingKinds kinds,
                             uint16_t hexsideBits, bool mayWork, int16_t& chance) {
  const bool pontoonCapable = lead.supportAction == kSupportActionPontoons;
  const bool hadIntact = kinds.intact;
  const bool repairKind = kinds.blown && lead.canRepairBridge != 0;
  if (bridge.blowChance == 0) kinds.intact = false;
  bool repairNow = false;
  bool blowNow = false;
  if (mayWork) {
    if (kinds.intact) {
      chance = bridge.blowChance;
      if (lead.blowBonus != 0) {
        // A blowChance of 3 with a blowBonus of 2 gives 5, so a roll of 2 or more succeeds; 5 with
        // a bonus of 2 is held at 6.
        chance = std::min<int16_t>(static_cast<int16_t>(chance + lead.blowBonus), kHighestBlowChance);
      }
      blowNow = chance != 0;
    }
    if (repairKind && (hexsideBits & kBridgeUnrepairable) == 0) repairNow = true;
    if ((hexsideBits & kBridgeUnblowable) != 0) kinds.intact = false;
  }
  // For a single hexside, an intact bridge with blowChance 0 has lost its only flag by now and
  // ends here, so it gives no action rather than kBridgeActionIntactIdle.
  if (!kinds.intact && !kinds.blown && !kinds.noBridge) return kBridgeActionNone;
  if (repairNow) return kBridgeActionRepairNow;
  if (blowNow) return kBridgeActionBlowNow;
  if (repairKind) return kBridgeActionRepairLater;
  if (!hadIntact) return pontoonCapable && kinds.noBridge ? kBridgeActionPontoonLater : kBridgeActionNone;
  return kBridgeActionIntactIdle;
}

int16_t keptStackAction(int16_t& chance) {
  const BridgeActionRecord& action = bridgeActionRecord();
  return stackBridgeAction(action.stack.units, action.stack.startCol, action.stack.startRow, action.hexside, chance);
}

bool keptHexsideHasBridge() {
  const BridgeActionRecord& action = bridgeActionRecord();
  return hasHexsideBit(action.stack.startCol, action.stack.startRow, action.hexside, kBridge);
}

UnitOrderBody workerOrderBody(const UnitRecord& worker, int16_t unit, int16_t value) {
  return {.column = worker.column, .row = worker.row, .unitIndex = unit, .hexside = bridgeActionRecord().hexside,
          .value = value};
}

// Higher is better. A combat unit with topStepIndex 3 and, at that step, attack 5 and defence 4
// scores 500 - 3 - 5 - 4 = 488.
int workerScore(const UnitRecord& unit) {
  if (unit.unitType == kUnitTypeSupport) return kSupportWorkerScore;
  // The weakest combat unit is the one spared for the work.
  const size_t top = std::min<size_t>(unit.topStepIndex, kUnitStepCount - 1);
  return kCombatWorkerBaseScore - unit.topStepIndex - unit.stepAttack[top] - unit.stepDefence[top];
}

bool mayWorkOn(const UnitRecord& unit, int work) {
  if (work == kBridgeWorkPontoon) return unit.supportAction == kSupportActionPontoons;
  if (work == kBridgeWorkRepair) return unit.canRepairBridge != 0;
  return true;
}

}  // namespace

BridgeActionRecord& bridgeActionRecord() {
  static BridgeActionRecord record;
  return record;
}

bool bridgeBlowSucceeds(int16_t die, int16_t chance) {
  if (chance <= 0) return false;
  // Chance 1 needs a 6, chance 4 needs a 3 or more, and chance 6 takes any roll.
  return die >= 7 - std::min(chance, kHighestBlowChance);
}

// The lead unit's type, abilities and side stand for the whole stack. Without a bridge record the
// only possible action is laying a pontoon; with one, bridgeActionAtRecord decides from the record
// and the hexside bits.
int16_t stackBridgeAction(const std::array<int16_t, 4>& units, int column, int row, int hexside, int16_t& chance) {
  chance = 0;
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr || (hexside != -1 && !isHexsideDirection(hexside))) return kBridgeActionNone;
  if (hexside != -1 && (hexsideBits(*cell, hexside) & (kMinorRiver | kMajorRiver)) == 0) return kBridgeActionNone;
  const UnitRecord* lead = leadUnit(units);
  if (lead == nullptr || !isWorkingType(*lead)) return kBridgeActionNone;
  const BridgeRecord* bridge = recordAt(gameDatabase().bridges, bridgeIndexAtHexside(column, row, hexside));
  // Where a bridge record exists, a lead that cannot act or has an enemy next to it can still get
  // a later or idle code, but none that starts work now.
  const bool mayWork = lead->canAct != 0 && !isEnemyNear(column, row, lead->side);
  const CrossingKinds kinds = crossingKinds(*cell, hexside);
  if (bridge == nullptr) {
    const bool canLay = mayWork && lead->supportAction == kSupportActionPontoons && kinds.noBridge;
    return canLay ? kBridgeActionLayPontoon : kBridgeActionNone;
  }
  // A bridge record is only found for a single hexside.
  return bridgeActionAtRecord(*lead, *bridge, kinds, hexsideBits(*cell, hexside), mayWork, chance);
}

void attemptBridgeAction(const StackMoveRecord& stack, int16_t hexside) {
  if (!isHexsideDirection(hexside)) return;
  BridgeActionRecord& action = bridgeActionRecord();
  action.stack = stack;
  action.hexside = hexside;
  // All four dice are rolled whichever work follows, from the last slot to the first; another loop
  // order would hand the slots different rolls from the same dice sequence.
  for (size_t slot = kStackSlots; slot-- > 0;) action.dice[slot] = rollDice(1, 6, 0);
  if (!hasHexsideBit(stack.startCol, stack.startRow, hexside, kBridge)) {
    layPontoonFromStack();
  } else if (!hasHexsideBit(stack.startCol, stack.startRow, hexside, kBridgeBlown)) {
    blowBridgeFromStack();
  } else {
    repairBridgeFromStack();
  }
}

int16_t layPontoonFromStack() {
  int16_t chance = 0;
  if (keptStackAction(chance) != kBridgeActionLayPontoon) return 0;
  resetBridgeWorkerPicks();
  int16_t slot = kNoSlot;
  const int16_t worker = pickBridgeWorker(kBridgeWorkPontoon, slot);
  const UnitRecord* unit = recordAt(gameDatabase().units, worker);
  if (unit == nullptr) return 0;
  const UnitOrderBody body = workerOrderBody(*unit, worker, kLayPontoonValue);
  // The snapshot comes before the order is posted, so it cannot already hold the order's changes.
  takeLayPontoonUndoSnapshot(body);
  postOrder(kOrderLayPontoon, encodeOrderBody(body));
  return 1;
}

int16_t blowBridgeFromStack() {
  if (!keptHexsideHasBridge()) return 0;
  int16_t chance = 0;
  if (keptStackAction(chance) != kBridgeActionBlowNow) return 0;
  resetBridgeWorkerPicks();
  int16_t slot = kNoSlot;
  const int16_t worker = pickBridgeWorker(kBridgeWorkBlow, slot);
  if (worker == kNoIndex) return 0;
  // The die was rolled for the slot when the command was given.
  const BridgeActionRecord& action = bridgeActionRecord();
  // The chance comes from the lead unit, the die from the slot of the picked worker, which may be
  // another unit. With chance 4 and a 2 in that slot the charge fails, but the order is still
  // posted.
  const bool succeeded = bridgeBlowSucceeds(action.dice[static_cast<size_t>(slot)], chance);
  const UnitOrderBody body{.column = action.stack.startCol, .row = action.stack.startRow, .unitIndex = worker,
                           .hexside = action.hexside,
                           .value = succeeded ? kBlowBridgeSucceeded : kBlowBridgeFailed};
  postOrder(kOrderBlowBridge, encodeOrderBody(body));
  return succeeded ? 1 : 0;
}

int16_t repairBridgeFromStack() {
  if (!keptHexsideHasBridge()) return 0;
  int16_t chance = 0;
  if (keptStackAction(chance) != kBridgeActionRepairNow) return 0;
  resetBridgeWorkerPicks();
  int16_t slot = kNoSlot;
  const int16_t worker = pickBridgeWorker(kBridgeWorkRepair, slot);
  const UnitRecord* unit = recordAt(gameDatabase().units, worker);
  if (unit == nullptr) return 0;
  postOrder(kOrderRepairBridge, encodeOrderBody(workerOrderBody(*unit, worker, kRepairBridgeValue)));
  return 1;
}

// Scans the kept stack in slot order, passing by slots already picked, slots without a moving
// unit, and units that cannot act or lack the ability. The highest workerScore wins and a tie
// keeps the earlier slot.
int16_t pickBridgeWorker(int work, int16_t& slot) {
  const StackMoveRecord& stack = bridgeActionRecord().stack;
  slot = kNoSlot;
  int bestScore = 0;
  for (size_t index = 0; index < kStackSlots; ++index) {
    if (workerPicks()[index] || stack.movingUnits[index] == kNoIndex) continue;
    const UnitRecord* unit = recordAt(gameDatabase().units, stack.units[index]);
    if (unit == nullptr || unit->canAct == 0 || !isWorkingType(*unit) || !mayWorkOn(*unit, work)) continue;
    // Pontoon work has no ranking: the first able unit takes it.
    if (work == kBridgeWorkPontoon) {
      slot = static_cast<int16_t>(index);
      break;
    }
    const int score = workerScore(*unit);
    if (slot == kNoSlot || score > bestScore) {
      slot = static_cast<int16_t>(index);
      bestScore = score;
    }
  }
  if (slot == kNoSlot) return kNoIndex;
  workerPicks()[static_cast<size_t>(slot)] = true;
  return stack.units[static_cast<size_t>(slot)];
}

void resetBridgeWorkerPicks() { workerPicks().fill(false); }

}  // namespace vostrel
