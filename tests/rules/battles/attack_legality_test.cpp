/*
 * Checks whether an attack may cross a hexside of the target hex, and the direct-attack numbers
 * worked out for a battle there. Legality is a code: 0 means nothing stands in the way, 3 to 5
 * carry a river or cliff result, and the others report an enemy, a marker, a pinned stack, a
 * hedgehog or an unusable hex. The tests alter a small battle map and compare codes, setting
 * terrain results again after a rebuild. The direct-attack tests fill a battle record by hand,
 * then read the number and code that computeDirectAttackNumbers leaves for a hexside.
 */
#include "rules/battles/attack_legality.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle_fixture.h"
#include "rules/map/bridges/bridge_hexsides.h"

using namespace vostrel;
using vostrel::test::BattleTest;

namespace {

// The hex south of the target, across the target's hexside 3.
constexpr int kSouthCol = 3;
constexpr int kSouthRow = 4;
constexpr int16_t kSouth = 3;

StrongPointRecord makeStrongPoint(uint8_t side) {
  StrongPointRecord fort;
  fort.side = side;
  return fort;
}

class AttackLegalityTest : public BattleTest {
protected:
  // Side 1 attacks by default, which makes the markers, strong points and units of side 2 the
  // hostile ones.
  static int16_t legality(int16_t hexside, int16_t side = 1) {
    return isAttackLegalAcrossHexside(kTargetCol, kTargetRow, hexside, side);
  }
  // Fills the good-ground column only, the one read until a test changes the ground condition.
  static void setRiverResult(uint8_t type, uint8_t result) { gameDatabase().terrainTypes[type].combatResultGood = result; }
  // Each direction has its own word, and the bits are added to those already there. The
  // neighbour's copy of the hexside is not touched, so a river that both hexes should show has to
  // be added twice.
  static void addHexside(int column, int row, int16_t direction, uint16_t bits) {
    cell(column, row).words[static_cast<size_t>(kHexsidesWord + direction)] |= bits;
  }
};

TEST_F(AttackLegalityTest, AHedgehogInTheTargetMakesEveryHexside7) {
  // One unit of class 2 in the stack is enough; with class 1 the north hexside is back at 0.
  unit(kFirstDefender + 1).entrenchClass = 2;
  for (int16_t hexside = 0; hexside < 6; ++hexside) EXPECT_EQ(legality(hexside), 7) << hexside;
  unit(kFirstDefender + 1).entrenchClass = 1;
  EXPECT_EQ(legality(0), 0);
}

TEST_F(AttackLegalityTest, TheAttackersHexIsTestedBeforeMarkersAndRivers) {
  // Alone, this river would give code 5, so the codes 2 and 1 below show that the checks on the
  // attacker's hex come first.
  setRiverResult(16, 2);
  addHexside(kTargetCol, kTargetRow, kSouth, kMinorRiver);
  HexCell& south = cell(kSouthCol, kSouthRow);
  setHexField(south, kMarkerLevel, 1);
  setHexField(south, kMarkerSide, 1);  // side 2's marker
  EXPECT_EQ(legality(kSouth), 2) << "the marker comes before the river";

  gameDatabase().strongPoints.push_back(makeStrongPoint(2));
  setStrongPoint(south, 0);
  EXPECT_EQ(legality(kSouth), 1) << "a strong point of the other side";

  // Removed first, so that the code 1 below is owed to the enemy unit and not to the strong point.
  setStrongPoint(south, -1);
  buildBattleMap({{.side = 2, .country = kDefendingCountry, .column = kSouthCol, .row = kSouthRow}});
  // The river and the marker are put on the rebuilt map again, so the enemy unit has to win over
  // both.
  setRiverResult(16, 2);
  addHexside(kTargetCol, kTargetRow, kSouth, kMinorRiver);
  setHexField(cell(kSouthCol, kSouthRow), kMarkerLevel, 1);
  setHexField(cell(kSouthCol, kSouthRow), kMarkerSide, 1);
  EXPECT_EQ(legality(kSouth), 1) << "a top unit of the other side";
}

TEST_F(AttackLegalityTest, ControlAloneDoesNotMakeTheHexEnemy) {
  setControl(kSouthCol, kSouthRow, 2);
  EXPECT_EQ(legality(kSouth), 0);
  setHexField(cell(kSouthCol, kSouthRow), kMarkerLevel, 1);
  setHexField(cell(kSouthCol, kSouthRow), kMarkerSide, 0);  // side 1's own marker
  EXPECT_EQ(legality(kSouth), 0);
}

TEST_F(AttackLegalityTest, RiversAndCliffsGiveTheirCombatResult) {
  struct Case {
    uint16_t bits;
    uint8_t minorResult;
    uint8_t majorResult;
    uint8_t cliffResult;
    int16_t expected;
  };
  // The code is the deciding combat result plus 3, so results 0, 1 and 2 give 3, 4 and 5. The
  // kinds that should not decide carry a different result in each case, so reading the wrong one
  // would show.
  const std::vector<Case> cases = {
      {kMinorRiver, 0, 2, 2, 3},
      {kMinorRiver, 1, 2, 2, 4},
      {kMinorRiver, 2, 0, 0, 5},
      {kMinorRiver | kMajorRiver, 0, 1, 0, 4},  // the major river decides
      {kCliff, 2, 2, 1, 4},
  };
  for (const Case& c : cases) {
    buildBattleMap();
    // Terrain types 16, 17 and 28 hold the results of minor rivers, major rivers and cliffs.
    setRiverResult(16, c.minorResult);
    setRiverResult(17, c.majorResult);
    setRiverResult(28, c.cliffResult);
    addHexside(kTargetCol, kTargetRow, kSouth, c.bits);
    EXPECT_EQ(legality(kSouth), c.expected) << c.bits << " " << int{c.minorResult};
  }
}

TEST_F(AttackLegalityTest, TheGroundConditionChoosesTheColumn) {
  gameDatabase().terrainTypes[17].combatResultGood = 1;
  gameDatabase().terrainTypes[17].combatResultBad = 2;
  addHexside(kTargetCol, kTargetRow, kSouth, kMajorRiver);
  EXPECT_EQ(hexsideCombatResult(kTargetCol, kTargetRow, kSouth), 1);
  setGroundCondition(gameState(), 2);
  EXPECT_EQ(hexsideCombatResult(kTargetCol, kTargetRow, kSouth), 2);
  // A hexside without a river, a hexside number past 5 and a column off the map all give 0.
  EXPECT_EQ(hexsideCombatResult(kTargetCol, kTargetRow, 0), 0);
  EXPECT_EQ(hexsideCombatResult(kTargetCol, kTargetRow, 6), 0);
  EXPECT_EQ(hexsideCombatResult(70, kTargetRow, kSouth), 0);
}

TEST_F(AttackLegalityTest, ABridgeOverAMajorRiverCarriesTheAttackByItsRule) {
  struct Case {
    uint8_t bridgeCombat;
    uint8_t blown;
    int16_t expected;
  };
  // Rule 1 carries the attack only while the bridge stands, rule 2 even when it is blown, and rule
  // 0 not at all. Where the bridge does not help, the river's result 2 gives 2 + 3 = 5.
  const std::vector<Case> cases = {{1, 0, 0}, {1, 1, 5}, {2, 0, 0}, {2, 1, 0}, {0, 0, 5}};
  for (const Case& c : cases) {
    buildBattleMap({}, {{kTargetCol, kTargetRow, 0, SmallMapSide::kMajorRiver}});
    setRiverResult(17, 2);
    BridgeRecord bridge;
    bridge.bridgeCombat = c.bridgeCombat;
    bridge.blown = c.blown;
    bridge.endColumn = kTargetCol;
    bridge.endRow = kTargetRow;
    bridge.hexside = 0;
    bridge.endColumn2 = kAttackCol;
    bridge.endRow2 = kAttackRow;
    // The same hexside is number 0 from the target and number 3 from the attackers' hex, and the
    // record names both ends.
    bridge.hexside2 = 3;
    gameDatabase().bridges.push_back(bridge);
    // Must follow the push_back, so that the new bridge is included.
    recomputeBridgeHexsides(false);
    EXPECT_EQ(legality(0), c.expected) << int{c.bridgeCombat} << " blown " << int{c.blown};
  }
}

TEST_F(AttackLegalityTest, MoreEnemyStepsAroundPinTheAttackersHex) {
  // Four units of two steps north of the attackers' hex: 8 steps against their 6.
  std::vector<SmallMapUnit> enemies(4, {.side = 2, .country = kDefendingCountry, .column = 3, .row = 1, .steps = 2});
  buildBattleMap(enemies);
  int16_t enemySteps = -1;
  int16_t pinned = -1;
  // With 0 as the last argument a lead of 8 steps against 6 pins the hex. With 2 the same lead is
  // no longer enough, although the steps are still reported.
  EXPECT_EQ(isAttackLegalAcrossHexside(kTargetCol, kTargetRow, 0, 1, &enemySteps, &pinned, 0), 6);
  EXPECT_EQ(enemySteps, 8);
  EXPECT_EQ(pinned, 1);
  EXPECT_EQ(isAttackLegalAcrossHexside(kTargetCol, kTargetRow, 0, 1, &enemySteps, &pinned, 2), 0);
  EXPECT_EQ(enemySteps, 8);
  EXPECT_EQ(pinned, 0);
  setHexField(cell(kAttackCol, kAttackRow), kMarkerLevel, 1);
  setHexField(cell(kAttackCol, kAttackRow), kMarkerSide, 1);
  EXPECT_EQ(isAttackLegalAcrossHexside(kTargetCol, kTargetRow, 0, 1, &enemySteps, &pinned, 0), 2);
  // The marker settles the matter, so the count is set to 0 and does not keep the 8 from the call
  // before.
  EXPECT_EQ(enemySteps, 0);
}

TEST_F(AttackLegalityTest, AnAttackerHexOffTheMapOrBareIs8) {
  // Row 0 has no hex to its north, and 6 and -1 are no hexsides, so there is no hex to attack
  // from.
  EXPECT_EQ(isAttackLegalAcrossHexside(3, 0, 0, 1), 8);
  EXPECT_EQ(isAttackLegalAcrossHexside(kTargetCol, kTargetRow, 6, 1), 8);
  EXPECT_EQ(isAttackLegalAcrossHexside(kTargetCol, kTargetRow, -1, 1), 8);
  // No unit stands in the south hex, so control is what made it usable; with control 0 it no
  // longer is.
  setControl(kSouthCol, kSouthRow, 0);
  EXPECT_EQ(legality(kSouth), 8);
}

TEST_F(AttackLegalityTest, CanAttackHexNeedsAReadyCombatUnitOfTheCurrentCountry) {
  EXPECT_EQ(canAttackHex(kTargetCol, kTargetRow), 1);
  gameState().currentCountry = 1;
  EXPECT_EQ(canAttackHex(kTargetCol, kTargetRow), 0);
  gameDatabase().countries[kAttackingCountry].majorCountry = 1;
  EXPECT_EQ(canAttackHex(kTargetCol, kTargetRow), 1) << "a major country's stack lets any country attack";
  // Despite the name, 1 here means that the unit is not ready to attack. Once all attackers have
  // it, the answer drops to 0.
  for (int index = 0; index < kAttackerCount; ++index) unit(kFirstAttacker + index).canAct = 1;
  EXPECT_EQ(canAttackHex(kTargetCol, kTargetRow), 0);
}

TEST_F(AttackLegalityTest, CanAttackHexSkipsANoAttackRiverEvenUnderAMarker) {
  setRiverResult(16, 2);
  addHexside(kTargetCol, kTargetRow, 0, kMinorRiver);
  addHexside(kAttackCol, kAttackRow, 3, kMinorRiver);
  setHexField(cell(kAttackCol, kAttackRow), kMarkerLevel, 1);
  // Seen alone, side 2's marker makes the legality code 2 and hides the river behind it.
  // canAttackHex must still look at the river: result 2 forbids the attack and result 1 allows it,
  // with the marker in place both times.
  setHexField(cell(kAttackCol, kAttackRow), kMarkerSide, 1);
  EXPECT_EQ(canAttackHex(kTargetCol, kTargetRow), 0);
  setRiverResult(16, 1);
  EXPECT_EQ(canAttackHex(kTargetCol, kTargetRow), 1);
}

// Two attackers with direct-attack numbers on the north hexside.
class DirectAttackTest : public AttackLegalityTest {
protected:
  // The committed attacker has 4 and the merely eligible one 3, so the number shows which of them
  // was used.
  void SetUp() override {
    AttackLegalityTest::SetUp();
    unit(kFirstAttacker).dfAttack = 4;
    unit(kFirstAttacker + 1).dfAttack = 3;
    BattleRecord& record = battle();
    // Comes before the slots are filled, as it would wipe them.
    clearBattleRecord(record);
    record.targetCol = kTargetCol;
    record.targetRow = kTargetRow;
    record.defenders[0].unit = kFirstDefender;
    record.defenders[1].unit = kFirstDefender + 1;
    addEntry(0, kFirstAttacker, true);
    addEntry(1, kFirstAttacker + 1, false);
  }
  static void addEntry(size_t slot, int16_t attacker, bool committed) {
    BattleAttackerEntry& entry = battle().attackers[slot];
    entry.unit = attacker;
    setBits(entry.flags, kAttackerEligible, 1);
    setBits(entry.flags, kAttackerCommitted, committed ? 1 : 0);
    // Both attackers stand on hexside 0, which is why the tests read index 0 of the results.
    setBits(entry.flags, kAttackerHexside, 0);
  }
};

TEST_F(DirectAttackTest, TheCommittedAttackerSetsTheNumberAndArmourRaisesItToSixAtMost) {
  struct Case {
    uint8_t armour;
    uint8_t number;
  };
  // Armour is added to the attacker's 4: 1 gives 5, while 3 would give 7 and is held at 6.
  for (const Case c : {Case{0, 4}, Case{1, 5}, Case{3, 6}}) {
    unit(kFirstDefender).directArmor = c.armour;
    computeDirectAttackNumbers();
    EXPECT_EQ(battle().directAttackNumber[0], c.number) << int{c.armour};
    EXPECT_EQ(battle().directAttackCode[0], 2);
  }
  EXPECT_EQ(battle().directAttackNumber[1], 0);
  // Hexside 1 has no attackers, so its number is 0; its code is the one also used when nobody is
  // committed.
  EXPECT_EQ(battle().directAttackCode[1], 1);
}

TEST_F(DirectAttackTest, WithoutACommittedAttackerTheBestEligibleOneShows) {
  // Both attackers stay eligible. The lower number is the better one, so 3 shows rather than 4.
  setBits(battle().attackers[0].flags, kAttackerCommitted, 0);
  computeDirectAttackNumbers();
  EXPECT_EQ(battle().directAttackNumber[0], 3);
  EXPECT_EQ(battle().directAttackCode[0], 1);
}

TEST_F(DirectAttackTest, EntrenchedDefendersOfferNoTarget) {
  // Neither defender can be a target: one is entrenched, the other is a headquarters. The number
  // stays at the attacker's plain 4, without the headquarters' armour of 3, and code 3 marks the
  // lack of a target.
  unit(kFirstDefender).entrenchClass = 1;
  unit(kFirstDefender + 1).unitType = kUnitTypeHeadquarters;
  unit(kFirstDefender + 1).directArmor = 3;
  computeDirectAttackNumbers();
  EXPECT_EQ(battle().directAttackNumber[0], 4);
  EXPECT_EQ(battle().directAttackCode[0], 3);
}

TEST_F(DirectAttackTest, AStrongPointOrAnIllegalHexsideLeavesNoNumber) {
  // River result 0 gives legality code 3, which leaves no number even though an attacker is
  // committed.
  setRiverResult(16, 0);
  addHexside(kTargetCol, kTargetRow, 0, kMinorRiver);
  computeDirectAttackNumbers();
  EXPECT_EQ(battle().directAttackNumber[0], 0);

  // Takes the river off hexside 0, so that the strong point alone accounts for the next 0.
  cell(kTargetCol, kTargetRow).words[kHexsidesWord] &= static_cast<uint16_t>(~kMinorRiver);
  gameDatabase().strongPoints.push_back(makeStrongPoint(2));
  // 0 is an index into the strong points here, not a sign that there is none.
  battle().strongPoint = 0;
  computeDirectAttackNumbers();
  EXPECT_EQ(battle().directAttackNumber[0], 0);
  EXPECT_EQ(battle().directAttackCode[0], 0);
}

TEST_F(DirectAttackTest, AResolvedBattleKeepsItsNumbers) {
  // Computing afresh would give 4, so a kept 2 shows that the resolved battle was left alone.
  battle().directAttackNumber[0] = 2;
  setBits(battle().stateFlags, kResolved, 1);
  computeDirectAttackNumbers();
  EXPECT_EQ(battle().directAttackNumber[0], 2);
}

TEST_F(DirectAttackTest, EntriesNamingNoUnitAreSkipped) {
  // 999 lies beyond the units, so using it as an index would read past the list. The valid entries
  // must still give their 4.
  battle().attackers[2].unit = 999;
  battle().defenders[2].unit = 999;
  computeDirectAttackNumbers();
  EXPECT_EQ(battle().directAttackNumber[0], 4);
}

}  // namespace
