#pragma once

#include <cstdint>

#include "data/records/game_state.h"
#include "rules/records/battle_record.h"
#include "rules/records/bombard_record.h"

namespace vostrel {

// The dice tallies of the game state: per side, roll kind and die value
// (index = value - 1). The turn's tally is emptied at every change of side.
DiceCounts& diceTotals();
DiceCounts& diceThisTurn();

// Counts one die in both tallies. A side, kind or value that names no counter
// (a value outside 1..6 included) counts nothing; a full counter stays full.
void tallyDie(int side, int kind, int value);

// The artillery and air dice of a bombardment, for the firing side: both dice
// of every entry with a target hex. Nothing while a replay plays, since the
// fire was counted when it was made.
void countBattleStatistics(const BombardRecord& record);

// The close-combat dice of an applied battle, for the side of the attacking
// country: `die1` and `die2`, each when non-zero. A battle that ended in
// surrender counts nothing. Replayed battles count like any other.
void countBattleStatistics(const BattleRecord& record);

}  // namespace vostrel
