#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// The margins that separate the levels of victory, as the scenario's side
// rules give them ("Draw", "Marginal Victory" and "Decisive Victory"); 0
// is a limit the scenario left unset.
struct VictoryLimits {
  int32_t draw = 0;
  int32_t marginal = 0;
  int32_t decisive = 0;
};

// The decimal number the text starts with; 0 for anything else (empty,
// words, a number too large for 32 bits).
int32_t readVictoryLimit(const std::string& text);

// The limits of the scenario in play.
VictoryLimits victoryLimits();

}  // namespace vostrel
