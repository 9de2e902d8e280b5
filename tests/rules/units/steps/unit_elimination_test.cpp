/*
 * Checks what becomes of a unit that is eliminated and where a further unit may stack.
 * eliminateUnit either withdraws the unit for good or rebuilds it, at a reserve objective within
 * reach or, failing that, later through the reserve OMA. The unit's kiaStatus, its earlier
 * eliminations and the caller's two flags decide whether a rebuild is allowed. Each elimination
 * tested for it also adds an event to the history log.
 */
#include "rules/units/steps/unit_elimination.h"

#include <gtest/gtest.h>

#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/units/evolution_fixture.h"
#include "rules/units/steps/unit_rebuild.h"

namespace vostrel::test {
namespace {

// From the corps combat unit's hex (4, 4) a leg unit reaches (1, 3) and
// (1, 4) for 20 operation points, (1, 5) and (1, 6) for 19 and (2, 4) for 13;
// the nearest Allied combat unit is 6 hexes from column 1 and 5 from (2, 4).
using EliminationTest = EvolutionTest;

TEST_F(EliminationTest, AOneLifeUnitIsRebuiltOnceThenWithdrawn) {
  // The objective's range of 20 covers the path cost of 19 from (4, 4).
  addReserveObjective(1, 5, 20);
  UnitRecord& combat = unit(kCombat);
  combat.kiaStatus = 1;
  // The rebuilt unit comes back as {1, 3, 3, 0}: one present step, the other two waiting for a
  // refit, and the empty slot still empty.
  combat.stepStates = {2, 1, 2, 0};
  combat.entrenchClass = 1;
  combat.moveTargetColumn = 6;
  combat.moveTargetRow = 4;
  // Bullets and carried supply start at 0, so the 3 and 2 expected later show that they were
  // refilled from the start values.
  combat.bulletsStart = 3;
  combat.bullets = 0;
  combat.supplyStart = 2;
  combat.carriedSupply = 0;

  eliminateUnit(kCombat, false, false);

  EXPECT_EQ(combat.withdrawn, 0);
  EXPECT_EQ(combat.column, 1);
  EXPECT_EQ(combat.row, 5);
  EXPECT_EQ(combat.stepStates, (StepBytes{1, 3, 3, 0}));
  EXPECT_EQ(combat.topStepIndex, 0);
  EXPECT_EQ(combat.sighting, 2);
  EXPECT_EQ(combat.entrenchClass, 0);
  EXPECT_EQ(combat.moveTargetColumn, 0);
  EXPECT_EQ(combat.moveTargetRow, 0);
  EXPECT_EQ(combat.bullets, 3);
  EXPECT_EQ(combat.carriedSupply, 2);
  EXPECT_EQ(combat.eliminationCount, 1);

  // The one life is used up: the elimination count is already 1, so the same call now withdraws
  // the unit. Only its present step changes, from 1 to 2.
  eliminateUnit(kCombat, false, false);

  EXPECT_EQ(combat.withdrawn, 1);
  EXPECT_EQ(combat.removalTurn, kTurn);
  EXPECT_EQ(combat.onMap, 0);
  EXPECT_EQ(combat.stepStates, (StepBytes{2, 3, 3, 0}));
  EXPECT_EQ(combat.eliminationCount, 2);
}

struct ReserveCase {
  std::vector<std::pair<uint8_t, uint8_t>> objectives;
  uint8_t column;
  uint8_t row;
};

class ReserveObjectiveTest : public EvolutionTest, public ::testing::WithParamInterface<ReserveCase> {};

TEST_P(ReserveObjectiveTest, TheReserveObjectiveOfLowestPathCostWins) {
  const ReserveCase& c = GetParam();
  for (const auto& [column, row] : c.objectives) addReserveObjective(column, row, 20);
  // A kiaStatus of 2 also allows a rebuild, so the test depends on the choice of objective alone.
  unit(kCombat).kiaStatus = 2;

  eliminateUnit(kCombat, false, false);

  EXPECT_EQ(unit(kCombat).column, c.column);
  EXPECT_EQ(unit(kCombat).row, c.row);
}

// In the first row 19 beats 20. In the third row both hexes cost 20, so (1, 4), being listed
// first, would win if the unit could stack there. In the last row (2, 4) costs 13 against 20 and
// loses only because of the enemy nearby.
INSTANTIATE_TEST_SUITE_P(Objectives, ReserveObjectiveTest,
                         ::testing::Values(ReserveCase{{{1, 3}, {1, 5}}, 1, 5},  // lower cost listed later
                                           ReserveCase{{{1, 6}, {1, 5}}, 1, 6},  // equal cost: the first
                                           // the supply unit of another country holds (1, 4)
                                           ReserveCase{{{1, 4}, {1, 3}}, 1, 3},
                                           // (2, 4) is cheapest but an enemy is 5 hexes away
                                           ReserveCase{{{2, 4}, {1, 3}}, 1, 3}));

TEST_F(EliminationTest, AnObjectiveOutOfReachOrOfTheEnemyTakesNoReserves) {
  addReserveObjective(1, 5, 18);  // costs 19
  addReserveObjective(1, 3, 20);
  // The range of 20 just covers the cost of (1, 3), so enemy control is what rules it out. No
  // reserve OMA is set either, which leaves withdrawal.
  setControl(1, 3, kSideAllied);
  unit(kCombat).kiaStatus = 2;

  eliminateUnit(kCombat, false, false);

  EXPECT_EQ(unit(kCombat).withdrawn, 1);
}

struct OmaCase {
  int unit;
  uint8_t arrivalTurn;
};

class ReserveOmaTest : public EvolutionTest, public ::testing::WithParamInterface<OmaCase> {};

// Reserve OMA 3 brings units back after 2 turns and headquarters after 5.
TEST_P(ReserveOmaTest, AUnitWithoutAReserveObjectiveComesBackThroughTheReserveOma) {
  const OmaCase& c = GetParam();
  setReserveOma(3, 2, 5);
  UnitRecord& lost = unit(c.unit);
  lost.kiaStatus = 1;
  // These fields are given values so that the zeros expected below show a real reset.
  lost.atSea = 1;
  lost.pinned = 1;
  lost.shipLane = 2;
  const StepBytes defence = lost.stepDefence;

  eliminateUnit(c.unit, false, false);

  EXPECT_EQ(lost.withdrawn, 0);
  EXPECT_EQ(lost.arrivalTurn, c.arrivalTurn);
  EXPECT_EQ(lost.arrivalStatus, 13);
  EXPECT_EQ(lost.column, 0);
  EXPECT_EQ(lost.row, 0);
  EXPECT_EQ(lost.onMap, 0);
  EXPECT_EQ(lost.atSea, 0);
  EXPECT_EQ(lost.pinned, 0);
  EXPECT_EQ(lost.shipLane, 0);
  // A slot with a defence value is a step of the unit and waits for a refit (3), while a slot
  // without one stays 0. Unlike a rebuild at an objective, no step is present yet.
  for (size_t slot = 0; slot < defence.size(); ++slot) {
    EXPECT_EQ(lost.stepStates[slot], defence[slot] != 0 ? 3 : 0) << slot;
  }
}

// The arrival turn is the current turn plus the delay: from turn 1 that gives 1 + 2 = 3 for the
// combat unit and 1 + 5 = 6 for the headquarters.
INSTANTIATE_TEST_SUITE_P(Units, ReserveOmaTest,
                         ::testing::Values(OmaCase{kit::kSmallUnitCorpsCombat, 3}, OmaCase{kit::kSmallUnitCorpsHq, 6}));

struct RebuildRuleCase {
  int unit;
  bool noRebuild;
  bool onlyHqRebuilds;
  uint8_t withdrawn;
};

class RebuildRuleTest : public EvolutionTest, public ::testing::WithParamInterface<RebuildRuleCase> {};

TEST_P(RebuildRuleTest, TheCallerDecidesWhoMayBeRebuilt) {
  const RebuildRuleCase& c = GetParam();
  // With a reserve OMA available and a kiaStatus that allows a rebuild, a withdrawal can only come
  // from the caller's flags.
  setReserveOma(3, 2, 5);
  unit(c.unit).kiaStatus = 2;

  eliminateUnit(c.unit, c.noRebuild, c.onlyHqRebuilds);

  EXPECT_EQ(unit(c.unit).withdrawn, c.withdrawn);
}

// The second flag spares the headquarters but not the combat unit, and the first one withdraws
// even a headquarters.
INSTANTIATE_TEST_SUITE_P(Flags, RebuildRuleTest,
                         ::testing::Values(RebuildRuleCase{kit::kSmallUnitCorpsHq, false, true, 0},
                                           RebuildRuleCase{kit::kSmallUnitCorpsCombat, false, true, 1},
                                           RebuildRuleCase{kit::kSmallUnitCorpsCombat, false, false, 0},
                                           RebuildRuleCase{kit::kSmallUnitCorpsHq, true, false, 1}));

TEST_F(EliminationTest, APermanentLossIsWithdrawnWithItsStepsMarkedLost) {
  // The reserve OMA is available, yet a permanent loss must not use it.
  setReserveOma(3, 2, 5);
  UnitRecord& combat = unit(kCombat);
  // The present 1 and the damaged 14 become 2, the 5 in the countdown becomes 3, and the 3 stays
  // as it is.
  combat.stepStates = {1, 5, 14, 3};
  combat.omaIndex = 4;
  combat.transportMode = 1;
  combat.alertStatus = 2;
  combat.topStepIndex = 0;

  eliminateUnit(kCombat, false, false);

  EXPECT_EQ(combat.withdrawn, 1);
  EXPECT_EQ(combat.stepStates, (StepBytes{2, 3, 2, 3}));
  EXPECT_EQ(combat.omaIndex, 0);
  EXPECT_EQ(combat.transportMode, 0);
  EXPECT_EQ(combat.alertStatus, 0);
  EXPECT_TRUE(hexField(cell(4, 4), kRedraw));
}

TEST_F(EliminationTest, ACombatUnitEliminatedTwiceLogsTwoUnitEvents) {
  setReserveOma(3, 2, 5);
  unit(kCombat).kiaStatus = 2;
  const HistoryLog& log = gameDatabase().history;

  eliminateUnit(kCombat, false, false);
  eliminateUnit(kCombat, false, false);

  ASSERT_EQ(log.events.size(), 2u);
  EXPECT_EQ(log.events[0], (HistoryEvent{kTurn, kSideAxis, 1, 4, 4, kCombat}));
  // The first elimination took the unit off the map to wait for its return, so the second event is
  // logged at (0, 0).
  EXPECT_EQ(log.events[1], (HistoryEvent{kTurn, kSideAxis, 1, 0, 0, kCombat}));
  EXPECT_EQ(log.unitEventCount, 2);
  EXPECT_EQ(log.eventCount, 2);
  EXPECT_EQ(sharedTextBuffer(), "Unit [1st Grenadiers]");
}

// The support unit at (3, 2) comes back at the reserve objective (1, 3).
TEST_F(EliminationTest, ARebuiltSupportUnitEliminatedAgainLogsAnUncountedEvent) {
  addReserveObjective(1, 3, 20);
  unit(kSupport).kiaStatus = 1;
  const HistoryLog& log = gameDatabase().history;

  eliminateUnit(kSupport, false, false);
  // The second elimination has to start from the rebuilt unit at (1, 3), so the test stops here if
  // the rebuild failed.
  ASSERT_EQ(unit(kSupport).withdrawn, 0);
  ASSERT_EQ(unit(kSupport).column, 1);
  eliminateUnit(kSupport, false, false);

  ASSERT_EQ(log.events.size(), 2u);
  EXPECT_EQ(log.events[0].eventType, 1);
  // This event has type 6 instead of 1. It raises the total event count to 2 but leaves the unit
  // event count at 1.
  EXPECT_EQ(log.events[1], (HistoryEvent{kTurn, kSideAxis, 6, 1, 3, kSupport}));
  EXPECT_EQ(log.unitEventCount, 1);
  EXPECT_EQ(log.eventCount, 2);
  EXPECT_EQ(unit(kSupport).withdrawn, 1);
}

struct StackCase {
  int unit;
  uint8_t column;
  uint8_t row;
  bool major;  // the unit's country is a major country
  bool fits;
};

class CanStackInHexTest : public EvolutionTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(CanStackInHexTest, AUnitJoinsOnlyItsSideWithinTheStackLimit) {
  const StackCase& c = GetParam();
  // The flag is written in both directions because it decides the mixed case: at (1, 4) the combat
  // unit may join another country's unit only if its own country is major. The support unit shares
  // the country there and fits without it.
  gameDatabase().countries[unit(c.unit).country].majorCountry = c.major ? 1 : 0;
  EXPECT_EQ(canStackInHex(c.unit, c.column, c.row), c.fits);
}

INSTANTIATE_TEST_SUITE_P(
    Hexes, CanStackInHexTest,
    ::testing::Values(StackCase{kit::kSmallUnitCorpsCombat, 5, 5, false, true},   // empty
                      StackCase{kit::kSmallUnitCorpsCombat, 1, 4, true, true},    // own side, other country
                      StackCase{kit::kSmallUnitCorpsCombat, 1, 4, false, false},  // a minor country's unit
                      StackCase{kit::kSmallUnitCorpsCombat, 7, 4, true, false},   // enemy
                      StackCase{kit::kSmallUnitSupport, 1, 4, false, true}));     // its own country

// Side 1 stacks at most 3 units in a hex.
TEST_F(EliminationTest, AFullHexTakesNoFurtherUnit) {
  for (const int index : {kit::kSmallUnitCorpsHq, kit::kSmallUnitDivisionHq}) {
    unit(index).column = 5;
    unit(index).row = 5;
  }
  // Changing a unit's column and row does not update the hex stacks, so they are rebuilt before
  // each check. With two units on the hex the combat unit would be the third and fits; with three
  // it would be the fourth.
  rebuildHexStacks(false, false, false);
  EXPECT_TRUE(canStackInHex(kCombat, 5, 5));

  unit(kit::kSmallUnitDivisionCombat).column = 5;
  unit(kit::kSmallUnitDivisionCombat).row = 5;
  rebuildHexStacks(false, false, false);
  EXPECT_FALSE(canStackInHex(kCombat, 5, 5));
}

TEST_F(EliminationTest, EliminatingASelectedUnitClearsTheSelection) {
  selectStackAt(4, 4, kCombat);
  ASSERT_TRUE(isUnitSelected(kCombat));

  // Forbidding the rebuild means the unit is withdrawn for certain.
  eliminateUnit(kCombat, true, false);

  EXPECT_FALSE(isUnitSelected(kCombat));
  resetSelectedStack();
}

}  // namespace
}  // namespace vostrel::test
