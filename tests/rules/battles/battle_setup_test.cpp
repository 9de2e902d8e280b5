/*
 * Checks how a battle is put together before it is resolved: choosing the target, opening and
 * cancelling the battle panel, and filling the shared battle record with attackers and defenders.
 * A hex is selected first, and the set-up then enters units from the map, rolls for the defenders
 * and, for a full set-up, recomputes the battle. The computer's variants stop at different points
 * along that path. Tests tell them apart by crtNumber, which stays 0 until the battle is
 * recomputed, and by how many random numbers were drawn.
 */
#include "rules/battles/battle_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle_fixture.h"
#include "rules/placements/placement_mode.h"

using namespace vostrel;
using vostrel::test::BattleTest;
using vostrel::test::RecordingMapView;

namespace {

class BattleSetupTest : public BattleTest {
protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Recomputing must be able to find a table for the target, because the tests take a non-zero
    // crtNumber as the sign that it ran.
    giveClearGroundATable();
  }

  // Units in slot order, with empty slots (-1) left out, so a test can compare who was entered
  // without knowing the size of the array.
  static std::vector<int16_t> attackerUnits() {
    std::vector<int16_t> units;
    for (const BattleAttackerEntry& entry : battle().attackers) {
      if (entry.unit != -1) units.push_back(entry.unit);
    }
    return units;
  }
  static std::vector<int16_t> defenderUnits() {
    std::vector<int16_t> units;
    for (const BattleDefenderEntry& entry : battle().defenders) {
      if (entry.unit != -1) units.push_back(entry.unit);
    }
    return units;
  }
  static bool committed(int slot) {
    return bitsOf(battle().attackers[static_cast<size_t>(slot)].flags, kAttackerCommitted) != 0;
  }
  static uint16_t stateFlag(WordBits bits) { return bitsOf(battle().stateFlags, bits); }
  // A rolled die is at least 1, so 0 means that no roll was made.
  static bool diceRolled() { return bitsOf(battle().oddsWord, kDie1) != 0; }

  // A record left from a battle elsewhere.
  static void leaveOldBattle() {
    BattleRecord& record = battle();
    record.targetCol = 5;
    record.targetRow = 5;
    record.attackers[0] = {.unit = 4, .strength = 9};
    record.defenceStrength = 7;
  }

  // Looks for the request anywhere in the list, so neither its position nor repeats matter.
  bool requested(int32_t id, int32_t value) const {
    return std::find(view.requests.begin(), view.requests.end(), RecordingMapView::Request{id, value}) !=
           view.requests.end();
  }
};

// The return value reports the panel, not the choice: it is 0 here although the column and row are
// filled in.
TEST_F(BattleSetupTest, ChoosingAHexKeepsItAndMarksIt) {
  selectBattleHex(kTargetCol, kTargetRow, kAttackingCountry);
  int16_t col = 0, row = 0;
  EXPECT_EQ(selectedBattleHex(&col, &row), 0) << "the panel is still closed";
  EXPECT_EQ(col, kTargetCol);
  EXPECT_EQ(row, kTargetRow);
  EXPECT_EQ(battleState().selectedAttackerCountry, kAttackingCountry);
  EXPECT_EQ(view.aiMatrixOverlayClears, 1);
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow), kReplayCombatHexMark), 1) << "the battle order marked it";
}

// Opening the screen enters the units, recomputes the battle and switches display option 5 off. A
// second activation must change nothing, or the player could get new dice by asking again.
TEST_F(BattleSetupTest, TheBattleScreenSetsTheBattleUpOnce) {
  setDisplayOption(5, 1);
  selectBattleHex(kTargetCol, kTargetRow, kAttackingCountry);
  activateBattleSetup();

  EXPECT_EQ(isBattlePanelOpen(), 1);
  EXPECT_EQ(battle().targetCol, kTargetCol);
  EXPECT_EQ(battle().targetRow, kTargetRow);
  // The extra parentheses keep the commas in the braces from being read as further macro
  // arguments.
  EXPECT_EQ(attackerUnits(), (std::vector<int16_t>{0, 1, 2}));
  EXPECT_EQ(defenderUnits(), (std::vector<int16_t>{3, 4}));
  EXPECT_NE(battle().crtNumber, 0) << "the battle was recomputed";
  EXPECT_EQ(panels.battlePanelOpenings, 1);
  EXPECT_EQ(panels.battlePanelBoxClears, 1);
  EXPECT_EQ(view.overviewMapDraws, (std::vector<RecordingMapView::OverviewDraw>{{0, 1}}));
  EXPECT_EQ(view.overviewBoxDraws, (std::vector<RecordingMapView::Hex>{{-1, -1}}));
  EXPECT_EQ(getDisplayOption(5), 0);
  EXPECT_EQ(computer.aiAttackMarkClears, 1);
  EXPECT_EQ(getPlacementMode(), 1);
  for (const auto& [id, value] : {std::pair{13, 2}, {6, 1}, {5, 1}, {12, 1}, {15, 1}}) {
    EXPECT_TRUE(requested(id, value)) << id;
  }

  // A copy, since battle() refers to the live record that the second call might alter.
  const BattleRecord before = battle();
  activateBattleSetup();
  EXPECT_EQ(panels.battlePanelOpenings, 1);
  EXPECT_EQ(battle(), before);
  EXPECT_EQ(setupBattleFromSelection(kAttackingCountry), 0) << "already set up with the panel open";
}

TEST_F(BattleSetupTest, CancellingClosesThePanelDropsTheHexAndResumesPlay) {
  selectBattleHex(kTargetCol, kTargetRow, kAttackingCountry);
  activateBattleSetup();
  cancelBattleSetup();

  int16_t col = 0, row = 0;
  EXPECT_EQ(selectedBattleHex(&col, &row), 0);
  // -1 in both coordinates means that no battle hex is selected.
  EXPECT_EQ(col, -1);
  EXPECT_EQ(row, -1);
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow), kReplayCombatHexMark), 0) << "the order with (-1, -1) cleared it";
  EXPECT_EQ(getPlacementMode(), 0);
  EXPECT_EQ(view.allPanelsRedraws, 1);
  EXPECT_EQ(view.viewOriginClamps, 1);
  EXPECT_NE(std::find(panels.screenSteps.begin(), panels.screenSteps.end(), "main screen"), panels.screenSteps.end());
}

// A first argument of 1 lets the record be cleared, but only when its hex differs from the
// selected one. For (5, 5) the defence of 7 stays; with another target, 0 still returns the old
// record and 1 returns an empty one.
TEST_F(BattleSetupTest, TheRecordIsClearedOnlyWhenItsHexIsNotTheSelectedOne) {
  leaveOldBattle();
  chooseTarget(5, 5);
  battleState().battlePanelOpen = 1;
  int16_t open = 0;
  EXPECT_EQ(currentBattleRecord(1, &open).defenceStrength, 7);
  EXPECT_EQ(open, 1);

  chooseTarget();
  EXPECT_EQ(currentBattleRecord(0, &open).defenceStrength, 7);
  EXPECT_EQ(open, 0);
  const BattleRecord& cleared = currentBattleRecord(1, &open);
  EXPECT_EQ(cleared.defenceStrength, 0);
  EXPECT_EQ(cleared.attackers[0].unit, -1);
  EXPECT_EQ(cleared.strongPoint, -1);
}

TEST_F(BattleSetupTest, AReadyUnitOfAMajorCountryLeadsAndLetsEveryCountryJoin) {
  // Unit 5, of major country 1, stands north-east of the target.
  buildBattleMap({{.side = 1, .country = 1, .column = 4, .row = 2}});
  gameDatabase().countries[1].majorCountry = 1;
  // One short of the 2 that a unit needs to act, so unit 5 is neither leader nor reason for other
  // countries to join.
  unit(5).canAct = 1;
  chooseTarget();
  setupBattleFromSelection(kAttackingCountry);
  EXPECT_EQ(bitsOf(battle().sidesWord, kAttackerCountry), 0) << "it may not act";
  EXPECT_EQ(stateFlag(kAnyCountryMayJoin), 0);

  unit(5).canAct = 2;
  setupBattleFromSelection(kAttackingCountry);
  EXPECT_EQ(bitsOf(battle().sidesWord, kAttackerCountry), 1);
  EXPECT_EQ(stateFlag(kAnyCountryMayJoin), 1);
  EXPECT_EQ(attackerUnits(), (std::vector<int16_t>{0, 1, 2, 5}));
}

// The flag needs a marker level above 0 and marker side 0, which is the attacking side here
// because marker sides count from 0.
TEST_F(BattleSetupTest, AMarkerOfTheAttackingSideInTheTargetIsNoted) {
  struct Case {
    uint16_t markerLevel;
    uint16_t markerSide;
    uint16_t flag;
  };
  battle().targetCol = kTargetCol;
  battle().targetRow = kTargetRow;
  for (const Case& c : {Case{1, 0, 1}, Case{2, 0, 1}, Case{1, 1, 0}, Case{0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.markerLevel << " " << c.markerSide);
    setHexField(cell(kTargetCol, kTargetRow), kMarkerLevel, c.markerLevel);
    setHexField(cell(kTargetCol, kTargetRow), kMarkerSide, c.markerSide);
    // Set beforehand, so that the cases expecting 0 show the flag being taken away and not just
    // left unset.
    setBits(battle().sidesWord, kMinefieldInTarget, 1);
    resetBattleParticipants(battle(), 0, 0);
    EXPECT_EQ(bitsOf(battle().sidesWord, kMinefieldInTarget), c.flag);
  }
}

// Seeding with the same number repeats the sequence, so the first two rolls are known in advance.
// If the battle dice were drawn first, the defenders would get later numbers.
TEST_F(BattleSetupTest, TheDefendersAreRolledForBeforeTheBattleDice) {
  seedDice(77);
  const int16_t first = rollDice(1, 100, 0);
  const int16_t second = rollDice(1, 100, 0);
  seedDice(77);
  chooseTarget();
  setupBattleFromSelection(kAttackingCountry);
  EXPECT_EQ(battle().defenders[0].setupRoll, first);
  EXPECT_EQ(battle().defenders[1].setupRoll, second);
}

TEST_F(BattleSetupTest, TheComputersBattleIsEnteredButNotRecomputed) {
  seedDice(77);
  rollDice(1, 100, 0);
  rollDice(1, 100, 0);
  // The value that must come next if exactly two rolls, one for each defender, are used up by the
  // set-up.
  const int16_t third = rollDice(1, 100, 0);
  seedDice(77);
  leaveOldBattle();
  setupComputerBattle(kTargetCol, kTargetRow, kAttackingCountry);

  EXPECT_EQ(rollDice(1, 100, 0), third) << "only the defenders' rolls were drawn";
  EXPECT_EQ(stateFlag(kComputerBattle), 1);
  EXPECT_EQ(attackerUnits(), (std::vector<int16_t>{0, 1, 2}));
  EXPECT_FALSE(committed(0));
  EXPECT_EQ(defenderUnits(), (std::vector<int16_t>{3, 4}));
  EXPECT_EQ(battle().crtNumber, 0);
}

// With the fourth argument at 0 only units carrying the attack mark are entered, and unit 1 takes
// slot 0 with no gap before it. With 1 all three attackers are entered, marked or not.
TEST_F(BattleSetupTest, TheComputersFullSetUpCommitsAndRecomputes) {
  unit(kFirstAttacker + 1).aiAttackMark = 1;
  setupBattleWithOptions(kTargetCol, kTargetRow, kAttackingCountry, 0, 0, 0);
  EXPECT_EQ(attackerUnits(), (std::vector<int16_t>{1})) << "only its marked unit";
  EXPECT_TRUE(committed(0));
  EXPECT_EQ(stateFlag(kComputerBattle), 1);
  EXPECT_NE(battle().crtNumber, 0);
  EXPECT_TRUE(diceRolled());

  setupBattleWithOptions(kTargetCol, kTargetRow, kAttackingCountry, 1, 0, 0);
  EXPECT_EQ(attackerUnits(), (std::vector<int16_t>{0, 1, 2}));
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(committed(slot)) << slot;
}

// The evaluation enters the marked attackers, leaves the defence as it was and fills one sum for
// each hexside it can use.
TEST_F(BattleSetupTest, TheComputersEvaluationEntersMarkedUnitsAndCountsPinningSteps) {
  // An enemy of two steps beside the attacking hex (and north-west of the target).
  buildBattleMap({{.side = 2, .country = kDefendingCountry, .column = 2, .row = 2, .steps = 2}});
  unit(kFirstAttacker).aiAttackMark = 1;
  unit(kFirstAttacker + 2).aiAttackMark = 1;
  chooseTarget();
  BattleRecord& record = battle();
  record.targetCol = kTargetCol;
  record.targetRow = kTargetRow;
  record.defenders[0].unit = kFirstDefender;
  record.defenceStrength = 7;

  HexsideSums sums{};
  // A value that no count of steps can give, so an entry that was not written can be recognised.
  sums.fill(-5);
  setupBattleAt(kTargetCol, kTargetRow, kAttackingCountry, &sums);

  EXPECT_EQ(attackerUnits(), (std::vector<int16_t>{0, 2}));
  // Hexside 0 is north, where the attackers stand. The sum is the 2 steps of the neighbouring
  // enemy; the defenders in the target are also next to that hex but are not counted.
  EXPECT_EQ(sums[0], 2);
  EXPECT_EQ(sums[5], -5) << "a hexside held by the enemy";
  EXPECT_EQ(record.defenceStrength, 7) << "the defence is not touched";
  EXPECT_EQ(record.defenders[0].unit, kFirstDefender);
  EXPECT_EQ(stateFlag(kComputerBattle), 0);
}

}  // namespace
