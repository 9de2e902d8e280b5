#pragma once

#include <string>

namespace vostrel {

struct BattleRecord;

// What a resolved battle did to each side, read from its record alone, so
// that the words say the same whenever the panel is drawn again.
struct BattleOutcome {
  int defenderSteps = 0;             // steps of the defending units and their strong point
  bool defendersEliminated = false;  // every defending unit lost its last step
  bool defendersRetreated = false;   // a defender that lived through it left the hex
  int attackerSteps = 0;
  bool overrun = false;  // the attackers may act again
};

BattleOutcome readBattleOutcome(const BattleRecord& record);

// One line for the panel under the strip of lost steps, such as
// "Defender: 1 step lost, retreated. Attacker: no losses."
std::string battleResultWords(const BattleOutcome& outcome);

}  // namespace vostrel
