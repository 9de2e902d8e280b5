/*
 * Adds combat dice to two tallies in the game state, one running total and one for the turn. Each
 * overload of countBattleStatistics takes the side and die values from its record and hands them
 * over one die at a time. The range check in tallyDie is what keeps the unchecked indexing in
 * addOne inside the arrays.
 */
#include "rules/battles/resolution/battle_statistics.h"

#include <limits>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/orders/replay/replay_state.h"

namespace vostrel {

namespace {

void addOne(DiceCounts& counts, int side, int kind, int value) {
  int16_t& counter = counts[side][kind][value - 1];
  if (counter < std::numeric_limits<int16_t>::max()) ++counter;
}

}  // namespace

DiceCounts& diceTotals() { return gameState().diceTotals; }

DiceCounts& diceThisTurn() { return gameState().diceThisTurn; }

void tallyDie(int side, int kind, int value) {
  if (side < 0 || side >= kSideSlots || kind < 0 || kind >= kDiceRollKinds || value < 1 || value > kDieFaces) return;
  addOne(diceTotals(), side, kind, value);
  addOne(diceThisTurn(), side, kind, value);
}

void countBattleStatistics(const BombardRecord& record) {
  if (playbackState() == kReplayPlaying) return;
  for (const BombardTargetEntry& entry : record.targets) {
    if (entry.col == 0 || entry.row == 0) continue;
    // A die1 of 0 needs no test here, because tallyDie drops values below 1.
    tallyDie(record.firingSide, kRollArtilleryAndAir, entry.die1);
    if (entry.die2 != 0) tallyDie(record.firingSide, kRollArtilleryAndAir, entry.die2);
  }
}

void countBattleStatistics(const BattleRecord& record) {
  if (bitsOf(record.stateFlags, kSurrendered) != 0 || bitsOf(record.shiftWord, kSurrenderResult) != 0) return;
  const int side = countrySide(bitsOf(record.sidesWord, kAttackerCountry));
  for (const WordBits die : {kDie1, kDie2}) {
    const int value = bitsOf(record.oddsWord, die);
    if (value != 0) tallyDie(side, kRollCloseCombat, value);
  }
}

}  // namespace vostrel
