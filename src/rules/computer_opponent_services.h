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
};

// No computer opponent: it never moves.
class AbsentComputerOpponent : public ComputerOpponentServices {
public:
  int16_t isComputerMoving() const override { return 0; }
  int16_t isComputerTurnOpen() const override { return 0; }
};

inline ComputerOpponentServices& computerOpponent() { return installedService<ComputerOpponentServices, AbsentComputerOpponent>().get(); }
// Null puts the headless one back.
inline void installComputerOpponent(ComputerOpponentServices* services) { installedService<ComputerOpponentServices, AbsentComputerOpponent>().install(services); }

}  // namespace vostrel
