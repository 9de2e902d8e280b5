/*
 * Checks what a resolved battle does to units, hexes and counters when its result is applied. The
 * first fixture builds a BattleRecord by hand with dice and table position already set, so a test
 * can change a few fields, apply the record, and read the outcome from the global game database
 * and replay state. The later order fixture sends the same record through a resolve-combat order,
 * which adds the checks on the record, the table lookup, sound, panel drawing and the turn-end
 * save. Expected numbers build on the shared starting state, such as two steps to a defender and a
 * canAct of 2.
 */
#include "rules/battles/resolution/battle_results.h"

#include <gtest/gtest.h>

#include "rules/battles/battle_fixture.h"
#include "rules/battles/resolution/battle_residue.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/replay/replay_battle_losses.h"
#include "rules/units/steps/unit_step_hit_marks.h"

namespace vostrel::test {
namespace {

// Index within a turnTable row at which a country's special attack allowance is kept.
constexpr size_t kSpecialsColumn = 11;

// The fixture's battle as resolution leaves it, before anything is applied:
// the three attackers committed from the north, both defenders entered with
// their two steps, table 1 at odds level 0 and a die of 1, nothing lost yet.
class BattleResultTest : public BattleTest {
protected:
  static BattleRecord resolvedBattle() {
    BattleRecord record;
    // Clearing has to come before the fields below are filled, or it would wipe them. Zero is a
    // valid unit and strong point index, so an empty reference is marked with -1 instead.
    clearBattleRecord(record);
    record.targetCol = kTargetCol;
    record.targetRow = kTargetRow;
    // Table numbers count from 1, so this battle reads crts[0], and 0 stands for no table.
    record.crtNumber = 1;
    record.columnBase = 1;
    setBits(record.oddsWord, kDie1, 1);
    setBits(record.sidesWord, kAttackerCountry, kAttackingCountry);
    setBits(record.sidesWord, kDefenderSide, 2);
    setBits(record.defenceWord, kDefenderCountry, kDefendingCountry);
    for (int index = 0; index < kAttackerCount; ++index) {
      BattleAttackerEntry& entry = record.attackers[static_cast<size_t>(index)];
      entry.unit = static_cast<int16_t>(kFirstAttacker + index);
      entry.col = kAttackCol;
      entry.row = kAttackRow;
      setBits(entry.flags, kAttackerCommitted, 1);
      setBits(entry.flags, kAttackerEligible, 1);
      setBits(entry.flags, kAttackerHexside, kAttackHexside);
    }
    for (int index = 0; index < kDefenderCount; ++index) {
      BattleDefenderEntry& entry = record.defenders[static_cast<size_t>(index)];
      entry.unit = static_cast<int16_t>(kFirstDefender + index);
      // This is the index of the highest step, so 1 means two steps.
      entry.topStep = 1;
      // 255 means that no retreat hex was found; a direction here sends the unit out once a
      // retreat is pending.
      entry.retreatHexside = 255;
    }
    return record;
  }

  static BattleDefenderEntry& defender(BattleRecord& record, int slot) {
    return record.defenders[static_cast<size_t>(slot)];
  }

  // Every attacker holds three loads of ammunition, spends one an attack and carries two supply points.
  static void armAttackers() {
    for (int index = kFirstAttacker; index < kFirstAttacker + kAttackerCount; ++index) {
      unit(index).bullets = 3;
      unit(index).bulletsUsed = 1;
      unit(index).carriedSupply = 2;
      // Set to a non-zero value so that a test can see whether attacking took the entrenchment
      // away.
      unit(index).entrenchClass = 1;
    }
  }

  // Counts over the whole map, so a mark that spilled onto an unexpected hex changes the total
  // too.
  static int residueMarkedHexes() {
    return countHexes([](const HexCell& hex) { return hexField(hex, kLightResidueMark) != 0; });
  }

  // Adds up kind 0 over the whole first index and all die faces, so a die booked in the wrong
  // place still shows in the total.
  static int closeCombatDiceCounted() {
    int count = 0;
    for (const auto& kinds : gameState().diceTotals) {
      for (int16_t value : kinds[0]) count += value;
    }
    return count;
  }

  RecordingSound sound;
  RecordingSession session;
};

// A surrender overrides the rest of the result. The record is loaded with dice, residue and a
// pending retreat, which would otherwise leave counted dice, marked hexes and a side 2 hex to the
// south.
TEST_F(BattleResultTest, ASurrenderedStackCostsTheAttackersNothingButItsHexIsTaken) {
  armAttackers();
  // With this set, a defender wiped out in a fought battle leaves a detachment marker; after a
  // surrender the marker must not appear.
  unit(kFirstDefender).canDetach = 1;
  BattleRecord record = resolvedBattle();
  setBits(record.stateFlags, kSurrendered, 1);
  setBits(record.stateFlags, kResidueResult, 1);
  setBits(record.stateFlags, kRetreatPending, 1);
  setBits(record.oddsWord, kDie2, 4);
  // Four losses are more than the two steps a defender holds, so both units are removed.
  defender(record, 0).stepLosses = 4;
  defender(record, 1).stepLosses = 4;
  defender(record, 1).retreatHexside = kDirectionSouth;

  applyBattleResult(record);

  for (int index = kFirstAttacker; index < kFirstAttacker + kAttackerCount; ++index) {
    // 2 is the starting value, which a fought battle takes down to 0.
    EXPECT_EQ(unit(index).canAct, 2);
    EXPECT_EQ(unit(index).bullets, 3);
    EXPECT_EQ(unit(index).carriedSupply, 2);
    EXPECT_EQ(unit(index).actionBits, 0);
    EXPECT_EQ(unit(index).entrenchClass, 1);
  }
  EXPECT_EQ(unit(kFirstDefender).withdrawn, 1);
  EXPECT_EQ(unit(kFirstDefender + 1).withdrawn, 1);
  EXPECT_EQ(residueMarkedHexes(), 0);
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow), kMarkerIsDetachment), 0);
  // The southern hex keeps its side 1 owner, which shows that the second defender did not retreat
  // into it.
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow + 1), kControl), kControlSide1);
  EXPECT_EQ(closeCombatDiceCounted(), 0);
  // The capture and rebuild still run: the emptied hex falls to the attackers.
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow), kControl), kControlTakenBySide1);
  EXPECT_EQ(topUnit(cell(kTargetCol, kTargetRow)), -1);
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow), kBattleFoughtMark), 1);
}

// The counterpart of the surrender test: the same armed attackers now pay. One load of three is
// fired, leaving 2, one of two supply points is drawn, leaving 1, and both canAct and the
// entrenchment drop to 0.
TEST_F(BattleResultTest, AFoughtBattleCostsTheAttackAndCountsTheDice) {
  armAttackers();
  unit(kFirstDefender).pontoonLaid = 1;
  BattleRecord record = resolvedBattle();
  // Replaces the die of 1 that resolvedBattle put in.
  setBits(record.oddsWord, kDie1, 3);
  setBits(record.oddsWord, kDie2, 5);

  applyBattleResult(record);

  for (int index = kFirstAttacker; index < kFirstAttacker + kAttackerCount; ++index) {
    EXPECT_EQ(unit(index).canAct, 0);
    EXPECT_EQ(unit(index).bullets, 2);
    EXPECT_EQ(unit(index).drewSupply, 1);
    EXPECT_EQ(unit(index).carriedSupply, 1);
    EXPECT_EQ(unit(index).actionBits & 1, 1);
    EXPECT_EQ(unit(index).entrenchClass, 0);
  }
  // Faces are stored from index 0, so the die of 3 is counted in [2] and the die of 5 in [4]. The
  // total of 2 rules out further counts elsewhere.
  EXPECT_EQ(gameState().diceTotals[1][0][2], 1);
  EXPECT_EQ(gameState().diceTotals[1][0][4], 1);
  EXPECT_EQ(closeCombatDiceCounted(), 2);
  EXPECT_EQ(unit(kFirstDefender).fought, 1);
  EXPECT_EQ(unit(kFirstDefender + 1).fought, 1);
  EXPECT_EQ(unit(kFirstDefender).pontoonLaid, 0);
}

// One kind of overrun with the bullets the attackers start with and the state they must end in.
struct OverrunCase {
  // Becomes the suffix of the GoogleTest case name, so it must be unique in the suite and hold
  // only letters, digits and underscores.
  const char* name;
  bool noCombatDefender;
  uint8_t bullets;
  uint8_t bulletsAfter;
  uint8_t canActAfter;
};

class BattleOverrunTest : public BattleResultTest, public ::testing::WithParamInterface<OverrunCase> {};

// An overrun draws no supply and leaves canAct above 0, unlike a fought battle. With 3 bullets one
// is spent and canAct stays 2; with 1 bullet none remains and canAct falls to 1; a no-combat
// defender costs no bullet. The action bit and the lost entrenchment apply in all three cases.
TEST_P(BattleOverrunTest, AnOverrunLeavesTheAttackersFreeToGoOn) {
  const OverrunCase& c = GetParam();
  armAttackers();
  // Must follow armAttackers, which would set the bullets back to 3.
  for (int index = kFirstAttacker; index < kFirstAttacker + kAttackerCount; ++index) unit(index).bullets = c.bullets;
  // The record points at table 1 and odds level 0, so this is the entry that decides its overrun.
  gameDatabase().crts[0].overrunThreshold[0] = 1;  // automatic
  BattleRecord record = resolvedBattle();
  setBits(record.shiftWord, kNoCombatDefender, c.noCombatDefender ? 1 : 0);

  applyBattleResult(record);

  for (int index = kFirstAttacker; index < kFirstAttacker + kAttackerCount; ++index) {
    EXPECT_EQ(unit(index).bullets, c.bulletsAfter);
    EXPECT_EQ(unit(index).canAct, c.canActAfter);
    EXPECT_EQ(unit(index).carriedSupply, 2);
    EXPECT_EQ(unit(index).actionBits & 1, 1);
    EXPECT_EQ(unit(index).entrenchClass, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleOverrunTest,
                         ::testing::Values(OverrunCase{"EnoughBulletsLeft", false, 3, 2, 2},
                                           OverrunCase{"LastBulletSpent", false, 1, 0, 1},
                                           OverrunCase{"NoCombatDefenderCostsNothing", true, 3, 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The strong point's losses are 0 in both passes, so the pending retreat alone decides whether it
// is destroyed.
TEST_F(BattleResultTest, AStrongPointDueToRetreatIsDestroyedWhateverItsLosses) {
  for (const bool retreat : {false, true}) {
    // Each pass starts from a rebuilt map and zeroed replay counters, so that the second expects
    // its own count of 1 and not a leftover.
    buildBattleMap();
    replayState() = {};
    // Applied battles feed the replay counters while a replay is active; the order tests expect
    // stepsLost to stay 0 without one.
    replayState().replayActive = 1;
    StrongPointRecord fort;
    fort.side = 2;
    fort.country = kDefendingCountry;
    fort.column = kTargetCol;
    fort.row = kTargetRow;
    fort.onMap = 1;
    fort.stepDefence = {4, 3, 0, 0};
    fort.stepStates = {1, 1, 0, 0};
    fort.topStepIndex = 1;
    gameDatabase().strongPoints = {fort};
    // The hex names the strong point by its index in the database list, the same 0 that the record
    // carries below.
    setStrongPoint(cell(kTargetCol, kTargetRow), 0);
    BattleRecord record = resolvedBattle();
    record.strongPoint = 0;
    record.strongPointLosses = 0;
    setBits(record.stateFlags, kRetreatPending, retreat ? 1 : 0);

    applyBattleResult(record);

    EXPECT_EQ(gameDatabase().strongPoints[0].destroyed, retreat ? 1 : 0) << retreat;
    EXPECT_EQ(replayState().strongPointsDestroyed, retreat ? 1 : 0) << retreat;
    // The garrison of a strong point loses nothing from the table.
    EXPECT_EQ(unit(kFirstDefender).fought, 0) << retreat;
  }
}

// The two defenders take different ways out of one battle. The first loses both steps, so it is
// withdrawn and leaves a detachment marker; the second loses none and moves one hex south, giving
// up its entrenchment.
TEST_F(BattleResultTest, AWipedOutDefenderLeavesADetachmentAndTheOtherRetreats) {
  unit(kFirstDefender).canDetach = 1;
  unit(kFirstDefender + 1).entrenchClass = 1;
  BattleRecord record = resolvedBattle();
  setBits(record.stateFlags, kRetreatPending, 1);
  setBits(record.shiftWord, kRetreatResult, 1);
  defender(record, 0).stepLosses = 2;
  defender(record, 0).retreatHexside = kDirectionNorthWest;  // gone before it could retreat
  defender(record, 1).retreatHexside = kDirectionSouth;

  applyBattleResult(record);

  EXPECT_EQ(unit(kFirstDefender).withdrawn, 1);
  EXPECT_EQ(unit(kFirstDefender).column, kTargetCol);
  EXPECT_EQ(unit(kFirstDefender + 1).column, kTargetCol);
  EXPECT_EQ(unit(kFirstDefender + 1).row, kTargetRow + 1);
  EXPECT_EQ(unit(kFirstDefender + 1).entrenchClass, 0);
  EXPECT_EQ(topUnit(cell(kTargetCol, kTargetRow + 1)), kFirstDefender + 1);
  // The retreating unit takes control of the hex it enters.
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow + 1), kControl), kControlSide2);
  // Still held by side 1, so the retreat hex of the eliminated unit was ignored.
  EXPECT_EQ(hexField(cell(kTargetCol - 1, kTargetRow - 1), kControl), kControlSide1);
  const HexCell& target = cell(kTargetCol, kTargetRow);
  EXPECT_EQ(hexField(target, kMarkerIsDetachment), 1);
  EXPECT_EQ(hexField(target, kMarkerCountry), kDefendingCountry);
  // The marker stores sides from 0, so 1 stands for side 2.
  EXPECT_EQ(hexField(target, kMarkerSide), 1);
}

// An allowance of 5 stays at 5, while 3 falls to 2. An allowance of 0 must stay 0 and not wrap
// round to 255 in its unsigned byte.
TEST_F(BattleResultTest, ASpecialAttackAllowanceOfFiveIsNeverUsedUp) {
  struct Case {
    uint8_t allowance;
    uint8_t after;
  };
  for (const Case c : {Case{5, 5}, Case{3, 2}, Case{0, 0}}) {
    // Bound as a reference, so the check after the battle reads the table entry itself and not the
    // value written before it.
    uint8_t& specials = gameDatabase().countries[kAttackingCountry].turnTable[1][kSpecialsColumn];
    specials = c.allowance;
    BattleRecord record = resolvedBattle();
    setBits(record.stateFlags, kSpecialAttack, 1);
    applyBattleResult(record);
    EXPECT_EQ(specials, c.after) << int{c.allowance};
  }
}

// Without the residue flag nothing is marked. With it, the target and its six neighbours are
// marked except the two behind rivers: 1 + 6 - 2 = 5. Repeating the call turns those marks heavy
// and still does not cross the rivers.
TEST_F(BattleResultTest, ResidueStopsAtTheTargetsRiversAndASecondMarkMakesItHeavy) {
  buildBattleMap({}, {{kTargetCol, kTargetRow, kDirectionSouthEast, SmallMapSide::kMinorRiver},
                      {kTargetCol, kTargetRow, kDirectionSouth, SmallMapSide::kMajorRiver}});
  BattleRecord record = resolvedBattle();
  markBattleResidue(record);
  EXPECT_EQ(residueMarkedHexes(), 0);

  setBits(record.stateFlags, kResidueResult, 1);
  markBattleResidue(record);
  EXPECT_EQ(residueMarkedHexes(), 5);
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow), kLightResidueMark), 1);
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow), kHeavyResidueMark), 0);
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow + 1), kLightResidueMark), 0);
  // The target's south-east neighbour shares its row, so this is the hex across the minor river.
  EXPECT_EQ(hexField(cell(kTargetCol + 1, kTargetRow), kLightResidueMark), 0);
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow - 1), kLightResidueMark), 1);

  markBattleResidue(record);
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow), kHeavyResidueMark), 1);
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow - 1), kHeavyResidueMark), 1);
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow + 1), kHeavyResidueMark), 0);
}

TEST_F(BattleResultTest, ResidueNearTheEdgeMarksOnlyHexesOnTheMap) {
  // The first two positions lie off the map. The third is on it, but a last argument of 0 adds no
  // mark.
  addResidueMark(-1, 0, 1);
  addResidueMark(7, 7, 1);
  addResidueMark(2, 2, 0);
  EXPECT_EQ(residueMarkedHexes(), 0);
  BattleRecord record = resolvedBattle();
  record.targetCol = 0;
  record.targetRow = 0;
  setBits(record.stateFlags, kResidueResult, 1);
  markBattleResidue(record);
  // A target in this corner has three neighbours on the map, which makes 4 hexes with the target
  // itself.
  EXPECT_EQ(residueMarkedHexes(), 4);
}

// Losses are capped at the steps a unit holds. The first defender loses 1 of 3 and survives; the
// second is charged 4 but holds 2, so it is eliminated. Together that is 1 + 2 = 3 steps.
TEST_F(BattleResultTest, TheReplayCountsTheDefendersLossesAgainstTheirSteps) {
  BattleRecord record = resolvedBattle();
  defender(record, 0).topStep = 2;
  defender(record, 0).stepLosses = 1;
  defender(record, 1).topStep = 1;
  defender(record, 1).stepLosses = 4;
  countReplayBattleLosses(record, 1);
  EXPECT_EQ(replayState().stepsLost, 3);
  EXPECT_EQ(replayState().unitsEliminated, 1);
  EXPECT_EQ(replayState().strongPointsDestroyed, 0);

  // Once the record names a strong point, the defenders' step losses are not counted, so stepsLost
  // stays at 3. The last argument then decides whether a destroyed strong point is added: 0 adds
  // none, 1 adds one.
  record.strongPoint = 0;
  countReplayBattleLosses(record, 0);
  countReplayBattleLosses(record, 1);
  EXPECT_EQ(replayState().stepsLost, 3);
  EXPECT_EQ(replayState().strongPointsDestroyed, 1);
}

TEST_F(BattleResultTest, StepHitMarksAreClearedOnEveryUnit) {
  // The first and the last slot are marked, on units of both sides, so a clear that stops short of
  // the fourth slot or skips a side is noticed.
  unit(kFirstDefender).stepHitMarks = {1, 1, 0, 0};
  unit(kFirstAttacker).stepHitMarks = {0, 0, 0, 1};
  clearUnitStepHitMarks();
  for (const UnitRecord& record : gameDatabase().units) EXPECT_EQ(record.stepHitMarks, (StepBytes{}));
}

// The battle order end to end: table 1 reads one defender loss and no
// attacker loss at odds level 0 and row 0.
class BattleOrderTest : public BattleResultTest {
protected:
  void SetUp() override {
    BattleResultTest::SetUp();
    CrtRecord& table = gameDatabase().crts[0];
    table.defenderResults[0][0] = 1;
    table.attackerResults[0][0] = 0;
    // With 0 here the battle is fought out. An automatic overrun would leave canAct at 2, where
    // the order tests expect 0.
    table.overrunThreshold[0] = 0;
    table.residueStandard = 0;
  }

  // Steps the defenders still have on the map. topStepIndex counts from 0, hence the + 1: two
  // units of two steps give 4, and one loss from the table gives 3.
  static int defenderSteps() {
    int steps = 0;
    for (int index = kFirstDefender; index < kFirstDefender + kDefenderCount; ++index) {
      if (unit(index).withdrawn == 0) steps += unit(index).topStepIndex + 1;
    }
    return steps;
  }
};

// The flags say where the order comes from and what is on screen; the numbers are what the player
// must then hear and see.
struct ShownCase {
  const char* name;
  bool replay;
  bool computerMoving;
  bool computerOrder;
  bool panelOpen;
  int battleSounds;
  int panelDraws;
  int16_t battleChanged;
};

class BattleOrderShownTest : public BattleOrderTest, public ::testing::WithParamInterface<ShownCase> {};

// The outcome is the same in all cases: defender steps go from 4 to 3, the attacker is spent and
// one save is made. Only the presentation differs. The player's own order plays no sound and draws
// the panel just when it is already open.
TEST_P(BattleOrderShownTest, TheBattleIsResolvedAndAppliedExactlyOnce) {
  const ShownCase& c = GetParam();
  replayState().replayActive = c.replay ? 1 : 0;
  computer.moving = c.computerMoving ? 1 : 0;
  battleState().battlePanelOpen = c.panelOpen ? 1 : 0;
  // The die is already in the record that the order carries, so the result does not depend on a
  // roll made during execution.
  const std::vector<uint8_t> message = orderMessage(kOrderResolveCombat, resolvedBattle());
  if (c.replay) setExecutingRecordedOrder();
  if (c.computerOrder) setExecutingAiOrder();

  EXPECT_EQ(execute(message), 1);

  EXPECT_EQ(defenderSteps(), 3);
  EXPECT_EQ(unit(kFirstAttacker).canAct, 0);
  EXPECT_EQ(sound.battleSounds, c.battleSounds);
  EXPECT_EQ(panels.battlePanelDraws, c.panelDraws);
  EXPECT_EQ(panels.battleCommitButtonRefreshes, c.panelOpen ? 1 : 0);
  EXPECT_EQ(battleState().battleChanged, c.battleChanged);
  EXPECT_EQ(replayState().stepsLost, c.replay ? 1 : 0);
  EXPECT_EQ(session.turnEndSaves, 1);
  // Hit marks must not outlast the battle that made them.
  for (const UnitRecord& record : gameDatabase().units) EXPECT_EQ(record.stepHitMarks, (StepBytes{}));
  if (c.battleChanged != 0) {
    EXPECT_EQ(battleState().selectedBattleCol, kTargetCol);
    EXPECT_EQ(battleState().selectedBattleRow, kTargetRow);
    EXPECT_EQ(battleState().selectedAttackerCountry, kAttackingCountry);
  }
  // An order that merely arrives while the computer is moving is heard and drawn, but the view is
  // not centred on it.
  const bool shownFromTheStart = c.replay || c.computerOrder;
  EXPECT_EQ(view.centredOn.size(), shownFromTheStart ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleOrderShownTest,
                         ::testing::Values(ShownCase{"Replayed", true, false, false, false, 1, 1, 1},
                                           ShownCase{"ComputersOrder", false, true, true, false, 1, 1, 1},
                                           ShownCase{"WhileTheComputerMoves", false, true, false, false, 1, 1, 1},
                                           ShownCase{"PlayersOrder", false, false, false, false, 0, 0, 0},
                                           ShownCase{"PlayersOrderWithThePanelOpen", false, false, false, true, 0, 1,
                                                     0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each record has one bad reference: table number 0, unit 99, or a column base of 10 that takes
// the die off the table. The order still returns 1, but the full 4 steps, the canAct of 2 and the
// missing save show that nothing was applied.
TEST_F(BattleOrderTest, ABattleNamingWhatDoesNotExistIsDropped) {
  BattleRecord noTable = resolvedBattle();
  noTable.crtNumber = 0;
  BattleRecord noDefender = resolvedBattle();
  noDefender.defenders[1].unit = 99;
  BattleRecord dieOffTheTable = resolvedBattle();
  dieOffTheTable.columnBase = 10;
  for (const BattleRecord& record : {noTable, noDefender, dieOffTheTable}) {
    EXPECT_EQ(execute(orderMessage(kOrderResolveCombat, record)), 1);
  }
  EXPECT_EQ(defenderSteps(), 4);
  EXPECT_EQ(unit(kFirstAttacker).canAct, 2);
  EXPECT_EQ(session.turnEndSaves, 0);
}

// A replayed battle whose attacker or defender holds a top step index past
// its four slots (a damaged save) would take losses outside the unit.
TEST_F(BattleOrderTest, ABattleNamingAUnitWhoseStepsCannotBeIsDropped) {
  replayState().replayActive = 1;
  for (const int participant : {kFirstAttacker, kFirstDefender + 1}) {
    // Valid indexes are 0 to 3; 7 is past the slots and 255 is the largest value the byte can
    // hold.
    for (const uint8_t top : {uint8_t{7}, uint8_t{255}}) {
      SCOPED_TRACE(std::to_string(participant) + " top " + std::to_string(top));
      unit(participant).topStepIndex = top;
      // A full copy, so that a change to any unit shows up, not just one to the damaged unit.
      const std::vector<UnitRecord> before = gameDatabase().units;
      setExecutingRecordedOrder();
      EXPECT_EQ(execute(orderMessage(kOrderResolveCombat, resolvedBattle())), 1);
      EXPECT_TRUE(gameDatabase().units == before) << "no unit changed";
      EXPECT_EQ(session.turnEndSaves, 0);
      EXPECT_EQ(replayState().stepsLost, 0);
      // Restores the two steps, so that the next participant is tested as the only damaged unit.
      unit(participant).topStepIndex = 1;
    }
  }
}

}  // namespace
}  // namespace vostrel::test
