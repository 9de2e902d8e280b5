/*
 * Checks how computeBattleStrengths fills a battle record from the units in the target hex:
 * defender slots, strengths, shifts, flags and the chance of surrender. A test sets up the map and
 * its units, then takes a cleared record from aimedBattle, computes, and reads the record back.
 * The order matters, because the strengths are worked out from the state of the map at the time of
 * the call. The helper rules for surrender and adjacent support are also called on their own.
 */
#include "rules/battles/battle_strengths.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle_fixture.h"

using namespace vostrel;
using vostrel::test::BattleTest;

namespace {

class BattleStrengthsTest : public BattleTest {
protected:
  // The battle record aimed at the target by country 0.
  static BattleRecord& aimedBattle() {
    // This is the one shared battle record, not a copy. Each call wipes what an earlier case left
    // in it, so values to be preset must be written after the call.
    BattleRecord& record = battle();
    clearBattleRecord(record);
    record.targetCol = kTargetCol;
    record.targetRow = kTargetRow;
    setBits(record.sidesWord, kAttackerCountry, kAttackingCountry);
    return record;
  }
  static void cutSupply(int index) { unit(index).suppliedThisTurn = 0; }
  static CountryRecord& defendingCountry() { return gameDatabase().countries[kDefendingCountry]; }
};

TEST_F(BattleStrengthsTest, EntrenchmentAndSupplySetTheDefence) {
  struct Case {
    uint8_t entrenchClass;
    uint8_t defence;
    bool supplied;
    uint8_t strength;
    uint8_t outOfSupplyLoss;
    uint8_t entrenchmentShift;
  };
  // The loss is what halving takes away: 6 dug in makes 9, cut off it is 5 with a loss of 4, and 7
  // becomes 4 with a loss of 3. A defence of 0 is raised to 1 without any loss.
  const std::vector<Case> cases = {
      {1, 6, true, 9, 0, 2},   // dug in: +50 %
      {1, 6, false, 5, 4, 2},  // then halved, rounded up
      {0, 0, false, 1, 0, 0},  // nothing still defends with 1
      {0, 7, false, 4, 3, 0},
      {2, 6, true, 12, 0, 3},     // hedgehog: +100 %
      {2, 128, true, 255, 0, 3},  // 256 is kept in the byte as 255
  };
  for (const Case& c : cases) {
    // The map is rebuilt for each case, since supply cut in one case must not reach the next. The
    // bonuses have to be set after that.
    buildBattleMap();
    defendingCountry().dugInStrengthBonus = 50;
    defendingCountry().dugInCombatShift = 2;
    defendingCountry().fortStrengthBonus = 100;
    defendingCountry().fortCombatShift = 3;
    unit(kFirstDefender).entrenchClass = c.entrenchClass;
    setDefence(kFirstDefender, c.defence);
    if (!c.supplied) cutSupply(kFirstDefender);
    BattleRecord& record = aimedBattle();
    computeBattleStrengths(record, 0);
    SCOPED_TRACE(testing::Message() << int{c.entrenchClass} << " " << int{c.defence} << " " << c.supplied);
    EXPECT_EQ(record.defenders[0].unit, kFirstDefender);
    EXPECT_EQ(record.defenders[0].strength, c.strength);
    EXPECT_EQ(record.outOfSupplyLoss, c.outOfSupplyLoss);
    EXPECT_EQ(record.entrenchmentShift, c.entrenchmentShift);
    EXPECT_EQ(record.defenders[1].strength, 2);
    // The second defender adds its 2 before the cap is applied, so 255 + 2 still gives 255.
    EXPECT_EQ(record.defenceStrength, std::min(c.strength + 2, 255));
    EXPECT_EQ(bitsOf(record.stateFlags, kDefendersUnsupplied), 0) << "the second defender is supplied";
  }
}

TEST_F(BattleStrengthsTest, OnlyTheFirstFourUnitsOfTheHexDefend) {
  // With the two defenders of the fixture this makes five units in the hex, and the last one finds
  // no slot.
  std::vector<SmallMapUnit> more(3, {.side = 2, .country = kDefendingCountry, .column = kTargetCol, .row = kTargetRow});
  buildBattleMap(more);
  BattleRecord& record = aimedBattle();
  computeBattleStrengths(record, 0);
  const std::vector<int16_t> expected = {3, 4, 5, 6};
  for (size_t slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(record.defenders[slot].unit, expected[slot]);
    EXPECT_EQ(record.defenders[slot].retreatHexside, 255);
    EXPECT_GE(record.defenders[slot].setupRoll, 1);
  }
  // The first two units bring 3 and 2, the two added ones that got a slot bring 1 each.
  EXPECT_EQ(record.defenceStrength, 3 + 2 + 1 + 1);
  EXPECT_EQ(bitsOf(record.sidesWord, kDefenderSide), 2);
  EXPECT_EQ(bitsOf(record.defenceWord, kDefenderCountry), kDefendingCountry);
  EXPECT_EQ(bitsOf(record.shiftWord, kNoCombatDefender), 0);
}

TEST_F(BattleStrengthsTest, KeptDefendersAreEnteredAgainInUnitListOrder) {
  BattleRecord& record = aimedBattle();
  // The slots are given in reverse order, with a gap and an index that names no unit. With 1 as
  // the second argument the call keeps these units instead of taking the stack afresh, packs them
  // from slot 0 by rising index and sets the unused slots to -1.
  record.defenders[0].unit = kFirstDefender + 1;
  record.defenders[2].unit = kFirstDefender;
  record.defenders[3].unit = 999;
  computeBattleStrengths(record, 1);
  EXPECT_EQ(record.defenders[0].unit, kFirstDefender);
  EXPECT_EQ(record.defenders[1].unit, kFirstDefender + 1);
  EXPECT_EQ(record.defenders[2].unit, -1);
  EXPECT_EQ(record.defenders[3].unit, -1);
  EXPECT_EQ(record.defenceStrength, 5);
}

TEST_F(BattleStrengthsTest, AStrongPointAsStrongAsTheUnitsDefendsAndBarsSurrender) {
  for (const bool withStrongPoint : {false, true}) {
    buildBattleMap();
    // The units add up to 5 + 3 = 8, the same as the strong point's top step, so the case checks
    // that a tie goes to the strong point.
    setDefence(kFirstDefender, 5);
    setDefence(kFirstDefender + 1, 3);
    for (int index = kFirstDefender; index < kFirstDefender + kDefenderCount; ++index) unit(index).troopQuality = 1;
    defendingCountry().surrenderChance = 4;
    defendingCountry().surrenderIsolatedChance = 6;
    if (withStrongPoint) {
      StrongPointRecord fort;
      fort.side = 2;
      fort.stepDefence = {2, 8, 0, 0};
      // The top step index picks the defence in use: index 1 gives 8, index 0 would give only 2.
      fort.topStepIndex = 1;
      gameDatabase().strongPoints.push_back(fort);
      setStrongPoint(cell(kTargetCol, kTargetRow), 0);
    }
    BattleRecord& record = aimedBattle();
    // The shift is preset so that the 0 with a strong point must come from the call. Without one
    // the 2 is still there afterwards.
    record.entrenchmentShift = 2;
    computeBattleStrengths(record, 0);
    SCOPED_TRACE(withStrongPoint);
    EXPECT_EQ(record.defenceStrength, 8);
    EXPECT_EQ(bitsOf(record.stateFlags, kStrongPointDefends), withStrongPoint ? 1 : 0);
    EXPECT_EQ(record.strongPoint, withStrongPoint ? 0 : -1);
    EXPECT_EQ(record.strongPointStrength, withStrongPoint ? 8 : 0);
    EXPECT_EQ(record.entrenchmentShift, withStrongPoint ? 0 : 2);
    EXPECT_EQ(record.surrenderChance, withStrongPoint ? 0 : 6) << "sub-standard, isolated";
  }
}

TEST_F(BattleStrengthsTest, SurrenderNeedsOnlySubStandardSuppliedDefenders) {
  struct Case {
    uint8_t firstQuality;
    bool firstSupplied;
    uint8_t expected;
  };
  // The second defender is sub-standard and supplied throughout.
  const std::vector<Case> cases = {{1, true, 6}, {2, true, 0}, {2, false, 6}, {3, false, 0}};
  for (const Case& c : cases) {
    buildBattleMap();
    defendingCountry().surrenderIsolatedChance = 6;
    unit(kFirstDefender).troopQuality = c.firstQuality;
    unit(kFirstDefender + 1).troopQuality = 1;
    if (!c.firstSupplied) cutSupply(kFirstDefender);
    BattleRecord& record = aimedBattle();
    computeBattleStrengths(record, 0);
    EXPECT_EQ(record.surrenderChance, c.expected) << int{c.firstQuality} << " " << c.firstSupplied;
    EXPECT_EQ(bitsOf(record.stateFlags, kEliteDefender), c.firstQuality == 3 ? 1 : 0);
  }
}

TEST_F(BattleStrengthsTest, APoliticalDefenderBarsSurrender) {
  defendingCountry().surrenderIsolatedChance = 6;
  for (int index = kFirstDefender; index < kFirstDefender + kDefenderCount; ++index) unit(index).troopQuality = 1;
  // This action alone makes the unit a political defender. Both units are sub-standard and the
  // isolated chance is 6, so without it surrender would be possible.
  unit(kFirstDefender).supportAction = 4;
  BattleRecord& record = aimedBattle();
  computeBattleStrengths(record, 0);
  EXPECT_EQ(bitsOf(record.stateFlags, kPoliticalDefender), 1);
  EXPECT_EQ(record.surrenderChance, 0);
}

TEST_F(BattleStrengthsTest, TheSurrenderChanceDependsOnSupportAndTheComputerLevel) {
  defendingCountry().surrenderChance = 3;
  defendingCountry().surrenderIsolatedChance = 7;
  struct Case {
    int16_t level;
    int16_t supported;
    int16_t chance;
  };
  // Supported units use the plain chance of 3, unsupported ones the isolated chance of 7. At level
  // 3 these fall to 0 and 3, and at level 4 even the isolated chance is 0.
  const std::vector<Case> cases = {{0, 1, 3}, {0, 0, 7}, {2, 1, 3}, {3, 1, 0}, {3, 0, 3}, {4, 0, 0}};
  for (const Case& c : cases) {
    // The level is read from the options of side 2, the defenders' own side.
    gameState().sideOptions[2][kOptionComputerLevel] = c.level;
    EXPECT_EQ(surrenderChanceFor(kDefendingCountry, c.supported), c.chance) << c.level << " " << c.supported;
  }
  EXPECT_EQ(surrenderChanceFor(7, 0), 0);
  EXPECT_EQ(surrenderChanceFor(-1, 0), 0);
}

TEST_F(BattleStrengthsTest, AReadyUnitOfTheSideNextToTheHexSupportsIt) {
  EXPECT_EQ(hasReadyAttackerAdjacent(kTargetCol, kTargetRow, 1), 1);
  // The defenders standing in the hex itself do not count as support for side 2.
  EXPECT_EQ(hasReadyAttackerAdjacent(kTargetCol, kTargetRow, 2), 0);
  // One ready neighbour is enough, so supply has to be cut for the whole group before the answer
  // turns to 0.
  for (int index = 0; index < kAttackerCount; ++index) cutSupply(kFirstAttacker + index);
  EXPECT_EQ(hasReadyAttackerAdjacent(kTargetCol, kTargetRow, 1), 0);
  unit(kFirstAttacker + 2).troopQuality = 3;
  EXPECT_EQ(hasReadyAttackerAdjacent(kTargetCol, kTargetRow, 1), 1) << "elite needs no supply";
  unit(kFirstAttacker + 2).troopQuality = 1;
  EXPECT_EQ(hasReadyAttackerAdjacent(kTargetCol, kTargetRow, 1), 0) << "sub-standard never counts";
}

TEST_F(BattleStrengthsTest, OnlySubStandardCombatUnitsOfAWillingCountryMaySurrender) {
  defendingCountry().surrenderChance = 2;
  unit(kFirstDefender).troopQuality = 1;
  EXPECT_EQ(unitMaySurrender(kFirstDefender), 1);
  EXPECT_EQ(unitMaySurrender(kFirstDefender + 1), 0) << "normal troops";
  gameState().sideOptions[2][kOptionComputerLevel] = 4;
  EXPECT_EQ(unitMaySurrender(kFirstDefender), 0);
  // The level goes back to 0 first, so that the next refusal can only come from the country's
  // chance of 0.
  gameState().sideOptions[2][kOptionComputerLevel] = 0;
  defendingCountry().surrenderChance = 0;
  EXPECT_EQ(unitMaySurrender(kFirstDefender), 0);
  EXPECT_EQ(unitMaySurrender(-1), 0);
  EXPECT_EQ(unitMaySurrender(999), 0);
}

TEST_F(BattleStrengthsTest, SetBattleDefenderIgnoresSlotsAndUnitsOutOfRange) {
  BattleRecord& record = aimedBattle();
  // A full copy is compared afterwards, which catches a stray write into any field and not just
  // into the slots. Valid slots run from 0 to 3.
  const BattleRecord before = record;
  setBattleDefender(record, 4, kFirstDefender);
  setBattleDefender(record, -1, kFirstDefender);
  setBattleDefender(record, 0, 999);
  EXPECT_EQ(record, before);
}

}  // namespace
