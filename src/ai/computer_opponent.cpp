#include "ai/computer_opponent.h"

#include "ai/driver/computer_turn_driver.h"
#include "rules/victory/enemy_held_objectives.h"

namespace vostrel {

int16_t ComputerOpponent::isComputerMoving() const { return vostrel::isComputerMoving(); }
int16_t ComputerOpponent::isComputerTurnOpen() const { return vostrel::isComputerTurnOpen(); }
void ComputerOpponent::setBridgeBlownFlag(int16_t value) { vostrel::setBridgeBlownFlag(value); }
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
  static ComputerOpponent opponent;
  installComputerOpponent(&opponent);
}

}  // namespace vostrel
