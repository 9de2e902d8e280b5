#pragma once

#include <cstdint>
#include <string>

#include "game/battle/panel/battle_panel_marks.h"

namespace vostrel {

struct BattleRecord;
struct CountryRecord;

// The attacking country's special attack as the panel offers it.
struct SpecialAttackOffer {
  bool available = false;  // the country has a special attack at all
  std::string name;
  int16_t attacksLeft = 0;  // this turn, or kUnlimitedSpecialAttacks
  bool forbiddenByTerrain = false;
};

// The special attacks the country has left this turn.
int16_t specialAttacksLeft(const CountryRecord& country);
// The target hex's terrain rules special attacks out.
bool terrainForbidsSpecialAttack(const BattleRecord& record);
SpecialAttackOffer readSpecialAttackOffer(const BattleRecord& record);
// Its name, coloured by whether it may and will be used, and how many are left.
PanelMarks specialAttackMarks(const BattleRecord& record, const SpecialAttackOffer& offer, ScreenPlace panel);
// The odds shift and both strengths.
PanelMarks battleStrengthMarks(const BattleRecord& record, int attackStrength, ScreenPlace panel);

}  // namespace vostrel
