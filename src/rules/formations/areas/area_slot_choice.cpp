/*
 * Walks the area slots of each formation of one side and leaves the winner in `currentAreaSlot`. A
 * slot must pass the turn window first and then, unless it has been current before, its objective
 * test. The winner's bit is kept in `usedAreaSlots`, so one turn's choice changes how later turns
 * judge the same slot.
 */
#include "rules/formations/areas/area_slot_choice.h"

#include "data/game_database.h"
#include "rules/computer_opponent_services.h"

namespace vostrel {

namespace {

constexpr uint8_t kAllConditions = 0;

bool windowHoldsTurn(const FormationAreaRecord& area, int turn) {
  // Both bounds are inclusive and 0 leaves that end open: start 3 and stop 0 admits turn 3 and
  // every later turn.
  if (area.startTurn != 0 && area.startTurn > turn) return false;
  return area.stopTurn == 0 || area.stopTurn >= turn;
}

struct ConditionTally {
  int count = 0;
  int holding = 0;

  // An index naming no objective sets no condition.
  void add(int16_t objective, bool enemyMustHold) {
    if (recordAt(gameDatabase().objectives, objective) == nullptr) return;
    ++count;
    if (computerOpponent().isObjectiveEnemyHeld(objective, enemyMustHold ? 0 : 1) != 0) ++holding;
  }
};

bool objectiveConditionsMet(const FormationAreaRecord& area) {
  ConditionTally tally;
  for (const int16_t objective : area.friendlyObjectives) tally.add(objective, false);
  for (const int16_t objective : area.enemyObjectives) tally.add(objective, true);
  // Without this exit an area with no conditions would fail the any-condition test, since 0 > 0 is
  // false.
  if (tally.count == 0) return true;
  return area.objectiveTrigger == kAllConditions ? tally.holding == tally.count : tally.holding > 0;
}

void chooseAreaSlot(FormationRecord& formation, int turn) {
  formation.currentAreaSlot = kNoAreaSlot;
  // Starts below 0 so that an area of priority 0 can still be chosen.
  int bestPriority = -1;
  for (int slot = 0; slot < kFormationAreaSlotCount; ++slot) {
    const FormationAreaRecord* area =
        recordAt(gameGlobals().formationAreas, formation.areaIndexes[static_cast<size_t>(slot)]);
    if (area == nullptr || !windowHoldsTurn(*area, turn)) continue;
    const bool usedBefore = (formation.usedAreaSlots >> slot & 1) != 0;
    if (!usedBefore && !objectiveConditionsMet(*area)) continue;
    if (area->priority > bestPriority) {
      bestPriority = area->priority;
      formation.currentAreaSlot = static_cast<uint8_t>(slot);
    }
  }
  if (formation.currentAreaSlot != kNoAreaSlot) {
    formation.usedAreaSlots = static_cast<uint8_t>(formation.usedAreaSlots | 1 << formation.currentAreaSlot);
  }
}

}  // namespace

void chooseCurrentAreaSlots(int side) {
  const int turn = gameState().turn;
  for (FormationRecord& formation : gameDatabase().formations) {
    if (formation.side == side) chooseAreaSlot(formation, turn);
  }
}

}  // namespace vostrel
