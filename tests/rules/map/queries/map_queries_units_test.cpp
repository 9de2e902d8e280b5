/*
 * Checks questions asked about single units and stacks: which stack group number is free, how many
 * operation points a unit has, whether it may refit, and whether a hex holds a unit matching the
 * selected stack. The tests write unit, formation and hex records in the shared game state and
 * then ask. The refit table starts from a unit that meets each condition and spoils or replaces
 * one at a time. The selection test also needs the hex stacks built first, and resets the
 * selection and replay state at the end.
 */
#include "rules/map/queries/map_queries_units.h"
#include "rules/map/selection/selected_stack.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "rules/map/derived_state_fixture.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/orders/replay/replay_state.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace {

using MapUnitQueriesTest = DerivedStateTest;

constexpr int kAxis = kSideAxis;
// The division's combat unit at (4, 6), two steps, its HQ the division HQ.
constexpr int kRefitter = kit::kSmallUnitDivisionCombat;

TEST_F(MapUnitQueriesTest, TheFreeStackGroupIsTheLowestUnusedFromTwo) {
  // With every unit on the map, the one taken off below is the only unit its flag can exclude.
  for (UnitRecord& listed : gameDatabase().units) listed.onMap = 1;
  unit(kit::kSmallUnitCorpsHq).stackGroup = 2;
  unit(kit::kSmallUnitCorpsCombat).stackGroup = 3;
  unit(kit::kSmallUnitArtillery).stackGroup = 5;
  // Neither another side's group nor one of a unit off the map takes 4.
  unit(kit::kSmallAlliedUnitOffset).stackGroup = 4;
  unit(kit::kSmallUnitSupport).stackGroup = 4;
  unit(kit::kSmallUnitSupport).onMap = 0;

  EXPECT_EQ(findFreeStackGroupNumber(kAxis), 4);
}

TEST_F(MapUnitQueriesTest, NoStackGroupIsFreeWhenTwoTo254AreInUse) {
  // This is a copy, not a reference, because adding units to the vector below can move its
  // elements.
  const UnitRecord model = unit(kit::kSmallUnitCorpsCombat);
  for (int group = 2; group <= 254; ++group) {
    UnitRecord grouped = model;
    grouped.onMap = 1;
    grouped.stackGroup = static_cast<uint8_t>(group);
    gameDatabase().units.push_back(grouped);
  }
  // Groups 2 to 254 are 253 numbers, all taken, and 0 reports that none is free. Taking the last
  // unit off the map frees 254 again.
  EXPECT_EQ(findFreeStackGroupNumber(kAxis), 0);

  gameDatabase().units.back().onMap = 0;
  EXPECT_EQ(findFreeStackGroupNumber(kAxis), 254);
}

TEST_F(MapUnitQueriesTest, OperationPointsAddTheExtraAndNoneWhileHoldingPosition) {
  unit(kRefitter).operationPoints = 9;
  unit(kRefitter).extraOperationPoints = 4;
  EXPECT_EQ(unitOperationPoints(unit(kRefitter)), 13);
  EXPECT_EQ(unitOperationPointsIfFree(kRefitter), 13);
  unit(kRefitter).holdPosition = 1;
  // Holding position gives 0 without touching the stored points, and an index of -1 gives the same
  // answer.
  EXPECT_EQ(unitOperationPointsIfFree(kRefitter), 0);
  EXPECT_EQ(unitOperationPointsIfFree(-1), 0);
}

TEST_F(MapUnitQueriesTest, RefitNeedsStepsToRestoreSupplyRangeAndOnlyOwnHexesAround) {
  struct Case {
    const char* name;
    std::function<void(UnitRecord& unit, UnitRecord& hq)> change;
    bool canRefit;
  };
  const std::vector<Case> cases = {
      {"damaged step, HQ revives", [](UnitRecord&, UnitRecord&) {}, true},
      {"damaged step, HQ does not revive", [](UnitRecord&, UnitRecord& hq) { hq.hqStepRevival = 0; }, false},
      {"lost step, HQ does not revive",
       [](UnitRecord& u, UnitRecord& hq) {
         // A step in state 5 can be restored without the HQ's revival value, whereas state 2, as
         // in the case before, cannot.
         hq.hqStepRevival = 0;
         u.stepStates[1] = 5;
       },
       true},
      {"as many refits as steps", [](UnitRecord& u, UnitRecord&) { u.refitCount = 2; }, false},
      {"next to a hex its side took this turn", [](UnitRecord&, UnitRecord&) { setControl(5, 6, 4); }, false},
      {"next to a hex without a side", [](UnitRecord&, UnitRecord&) { setControl(5, 6, 0); }, true},
      {"cannot act", [](UnitRecord& u, UnitRecord&) { u.canAct = 0; }, false},
      {"drew supply", [](UnitRecord& u, UnitRecord&) { u.drewSupply = 1; }, false},
      {"moved, played by a person", [](UnitRecord& u, UnitRecord&) { u.movedThisTurn = 1; }, false},
      {"moved, played by the computer",
       [](UnitRecord& u, UnitRecord&) {
         // Having moved blocks a refit for a person, but not for a side with a computer level set.
         u.movedThisTurn = 1;
         gameState().sideOptions[kSideAxis][kOptionComputerLevel] = 2;
       },
       true},
      {"supplied this turn only",
       [](UnitRecord& u, UnitRecord&) {
         // Supply received this turn makes up for the missing supply flag; without either one the
         // refit is refused.
         u.inSupply = 0;
         u.suppliedThisTurn = 1;
       },
       true},
      {"out of supply", [](UnitRecord& u, UnitRecord&) { u.inSupply = 0; }, false},
      {"HQ range active", [](UnitRecord& u, UnitRecord&) {
         // The active range flag can stand in for the ordinary one in the same way.
         u.inHqRange = 0;
         u.hqRangeActive = 1;
       },
       true},
      {"out of HQ range", [](UnitRecord& u, UnitRecord&) { u.inHqRange = 0; }, false},
      {"no formation", [](UnitRecord& u, UnitRecord&) { u.formationIndex = -1; }, false},
      {"short of ammunition the HQ hands out",
       [](UnitRecord& u, UnitRecord& hq) {
         // Step state 1 leaves no step to restore, so the missing bullet, 2 of 3, is the sole
         // ground for a refit, and it needs an HQ that hands out ammunition.
         u.stepStates[1] = 1;
         u.bulletsMax = 3;
         u.bullets = 2;
         hq.hqRefitAttack = 1;
       },
       true},
      {"short of ammunition, HQ hands none out",
       [](UnitRecord& u, UnitRecord&) {
         u.stepStates[1] = 1;
         u.bulletsMax = 3;
         u.bullets = 2;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    UnitRecord& refitter = unit(kRefitter);
    UnitRecord& hq = unit(kit::kSmallUnitDivisionHq);
    // The cases change this HQ's record. Unless it is the one the unit's formation points to,
    // those changes would prove nothing.
    ASSERT_EQ(gameDatabase().formations[static_cast<size_t>(refitter.formationIndex)].hqUnit,
              kit::kSmallUnitDivisionHq);
    hq.hqStepRevival = 5;
    refitter.canAct = 1;
    refitter.inSupply = 1;
    refitter.inHqRange = 1;
    refitter.stepStates[1] = 2;
    c.change(refitter, hq);
    EXPECT_EQ(canUnitRefit(kRefitter), c.canRefit);
  }
}

TEST_F(MapUnitQueriesTest, AHexHasAUnitOfTheSelectedGroupWhenOneSharesTheLeadsFormationEntry) {
  rebuildHexStacks(false, false, true);
  // Passing -1 leaves the stack deselected, and resetting first removes what an earlier selection
  // wrote.
  auto select = [](int lead) {
    resetSelectedStack();
    selectedStack().selected = lead != -1 ? 1 : 0;
    selectedStack().movingUnits[0] = static_cast<int16_t>(lead);
  };
  // The corps combat unit and the artillery sit in entries 2 and 1 of the corps.
  select(kit::kSmallUnitCorpsCombat);
  EXPECT_TRUE(hexHasUnitOfSelectedGroup(4, 4));
  EXPECT_FALSE(hexHasUnitOfSelectedGroup(2, 5));
  // The division's combat unit is in entry 2 of another formation.
  EXPECT_FALSE(hexHasUnitOfSelectedGroup(4, 6));
  select(kit::kSmallUnitArtillery);
  EXPECT_TRUE(hexHasUnitOfSelectedGroup(2, 5));
  // A headquarters or a support unit as lead gives no match on the hexes asked about.
  select(kit::kSmallUnitCorpsHq);
  EXPECT_FALSE(hexHasUnitOfSelectedGroup(4, 4));
  select(kit::kSmallUnitSupport);
  EXPECT_FALSE(hexHasUnitOfSelectedGroup(3, 2));
  select(-1);
  EXPECT_FALSE(hexHasUnitOfSelectedGroup(4, 4));
  // A lead left in the record after deselection counts for nothing.
  select(kit::kSmallUnitCorpsCombat);
  selectedStack().selected = 0;
  EXPECT_FALSE(hexHasUnitOfSelectedGroup(4, 4));

  select(kit::kSmallUnitCorpsCombat);
  // The selection is valid here, so the refusal comes from the running replay alone.
  replayState().replayActive = 1;
  EXPECT_FALSE(hexHasUnitOfSelectedGroup(4, 4));
  replayState().replayActive = 0;
  resetSelectedStack();
}

}  // namespace
