#pragma once

#include "rules/computer_opponent_services.h"

namespace vostrel {

// The computer opponent behind the rules' seam: its turn driver, its
// operation choice and its phases.
class ComputerOpponent : public ComputerOpponentServices {
public:
  int16_t isComputerMoving() const override;
  int16_t isComputerTurnOpen() const override;
  void clearAiAttackMarks() override;
  bool offersTargetViews() const override { return true; }
  int16_t buildFireMatrix(int16_t wholeSide) override;
  int16_t buildAttackMatrix(int16_t wholeSide, int16_t onlyCountry, uint8_t probeSearch, uint8_t softTargets) override;
  int16_t selectAttackMatrixTarget(int16_t column, int16_t row) override;
  int16_t selectFireMatrixTarget(int16_t column, int16_t row) override;
  std::optional<AttackTargetView> findAttackMatrixEntry(int16_t column, int16_t row) const override;
  std::optional<FireTargetView> findFireMatrixEntry(int16_t column, int16_t row) const override;
  void setBridgeBlownFlag(int16_t value) override;
  void executeAttackMatrixEntry(int16_t start) override;
  void startComputerTurn() override;
  void endComputerTurn(int16_t keepScreen, int16_t skipReplayCopy) override;
  int16_t aiRunMode() const override;
  void setAiRunMode(int16_t mode) override;
  void setAiDelay(int16_t ticks) override;
  int16_t isAiRunning() const override;
  void aiTick() override;
  int16_t isObjectiveEnemyHeld(int16_t objective, int16_t negate) const override;
};

// Installs the one computer opponent behind the seam, for the program and the
// tools that play against it.
void installComputerPlayer();

}  // namespace vostrel
