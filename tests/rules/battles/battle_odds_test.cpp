/*
 * Checks how a battle's odds are worked out: attack over defence gives an index on a named odds
 * list, the index picks a column of a combat table, and the column supplies the retreat
 * likelihood. The first tests call the index functions alone; the rest use a fixture that puts one
 * table and one attacking side into shared game state, change a few fields and compute again. The
 * battle record lives through a whole test, so bits set in an early step still count in the later
 * ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "rules/battles/battle_fixture.h"
#include "rules/battles/battle_odds.h"
#include "rules/battles/battle_strengths.h"
#include "rules/battles/resolution/battle_losses.h"

namespace vostrel::test {
namespace {

struct OddsCase {
  int16_t attack;
  int16_t defence;
  int16_t shift;
  int16_t index;
  std::string_view name;
};

TEST(OddsIndexTest, PlacesAttackAgainstDefenceOnTheOddsList) {
  // Index 0 is worse than 1 to 3, and no shift lifts a battle out of it: 2 against 10 with shift 5
  // stays 0. Otherwise the shift is added to the index and the sum kept within 0..24: 10 against 2
  // is index 9, so shift 2 gives 11 and shift -9 gives 0, while 150 against 10 is 19 and shift 9
  // stops at 24. A defence of 0 goes straight to 24, even with shift -3.
  const OddsCase cases[] = {
      {10, 2, 0, 9, "5 - 1"},     {10, 2, 2, 11, "7 - 1"},     {2, 10, 0, 0, "****"},
      {2, 10, 5, 0, "****"},      {2, 10, -3, 0, "****"},      {2, 6, 0, 1, "1 - 3"},
      {2, 6, -2, 0, "****"},      {7, 0, -3, 24, "20 - 1"},    {100, 2, -5, 24, "20 - 1"},
      {150, 10, 0, 19, "15 - 1"}, {150, 10, 9, 24, "20 - 1"},  {3, 2, 0, 5, "1.5 - 1"},
      {2, 3, 0, 3, "1 - 1.5"},    {4, 2, 0, 6, "2 - 1"},       {6, 2, 0, 7, "3 - 1"},
      {5, 5, 0, 4, "1 - 1"},      {5, 10, 0, 2, "1 - 2"},      {40, 2, 0, 24, "20 - 1"},
      {10, 2, -9, 0, "****"},     {21, 1, 0, 24, "20 - 1"},    {10, 255, 0, 0, "****"},
  };
  for (const OddsCase& odds : cases) {
    SCOPED_TRACE(std::to_string(odds.attack) + " against " + std::to_string(odds.defence) + " shift " +
                 std::to_string(odds.shift));
    const int16_t index = oddsIndex(odds.attack, odds.defence, odds.shift);
    EXPECT_EQ(index, odds.index);
    EXPECT_EQ(oddsName(index), odds.name);
  }
}

TEST(OddsIndexTest, TheNamesEndWithTheirMarkerAndNoIndexReadsPastThem) {
  // The marker sits at 25, one past the best odds, and can still be read by name. Indexes outside
  // the list, 26 and -1, get the same text as index 0.
  EXPECT_EQ(oddsName(25), "Odds End");
  EXPECT_EQ(oddsName(8), "4 - 1");
  EXPECT_EQ(oddsName(26), "****");
  EXPECT_EQ(oddsName(-1), "****");
}

// The battle fixture with one combat table on clear ground: columns 0..9
// stand for the odds 3 ("1 - 1.5") .. 12 ("8 - 1"), columns 10..12 unused.
class BattleOddsTest : public BattleTest {
protected:
  void SetUp() override {
    // The base set-up has to come first, because the lines below overwrite parts of the database
    // and battle it prepares.
    BattleTest::SetUp();
    CrtRecord table;
    table.name = "Clear";
    for (int column = 0; column < 10; ++column) {
      table.columnOdds[static_cast<size_t>(column)] = static_cast<uint8_t>(column + 3);
      table.retreatLikelihood[static_cast<size_t>(column)] = 5;
    }
    // Tables are numbered from 1 while the list is indexed from 0, so crts[0] is table 1 and a
    // crtNumber of 0 means no table. The terrain below therefore names table 1 for both sides and
    // both ground conditions.
    gameDatabase().crts = {table};
    TerrainTypeRecord& clear = gameDatabase().terrainTypes[1];
    clear.crtGood = clear.crtBad = clear.crtGoodSide2 = clear.crtBadSide2 = 1;
    clear.antiTankGood = clear.antiTankBad = 0;
    // Tactical shifts are stored with 7 added, so an entry of 7 means no shift. Filling with 7
    // keeps this term out of tests that don't set it.
    for (CountryRecord& country : gameDatabase().countries) country.tacticalShifts.fill(7);
    setGroundCondition(gameState(), kConditionGood);

    BattleRecord& record = battle();
    // Clearing comes before the fields are filled in; done later it would wipe the target, country
    // and hexside set here.
    clearBattleRecord(record);
    record.targetCol = kTargetCol;
    record.targetRow = kTargetRow;
    setBits(record.sidesWord, kAttackerCountry, kAttackingCountry);
    record.hexsideAttackAllowed[kAttackHexside] = 1;
    record.defenders[0].unit = kFirstDefender;
  }

  // Commits attacker `slot` (unit index = slot) from the attacking hex with a strength.
  static void commit(int slot, uint8_t strength) {
    BattleAttackerEntry& entry = battle().attackers[static_cast<size_t>(slot)];
    entry.unit = static_cast<int16_t>(kFirstAttacker + slot);
    entry.strength = strength;
    setBits(entry.flags, kAttackerCommitted, 1);
    setBits(entry.flags, kAttackerEligible, 1);
    setBits(entry.flags, kAttackerHexside, kAttackHexside);
  }

  static int oddsLevel() { return bitsOf(battle().oddsWord, kOddsLevel); }
  static int noAttack() { return bitsOf(battle().oddsWord, kNoAttack); }
};

TEST_F(BattleOddsTest, TheHighestReachedUsedColumnIsTheOddsLevel) {
  // This is a reference to the live record, so the crtNumber changes made through battle() below
  // are seen by the calls that take it.
  const BattleRecord& record = battle();
  battle().crtNumber = 1;
  EXPECT_EQ(oddsLevelForTable(record, 3), 0);
  EXPECT_EQ(oddsLevelForTable(record, 9), 6);
  EXPECT_EQ(oddsLevelForTable(record, 12), 9);
  EXPECT_EQ(oddsLevelForTable(record, 24), 9);  // columns 10..12 are not used
  // Index 2 is below the first column's 3. The answer is -1 and not 0, since 0 is a real column.
  EXPECT_EQ(oddsLevelForTable(record, 2), -1);
  battle().crtNumber = 0;
  EXPECT_EQ(oddsLevelForTable(record, 24), -1);
  battle().crtNumber = 2;  // names no table
  EXPECT_EQ(oddsLevelForTable(record, 24), -1);
}

TEST_F(BattleOddsTest, CommittedStrengthAgainstTheDefenceGivesTheColumnAndItsRetreat) {
  commit(0, 10);
  battle().defenceStrength = 2;
  EXPECT_EQ(computeBattleOdds(), 1);
  EXPECT_EQ(battle().crtNumber, 1);
  EXPECT_EQ(noAttack(), 0);
  EXPECT_EQ(oddsLevel(), 6);  // "5 - 1" is index 9, column 6
  EXPECT_EQ(battle().retreatLikelihood, 5);
  EXPECT_EQ(sharedTextBuffer(), "0, 6, Clear");
}

TEST_F(BattleOddsTest, OddsBelowTheFirstUsedColumnAreNoAttackAndRollNoBattleDice) {
  commit(0, 2);
  battle().defenceStrength = 5;  // "1 - 3", below the first column
  // Dice from an earlier roll are put in so that the zeros expected below show they were cleared,
  // not merely never rolled.
  setBits(battle().oddsWord, kDie1, 5);
  setBits(battle().oddsWord, kDie2, 4);
  recomputeBattle(0, 0);
  EXPECT_EQ(noAttack(), 1);
  EXPECT_EQ(oddsLevel(), 0);
  EXPECT_EQ(battle().retreatLikelihood, 0);
  EXPECT_EQ(bitsOf(battle().oddsWord, kDie1), 0);
  EXPECT_EQ(bitsOf(battle().oddsWord, kDie2), 0);
  EXPECT_EQ(battle().retreatDie, 0);
}

TEST_F(BattleOddsTest, AnAttackWorthDiceRollsThemAndThePanelFollowsWhenAsked) {
  commit(0, 10);
  battle().defenceStrength = 2;
  // A pending retreat belongs to the previous result; rolling new dice has to drop it.
  setBits(battle().stateFlags, kRetreatPending, 1);
  EXPECT_EQ(&recomputeBattle(1, 0), &battle());
  EXPECT_NE(bitsOf(battle().oddsWord, kDie1), 0);
  EXPECT_GE(battle().retreatDie, 2);
  EXPECT_EQ(bitsOf(battle().stateFlags, kRetreatPending), 0);
  EXPECT_EQ(panels.battlePanelValueRecomputes, 1);
  // With a first argument of 0 the panel isn't told, so the count stays at 1.
  recomputeBattle(0, 0);
  EXPECT_EQ(panels.battlePanelValueRecomputes, 1);
}

TEST_F(BattleOddsTest, EliteAttackersMinefieldsAndSpecialAttacksShiftTheOdds) {
  commit(0, 10);
  battle().defenceStrength = 2;
  // Quality 3 makes the attacker elite, worth +1. The country's tactical shifts are all 7 here and
  // add nothing, so the three terms set up in this test are the whole shift.
  unit(kFirstAttacker).troopQuality = 3;
  setBits(battle().sidesWord, kMinefieldInTarget, 1);
  gameDatabase().sideRules.axisRules.mineCombatShift = -3;
  setBits(battle().stateFlags, kSpecialAttack, 1);
  gameDatabase().countries[kAttackingCountry].specialShiftEffect = 4;
  computeBattleOdds();
  EXPECT_EQ(signedBitsOf(battle().shiftWord, kOddsShift), 2);  // +1 - 3 + 4
  EXPECT_EQ(bitsOf(battle().stateFlags, kEliteAttacker), 1);
  EXPECT_EQ(oddsLevel(), 8);  // "7 - 1" is index 11, column 8

  // An elite defender takes one off: 1 - 3 + 4 - 1 = 1. The bit is set by hand and survives the
  // recomputation, unlike a value worked out from the defending units.
  setBits(battle().stateFlags, kEliteDefender, 1);
  computeBattleOdds();
  EXPECT_EQ(signedBitsOf(battle().shiftWord, kOddsShift), 1);
}

TEST_F(BattleOddsTest, TheTacticalShiftCountsOnlyLegalHexsidesOfBetterThanSubStandardUnits) {
  CountryRecord& country = gameDatabase().countries[kAttackingCountry];
  // The list is indexed by the number of attacking hexsides. One hexside reads entry 1, and 9 - 7
  // = 2.
  country.tacticalShifts = {7, 9, 11, 7, 7, 7, 7};  // one hexside +2
  commit(0, 10);
  battle().defenceStrength = 2;
  computeBattleOdds();
  EXPECT_EQ(signedBitsOf(battle().shiftWord, kOddsShift), 2);

  // Quality 1 is sub-standard, so its hexside no longer counts. With none left, entry 0 is read
  // and 7 - 7 = 0.
  unit(kFirstAttacker).troopQuality = 1;
  computeBattleOdds();
  EXPECT_EQ(signedBitsOf(battle().shiftWord, kOddsShift), 0);
}

struct TacticalCase {
  int16_t hexsides;
  int16_t computerLevel;
  uint8_t hqBonus;
  uint8_t entrenchment;
  uint8_t tableShift;
  int16_t raw;
  int16_t shift;
};

TEST_F(BattleOddsTest, TacticalShiftAddsItsTerms) {
  gameDatabase().countries[kAttackingCountry].tacticalShifts = {3, 8, 10, 12, 13, 14, 0};
  battle().crtNumber = 1;
  // The hexside count is held to the list's ends: -2 reads the first entry, 3 - 7 = -4, and 9
  // reads the last, 0 - 7 = -7. A computer level of 2 adds 1 and a level of 4 adds 3, while 0 and
  // 1 add nothing. The headquarters bonus is added, and the entrenchment and table shifts are
  // taken off: the last row is (8 - 7) + 3 - 1 - 2 = 1.
  const TacticalCase cases[] = {
      {0, 0, 0, 0, 0, 0, -4}, {2, 0, 0, 0, 0, 0, 3},  {9, 0, 0, 0, 0, 0, -7}, {-2, 0, 0, 0, 0, 0, -4},
      {1, 2, 0, 0, 0, 0, 2},  {1, 4, 0, 0, 0, 0, 4},  {1, 1, 0, 0, 0, 0, 1},  {1, 0, 3, 1, 0, 0, 3},
      {1, 0, 0, 0, 2, 0, -1}, {1, 0, 3, 1, 2, 1, 1},
  };
  for (const TacticalCase& term : cases) {
    SCOPED_TRACE(::testing::Message() << "hexsides " << term.hexsides << " level " << term.computerLevel);
    gameState().sideOptions[1][0] = term.computerLevel;
    battle().hqShiftBonus = term.hqBonus;
    battle().entrenchmentShift = term.entrenchment;
    gameDatabase().crts[0].tacticalShift = term.tableShift;
    EXPECT_EQ(computeTacticalShift(term.hexsides, battle(), term.raw), term.shift);
  }
}

TEST_F(BattleOddsTest, RetreatLikelihoodFollowsEntrenchmentHitsAndSpecialAttacks) {
  commit(0, 10);
  battle().defenceStrength = 2;
  UnitRecord& defender = unit(kFirstDefender);
  CountryRecord& defending = gameDatabase().countries[kDefendingCountry];
  HexCell& target = cell(kTargetCol, kTargetRow);

  defender.entrenchClass = 1;
  // A bonus this large leaves the likelihood at 7 and makes the call return 0. The smaller bonuses
  // below are added to the table's 5.
  defending.dugInRetreatBonus = 6;
  EXPECT_EQ(computeBattleOdds(), 0);
  EXPECT_EQ(battle().retreatLikelihood, 7);

  // Without supply the dug-in bonus drops out and the table's plain 5 comes through, even though
  // the defender is still entrenched.
  defender.suppliedThisTurn = 0;  // only supplied defenders count
  defender.carriedSupply = 0;
  EXPECT_EQ(computeBattleOdds(), 1);
  EXPECT_EQ(battle().retreatLikelihood, 5);
  defender.suppliedThisTurn = 1;

  defending.dugInRetreatBonus = 1;
  EXPECT_EQ(computeBattleOdds(), 1);
  EXPECT_EQ(battle().retreatLikelihood, 6);
  // The sum 5 + 2 reaches 7, which is stored as 0, the value for no retreat.
  defending.dugInRetreatBonus = 2;
  computeBattleOdds();
  EXPECT_EQ(battle().retreatLikelihood, 0);  // 7 never retreats

  // The bonus is put back to 0 so that only the hits on the hex act: 5 - 3 = 2.
  defending.dugInRetreatBonus = 0;
  setHexField(target, kUnitHitCount, 3);
  computeBattleOdds();
  EXPECT_EQ(battle().retreatLikelihood, 2);
  // Here 5 - 7 would be -2, but hits can't push the likelihood below 1. A 0 would turn a battered
  // stack into one that doesn't retreat.
  setHexField(target, kUnitHitCount, 7);
  computeBattleOdds();
  EXPECT_EQ(battle().retreatLikelihood, 1);

  setHexField(target, kUnitHitCount, 1);
  setBits(battle().stateFlags, kSpecialAttack, 1);
  gameDatabase().countries[kAttackingCountry].specialRetreatEffect = 2;
  computeBattleOdds();
  EXPECT_EQ(battle().retreatLikelihood, 2);  // 5 - 1 - 2
}

struct ColumnCase {
  uint8_t tankAttack;
  uint8_t antiTank;
  int8_t terrainAntiTank;
  uint8_t tankDefence;
  uint8_t threshold;
  int16_t shift;
};

TEST_F(BattleOddsTest, ColumnShiftWeighsTankAttackAgainstAntiTank) {
  // The shift is tank attack less anti-tank less terrain, kept within 0..3: 3 - 1 = 2, 7 stops at
  // 3, 1 - 3 stops at 0, and terrain -2 turns 1 into 3. It becomes -1 in two situations: defending
  // tanks with anti-tank support face no tank attack, or tank defence 3 meets the threshold of 3
  // against a tank attack of 1. A tank attack of 3 overcomes that same defence, and defence 2
  // stays under the threshold.
  const ColumnCase cases[] = {
      {3, 1, 0, 0, 0, 2}, {3, 0, 0, 0, 0, 3},  {7, 0, 0, 0, 0, 3},  {1, 3, 0, 0, 0, 0},  {2, 0, 1, 0, 0, 1},
      {1, 0, -2, 0, 0, 3}, {0, 1, 0, 2, 0, -1}, {0, 1, 0, 3, 0, -1}, {0, 0, 0, 2, 0, 0},  {1, 0, 0, 3, 3, -1},
      {3, 0, 0, 3, 3, 3},  {1, 0, 0, 2, 3, 1},
  };
  for (const ColumnCase& term : cases) {
    SCOPED_TRACE(::testing::Message() << "tank " << int{term.tankAttack} << " anti-tank " << int{term.antiTank}
                                      << " terrain " << int{term.terrainAntiTank} << " tank defence "
                                      << int{term.tankDefence});
    BattleRecord& record = battle();
    setBits(record.sidesWord, kTankAttackBest, term.tankAttack);
    setBits(record.sidesWord, kAntiTankBest, term.antiTank);
    // The field holds four bits in two's complement, so a negative value is masked first: -2 is
    // stored as 14.
    setBits(record.shiftWord, kTerrainAntiTank, static_cast<uint16_t>(term.terrainAntiTank & 15));
    record.defenderTankDefense = term.tankDefence;
    record.tankEffectThreshold = term.threshold;
    EXPECT_EQ(computeColumnShift(record), term.shift);
  }
}

TEST_F(BattleOddsTest, AgainstAStrongPointTheSappersGiveTheColumnShift) {
  gameDatabase().strongPoints.resize(1);
  battle().strongPoint = 0;
  setBits(battle().sidesWord, kTankAttackBest, 3);
  setBits(battle().stateFlags, kSapperBest, 2);
  EXPECT_EQ(computeColumnShift(battle()), 2);
  // Sappers are capped at 3 just as tanks are.
  setBits(battle().stateFlags, kSapperBest, 5);
  EXPECT_EQ(computeColumnShift(battle()), 3);
  battle().strongPoint = 1;  // names no strong point: the tanks count again
  EXPECT_EQ(computeColumnShift(battle()), 3);
  // Sappers and tanks both gave 3 above, so only this lower tank value proves which of them is
  // read: the sappers still stand at 5.
  setBits(battle().sidesWord, kTankAttackBest, 1);
  EXPECT_EQ(computeColumnShift(battle()), 1);
}

TEST_F(BattleOddsTest, TheTableFollowsTheGroundTheSideAndTheDefenders) {
  TerrainTypeRecord& clear = gameDatabase().terrainTypes[1];
  gameDatabase().crts.resize(4);
  gameDatabase().crts[2].tableType = 1;
  // Four different numbers, so the table chosen tells exactly which ground and side were looked
  // up.
  clear.crtGood = 1;
  clear.crtBad = 2;
  clear.crtGoodSide2 = 3;
  clear.crtBadSide2 = 4;
  clear.antiTankGood = 2;
  clear.antiTankBad = 0x1e;  // kept to its low four bits: -2
  setupBattleTable();
  EXPECT_EQ(battle().crtNumber, 1);
  EXPECT_EQ(signedBitsOf(battle().shiftWord, kTerrainAntiTank), 2);
  setGroundCondition(gameState(), 2);
  setupBattleTable();
  EXPECT_EQ(battle().crtNumber, 2);
  EXPECT_EQ(signedBitsOf(battle().shiftWord, kTerrainAntiTank), -2);
  gameState().sideToMove = 2;
  setupBattleTable();
  EXPECT_EQ(battle().crtNumber, 4);
  setGroundCondition(gameState(), kConditionGood);
  setupBattleTable();
  EXPECT_EQ(battle().crtNumber, 3);

  // With no combat unit defending, a table of type 1 is taken in place of the terrain's. Table 3
  // is also what the terrain gives here, so the check after the type moves to table 1 is the one
  // that tells them apart.
  setBits(battle().shiftWord, kNoCombatDefender, 1);
  setupBattleTable();
  EXPECT_EQ(battle().crtNumber, 3);  // the last non-combat table
  gameDatabase().crts[2].tableType = 0;
  gameDatabase().crts[0].tableType = 1;
  setupBattleTable();
  EXPECT_EQ(battle().crtNumber, 1);

  StrongPointRecord strongPoint;
  strongPoint.combatCrt = 2;
  strongPoint.combatCrt2 = 0;
  // The no-combat flag is still set, yet the strong point's own table 2 wins over the non-combat
  // table 1.
  gameDatabase().strongPoints = {strongPoint};
  battle().strongPoint = 0;
  setupBattleTable();
  EXPECT_EQ(battle().crtNumber, 2);
  setGroundCondition(gameState(), 2);
  setupBattleTable();
  EXPECT_EQ(battle().crtNumber, 4);  // no bad-ground table of its own: the terrain's
}

TEST_F(BattleOddsTest, TheColumnBaseMovesTheRowADieReads) {
  CrtRecord& table = gameDatabase().crts[0];
  // The first index is the odds column and the second the row. Only row 6 of column 6 holds a
  // loss, so reading any neighbouring row of that column gives 0.
  table.defenderResults[6].fill(0);
  table.defenderResults[6][6] = 3;
  // tankAttackBest is worked out from the committed attackers: a supplied
  // unit with tank attack 3 against anti-tank 1 on open terrain.
  unit(kFirstAttacker).tankAttack = 3;
  setBits(battle().sidesWord, kAntiTankBest, 1);
  commit(0, 10);
  battle().defenceStrength = 2;
  computeBattleOdds();
  setupBattleTable();
  EXPECT_EQ(bitsOf(battle().sidesWord, kTankAttackBest), 3);
  EXPECT_EQ(battle().columnBase, 3);
  // The row is base + die - 1. The column shift of 3 - 1 = 2 gives base 3, so die 4 reads row 3 +
  // 4 - 1 = 6 and finds the loss, while die 3 reads row 5.
  EXPECT_EQ(defenderLossesForDice(nullptr, 4, -1, battle().columnBase, 1, 6, 0, 0, -1, 0), 3);
  EXPECT_EQ(defenderLossesForDice(nullptr, 3, -1, battle().columnBase, 1, 6, 0, 0, -1, 0), 0);
}

TEST_F(BattleOddsTest, ADefenceBeyondAByteSaturatesInsteadOfWrappingToNone) {
  // 128 + 128 is 256, which a byte would wrap to 0, and a defence of 0 counts as the best odds for
  // the attacker.
  setDefence(kFirstDefender, 128);
  setDefence(kFirstDefender + 1, 128);
  commit(0, 10);
  computeBattleStrengths(battle(), 0);
  EXPECT_EQ(battle().defenceStrength, 255);
  computeBattleOdds();
  EXPECT_EQ(noAttack(), 1);  // 10 against 255: worse than 1 to 3, not 20 to 1
}

}  // namespace
}  // namespace vostrel::test
