#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/battle/panel/battle_panel_marks.h"

namespace vostrel {

struct BattleRecord;

// The combat table box beside the battle panel: the result of the reached
// odds column, the support tier, the column shift, the retreat chances and,
// per table row, the losses of both sides with the rows the dice reach and
// the overrun rows marked.

inline constexpr int kCombatTableRows = 10;
inline constexpr int kRetreatRows = 6;

// What the rules answer about the battle, read once per drawing.
struct CombatTableFigures {
  std::string resultText;          // the name of the reached odds column
  int16_t overrunColumn = 0;       // first table row (1-based) giving an overrun, 0 none
  int16_t columnShift = 0;         // rows the attack moves down the table
  int16_t retreatLikelihood = 0;   // 1-6, 7 never; 0 no retreat check
  bool hasStrongPoint = false;
  std::array<int16_t, kCombatTableRows> attackerLosses{};
  std::array<int16_t, kCombatTableRows> defenderLosses{};
};

CombatTableFigures readCombatTableFigures(const BattleRecord& record);
// The box's contents over its cleared background, `box` its origin.
PanelMarks combatTableBoxMarks(const BattleRecord& record, const CombatTableFigures& figures, ScreenPlace box);

}  // namespace vostrel
