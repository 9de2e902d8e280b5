/*
 * Turns the strengths, terrain and special terms of the current battle into a combat table, an
 * odds level and a retreat likelihood. recomputeBattle clears the dice, runs computeBattleOdds and
 * then prepares the resolution. computeBattleOdds chooses the table, notes what the committed
 * attackers bring, sums the odds shift and matches the shifted odds to a column of the table.
 * Results pass from step to step through fields of the shared battle record, so order matters: the
 * tactical shift, for one, reads the table number and headquarters bonus written before it.
 */
#include "rules/battles/battle_odds.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/game_database.h"
#include "rules/battles/attack_legality.h"
#include "rules/battles/resolution/battle_dice.h"
#include "rules/battles/battle_participants.h"
#include "rules/battles/resolution/combat_table_cells.h"
#include "rules/formations/formation_links.h"
#include "rules/game_panel_services.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/values/unit_defence.h"
#include "rules/units/values/unit_quality.h"

namespace vostrel {

namespace {

// Indexed by the odds index. From 2 to 1 upwards, n to 1 stands at index n + 4, so 3 to 1 is 7;
// index 0 stands for odds worse than 1 to 3.
constexpr std::array<std::string_view, kOddsEnd + 1> kOddsNames = {
    "****",   "1 - 3",  "1 - 2",  "1 - 1.5", "1 - 1",  "1.5 - 1", "2 - 1",  "3 - 1",  "4 - 1",
    "5 - 1",  "6 - 1",  "7 - 1",  "8 - 1",   "9 - 1",  "10 - 1",  "11 - 1", "12 - 1", "13 - 1",
    "14 - 1", "15 - 1", "16 - 1", "17 - 1",  "18 - 1", "19 - 1",  "20 - 1", "Odds End"};

// The raw index of 50 to 1 or better, and of a battle without defence.
constexpr int kOverwhelmingOdds = 54;
constexpr int kOverwhelmingMultiple = 50;
constexpr int kHighestMultiple = 49;
constexpr int kFirstMultipleIndex = 4;  // n to 1 for n >= 4 is index n + 4


constexpr int kMaxColumnShift = 3;
constexpr int kNoColumnShift = -1;
constexpr uint8_t kTankDefenceAgainstUnarmoured = 2;
constexpr uint8_t kTankDefenceWithThreshold = 3;

// Retreat likelihoods: 7 and above means the stack never retreats.
constexpr uint8_t kNeverRetreats = 7;
constexpr uint8_t kAlwaysRetreats = 1;
constexpr uint8_t kNoRetreatBonus = 6;
// What a special attack adds to the hits lowering the retreat number, by
// the country's special retreat effect 1..5.
constexpr std::array<int, 6> kSpecialRetreatHits = {0, 1, 2, 3, 4, 7};

constexpr int kHighestTacticalHexsides = 6;
constexpr int kNeutralTacticalShift = 7;  // tacticalShifts bytes 0..14 stand for -7..+7
constexpr int kHighestTableShift = 3;

// Odds are rounded down to the next step that the attack fully reaches: 7 against 4 is 1.75 to 1
// and gives 5 (1.5 to 1), and 5 against 8 misses 1 to 1.5 (7.5 < 8) and gives 2 (1 to 2).
int rawOddsIndex(int attack, int defence) {
  if (attack >= kOverwhelmingMultiple * defence) return kOverwhelmingOdds;
  // Tried from the highest multiple down, so the first hit is the best one: 19 against 4 fails at
  // 5 (20), passes at 4 (16) and gives index 8.
  for (int multiple = kHighestMultiple; multiple >= kFirstMultipleIndex; --multiple) {
    if (attack >= multiple * defence) return multiple + kFirstMultipleIndex;
  }
  if (attack >= 3 * defence) return 7;
  if (attack >= 2 * defence) return 6;
  if (attack >= 1.5 * defence) return 5;
  if (attack >= defence) return 4;
  if (1.5 * attack >= defence) return 3;
  if (2 * attack >= defence) return 2;
  if (3 * attack >= defence) return 1;
  return 0;
}

const StrongPointRecord* battleStrongPoint(const BattleRecord& record) {
  return recordAt(gameDatabase().strongPoints, record.strongPoint);
}

// The terrain of the attacked hex; null off the map.
const TerrainTypeRecord* targetTerrain(const BattleRecord& record) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, record.targetCol, record.targetRow);
  return cell != nullptr ? &gameDatabase().terrainTypes[hexField(*cell, kTerrain)] : nullptr;
}

bool isGoodGround() { return groundCondition(gameState()) == kConditionGood; }

// The terrain's table for the side to move and the ground; 0 off the map.
uint8_t terrainCombatTable(const TerrainTypeRecord* terrain) {
  if (terrain == nullptr) return 0;
  const bool good = isGoodGround();
  if (gameState().sideToMove == kSideAllied) return good ? terrain->crtGoodSide2 : terrain->crtBadSide2;
  return good ? terrain->crtGood : terrain->crtBad;
}

// The 1-based number of the last table made for defenders without combat
// units; 0 none. The battle names its table in a byte, so later tables cannot count.
uint8_t lastNonCombatTable() {
  const std::vector<CrtRecord>& tables = gameDatabase().crts;
  // The bound keeps the number within a byte; counting down to 1 keeps number - 1 a valid index
  // and skips the loop when there are no tables.
  for (size_t number = std::min<size_t>(tables.size(), UINT8_MAX); number > 0; --number) {
    if (tables[number - 1].tableType != 0) return static_cast<uint8_t>(number);
  }
  return 0;
}

// The first rule that yields a table wins: a strong point's own table, then the one for defenders
// without combat units, then the terrain's. A strong point without a table of its own goes
// straight to the terrain, whatever the defenders are.
uint8_t chooseCombatTable(const BattleRecord& record, const TerrainTypeRecord* terrain) {
  if (const StrongPointRecord* strongPoint = battleStrongPoint(record)) {
    const uint8_t table = isGoodGround() ? strongPoint->combatCrt : strongPoint->combatCrt2;
    return table != 0 ? table : terrainCombatTable(terrain);
  }
  if (bitsOf(record.shiftWord, kNoCombatDefender) != 0) {
    const uint8_t table = lastNonCombatTable();
    if (table != 0) return table;
  }
  return terrainCombatTable(terrain);
}

// Keeps the larger of the stored and the new value. The field therefore has to be cleared before a
// new round, or the best value of a unit since withdrawn would remain.
void raiseBits(uint16_t& word, WordBits field, int value) {
  setBits(word, field, static_cast<uint16_t>(std::max<int>(bitsOf(word, field), value)));
}

// Elite attackers, the supplied attackers' best tank attack and sappers, the
// best attack bonus of their headquarters and the hexsides from which
// committed, better than sub-standard units attack legally.
std::array<bool, kBattleHexsides> noteCommittedAttackers(BattleRecord& record) {
  std::array<bool, kBattleHexsides> used{};
  const int side = battleAttackingSide(record);
  for (size_t slot = kBattleAttackerSlots; slot > 0; --slot) {
    const BattleAttackerEntry& entry = record.attackers[slot - 1];
    const UnitRecord* unit = unitRecordAt(entry.unit);
    if (unit == nullptr || bitsOf(entry.flags, kAttackerCommitted) == 0) continue;
    if (unit->troopQuality == kTroopElite) setBits(record.stateFlags, kEliteAttacker, 1);
    // Supply matters only for the tank, sapper and headquarters values; a committed unit out of
    // supply still counts for the elite flag and for its hexside.
    if (!isUnitOutOfSupply(entry.unit)) {
      raiseBits(record.sidesWord, kTankAttackBest, unitAttackQuality(entry.unit, true, -1));
      raiseBits(record.stateFlags, kSapperBest, unitStepQualityModifier(entry.unit, -1));
      int16_t hq = -1;
      if (unit->attachedToHq == kAttachedInRange && formationHqOfUnit(entry.unit, hq) != 0) {
        const UnitRecord* headquarters = unitRecordAt(hq);
        if (headquarters->formationKey != 0 && headquarters->attackBonus != 0) {
          record.hqShiftBonus = std::max(record.hqShiftBonus, headquarters->attackBonus);
        }
      }
    }
    const int hexside = bitsOf(entry.flags, kAttackerHexside);
    // Only a fully legal attack counts the hexside. Units attacking across a river with normal or
    // halved combat, or from a pinned hex, add nothing to the hexside count behind the tactical
    // shift.
    if (hexside < static_cast<int>(kBattleHexsides) && unit->troopQuality != kTroopSubStandard &&
        isAttackLegalAcrossHexside(record.targetCol, record.targetRow, static_cast<int16_t>(hexside),
                                   static_cast<int16_t>(side)) == kAttackLegal) {
      used[static_cast<size_t>(hexside)] = true;
    }
  }
  return used;
}

// Clamped before the cast, so a sum outside -128..127 stops at the limit instead of changing sign.
int8_t toSignedByte(int value) { return static_cast<int8_t>(std::clamp(value, INT8_MIN, INT8_MAX)); }

// The odds shift with the tactical shift and the special terms of the battle.
int8_t battleOddsShift(const BattleRecord& record, int hexsideCount) {
  // A raw argument of 0 asks for the full tactical shift, with the headquarters, entrenchment and
  // table terms included.
  int shift = computeTacticalShift(static_cast<int16_t>(hexsideCount), record, 0);
  if (bitsOf(record.stateFlags, kEliteAttacker) != 0) ++shift;
  if (bitsOf(record.stateFlags, kEliteDefender) != 0) --shift;
  if (bitsOf(record.sidesWord, kMinefieldInTarget) != 0) {
    if (const SideRecord* rules = sideRecord(battleAttackingSide(record))) shift += rules->mineCombatShift;
  }
  if (bitsOf(record.stateFlags, kSpecialAttack) != 0) {
    if (const CountryRecord* country = countryRecord(bitsOf(record.sidesWord, kAttackerCountry))) {
      shift += country->specialShiftEffect;
    }
  }
  return toSignedByte(shift);
}

// The largest retreat bonus of the supplied defenders' entrenchment.
int defenderRetreatBonus(const BattleRecord& record) {
  int best = 0;
  // The best single bonus counts, not the sum: defenders with bonuses 1 and 3 give 3. A unit out
  // of supply adds none.
  for (const BattleDefenderEntry& entry : record.defenders) {
    const UnitRecord* unit = unitRecordAt(entry.unit);
    if (unit == nullptr || isUnitOutOfSupply(entry.unit)) continue;
    const CountryRecord* country = countryRecord(unit->country);
    if (country == nullptr) continue;
    if (unit->entrenchClass == kEntrenchFort) best = std::max<int>(best, country->fortRetreatBonus);
    if (unit->entrenchClass == kEntrenchDugIn) best = std::max<int>(best, country->dugInRetreatBonus);
  }
  return best;
}

// Bombardment hits on the target this turn, and a special attack, make a
// retreat likelier; a stack never gets past retreating automatically.
int retreatHits(const BattleRecord& record) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, record.targetCol, record.targetRow);
  int hits = cell != nullptr ? hexField(*cell, kUnitHitCount) : 0;
  if (bitsOf(record.stateFlags, kSpecialAttack) != 0) {
    const CountryRecord* country = countryRecord(bitsOf(record.sidesWord, kAttackerCountry));
    // An effect beyond the table adds no hits.
    if (country != nullptr && country->specialRetreatEffect < kSpecialRetreatHits.size()) {
      hits += kSpecialRetreatHits[country->specialRetreatEffect];
    }
  }
  return hits;
}

}  // namespace

std::string_view oddsName(int16_t index) {
  if (index < 0 || index > kOddsEnd) return kOddsNames[0];
  return kOddsNames[static_cast<size_t>(index)];
}

// Odds worse than 1 to 3 stay 0 however large the shift, and overwhelming odds stay best however
// negative it is. In between the shift moves the index before it is capped, so a negative shift
// first uses up what lies above kBestOdds. 2 to 1 with a shift of +2 is 6 + 2 = 8, which is 4 to
// 1.
int16_t oddsIndex(int16_t attack, int16_t defence, int16_t shift) {
  const int raw = rawOddsIndex(attack, defence);
  if (raw == kOverwhelmingOdds) return kBestOdds;
  if (raw == 0 || shift == 0) return static_cast<int16_t>(std::min<int>(raw, kBestOdds));
  return static_cast<int16_t>(std::clamp<int>(raw + shift, kWorstOdds, kBestOdds));
}

// Answers the 0-based column, or -1 when there is no table or the odds lie below all its columns.
// Odds of 0 always give -1, because a column marked 0 is skipped.
int16_t oddsLevelForTable(const BattleRecord& record, int16_t odds) {
  if (record.crtNumber == 0) return -1;
  const CrtRecord* table = combatTable(record.crtNumber);
  if (table == nullptr) return -1;
  for (int column = kCrtOddsLevels - 1; column >= 0; --column) {
    const uint8_t columnOdds = table->columnOdds[static_cast<size_t>(column)];
    // Searched from the last column down, which relies on the column odds rising from left to
    // right: with columns 1, 4 and 6, odds of 5 give column 1, the one marked 4.
    if (columnOdds != 0 && columnOdds <= odds) return static_cast<int16_t>(column);
  }
  return -1;
}

int16_t computeTacticalShift(int16_t hexsideCount, const BattleRecord& record, int16_t raw) {
  const int side = battleAttackingSide(record);
  const int level = sideOption(side, kOptionComputerLevel);
  // Computer levels 2, 3 and 4 give a bonus of 1, 2 and 3; other levels give none.
  const int computerBonus = level >= 2 && level <= 4 ? level - 1 : 0;
  const size_t hexsides = static_cast<size_t>(std::clamp<int>(hexsideCount, 0, kHighestTacticalHexsides));
  const CountryRecord* country = countryRecord(bitsOf(record.sidesWord, kAttackerCountry));
  // The country's byte is read relative to 7: a 9 gives +2, a 5 gives -2.
  int shift = computerBonus + (country != nullptr ? country->tacticalShifts[hexsides] - kNeutralTacticalShift : 0);
  // Nonzero `raw` stops at the computer bonus and the country's value. Otherwise the table number
  // and headquarters bonus must already be in the record.
  if (raw == 0) {
    shift += record.hqShiftBonus - record.entrenchmentShift;
    const CrtRecord* table = record.crtNumber != 0 ? combatTable(record.crtNumber) : nullptr;
    // A table value above 3 is ignored altogether, not cut down to 3.
    if (table != nullptr && table->tacticalShift <= kHighestTableShift) shift -= table->tacticalShift;
  }
  return static_cast<int16_t>(shift);
}

// Against a strong point only the sappers count, up to 3. Elsewhere it is the tank attack less
// anti-tank and terrain values, held to 0..3: 5 - 1 - 2 gives 2. The tank defence tests come last
// and can replace any such result with -1.
int16_t computeColumnShift(const BattleRecord& record) {
  if (battleStrongPoint(record) != nullptr) {
    return static_cast<int16_t>(std::min<int>(bitsOf(record.stateFlags, kSapperBest), kMaxColumnShift));
  }
  const int tankAttack = bitsOf(record.sidesWord, kTankAttackBest);
  const int antiTank = bitsOf(record.sidesWord, kAntiTankBest);
  const int advantage = tankAttack - antiTank - signedBitsOf(record.shiftWord, kTerrainAntiTank);
  const int shift = advantage < 0 ? 0 : std::min(advantage, kMaxColumnShift);
  const uint8_t tankDefence = record.defenderTankDefense;
  // For both of these defence classes, an attack without tanks against a defender with anti-tank
  // value gets no shift.
  if (tankDefence == kTankDefenceAgainstUnarmoured || tankDefence == kTankDefenceWithThreshold) {
    if (tankAttack == 0 && antiTank > 0) return kNoColumnShift;
  }
  // This class also demands a minimum, so even a positive advantage is lost when the tank attack
  // is below the threshold.
  if (tankDefence == kTankDefenceWithThreshold && tankAttack < record.tankEffectThreshold) return kNoColumnShift;
  return static_cast<int16_t>(shift);
}

int16_t setupBattleTable() {
  BattleRecord& record = battleState().currentBattle;
  const TerrainTypeRecord* terrain = targetTerrain(record);
  record.crtNumber = chooseCombatTable(record, terrain);
  const uint8_t antiTank = terrain == nullptr ? 0 : isGoodGround() ? terrain->antiTankGood : terrain->antiTankBad;
  // Has to be stored before computeColumnShift runs, which reads the field back as a signed value.
  // Only the low four bits are kept.
  setBits(record.shiftWord, kTerrainAntiTank, antiTank & 15);
  // Moved up by one so that the range -1..3 fits an unsigned byte as 0..4; 0 stands for no column
  // shift.
  record.columnBase = static_cast<uint8_t>(computeColumnShift(record) + 1);
  return 1;
}

int16_t computeBattleOdds() {
  setupBattleTable();
  BattleRecord& record = battleState().currentBattle;
  setBits(record.stateFlags, kEliteAttacker, 0);
  setBits(record.sidesWord, kTankAttackBest, 0);
  setBits(record.stateFlags, kSapperBest, 0);
  // noteCommittedAttackers only ever raises these values, so they start from zero here; otherwise
  // units withdrawn since the last call would still count.
  record.hqShiftBonus = 0;
  const std::array<bool, kBattleHexsides> used = noteCommittedAttackers(record);
  rollSupportDie(record);

  int hexsideCount = 0;
  for (size_t hexside = 0; hexside < kBattleHexsides; ++hexside) {
    // Counts a hexside once however many units attack over it, and only if collectBattleAttackers
    // left it allowed.
    if (used[hexside]) hexsideCount += record.hexsideAttackAllowed[hexside];
  }
  const int8_t shift = battleOddsShift(record, hexsideCount);
  // Goes through an unsigned byte so that a negative shift does not carry its sign into higher
  // bits: -2 is passed as 254.
  setBits(record.shiftWord, kOddsShift, static_cast<uint8_t>(shift));

  const int16_t odds = oddsIndex(static_cast<int16_t>(sumCommittedAttackStrength()), record.defenceStrength, shift);
  const int16_t level = oddsLevelForTable(record, odds);
  // No table, or odds below its lowest column. The level is written as 0, which is also a real
  // column, so kNoAttack has to be read before the level.
  if (level < 0) {
    setBits(record.oddsWord, kNoAttack, 1);
    setBits(record.oddsWord, kOddsLevel, 0);
    record.retreatLikelihood = 0;
    return 1;
  }
  setBits(record.oddsWord, kNoAttack, 0);
  setBits(record.oddsWord, kOddsLevel, static_cast<uint16_t>(level));
  // A level of 0 or more proves that combatTable found the table, so it can be dereferenced here.
  const CrtRecord& table = *combatTable(record.crtNumber);
  // The text shows the table number counted from 0: table 3 at level 5 starts with "2, 5, ".
  sharedTextBuffer() = std::to_string(record.crtNumber - 1) + ", " + std::to_string(level) + ", " + table.name;

  int likelihood = table.retreatLikelihood[static_cast<size_t>(level)];
  record.retreatLikelihood = static_cast<uint8_t>(likelihood);
  // A likelihood of 0 in the table is final; neither entrenchment nor hits alter it.
  if (likelihood == 0) return 1;
  const int bonus = defenderRetreatBonus(record);
  // A bonus of exactly 6 rules out the retreat before hits are subtracted, so bombardment and
  // special attacks cannot undo it. It is the one case that returns 0.
  if (bonus == kNoRetreatBonus) {
    record.retreatLikelihood = kNeverRetreats;
    return 0;
  }
  if (bonus > 0) likelihood = std::min<int>(likelihood + bonus, kNeverRetreats);
  // The bonus is added and capped at 7 first, then hits are taken off, but never below 1: table
  // value 4 with bonus 2 and 3 hits gives 3, while 6 with bonus 2 and 1 hit is cut to 7 and ends
  // at 6.
  if (likelihood != 0) likelihood = std::max<int>(likelihood - retreatHits(record), kAlwaysRetreats);
  // A value still at 7 after the hits is recorded as 0, unlike the 7 stored for a bonus of 6.
  if (likelihood >= kNeverRetreats) likelihood = 0;
  record.retreatLikelihood = static_cast<uint8_t>(likelihood);
  return 1;
}

BattleRecord& recomputeBattle(int16_t redrawPanel, int16_t /*mode*/) {
  BattleRecord& record = battleState().currentBattle;
  // Both dice are cleared before the odds are computed, so a recomputed battle does not keep an
  // earlier throw.
  setBits(record.oddsWord, kDie1, 0);
  setBits(record.oddsWord, kDie2, 0);
  computeBattleOdds();
  setBits(record.stateFlags, kRetreatPending, 0);
  // Runs after the odds, so the record it works on already holds the new level and retreat
  // likelihood; the panel values follow last.
  prepareBattleResolution();
  if (redrawPanel != 0) gamePanels().computeBattlePanelValues();
  return record;
}

}  // namespace vostrel
