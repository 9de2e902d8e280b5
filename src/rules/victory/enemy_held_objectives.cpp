/*
 * Tests whether objectives are held by the opponent of the side to move, one at a time or as a
 * group.
 */
#include "rules/victory/enemy_held_objectives.h"

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

int16_t isObjectiveEnemyHeld(int16_t objective, int16_t negate) {
  const ObjectiveRecord* record = recordAt(gameDatabase().objectives, objective);
  if (record == nullptr) return 0;
  const HexCell* cell = hexAt(gameDatabase().hexMap, record->column, record->row);
  if (cell == nullptr) return 0;
  // A hex taken this turn (control 3 or 4) is held by neither side yet.
  const int enemy = opposingSide(gameState().sideToMove);
  const bool held = enemy != 0 && hexField(*cell, kControl) == enemy;
  // `negate` applies only once record and hex are found, so an objective without them gives 0
  // either way.
  return static_cast<int16_t>(held != (negate != 0));
}

bool objectivesMeetTrigger(const AiObjectiveSlots& objectives, uint8_t trigger, int16_t negate) {
  int named = 0;
  int met = 0;
  for (const int16_t objective : objectives) {
    if (recordAt(gameDatabase().objectives, objective) == nullptr) continue;
    ++named;
    if (isObjectiveEnemyHeld(objective, negate) != 0) ++met;
  }
  // A list naming no objective counts as met; without this line the any-objective trigger would
  // fail on it.
  if (named == 0) return true;
  return trigger == kAnyObjectiveTrigger ? met > 0 : met == named;
}

}  // namespace vostrel
