#pragma once

#include <cstdint>

#include "rules/records/battle_record.h"

namespace vostrel {

// What pickDefenderForLoss returns when no defender unit can take the loss
// (or a strong point takes every loss).
inline constexpr int16_t kNoDefenderForLoss = -10;

// A country's special-attack effects as changes to the losses per die read:
// the attacker's (1 -1, 2 -2, 3 +1, 4 +2) and the defender's (1 +1, 2 +2);
// any other effect value changes nothing.
int16_t specialAttackerLossModifier(int effect);
int16_t specialDefenderLossBonus(int effect);

// Defender step losses the combat table gives for the dice. `crt` is the
// 1-based table number, `level` the odds column. A fixedRow of -1 lets the
// dice decide; any other n reads row n - 1 and ignores the second die.
// With a record a table result of 4 is a surrender: 20 losses, and the
// record's `surrenderResult` follows the result; without one (estimates)
// a 4 counts as 4. `bonus` is added per die read, and autoRetreat (the
// defenders are out of supply) adds one loss. A table, column or row that
// does not exist reads as no loss.
int16_t defenderLossesForDice(BattleRecord* record, int16_t die1, int16_t die2, int16_t columnBase, int16_t crt,
                              int16_t level, int16_t autoRetreat, int16_t bonus, int16_t fixedRow,
                              int16_t useSecondDie);

// defenderLossesForDice with the record's own dice, table, column, supply,
// special-attack bonus and second die; updates its `surrenderResult`.
int16_t defenderLosses(BattleRecord& record, int16_t fixedRow);
// The same count for showing, leaving the record untouched.
int16_t defenderLossesAt(const BattleRecord& record, int16_t fixedRow);

// Attacker step losses for the record's dice (or fixedRow as above), never
// below 0.
int16_t attackerLosses(const BattleRecord& record, int16_t fixedRow);

// The effective overrun threshold of odds column `level` (-1: the record's
// own), 0 when there is none. overrun (optional) tells whether a die reached
// it; with level -1 and no attack it is left unwritten.
int16_t checkOverrun(const BattleRecord& record, int16_t* overrun, int16_t level);

// The committed attacker slot that takes the next step loss, -1 none.
int16_t pickAttackerForLoss(const BattleRecord& record);
// The defender slot that takes the next step loss, kNoDefenderForLoss when
// none can or the battle has a strong point. directHitOnly leaves out
// entrenched units and headquarters.
int16_t pickDefenderForLoss(const BattleRecord& record, int16_t directHitOnly);

// One step more for the defender to lose; the count stops at its byte's end.
void addDefenderStepLoss(BattleDefenderEntry& entry);

}  // namespace vostrel
