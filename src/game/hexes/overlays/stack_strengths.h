#pragma once

#include <string>

#include "data/records/map/hex_cell.h"

namespace vostrel {

// What the strength overlays sum over a hex's stack before they write it.

struct StackDefence {
  int total = 0;
  int knownTotal = 0;      // without the units whose strength is not known
  bool uncertain = false;  // a unit's strength is not known
  int quality = 0;         // the best anti-tank quality, from the terrain's up
  bool entrenched = false;
  bool elite = false;
  bool mayDigIn = false;  // a unit of the stack may dig in where it stands
};

struct StackAttack {
  int total = 0;
  bool unknown = false;  // a unit's strength is not known
  int quality = 0;       // the best tank-attack quality
  bool elite = false;
};

// Over every unit of the hex's stack.
StackDefence stackDefence(const HexCell& cell);
// Over the stack's combat units that may attack now.
StackAttack stackAttack(const HexCell& cell);

// "%d", or with an unknown strength "%d+" on the known part, "?" without one.
std::string stackDefenceText(const StackDefence& defence);
// "%d", "?" with an unknown strength.
std::string stackAttackText(const StackAttack& attack);

}  // namespace vostrel
