/*
 * Resolves indirect fire at a hex up to the point where it is sent. setupBombardment checks the
 * firer, resets the one shared record, lets rollBombardment throw the dice and find the target
 * through strongestUnitInHex, and posts the finished record as an order. No steps are taken off
 * here: an entry merely notes what was hit, and the losses belong to whoever applies the record.
 */
#include "rules/battles/bombardment/bombardment.h"

#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/game_panel_services.h"
#include "rules/map/queries/map_queries_fire.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/records/order_body_codec.h"
#include "rules/sound_services.h"
#include "rules/units/steps/unit_step_values.h"

namespace vostrel {

namespace {

constexpr int kResidueDieSides = 10;
constexpr int kHighestDefenceBonus = 20;  // weaker units are preferred targets below this defence

// How much a hit on the unit would hurt: a headquarters least, then by the
// steps it has and, among weak units, by how little it defends.
int targetScore(int index, const UnitRecord& unit) {
  if (unit.unitType == kUnitTypeHeadquarters) return 1;
  const int defence = unitStepValues(index).defence;
  // Each further step is worth 30 and the bonus for low defence is smaller, so steps outrank
  // weakness. A unit with topStepIndex 2 and defence 15 scores 60 + 35 + 5 = 100; any such score
  // beats the 1 of a headquarters.
  int score = unit.topStepIndex * 30 + 35;
  if (defence <= kHighestDefenceBonus) score += kHighestDefenceBonus - defence;
  return score;
}

bool isVisibleToSideToMove(const UnitRecord& unit) {
  return unit.side == gameState().sideToMove || unit.sighting == kSightingSeen;
}

// Fire answering guns that gave themselves away aims at what can be seen:
// unseen units beside such guns are passed over.
bool hexHoldsRevealedArtillery(const HexCell& cell) {
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(cell, slot));
    if (unit != nullptr && unit->unitType == kUnitTypeArtillery && unit->revealedByFire != 0) return true;
  }
  return false;
}

struct TargetState {
  int side = 0;
  bool lastStep = false;
};

// The side of what fire would strike, and whether it stands on its last step.
TargetState targetState(int16_t target, bool isStrongPoint) {
  GameDatabase& database = gameDatabase();
  if (isStrongPoint) {
    // The index is used unchecked, so the caller must rule out -1 first. Steps count from 0, hence
    // a topStepIndex of 0 is the last step.
    const StrongPointRecord& point = database.strongPoints[static_cast<size_t>(target)];
    return {point.side, point.topStepIndex == 0};
  }
  const UnitRecord& unit = database.units[static_cast<size_t>(target)];
  return {unit.side, unit.topStepIndex == 0};
}

}  // namespace

// One record lives for the whole program. The reference stays valid, but the next setup overwrites
// what it shows.
BombardRecord& currentBombard() {
  static BombardRecord record;
  return record;
}

void bombardHex(int16_t col, int16_t row) {
  setupBombardment(col, row, firstSelectedUnit());
  gamePanels().refreshOpenUnitFinder();
}

void setupBombardment(int16_t col, int16_t row, int16_t unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return;
  BombardRecord& record = currentBombard();
  // The record is reset before the unit type and the fire values are checked, so a refused fire
  // leaves a record with hex and firer but no rolled entry, and no order goes out.
  initBombardRecord(record, col, row);
  record.firingUnit = unitIndex;
  record.firingSide = unit->side;
  if (unit->unitType != kUnitTypeArtillery) return;
  IndirectFireValues values;
  if (!hexCombatValues(unitIndex, col, row, values)) return;

  BombardTargetEntry& entry = record.targets[0];
  record.hitCount = static_cast<int16_t>(record.hitCount + rollBombardment(entry, col, row, values.fireNumber,
                                                                           values.fixedTarget, record.firingSide));
  entry.toHit = static_cast<int16_t>(values.fireNumber);
  record.navalFire = values.naval ? 1 : 0;

  // The dice are already thrown, so the state before the fire is given up before the order is
  // posted.
  dropUndoSnapshot();
  resetMoveSearch();
  // The hit sound follows entry.target, which is also set for a strong point or an own unit, while
  // hitCount leaves those out.
  soundServices().playBombardSound(entry.target != -1 ? 1 : 0);
  postOrder(kOrderBombard, encodeOrderBody(record));
}

void initBombardRecord(BombardRecord& record, int16_t col, int16_t row) {
  record = BombardRecord{};
  record.targetCol = col;
  record.targetRow = row;
}

// The cleared entry: no hex, no dice, no target.
void clearBombardTarget(BombardTargetEntry& entry) { entry = BombardTargetEntry{}; }

int16_t rollBombardment(BombardTargetEntry& entry, int16_t col, int16_t row, int16_t toHit, int16_t twoDice,
                        int16_t firingSide) {
  GameDatabase& database = gameDatabase();
  // A hex off the map gets a residue chance of 0 and therefore draws no residue dice.
  const HexCell* cell = hexAt(database.hexMap, col, row);
  const int residueChance = cell != nullptr ? database.terrainTypes[hexField(*cell, kTerrain)].residueChance : 0;
  const int16_t firstDie = rollDice(1, 6, 0);
  const int16_t secondDie = rollDice(1, 6, 0);

  // Expects a cleared entry: target, die2 and the strong point flag are written only in some
  // cases, and terrainHits is added to, so old values would survive a miss.
  entry.col = col;
  entry.row = row;
  entry.toHit = toHit;
  entry.die1 = firstDie;
  setBits(entry.flags, kBombardNoTarget, 1);
  setBits(entry.flags, kBombardOwnSide, 0);
  setBits(entry.flags, kBombardLastStep, 0);
  if (twoDice != 0) entry.die2 = secondDie;

  int16_t isStrongPoint = 0;
  int16_t visible = 0;
  const int16_t target = strongestUnitInHex(col, row, isStrongPoint, visible);
  bool lastStep = false;
  if (target != -1) {
    const TargetState state = targetState(target, isStrongPoint != 0);
    lastStep = state.lastStep;
    // Target and own-side flags describe who stands in the hex and are set even when the dice
    // miss; entry.target and the last-step flag need a hit.
    setBits(entry.flags, kBombardNoTarget, 0);
    if (state.side == firingSide) setBits(entry.flags, kBombardOwnSide, 1);
  }

  // The loop runs over the six possible die values, not over the dice thrown, so a miss can leave
  // residue too. With toHit 4 the values 4, 5 and 6 give three d10 checks, and with a chance of 3
  // each succeeds on 1 to 3. A toHit above 6 gives none.
  if (residueChance != 0) {
    for (int value = 1; value <= 6; ++value) {
      if (value >= toHit && rollDice(1, kResidueDieSides, 0) <= residueChance) ++entry.terrainHits;
    }
  }

  // With two dice both must reach the number: at toHit 4 a 5 and a 3 miss, while the 5 alone would
  // hit.
  const bool hit = firstDie >= toHit && (twoDice == 0 || secondDie >= toHit);
  if (bitsOf(entry.flags, kBombardNoTarget) == 0 && hit) {
    entry.target = target;
    setBits(entry.flags, kBombardIsStrongPoint, isStrongPoint != 0 ? 1 : 0);
    setBits(entry.flags, kBombardLastStep, lastStep ? 1 : 0);
  }

  if (bitsOf(entry.flags, kBombardIsStrongPoint) != 0) return 0;
  return bitsOf(entry.flags, kBombardOwnSide) == 0 && entry.target != -1 ? 1 : 0;
}

int16_t strongestUnitInHex(int16_t col, int16_t row, int16_t& isStrongPoint, int16_t& visible) {
  GameDatabase& database = gameDatabase();
  isStrongPoint = 0;
  visible = 0;
  const HexCell* cell = hexAt(database.hexMap, col, row);
  if (cell == nullptr) return -1;
  const int16_t strongPointIndex = strongPoint(*cell);
  // A strong point takes the fire in place of the units in its hex, whatever their strength, and
  // counts as visible.
  if (recordAt(database.strongPoints, strongPointIndex) != nullptr) {
    isStrongPoint = 1;
    visible = 1;
    return strongPointIndex;
  }

  const bool passOverUnseen = hexHoldsRevealedArtillery(*cell);
  int16_t best = -1;
  int bestScore = 0;
  // Slots run from last to first and an equal score replaces the best, so a tie goes to the lower
  // slot.
  for (int slot = kUnitSlotCount - 1; slot >= 0; --slot) {
    const int16_t index = unitSlot(*cell, slot);
    const UnitRecord* unit = recordAt(database.units, index);
    if (unit == nullptr) continue;
    // When this passes over every unit, the result is -1 and the fire has no target although the
    // hex is occupied.
    if (passOverUnseen && !isVisibleToSideToMove(*unit)) continue;
    const int score = targetScore(index, *unit);
    if (best == -1 || score >= bestScore) {
      best = index;
      bestScore = score;
    }
  }
  if (best != -1) visible = isVisibleToSideToMove(database.units[static_cast<size_t>(best)]) ? 1 : 0;
  return best;
}

// With a value of 4 the rolls 1 to 4 reveal; a value above 10 still leaves the roll of 0 hidden.
bool counterBatteryReveals(int counterBattery, int roll) { return roll >= 1 && roll <= 10 && roll <= counterBattery; }

}  // namespace vostrel
