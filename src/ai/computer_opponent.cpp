/*
 * Forwards the rules' calls on the computer opponent to the free functions of the turn driver, the
 * matrices and the objective check. The object has no state of its own; what a call changes lives
 * behind those functions. Only the two matrix lookups convert anything, turning an entry into the
 * view type the rules know. The object is reached through the seam once installComputerPlayer has
 * registered it.
 */
#include "ai/computer_opponent.h"

#include "ai/attacks/attack_overlay.h"
#include "ai/driver/computer_turn_driver.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/fire_matrix.h"
#include "rules/victory/enemy_held_objectives.h"

namespace vostrel {

// The qualified name is required throughout: inside a member function the bare name finds the
// member itself, and the call would recurse without end.
int16_t ComputerOpponent::isComputerMoving() const { return vostrel::isComputerMoving(); }
int16_t ComputerOpponent::isComputerTurnOpen() const { return vostrel::isComputerTurnOpen(); }
void ComputerOpponent::clearAiAttackMarks() { vostrel::clearAiAttackMarks(); }
int16_t ComputerOpponent::buildFireMatrix(int16_t wholeSide) { return vostrel::buildFireMatrix(wholeSide); }
int16_t ComputerOpponent::buildAttackMatrix(int16_t wholeSide, int16_t onlyCountry, uint8_t probeSearch,
                                            uint8_t softTargets) {
  return vostrel::buildAttackMatrix(wholeSide, onlyCountry, probeSearch, softTargets);
}
int16_t ComputerOpponent::selectAttackMatrixTarget(int16_t column, int16_t row) {
  return vostrel::selectAttackMatrixTarget(column, row);
}
int16_t ComputerOpponent::selectFireMatrixTarget(int16_t column, int16_t row) {
  return vostrel::selectFireMatrixTarget(column, row);
}

// The overlay reads an attack target's table, odds and die flags, and a fire
// target's best die, whether it needs two dice and whether the gun is heavy.
std::optional<AttackTargetView> ComputerOpponent::findAttackMatrixEntry(int16_t column, int16_t row) const {
  const AttackMatrixEntry* entry = vostrel::findAttackMatrixEntry(column, row);
  if (entry == nullptr) return std::nullopt;
  // The view's field names differ from the entry's: word1 carries the flags and resultColumn the
  // table index. A hex without an entry has already answered nullopt.
  return AttackTargetView{.resultColumn = entry->tableIndex, .odds = entry->oddsLevel, .word1 = entry->flags};
}

std::optional<FireTargetView> ComputerOpponent::findFireMatrixEntry(int16_t column, int16_t row) const {
  const FireMatrixEntry* entry = vostrel::findFireMatrixEntry(column, row);
  if (entry == nullptr) return std::nullopt;
  // Here count is the two-dice flag and cost the heavy-gun flag; neither is a quantity.
  return FireTargetView{.value = entry->bestDie, .count = entry->bestTwoDice, .cost = entry->bestHeavy};
}

void ComputerOpponent::setBridgeBlownFlag(int16_t value) { vostrel::setBridgeBlownFlag(value); }
void ComputerOpponent::executeAttackMatrixEntry(int16_t start) { vostrel::executeAttackMatrixEntry(start); }
// The driver's answer is dropped, since it is 1 whether the turn is newly opened or resumed.
void ComputerOpponent::startComputerTurn() { vostrel::startComputerTurn(); }
void ComputerOpponent::endComputerTurn(int16_t keepScreen, int16_t skipReplayCopy) {
  vostrel::endComputerTurn(keepScreen, skipReplayCopy);
}
int16_t ComputerOpponent::aiRunMode() const { return vostrel::aiRunMode(); }
void ComputerOpponent::setAiRunMode(int16_t mode) { vostrel::setAiRunMode(mode); }
void ComputerOpponent::setAiDelay(int16_t ticks) { vostrel::setAiDelay(ticks); }
int16_t ComputerOpponent::isAiRunning() const { return vostrel::isAiRunning(); }
void ComputerOpponent::aiTick() { vostrel::aiTick(); }
int16_t ComputerOpponent::isObjectiveEnemyHeld(int16_t objective, int16_t negate) const {
  return vostrel::isObjectiveEnemyHeld(objective, negate);
}

void installComputerPlayer() {
  // Static, so the pointer given to the seam stays valid after this function returns; a repeated
  // call passes the same object again.
  static ComputerOpponent opponent;
  installComputerOpponent(&opponent);
}

}  // namespace vostrel
