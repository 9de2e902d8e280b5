#pragma once

#include <cstdint>
#include <string_view>

#include "rules/records/battle_record.h"

namespace vostrel {

// Odds indexes 0..24 name the odds of a battle; 25 ends the list of names.
inline constexpr int16_t kWorstOdds = 0;
inline constexpr int16_t kBestOdds = 24;
inline constexpr int16_t kOddsEnd = 25;

// "****", "1 - 3" ... "20 - 1", "Odds End"; an index outside 0..25 names "****".
std::string_view oddsName(int16_t index);

// The odds index of `attack` against `defence`, moved by `shift` columns and
// kept to 0..24. Worse than 1 to 3 stays 0 and 50 to 1 (or no defence) stays
// 24 whatever the shift.
int16_t oddsIndex(int16_t attack, int16_t defence, int16_t shift);

// The highest used column (0..12) of the record's table whose odds the
// battle reaches; -1 without a table or below its first used column.
int16_t oddsLevelForTable(const BattleRecord& record, int16_t odds);

// The tactical shift of the attacking country for `hexsideCount` attacking
// hexsides, with the computer side's bonus; unless `raw`, also the
// headquarters bonus, the defenders' entrenchment and the table's own shift.
int16_t computeTacticalShift(int16_t hexsideCount, const BattleRecord& record, int16_t raw);

// The table row shift (-1..3): tank attack against anti-tank and terrain,
// or the sappers' best against a strong point.
int16_t computeColumnShift(const BattleRecord& record);

// Chooses the current battle's combat table, the terrain's anti-tank value
// and `columnBase`; returns 1.
int16_t setupBattleTable();

// Works out the current battle's odds column and retreat likelihood from its
// committed attackers; 0 when the defenders never retreat, else 1.
int16_t computeBattleOdds();

// Recomputes the current battle after its participants changed: table, odds
// and every die. With redrawPanel the battle panel's values follow. `mode`
// is accepted for the computer opponent's calls and changes nothing.
BattleRecord& recomputeBattle(int16_t redrawPanel, int16_t mode);

}  // namespace vostrel
