/*
 * These tests check how the attacker entries of the battle in preparation are filled, marked as
 * committed and released again. A test clears the shared record and writes target and country into
 * it, then lets collectBattleAttackers or rebuildBattleAttackers fill the slots from the hexes
 * around the target. The participant functions afterwards change the committed bit of entries that
 * are already there, so they come after the filling. Expectations read the same record back
 * through small helpers, together with marks left on units and hexes. Cases that need rivers or
 * more units rebuild the map first, and the added units get the indexes from 5 on.
 */
#include "rules/battles/battle_attackers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle_fixture.h"
#include "rules/battles/battle_participants.h"
#include "rules/map/selection/stack_selection.h"

using namespace vostrel;
using vostrel::test::BattleTest;
using vostrel::test::SmallMapHexside;
using vostrel::test::SmallMapSide;
using vostrel::test::SmallMapUnit;

namespace {

class BattleAttackersTest : public BattleTest {
protected:
  // The target and attacking country written as a set-up writes them, with no
  // attacker entered yet.
  static void startBattle(uint8_t country = kAttackingCountry) {
    // The clearing comes before the writes, because it would otherwise wipe the target and country
    // set below. A second call within one test therefore also drops the entries of the battle
    // before it.
    BattleRecord& record = battle();
    clearBattleRecord(record);
    record.targetCol = kTargetCol;
    record.targetRow = kTargetRow;
    setBits(record.sidesWord, kAttackerCountry, country);
  }

  // The slot is not checked, so callers pass 0 up to the last attacker slot.
  static const BattleAttackerEntry& entry(int slot) { return battle().attackers[static_cast<size_t>(slot)]; }
  static bool committed(int slot) { return bitsOf(entry(slot).flags, kAttackerCommitted) != 0; }

  // Lists the unit indexes in slot order and leaves out entries holding -1, so a gap between used
  // slots would not show in the result.
  static std::vector<int16_t> enteredUnits() {
    std::vector<int16_t> units;
    for (const BattleAttackerEntry& attacker : battle().attackers) {
      if (attacker.unit != -1) units.push_back(attacker.unit);
    }
    return units;
  }

  // The record as every attacker entered and committed.
  static void enterAndCommitAll() {
    startBattle();
    collectBattleAttackers(0, nullptr, 0);
    setBattleParticipants(1);
  }
};

TEST_F(BattleAttackersTest, TheStackBesideTheTargetIsEnteredInSlotOrder) {
  // The key has to be on the unit before the collecting, which copies it into the flags of the
  // unit's entry.
  unit(kFirstAttacker).formationKey = 7;
  startBattle();
  collectBattleAttackers(0, nullptr, 0);

  EXPECT_EQ(enteredUnits(), (std::vector<int16_t>{0, 1, 2}));
  const uint8_t strengths[] = {4, 3, 2};
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(entry(slot).strength, strengths[slot]);
    EXPECT_EQ(entry(slot).halvedLoss, 0);
    EXPECT_EQ(bitsOf(entry(slot).flags, kAttackerEligible), 1);
    EXPECT_EQ(bitsOf(entry(slot).flags, kAttackerHexside), kAttackHexside);
    EXPECT_FALSE(committed(slot)) << "nothing is selected";
  }
  // Slot 0 holds unit 0, the one given key 7 above.
  EXPECT_EQ(bitsOf(entry(0).flags, kAttackerFormationKey), 7);
  EXPECT_EQ(battle().hexsideAttackAllowed[kAttackHexside], 1);
}

// The river lies on the hexside between the target and the attackers, and terrain type 16 is the
// record that decides its effect. With combatResultGood at 1, an attack of 5 enters as 2 and the
// lost 3 is kept in halvedLoss, so the two add up to the full attack. An attack of 1 stays at 1
// and loses nothing.
TEST_F(BattleAttackersTest, AnAttackerHalvedHexsideHalvesEveryUnitAcrossIt) {
  buildBattleMap({}, {SmallMapHexside{kTargetCol, kTargetRow, kAttackHexside, SmallMapSide::kMinorRiver}});
  gameDatabase().terrainTypes[16].combatResultGood = 1;
  struct Case {
    uint8_t attack;
    uint8_t strength;
    uint8_t halvedLoss;
  };
  // A strength of 0 has nothing to halve: it is not raised to 1.
  const std::vector<Case> cases = {{1, 1, 0}, {5, 2, 3}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.attack));
    setAttack(kFirstAttacker, c.attack);
    // Starting again empties slot 0, so each case is entered afresh with the attack just set.
    startBattle();
    collectBattleAttackers(0, nullptr, 0);
    EXPECT_EQ(entry(0).strength, c.strength);
    EXPECT_EQ(entry(0).halvedLoss, c.halvedLoss);
  }
}

TEST_F(BattleAttackersTest, ANoAttackHexsideBringsNoAttackerAndIsNotAllowed) {
  buildBattleMap({}, {SmallMapHexside{kTargetCol, kTargetRow, kAttackHexside, SmallMapSide::kMinorRiver}});
  gameDatabase().terrainTypes[16].combatResultGood = 2;
  startBattle();
  // Set to 1 beforehand so that the 0 expected below shows that the collecting itself withdraws
  // the permission, and not that the field was left as it was.
  battle().hexsideAttackAllowed[kAttackHexside] = 1;
  collectBattleAttackers(0, nullptr, 0);
  EXPECT_TRUE(enteredUnits().empty());
  EXPECT_EQ(battle().hexsideAttackAllowed[kAttackHexside], 0);
}

TEST_F(BattleAttackersTest, ANeighbourWithoutTerrainOrSideBringsNoAttacker) {
  for (const bool noTerrain : {false, true}) {
    SCOPED_TRACE(noTerrain);
    // A fresh map for each pass keeps the control removed in the first pass from also deciding the
    // second, where the terrain alone is missing.
    buildBattleMap();
    if (noTerrain) {
      setHexField(cell(kAttackCol, kAttackRow), kTerrain, 0);
    } else {
      setControl(kAttackCol, kAttackRow, 0);
    }
    startBattle();
    collectBattleAttackers(0, nullptr, 0);
    EXPECT_TRUE(enteredUnits().empty());
    EXPECT_EQ(battle().hexsideAttackAllowed[kAttackHexside], 0);
  }
}

// The fixture's three attackers and one extra fill (3, 2), and five more hexes take four units
// each: 21 extra units, indexes 5 to 25.
TEST_F(BattleAttackersTest, ATwentyFifthEligibleUnitIsNotEntered) {
  // Four units in each of the target's six neighbours: 24 candidates, and
  // one entry already taken.
  const int neighbours[6][2] = {{3, 2}, {4, 2}, {4, 3}, {3, 4}, {2, 3}, {2, 2}};
  std::vector<SmallMapUnit> extra;
  for (const auto& hex : neighbours) {
    const int count = hex[0] == kAttackCol && hex[1] == kAttackRow ? 1 : 4;
    for (int index = 0; index < count; ++index) extra.push_back({.side = 1, .column = hex[0], .row = hex[1]});
  }
  buildBattleMap(extra);
  startBattle();
  // A defender occupies slot 0, which leaves 23 free entries for 24 candidates. Collecting keeps
  // entries that are already in use, unlike the rebuild, which empties them first.
  battle().attackers[0].unit = kFirstDefender;

  collectBattleAttackers(0, nullptr, 0);

  EXPECT_EQ(usedAttackerEntries(battle()), 24);
  const std::vector<int16_t> units = enteredUnits();
  // The count of 24 includes the defender put in by hand, so 23 of the candidates got in.
  EXPECT_EQ(units.size(), 24u);
  // With 26 units on the map this is index 25, a unit in (2, 2), the last hex of the list above.
  // The check relies on that unit being the last one considered.
  const int16_t lastCandidate = static_cast<int16_t>(gameDatabase().units.size() - 1);
  EXPECT_EQ(std::count(units.begin(), units.end(), lastCandidate), 0) << "the last candidate found no free entry";
}

TEST_F(BattleAttackersTest, OnlyReadyCombatUnitsOfTheAttackingCountryJoin) {
  // Unit 5: country 1 of the same side; 6: not able to act; 7: support.
  buildBattleMap({{.side = 1, .country = 1, .column = 4, .row = 2},
                  {.side = 1, .column = 4, .row = 2},
                  {.side = 1, .unitType = kUnitTypeSupport, .column = 2, .row = 2}});
  // The fixture gives every unit a canAct of 2; with 1 this unit does not count as ready in the
  // first rebuild.
  unit(6).canAct = 1;
  startBattle();
  rebuildBattleAttackers(0, 0);
  EXPECT_EQ(enteredUnits(), (std::vector<int16_t>{0, 1, 2}));
  EXPECT_EQ(unit(5).battleEligible, 0);
  EXPECT_EQ(unit(6).battleEligible, 0);
  EXPECT_EQ(unit(7).battleEligible, 0);

  // The flag and the second argument of 1 together let in units 5 and 6, which the first rebuild
  // refused. The support unit 7 stays out even so, and the second rebuild does not enter units 0
  // to 2 twice.
  setBits(battle().stateFlags, kAnyCountryMayJoin, 1);
  rebuildBattleAttackers(0, 1);
  EXPECT_EQ(enteredUnits(), (std::vector<int16_t>{0, 1, 2, 5, 6}));
  EXPECT_EQ(unit(5).battleEligible, 1);
  EXPECT_EQ(unit(6).battleEligible, 1);
}

// Unit 6 in (5, 3) is the one out of reach, and its hex is dimmed. Unit 5 in (0, 0) counts as not
// placed, so its hex gets no mark.
TEST_F(BattleAttackersTest, TheRebuildMarksEligibleUnitsAndDimsHexesThatBringNoAttacker) {
  // Unit 5 stands two hexes away from the target.
  buildBattleMap({{.side = 1, .column = 0, .row = 0}, {.side = 1, .column = 5, .row = 3}});
  startBattle();
  // Unit 4 is a defender, so it would stand out in the list below if the rebuild kept old entries.
  battle().attackers[0] = {.unit = 4, .strength = 9};
  rebuildBattleAttackers(0, 0);

  EXPECT_EQ(enteredUnits(), (std::vector<int16_t>{0, 1, 2})) << "the entries are emptied first";
  for (int index = kFirstAttacker; index < kAttackerCount; ++index) EXPECT_EQ(unit(index).battleEligible, 1) << index;
  EXPECT_EQ(unit(kFirstDefender).battleEligible, 0);
  EXPECT_EQ(unit(6).battleEligible, 0) << "too far from the target";
  EXPECT_EQ(entry(0).col, kAttackCol);
  EXPECT_EQ(entry(0).row, kAttackRow);
  EXPECT_EQ(hexField(cell(kAttackCol, kAttackRow), kDimMark), 0);
  EXPECT_EQ(hexField(cell(5, 3), kDimMark), 1);
  EXPECT_EQ(hexField(cell(0, 0), kDimMark), 0) << "a unit that is not placed";
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow), kDimMark), 0) << "the defenders' hex";
}

// A first argument of 1 enters just the units carrying aiAttackMark. Unit 1 is also the lead of
// the selected stack, which would commit it on a plain collection, but here it stays uncommitted.
TEST_F(BattleAttackersTest, TheComputerOpponentsMarkedUnitsAloneJoinAndAreNotCommitted) {
  unit(kFirstAttacker + 1).aiAttackMark = 1;
  selectStackAt(kAttackCol, kAttackRow, kFirstAttacker + 1);
  startBattle();
  rebuildBattleAttackers(1, 0);
  EXPECT_EQ(enteredUnits(), (std::vector<int16_t>{1}));
  // Slot 0 holds unit 1 here, since units 0 and 2 were passed over and left no gap.
  EXPECT_FALSE(committed(0));
}

TEST_F(BattleAttackersTest, TheSelectedStacksMovingUnitsAreCommittedWhenEntered) {
  // The selection has to exist before the collecting, which looks at it while entering each unit.
  selectStackAt(kAttackCol, kAttackRow, kFirstAttacker + 1);
  startBattle();
  collectBattleAttackers(0, nullptr, 0);
  EXPECT_EQ(entry(1).unit, kFirstAttacker + 1);
  EXPECT_TRUE(committed(1)) << "the lead moves";
  EXPECT_FALSE(committed(0)) << "stack group 0: the others stay";
  EXPECT_FALSE(committed(2));
}

// Mode 1 commits the eligible entries and mode 4 releases them, both answering 0. Mode 2 asks
// whether an eligible entry is still uncommitted, mode 3 whether something is committed. The order
// of calls matters, because each answer depends on what the calls before it left in the record.
TEST_F(BattleAttackersTest, SetBattleParticipantsByMode) {
  startBattle();
  collectBattleAttackers(0, nullptr, 0);
  EXPECT_EQ(setBattleParticipants(3), 0) << "nothing committed";
  EXPECT_EQ(setBattleParticipants(2), 1) << "an eligible entry waits";
  EXPECT_EQ(setBattleParticipants(1), 0);
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(committed(slot)) << slot;
  EXPECT_EQ(setBattleParticipants(2), 0);
  // Three entries are committed, yet the answer is 1: it is a yes, not a count.
  EXPECT_EQ(setBattleParticipants(3), 1);
  EXPECT_EQ(setBattleParticipants(4), 0);
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(committed(slot)) << slot;
}

TEST_F(BattleAttackersTest, AResolvedBattleKeepsItsParticipants) {
  startBattle();
  collectBattleAttackers(0, nullptr, 0);
  // Once this bit is set, mode 2 reports nobody waiting although three uncommitted entries exist,
  // and mode 1 leaves them uncommitted.
  setBits(battle().stateFlags, kResolved, 1);
  EXPECT_EQ(setBattleParticipants(2), 0);
  EXPECT_EQ(setBattleParticipants(1), 0);
  EXPECT_FALSE(committed(0));
}

TEST_F(BattleAttackersTest, ToggleSelectedUnitsCommitsAllUnlessAllWereCommitted) {
  unit(kFirstAttacker).stackGroup = 3;
  unit(kFirstAttacker + 1).stackGroup = 3;
  startBattle();
  collectBattleAttackers(0, nullptr, 0);
  // The stack is selected after the collecting; selected earlier, its moving units would have been
  // committed on entry and the mixed state below could not be built.
  selectStackAt(kAttackCol, kAttackRow, kFirstAttacker);
  // The selection holds all three units; unit 2 is taken out of the battle
  // so that one participant is committed and one is not.
  battle().attackers[2] = BattleAttackerEntry{};
  toggleBattleParticipant(kFirstAttacker);
  ASSERT_TRUE(committed(0));
  ASSERT_FALSE(committed(1));

  // One of the two participants is committed, so the call commits both and does not flip each one.
  // The second call finds both committed and releases both.
  toggleSelectedUnitsInBattle();
  EXPECT_TRUE(committed(0));
  EXPECT_TRUE(committed(1));

  toggleSelectedUnitsInBattle();
  EXPECT_FALSE(committed(0));
  EXPECT_FALSE(committed(1));
}

TEST_F(BattleAttackersTest, ToggleFlipsEveryEntryOfTheUnitByItsLastEntry) {
  startBattle();
  collectBattleAttackers(0, nullptr, 0);
  // Unit 0 now has two entries that disagree: slot 0 is not committed and slot 3 is. The new value
  // is the opposite of slot 3 and goes to both, so both end at 0. Flipping each entry by itself
  // would have committed slot 0.
  battle().attackers[3] = battle().attackers[0];
  setBits(battle().attackers[3].flags, kAttackerCommitted, 1);

  toggleBattleParticipant(kFirstAttacker);
  EXPECT_FALSE(committed(0));
  EXPECT_FALSE(committed(3));

  toggleBattleParticipant(kFirstDefender);
  toggleBattleParticipant(-1);
  EXPECT_EQ(sumCommittedAttackStrength(), 0) << "neither is a participant";
}

TEST_F(BattleAttackersTest, TheComputerCommitsOneUnitAndMarksIt) {
  startBattle();
  collectBattleAttackers(0, nullptr, 0);
  // Besides the committed bit of the entry, this sets a mark on the unit record itself.
  commitUnitToBattle(kFirstAttacker + 2);
  EXPECT_TRUE(committed(2));
  EXPECT_FALSE(committed(0));
  EXPECT_EQ(unit(kFirstAttacker + 2).battleCommitMark, 1);

  // Indexes that name no unit change nothing: the sum stays at 2, the attack of unit 2 alone.
  commitUnitToBattle(-1);
  commitUnitToBattle(999);
  EXPECT_EQ(sumCommittedAttackStrength(), 2);
}

TEST_F(BattleAttackersTest, AUnitJoinsFromTheTargetsNeighboursUnlessTheHexsideForbidsIt) {
  buildBattleMap({{.side = 1, .column = 5, .row = 3}},
                 {SmallMapHexside{kTargetCol, kTargetRow, kAttackHexside, SmallMapSide::kMinorRiver}});
  startBattle();
  // The question is answered from the target and the map; no entries have been collected. The
  // river by itself does not forbid the attack until its terrain type is given the value 2 below.
  EXPECT_EQ(canUnitJoinBattle(kFirstAttacker), 1);
  EXPECT_EQ(canUnitJoinBattle(5), 0) << "two hexes away";
  gameDatabase().terrainTypes[16].combatResultGood = 2;
  EXPECT_EQ(canUnitJoinBattle(kFirstAttacker), 0);
  EXPECT_EQ(canUnitJoinBattle(-1), 0);
}

}  // namespace
