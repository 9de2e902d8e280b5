#pragma once

#include <cstdint>
#include <vector>

namespace vostrel {

// The computer's marks on a unit for the turn it plays. No record holds
// them and no save keeps them: a game resumed from a save plays as the
// uninterrupted one because every computer turn starts them afresh.
struct AiUnitMarks {
  uint8_t fAiLeave = 0;           // left alone in the current pass
  uint8_t aiAccept = 0;           // accepted to take part in the current attack
  uint8_t aiAttackCandidate = 0;  // a candidate for the computer's attacks
  uint8_t aiFinished = 0;         // done for this computer turn
  uint8_t cardCommitted = 0;      // taken by a card, landing or supply rule this turn
  uint8_t attackPermission = 0;   // 0 attack from where it stands, 1 move and attack, 2 no attack
  uint8_t nearAreaOnly = 0;       // its targets must lie near its operation's area
  uint8_t attackMoveMark = 0;     // ordered to its attack-from hex in the current attack
  uint8_t outOfShownAttack = 0;   // not one of the attack or fire shown on the player's overlay
};

// The computer's marks on a formation for the turn it plays.
struct AiFormationMarks {
  uint8_t aiOperationValue = 0;  // value of the chosen operation, low 8 bits
  uint8_t aiOrder = 0;           // 1-based place in the acting order, 0 not ordered
  uint8_t aiHandled = 0;         // has its place in the order; in the cycles, has acted
  uint8_t moveWork = 0;          // work byte of the formation moves
};

// The marks of the unit or formation at an index of the game data set; an
// index outside it gives a spare whose values nothing reads.
AiUnitMarks& aiUnitMarks(int unit);
AiFormationMarks& aiFormationMarks(int formation);

// Every mark back to 0, sized to the data set's units and formations.
void forgetAiWorkMarks();

}  // namespace vostrel
