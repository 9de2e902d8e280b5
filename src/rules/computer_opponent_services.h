#pragma once

#include <cstdint>

#include "rules/installed_service.h"

namespace vostrel {

// What the rules ask of the computer opponent.
class ComputerOpponentServices {
public:
  virtual ~ComputerOpponentServices() = default;

  // 1 from the start of the computer's turn until its end.
  virtual int16_t isComputerMoving() const = 0;
  // 1 while a computer turn is open.
  virtual int16_t isComputerTurnOpen() const = 0;
  // Clears the marks of the units the computer wants in its next attack.
  virtual void clearAiAttackMarks() = 0;
  // Tells the computer that a bridge was blown in reaction to the current move.
  virtual void setBridgeBlownFlag(int16_t value) = 0;
  // Continues the computer's attack sequence at `start` once a move it armed has ended.
  virtual void executeAttackMatrixEntry(int16_t start) = 0;
};

// No computer opponent: it never moves.
class AbsentComputerOpponent : public ComputerOpponentServices {
public:
  int16_t isComputerMoving() const override { return 0; }
  int16_t isComputerTurnOpen() const override { return 0; }
  void clearAiAttackMarks() override {}
  void setBridgeBlownFlag(int16_t) override {}
  void executeAttackMatrixEntry(int16_t) override {}
};

inline ComputerOpponentServices& computerOpponent() { return installedService<ComputerOpponentServices, AbsentComputerOpponent>().get(); }
// Null puts the headless one back.
inline void installComputerOpponent(ComputerOpponentServices* services) { installedService<ComputerOpponentServices, AbsentComputerOpponent>().install(services); }

}  // namespace vostrel
