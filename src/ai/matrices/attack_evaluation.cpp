/*
 * Works out the battle behind the attack-matrix entries and stores its odds, combat table, overrun
 * die, retreat chance and flags in them. evaluateAttackMatrix settles which country fights, then
 * evaluateAttackMatrixEntry moves the attackers' real unit records to their attack-from hexes,
 * sets the battle up and reads the outcome from battle record 0. The attackers return to their
 * start hexes before the next entry is taken, while the hex stacks catch up at the next rebuild.
 */
#include "ai/matrices/attack_evaluation.h"

#include <algorithm>

#include "ai/matrices/attack_matrix.h"
#include "data/game_database.h"
#include "rules/battles/battle_setup.h"
#include "rules/battles/resolution/battle_losses.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/hex_stacks.h"

namespace vostrel {

namespace {

constexpr int kEvaluationDieFaces = 6;
// Retreat likelihoods 1-6 are real chances; 0 and 7 mean none.
constexpr int kEvaluationRetreatCertain = 1;
constexpr int kEvaluationLastRetreatCode = 6;

// In the battle record, an unsupplied defence retreats for certain and a
// political defender never retreats.
constexpr WordBits kEvaluationCertainRetreat = kDefendersUnsupplied;
constexpr WordBits kEvaluationNoRetreat = kPoliticalDefender;

UnitRecord* evaluationAttacker(const AttackMatrixEntry& entry, size_t slot) {
  return recordAt(gameDatabase().units, entry.attackers[slot]);
}

void evaluationSetFlag(AttackMatrixEntry& entry, uint16_t flag, bool on) {
  entry.flags = static_cast<uint16_t>(on ? entry.flags | flag : entry.flags & ~flag);
}

// The no-retreat bit is tested first, so a political defender answers 0 even when it is also
// unsupplied.
int evaluationRetreatChance(const BattleRecord& battle) {
  if (bitsOf(battle.stateFlags, kEvaluationNoRetreat) != 0) return 0;
  if (bitsOf(battle.stateFlags, kEvaluationCertainRetreat) != 0) return kEvaluationRetreatCertain;
  const int likelihood = battle.retreatLikelihood;
  return likelihood >= kEvaluationRetreatCertain && likelihood <= kEvaluationLastRetreatCode ? likelihood : 0;
}

// The country that fights the entry's battle: its own when one of the
// attackers belongs to it, else the first attacker's, or the last one's of
// a country that stacks with others.
void settleAttackingCountry(AttackMatrixEntry& entry) {
  int country = -1;
  for (size_t slot = 0; slot < kAttackersPerEntry; ++slot) {
    const UnitRecord* attacker = evaluationAttacker(entry, slot);
    if (attacker == nullptr) continue;
    if (attacker->country == entry.attackingCountry) return;
    if (country == -1 || isMajorCountry(attacker->country)) country = attacker->country;
  }
  if (country != -1) entry.attackingCountry = static_cast<uint8_t>(country);
}

}  // namespace

// A die d overruns when d + the column base reaches the threshold.
int attackOverrunDie(int threshold, int columnBase) {
  // With base 2 the best die reaches 8, so a threshold of 9 answers 0.
  if (threshold == 0 || threshold > columnBase + kEvaluationDieFaces) return 0;
  // Counts the faces that overrun: threshold 6 on base 2 gives 2 + 6 + 1 - 6 = 3 faces, so the
  // lowest die is 7 - 3 = 4. Threshold 2 on that base gives 7 faces, cut to 6, so the die is 1.
  const int faces = columnBase + kEvaluationDieFaces + 1 - threshold;
  return faces > 0 ? kEvaluationDieFaces + 1 - std::min(faces, kEvaluationDieFaces) : 0;
}

void evaluateAttackMatrixEntry(AttackMatrixEntry& entry, int16_t wholeSide) {
  int country = entry.attackingCountry;
  int attackers = 0;
  // Runs from the last slot down, so of several attackers that pass isMajorCountry the one in the
  // lowest slot names the battle's country. The entry's own attackingCountry is not changed here.
  for (size_t slot = kAttackersPerEntry; slot-- > 0;) {
    UnitRecord* attacker = evaluationAttacker(entry, slot);
    if (attacker == nullptr) continue;
    ++attackers;
    if (isMajorCountry(attacker->country)) country = attacker->country;
    attacker->column = entry.fromColumn[slot];
    attacker->row = entry.fromRow[slot];
    attacker->aiAttackMark = 1;
  }
  rebuildHexStacks(false, false, false);
  setupBattleWithOptions(entry.targetColumn, entry.targetRow, static_cast<int16_t>(country), wholeSide, 0,
                         attackMatrixState().mixedStackingSide);
  const BattleRecord& battle = currentBattleRecord(0);
  const bool noAttack = bitsOf(battle.oddsWord, kNoAttack) != 0;
  // Without an attack the threshold stays 0, which makes the overrun die 0 as well.
  const int threshold = noAttack ? 0 : checkOverrun(battle, nullptr, -1);
  const int overrunDie = attackOverrunDie(threshold, battle.columnBase);
  setEntryOverrunDie(entry, overrunDie);
  setEntryRetreatChance(entry, evaluationRetreatChance(battle));
  entry.oddsLevel = static_cast<uint8_t>(bitsOf(battle.oddsWord, kOddsLevel));
  entry.tableIndex = static_cast<uint8_t>(battle.crtNumber - 1);
  entry.chanceValue = battle.surrenderChance;
  // An entry that ended up with no attackers counts as no attack whatever the odds say, which
  // hides it from findAttackMatrixEntryIndex.
  evaluationSetFlag(entry, kEntryNoAttack, noAttack || attackers == 0);
  evaluationSetFlag(entry, kEntryCertainOverrun, overrunDie == 1);
  evaluationSetFlag(entry, kEntryCertainRetreat, bitsOf(battle.stateFlags, kEvaluationCertainRetreat) != 0);
  evaluationSetFlag(entry, kEntryStrongPointTarget,
                    recordAt(gameDatabase().strongPoints, battle.strongPoint) != nullptr);
  // Puts back the positions assignAttackPosition recorded. The stacks still show the attack-from
  // hexes after this loop, so a caller that evaluates a single entry has to rebuild them itself.
  for (size_t slot = 0; slot < kAttackersPerEntry; ++slot) {
    UnitRecord* attacker = evaluationAttacker(entry, slot);
    if (attacker == nullptr) continue;
    attacker->column = entry.startColumn[slot];
    attacker->row = entry.startRow[slot];
    attacker->aiAttackMark = 0;
  }
}

void evaluateAttackMatrix(int16_t wholeSide) {
  for (AttackMatrixEntry& entry : attackMatrix()) {
    settleAttackingCountry(entry);
    evaluateAttackMatrixEntry(entry, wholeSide);
  }
  rebuildHexStacks(false, false, false);
}

}  // namespace vostrel
