/*
 * Decides whether the battle planned in the AI's shared attack entry is fought now or waits, by
 * committing adjacent attackers one at a time until the odds are good enough. decideAiAttack fixes
 * the odds goals, clears old commitments and looks up which hexsides are legal; each round then
 * tallies the committed units and adds the most valuable remaining one. Commitments live in the
 * battle record, so the tally is rebuilt from it each round, and the battle must be recomputed
 * before its odds are read. applyTacticalShift marks the special attack, at first only for
 * unlimited shifts and, when no early fight came, with limited ones too.
 */
#include "ai/attacks/attack_decision.h"

#include <algorithm>
#include <array>
#include <optional>

#include "ai/attacks/attack_choice.h"
#include "ai/attacks/unit_action.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/battles/attack_legality.h"
#include "rules/battles/battle_attackers.h"
#include "rules/battles/battle_odds.h"
#include "rules/battles/battle_participants.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/units/steps/unit_step_values.h"
#include "rules/units/values/sub_formation_support.h"
#include "rules/units/values/unit_fire_numbers.h"
#include "rules/units/values/unit_quality.h"

namespace vostrel {

namespace {

// A battle of fewer committed steps is never fought early on its odds alone.
constexpr int kDecisionEarlyFightSteps = 3;
// Below this many attacking steps a stronger defence is not attacked yet.
constexpr int kDecisionFewAttackingSteps = 4;
// Weights of attackerCommitValue. Opening a new hexside (300) outweighs a direct-attack match
// (200), and the match outweighs a lead of six quality points (6 * 30 = 180).
constexpr int kDecisionPerTopStep = 4;
constexpr int kDecisionPerQuality = 30;
constexpr int kDecisionMatchesDirectAttack = 200;
constexpr int kDecisionOpensHexside = 300;

// Both goals are odds indexes, compared with the result of decisionColumnOdds; 0 means not named
// yet and is filled in by decisionOdds.
struct DecisionOdds {
  int minimum = 0;
  int optimum = 0;
};

const CrtRecord* decisionTable(int index) { return recordAt(gameDatabase().crts, index); }

// The smaller of the two tables' computer odds, either table missing left out.
int smallerTableOdds(const AttackMatrixEntry& entry, const BattleRecord& battle, uint8_t CrtRecord::*odds) {
  // The entry's table index counts from 0 but the battle's table number from 1, hence the minus 1
  // below. Tables advising 8 and 6 give 6.
  std::optional<int> smallest;
  for (const CrtRecord* table : {decisionTable(entry.tableIndex), decisionTable(battle.crtNumber - 1)}) {
    if (table != nullptr) smallest = std::min(smallest.value_or(table->*odds), static_cast<int>(table->*odds));
  }
  // Without a table the goal is 0, which the -1 of decisionColumnOdds still fails.
  return smallest.value_or(0);
}

// A card names its own odds; what it leaves at 0, and every operation of a
// formation, takes the combat tables' advice.
DecisionOdds decisionOdds(const AttackMatrixEntry& entry, const BattleRecord& battle) {
  DecisionOdds odds;
  const AiOperationRecord* operation = currentOperationRecord();
  if (operation != nullptr && operation->formationIndex == kOpportunityCardFormation) {
    odds.minimum = operation->minimumAttackOdds;
    odds.optimum = operation->optimumAttackOdds;
  }
  // The two goals are filled separately: a card with minimum 5 and optimum 0 keeps its 5 and takes
  // only the optimum from the tables.
  if (odds.minimum == 0) odds.minimum = smallerTableOdds(entry, battle, &CrtRecord::minimumOdds);
  if (odds.optimum == 0) odds.optimum = smallerTableOdds(entry, battle, &CrtRecord::optimumOdds);
  return odds;
}

// The odds index of the battle's column; -1 without a table or below it,
// where the column the record names is no odds the battle reaches.
int decisionColumnOdds(const BattleRecord& battle) {
  const CrtRecord* table = decisionTable(battle.crtNumber - 1);
  // Tested before the level is used, because the level alone does not show that the battle has no
  // attack.
  if (bitsOf(battle.oddsWord, kNoAttack) != 0) return -1;
  const auto level = static_cast<size_t>(bitsOf(battle.oddsWord, kOddsLevel));
  if (table == nullptr || level >= table->columnOdds.size()) return -1;
  return table->columnOdds[level];
}

bool decisionHasStrongPoint(const BattleRecord& battle) { return battle.strongPoint != kNoIndex; }

// The top step index counts from 0, so a unit with index 2 has 3 steps.
int decisionUnitSteps(const UnitRecord& unit) { return unit.topStepIndex + 1; }

// The plain totals cover the planned attackers wherever they stand, the adjacent ones only those
// next to the target now. A difference between the two counts means that someone still has to
// arrive.
struct PlannedAttackers {
  int steps = 0;
  int count = 0;
  int adjacentSteps = 0;
  int adjacentCount = 0;
  int16_t strongPointLead = -1;  // the adjacent attacker of best step quality
};

// Reads the plan from the entry, not from the battle's attacker list, so units still on their way
// are counted as well.
PlannedAttackers countPlannedAttackers(const AttackMatrixEntry& entry, const BattleRecord& battle) {
  PlannedAttackers planned;
  const bool strongPointAttack = (entry.flags & kEntryStrongPointTarget) != 0 && decisionHasStrongPoint(battle);
  int bestQuality = 0;
  for (const int16_t index : entry.attackers) {
    const UnitRecord* unit = unitRecordAt(index);
    if (unit == nullptr) continue;
    planned.steps += decisionUnitSteps(*unit);
    ++planned.count;
    if (hexDistance(entry.targetColumn, entry.targetRow, unit->column, unit->row) != 1) continue;
    planned.adjacentSteps += decisionUnitSteps(*unit);
    ++planned.adjacentCount;
    const int quality = unitStepQualityModifier(index, -1);
    // The test for -1 lets the first adjacent attacker lead even when its quality is 0 or
    // negative; on a tie the earlier one stays.
    if (strongPointAttack && (planned.strongPointLead == -1 || quality > bestQuality)) {
      planned.strongPointLead = index;
      bestQuality = quality;
    }
  }
  return planned;
}

// Defenders of other unit types add no steps, so a target held only by those counts as 0.
int defendingCombatSteps(const BattleRecord& battle) {
  int steps = 0;
  for (const BattleDefenderEntry& defender : battle.defenders) {
    const UnitRecord* unit = unitRecordAt(defender.unit);
    if (unit != nullptr && unit->unitType == kUnitTypeCombat) steps += decisionUnitSteps(*unit);
  }
  return steps;
}

using HexsideFlags = std::array<bool, kHexDirectionCount>;
using HexsideCodes = std::array<int16_t, kHexDirectionCount>;

struct CommittedSoFar {
  int count = 0;
  int steps = 0;
  HexsideFlags used{};     // a committed attacker attacks legally across it
  HexsideFlags matched{};  // a committed attacker has the hexside's direct-attack number
};

// Measured from the target outwards, so the result indexes the target's own hexside arrays.
// Callers must skip a negative direction before using it as an index.
int16_t decisionDirectionFromTarget(const BattleRecord& battle, const UnitRecord& unit) {
  return hexDirection(battle.targetCol, battle.targetRow, unit.column, unit.row);
}

bool hasHexsideDirectAttack(const BattleRecord& battle, int16_t direction, int16_t unit) {
  const uint8_t number = battle.directAttackNumber[static_cast<size_t>(direction)];
  // A hexside number of 0 means no direct attack there; without this test a unit whose own number
  // is 0 would match it.
  return number != 0 && number == unitDirectAttackNumber(unit, false);
}

CommittedSoFar tallyCommitted(const BattleRecord& battle, const HexsideCodes& legality) {
  CommittedSoFar tally;
  for (const BattleAttackerEntry& attacker : battle.attackers) {
    const UnitRecord* unit = unitRecordAt(attacker.unit);
    if (unit == nullptr || !isAttackerCommitted(attacker)) continue;
    ++tally.count;
    tally.steps += decisionUnitSteps(*unit);
    const int16_t direction = decisionDirectionFromTarget(battle, *unit);
    // Such a unit still counts towards the committed units and steps, but claims no hexside.
    if (direction < 0) continue;
    const auto side = static_cast<size_t>(direction);
    if (legality[side] == kAttackLegal) tally.used[side] = true;
    if (hasHexsideDirectAttack(battle, direction, attacker.unit)) tally.matched[side] = true;
  }
  return tally;
}

// Rates a unit by its strength and by what it adds to the hexsides already covered. Attack 5, top
// step index 2 and quality 1 give 5 + 8 + 30 = 43; if it is also the first on a legal hexside,
// 343. The direction must not be negative.
int attackerCommitValue(const BattleRecord& battle, int16_t index, const UnitRecord& unit, int16_t direction,
                        const CommittedSoFar& tally, const HexsideCodes& legality) {
  const StepValues values = unitStepValues(index);
  int attack = values.attack;
  int defence = values.defence;
  // Has to come before the sum, which uses the attack value with the support included; the defence
  // value is not used afterwards.
  if (isUnitEligibleForGroupAttack(index, nullptr)) addHqSupportToUnit(index, attack, defence);
  int value = attack + kDecisionPerTopStep * unit.topStepIndex + kDecisionPerQuality * unitAttackQuality(index, true, -1);
  const auto side = static_cast<size_t>(direction);
  if (!tally.matched[side] && hasHexsideDirectAttack(battle, direction, index)) value += kDecisionMatchesDirectAttack;
  if (!tally.used[side] && legality[side] == kAttackLegal) value += kDecisionOpensHexside;
  return value;
}

// The uncommitted attacker next to the target worth most to the battle, -1 none.
int16_t bestUncommittedAttacker(const BattleRecord& battle, const CommittedSoFar& tally, const HexsideCodes& legality) {
  int16_t chosen = -1;
  int best = 0;
  for (const BattleAttackerEntry& attacker : battle.attackers) {
    const UnitRecord* unit = unitRecordAt(attacker.unit);
    if (unit == nullptr || isAttackerCommitted(attacker)) continue;
    const int16_t direction = decisionDirectionFromTarget(battle, *unit);
    if (direction < 0) continue;
    const int value = attackerCommitValue(battle, attacker.unit, *unit, direction, tally, legality);
    // The first candidate is taken whatever its value, and a later one must be strictly better, so
    // ties go to the earlier attacker slot.
    if (chosen == -1 || value > best) {
      chosen = attacker.unit;
      best = value;
    }
  }
  return chosen;
}

// Reads the battle's list again after a commit, since that is where a refused commit shows.
bool decisionUnitCommitted(const BattleRecord& battle, int16_t unit) {
  return std::any_of(battle.attackers.begin(), battle.attackers.end(), [unit](const BattleAttackerEntry& attacker) {
    return attacker.unit == unit && isAttackerCommitted(attacker);
  });
}

}  // namespace

// Sets only the battle's special-attack flag; the country's count of shifts is not lowered here,
// and the odds change only with the next recompute.
void applyTacticalShift(BattleRecord& battle, int16_t onlyUnlimited) {
  const CountryRecord* country = countryRecord(bitsOf(battle.sidesWord, kAttackerCountry));
  const int turn = gameState().turn;
  if (country == nullptr || turn < 0 || turn >= kTurnTableEntries) return;
  const uint8_t shiftsLeft = country->turnTable[static_cast<size_t>(turn)][kTurnEntrySpecialAttacks];
  const bool unlimited = shiftsLeft == kUnlimitedSpecialAttacks;
  int rule = specialAttackUnitsRule();
  // A limited shift is not used against a strong point, whatever the operation's rule says.
  if (decisionHasStrongPoint(battle) && !unlimited) rule = 0;
  if ((onlyUnlimited != 0 && !unlimited) || shiftsLeft == 0 || rule == 0) return;
  const bool combatDefender = std::any_of(battle.defenders.begin(), battle.defenders.end(), [](const BattleDefenderEntry& d) {
    const UnitRecord* unit = unitRecordAt(d.unit);
    return unit != nullptr && unit->unitType == kUnitTypeCombat;
  });
  const HexCell* target = hexAt(gameDatabase().hexMap, battle.targetCol, battle.targetRow);
  const auto& terrains = gameDatabase().terrainTypes;
  // A target off the map gets an index one past the last terrain, so the range check below turns
  // it down.
  const size_t terrain = target != nullptr ? hexField(*target, kTerrain) : terrains.size();
  if (!combatDefender || terrain >= terrains.size() || terrains[terrain].noSpecialAttacks != 0) return;
  setBits(battle.stateFlags, kSpecialAttack, 1);
}

int16_t decideAiAttack(BattleRecord& battle, int16_t& giveUp) {
  giveUp = 0;
  recomputeBattle(1, 0);
  if (battle.crtNumber == 0) return 0;
  const AttackMatrixEntry& entry = aiAttackState().entry;
  const DecisionOdds odds = decisionOdds(entry, battle);

  // Commitments left from an earlier call would be counted by tallyCommitted and would distort the
  // first round.
  for (BattleAttackerEntry& attacker : battle.attackers) setBits(attacker.flags, kAttackerCommitted, 0);
  const PlannedAttackers planned = countPlannedAttackers(entry, battle);
  // Three planned steps against four combat steps wait, three against three go on, and from four
  // steps the defence is no longer compared.
  if (planned.steps < kDecisionFewAttackingSteps && planned.steps < defendingCombatSteps(battle)) return 0;

  applyTacticalShift(battle, 1);
  // Looked up once for the side to move and indexed by direction from the target, like the tally's
  // hexside flags.
  HexsideCodes legality{};
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    legality[static_cast<size_t>(direction)] =
        isAttackLegalAcrossHexside(battle.targetCol, battle.targetRow, static_cast<int16_t>(direction), gameState().sideToMove);
  }

  // Without a strong point lead there is nobody to put first, so the rounds choose by value from
  // the start.
  bool leadCommitted = planned.strongPointLead == -1;
  // Each round commits one more attacker; the bound only guards against an
  // entry that refuses to be committed.
  for (size_t round = 0; round <= kBattleAttackerSlots; ++round) {
    const CommittedSoFar tally = tallyCommitted(battle, legality);
    // The comparison is strict: 4 committed steps are tested for an early fight, 3 are not.
    if (tally.steps > kDecisionEarlyFightSteps) {
      // The last round's commit changed the battle, so its odds are stale until this call.
      recomputeBattle(1, 0);
      if (decisionColumnOdds(battle) >= odds.optimum) return 1;
    }
    if (tally.count >= planned.adjacentCount) break;
    int16_t next = -1;
    if (!leadCommitted) {
      next = planned.strongPointLead;
      // Set before the commit is tried, so a refused lead is not forced again and the next round
      // chooses by value.
      leadCommitted = true;
    } else {
      next = bestUncommittedAttacker(battle, tally, legality);
    }
    if (next == -1) break;
    commitUnitToBattle(next);
    // A refused unit stays uncommitted and would be chosen again next round, so the loop stops. A
    // refused lead is let through to give the other attackers their turn.
    if (!decisionUnitCommitted(battle, next) && next != planned.strongPointLead) break;
  }

  // Limited shifts are considered only now, after the rounds ended without an early fight; the
  // recompute brings the shift into the odds.
  applyTacticalShift(battle, 0);
  recomputeBattle(1, 0);
  // While a planned attacker is not yet adjacent the battle waits, even if the minimum odds are
  // already reached.
  if (planned.adjacentCount < planned.count) return 0;
  if (decisionColumnOdds(battle) >= odds.minimum) return 1;
  if (bitsOf(battle.oddsWord, kNoAttack) != 0) {
    giveUp = 1;
    return 0;
  }
  return 1;
}

}  // namespace vostrel
