/*
 * Checks how the computer's fire support uses guns and air strikes for a planned attack, and how
 * guns fire at defenders that escape the battle. buildSupport lays out the map, ties side 1's
 * units to one formation and makes its operation current; beginPlannedAttack then fixes the target
 * before the support is stepped. A step that returns 1 has more to do, one that returns 0 is
 * finished, and moves have to be walked out between steps. Results are read from asset slots, the
 * last bombard order and the attack state.
 */
#include "ai/attacks/support_fire.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ai/attacks/unit_action.h"
#include "ai/attacks/unit_action_fixture.h"
#include "ai/phases/action_cycle.h"
#include "data/game_database.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/movement/move_animation.h"
#include "rules/orders/order_pipeline.h"

namespace vostrel::test {
namespace support_fire_test {
namespace {

// A gun at (4, 2) is two hexes from the target at (4, 4) and can fire; one at (4, 1) is three away
// and has to move first.
constexpr uint8_t kGunRange = 2;

// Side 1's attack on (4, 4) with fire support: unit 0 stands in the target,
// and the current operation's formation holds every unit of side 1, its area
// the whole map. Country 0 has one strike of each kind this turn and four
// free slots of each.
class SupportFireTest : public UnitActionTest {
protected:
  // The order matters: buildAttack makes the units and sets the turn, the operation needs its
  // number before the formation can name it, and the formation has to be in the database before
  // its operation is made current. The operation is a copy, so the 64 area hexes added here do not
  // pile up in the caller's record.
  void buildSupport(std::vector<SmallMapUnit> units, AiOperationRecord operation) {
    buildAttack(std::move(units));
    for (int column = 0; column < 8; ++column) {
      for (int row = 0; row < 8; ++row) {
        operation.areaHexes.push_back({.flags = kHexClassPrimary, .column = static_cast<uint8_t>(column),
                                       .row = static_cast<uint8_t>(row)});
      }
    }
    const int number = addOperation(operation);
    std::vector<int> members;
    for (size_t index = 0; index < gameDatabase().units.size(); ++index) {
      if (gameDatabase().units[index].side == 1) members.push_back(static_cast<int>(index));
    }
    FormationRecord formation;
    formation.side = 1;
    formation.aiOperationIndex = static_cast<int16_t>(number);
    for (size_t slot = 0; slot < members.size(); ++slot) {
      formation.entrySlots[0][slot] = static_cast<int16_t>(members[slot]);
      unit(members[slot]).formationIndex = 0;
    }
    gameDatabase().formations = {formation};
    makeFormationOperationCurrent(0);
    CountryRecord& country = gameDatabase().countries[0];
    country.turnTable[1][2] = 1;  // air strikes of kind 4 this turn
    country.turnTable[1][3] = 1;  // of kind 5
    country.turnTable[1][12] = 3; // bombardments a hex may take
    for (auto& slots : country.assetSlots) slots.fill(kAssetSlotAvailable);
  }

  static SmallMapUnit gun(int column, int row) {
    return {.side = 1, .country = 0, .unitType = kUnitTypeArtillery, .column = column, .row = row};
  }
  // Call it after buildSupport, which builds the units anew and would drop these values.
  static void armGun(int index) {
    unit(index).ifAttackRating = 4;
    unit(index).artilleryRange = kGunRange;
  }

  static int16_t strikeSlot(int kind, int slot) {
    return gameDatabase().countries[0].assetSlots[static_cast<size_t>(kind)][static_cast<size_t>(slot)];
  }

  // Calls the support on the plan's target until it is done; the calls.
  static int supportUntilDone(int limit = 20) {
    for (int call = 1; call <= limit; ++call) {
      const int16_t more = stepSupportFire(kTargetColumn, kTargetRow);
      walkTheMove();
      if (more == 0) return call;
    }
    return limit + 1;
  }

  static int16_t lastFiringUnit() { return currentOrderState().lastBombard.firingUnit; }
};

struct StrikeSizeCase {
  const char* name;
  uint8_t unitRule;
  uint8_t strongPointRule;
  int defenderSteps;
  int strongPointLevel;  // -1 none
  bool placed;
};

TEST_F(SupportFireTest, AirStrikesGoOnlyOnTargetsOfTheOperationsSize) {
  // The strong point's level counts one higher than stored: level 1 gives 2, which meets a rule of
  // 2 but not of 3. In both strong point rows the unit rule is 0, so the defender's steps cannot
  // earn the strike, not even the four in the last row.
  const StrikeSizeCase cases[] = {
      {"two steps against a rule of 2", 2, 0, 2, -1, true},
      {"one step against a rule of 2", 2, 0, 1, -1, false},
      {"one step against a rule of 1", 1, 0, 1, -1, true},
      {"never", 0, 0, 4, -1, false},
      {"a strong point of level 1 is 2 against 2", 0, 2, 1, 1, true},
      {"a strong point of level 1 is 2 against 3", 0, 3, 4, 1, false},
  };
  for (const StrikeSizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    AiOperationRecord operation = defendOperation();
    operation.airStrike1Units = c.unitRule;
    operation.airStrike1StrongPoints = c.strongPointRule;
    buildSupport({defender(kTargetColumn, kTargetRow, c.defenderSteps), attacker(kTargetColumn, 1)}, operation);
    if (c.strongPointLevel >= 0) {
      StrongPointRecord point;
      point.side = 2;
      point.column = kTargetColumn;
      point.row = kTargetRow;
      point.topStepIndex = static_cast<uint8_t>(c.strongPointLevel);
      gameDatabase().strongPoints = {point};
      setStrongPoint(cell(kTargetColumn, kTargetRow), 0);
    }
    beginPlannedAttack(plan({{1, kTargetColumn, kNorthRow}}), 0);
    supportUntilDone();
    EXPECT_EQ(strikeSlot(4, 0) == kAssetSlotPlaced, c.placed);
    EXPECT_EQ(strikeSlot(5, 0), kAssetSlotAvailable) << "the second kind has no rule";
  }
}

TEST_F(SupportFireTest, UsedStrikeSlotsPlaceNothing) {
  struct SlotCase {
    int16_t available;
    std::array<int16_t, 4> slots;
    int16_t placed;
  };
  // Slots marked 2 count against the turn's strikes: one strike with one slot spent leaves none,
  // while two strikes with one spent leave one, which goes to slot 1. Five strikes with all four
  // slots spent fail for want of a free slot.
  const SlotCase cases[] = {{0, {1, 1, 1, 1}, 0}, {1, {2, 1, 1, 1}, 0}, {5, {2, 2, 2, 2}, 0}, {2, {2, 1, 1, 1}, 1}};
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.available);
    buildSupport({defender(kTargetColumn, kTargetRow, 2), attacker(kTargetColumn, 1)}, defendOperation());
    gameDatabase().countries[0].assetSlots[4] = c.slots;
    beginPlannedAttack(plan({{1, kTargetColumn, kNorthRow}}), 0);
    EXPECT_EQ(placeAiAirStrike(c.available, 4), c.placed);
    EXPECT_EQ(strikeSlot(4, 1), c.placed != 0 ? kAssetSlotPlaced : c.slots[1]);
  }
}

struct SpreadCase {
  const char* name;
  uint8_t spread;
  bool enemySouth;  // a second enemy unit south of the target
  bool placed;
  int row;          // where the strike lands
};

// An own unit stands north of the target, next to it.
TEST_F(SupportFireTest, AStrikeThatMaySpreadMovesAwayFromOwnUnitsAndIsNotPlacedAmongMoreOfThem) {
  // With spread 1 the hexes around the strike count. In the first row the strike goes to (4, 5),
  // two hexes from the own unit at (4, 3); in the second the target has one enemy hex against one
  // own hex, so nothing is placed. Spread 0 reaches no neighbour, and the strike stays on (4, 4).
  const SpreadCase cases[] = {
      {"to the enemy neighbour with no own unit around", 1, true, true, kSouthRow},
      {"as many own hexes around as enemy ones", 1, false, false, 0},
      {"on the target when it may not spread", 0, false, true, kTargetRow},
  };
  for (const SpreadCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SmallMapUnit> units = {defender(), attacker(kTargetColumn, kNorthRow)};
    if (c.enemySouth) units.push_back(defender(kTargetColumn, kSouthRow));
    buildSupport(units, defendOperation());
    gameDatabase().countries[0].airStrike1Radius = c.spread;
    beginPlannedAttack(plan({{1, kTargetColumn, kNorthRow}}), 0);
    EXPECT_EQ(placeAiAirStrike(1, 4), c.placed ? 1 : 0);
    const AssetTarget target = gameDatabase().countries[0].assetTargets[4][0];
    // Without a placement the stored row stays 0; no case lands a strike on row 0, so the two
    // cannot be confused.
    EXPECT_EQ(target.row, c.placed ? c.row : 0);
    if (!c.placed) {
      EXPECT_EQ(countHexes(kTargetHighlight), 0) << "no placement marks are left on the map";
    }
  }
}

TEST_F(SupportFireTest, AGunInRangeFiresAtOnce) {
  AiOperationRecord operation = defendOperation();
  operation.artilleryUnits = 1;
  buildSupport({defender(), gun(kTargetColumn, 2)}, operation);
  armGun(1);
  beginPlannedAttack(plan({}), 0);
  EXPECT_EQ(stepSupportFire(kTargetColumn, kTargetRow), 1);
  EXPECT_EQ(lastFiringUnit(), 1);
  EXPECT_EQ(aiAttackState().supportFireStep, kSupportFireArtillery);
}

TEST_F(SupportFireTest, AGunOutOfRangeFiresOnTheCallAfterItsMove) {
  AiOperationRecord operation = defendOperation();
  operation.artilleryUnits = 1;
  // Unit 2 next to the target keeps it in sight while the gun moves.
  buildSupport({defender(), gun(kTargetColumn, 1), attacker(kTargetColumn, kNorthRow)}, operation);
  armGun(1);
  beginPlannedAttack(plan({}), 0);
  // This call only starts the move toward the hex kept in fireColumn and fireRow, so no unit has
  // fired yet and the order state still holds -1.
  EXPECT_EQ(stepSupportFire(kTargetColumn, kTargetRow), 1);
  EXPECT_EQ(lastFiringUnit(), -1);
  EXPECT_EQ(aiAttackState().supportFireStep, kSupportFireArtilleryMoving);
  walkTheMove();
  EXPECT_EQ(unit(1).column, aiAttackState().fireColumn);
  EXPECT_EQ(unit(1).row, aiAttackState().fireRow);
  EXPECT_EQ(stepSupportFire(kTargetColumn, kTargetRow), 1);
  EXPECT_EQ(lastFiringUnit(), 1);
}

TEST_F(SupportFireTest, AGunWhoseMoveLeftItWhereItStoodIsDroppedForTheAirStrikes) {
  AiOperationRecord operation = defendOperation();
  operation.artilleryUnits = 1;
  buildSupport({defender(), gun(kTargetColumn, 1)}, operation);
  armGun(1);
  beginPlannedAttack(plan({}), 0);
  ASSERT_EQ(stepSupportFire(kTargetColumn, kTargetRow), 1);
  ASSERT_EQ(aiAttackState().supportFireStep, kSupportFireArtilleryMoving);
  // The move is stopped before the gun takes a step.
  moveAnimation() = MoveAnimation{};
  // The place is written by hand, past the move rules, so the hex stacks have to be rebuilt to
  // match.
  unit(1).column = kTargetColumn;
  unit(1).row = 1;
  rebuildHexStacks(true, false, false);

  EXPECT_EQ(stepSupportFire(kTargetColumn, kTargetRow), 1);
  // The gun is not tried again, which keeps a blocked move from repeating without end.
  EXPECT_EQ(aiAttackState().supportFireStep, kSupportFireAirStrike1);
  EXPECT_EQ(lastFiringUnit(), -1);
}

TEST_F(SupportFireTest, ADefenderThatRetreatedIntoADugInHexIsNotPursued) {
  for (const uint8_t dugIn : {0, 1}) {
    SCOPED_TRACE(dugIn);
    buildSupport({defender(), defender(), gun(kTargetColumn, 1)}, defendOperation());
    armGun(2);
    // The plan notes the defenders while both still stand in the target, so it has to begin before
    // unit 1 is moved away.
    beginPlannedAttack(plan({}), 0);
    // Unit 1 got away to (4, 2) and stands dug in there or not.
    unit(1).row = 2;
    unit(1).entrenchClass = dugIn;
    rebuildHexStacks(true, false, false);
    EXPECT_EQ(pickPursuitTarget(), dugIn != 0 ? -1 : 1);
    EXPECT_EQ(aiAttackState().defenders[1], dugIn != 0 ? -1 : 1);
    EXPECT_EQ(aiAttackState().defenders[0], 0) << "still on the target: not a pursuit target";
  }
}

TEST_F(SupportFireTest, AfterTheBattleTheGunsFireAtADefenderThatGotAway) {
  AiOperationRecord operation = defendOperation();
  operation.artilleryUnits = 1;
  buildSupport({defender(), defender(), gun(kTargetColumn, 1), attacker(kTargetColumn, kNorthRow)}, operation);
  armGun(2);
  beginPlannedAttack(plan({{3, kTargetColumn, kNorthRow}}), 0);
  // The battle was fought and unit 1 retreated to (4, 2).
  setBits(battleState().currentBattle.stateFlags, kResolved, 1);
  unit(1).row = 2;
  rebuildHexStacks(true, false, false);

  // The resolved flag sends the step on to pursuit fire. The gun at (4, 1) is one hex from unit 1
  // at (4, 2), within its range of 2, so it fires in the same call.
  EXPECT_EQ(stepAiUnitAction(0), 1);
  EXPECT_EQ(aiAttackState().attackStage, kPursuitFireUnderWay);
  EXPECT_EQ(aiAttackState().pursuitTarget, 1);
  EXPECT_EQ(lastFiringUnit(), 2);
  EXPECT_EQ(currentOrderState().lastBombard.targetRow, 2);
}

TEST_F(SupportFireTest, WithoutACurrentOperationNoFireSupportIsCalledIn) {
  AiOperationRecord operation = defendOperation();
  operation.artilleryUnits = 1;
  operation.airStrike1Units = 1;
  buildSupport({defender(), gun(kTargetColumn, 2)}, operation);
  armGun(1);
  // Resetting after buildSupport takes the current operation away again; its rules of 1 for guns
  // and strikes would otherwise let both be used on this target.
  resetAiPhaseState();
  beginPlannedAttack(plan({}), 0);
  EXPECT_EQ(stepSupportFire(kTargetColumn, kTargetRow), 0);
  EXPECT_EQ(lastFiringUnit(), -1);
  EXPECT_EQ(strikeSlot(4, 0), kAssetSlotAvailable);
}

}  // namespace
}  // namespace support_fire_test
}  // namespace vostrel::test
