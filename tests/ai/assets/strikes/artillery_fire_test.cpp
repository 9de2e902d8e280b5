/*
 * Checks how side 1's artillery chooses a target, moves a gun and fires. The fire matrix lists the
 * hexes that can be fired at, each with its die and its firers; a value is worked out for an
 * entry, and the best one gets the fire. Some tests build the matrix and call the value or the
 * fire step directly, the others go through the air strike cycle, which turns to the artillery
 * once its strikes are done. The strike state carries a moving gun, its target and the targets
 * given up from one call to the next, so it is reset around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/assets/strikes/air_strike_cycle.h"
#include "ai/assets/strikes/artillery_fire.h"
#include "ai/matrices/fire_matrix.h"
#include "ai/matrices/fire_matrix_fixture.h"
#include "data/game_database.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/movement/move_animation.h"

namespace vostrel::test {
namespace artillery_fire_test {
namespace {

// A gun at (4, 5) is two hexes from here in the same column, so it has the target in range without
// moving.
constexpr int kTargetColumn = 4;
constexpr int kTargetRow = 3;

// Side 1's guns fire on the 8 x 8 map of the fire matrix; no country has
// air strikes, so a cycle's first call goes over to the artillery.
class ArtilleryFireTest : public FireMatrixTest {
protected:
  void SetUp() override {
    FireMatrixTest::SetUp();
    // The strike state is global: a gun still waiting to fire or a target given up in an earlier
    // test would otherwise change what the next cycle does.
    airStrikeState() = AirStrikeState{};
  }
  void TearDown() override {
    airStrikeState() = AirStrikeState{};
    FireMatrixTest::TearDown();
  }

  // Every unit of side 1 joins one formation whose operation fires on its
  // area, the whole map.
  static void giveAreaFire() {
    // Must run after the units are placed and have their sides, since it goes through the unit
    // list once and a unit added later would have no formation.
    AiOperationRecord operation = defendOperation();
    operation.ifOption = 2;
    for (int column = 0; column < 8; ++column) {
      for (int row = 0; row < 8; ++row) {
        operation.areaHexes.push_back(
            {.flags = kHexClassPrimary, .column = static_cast<uint8_t>(column), .row = static_cast<uint8_t>(row)});
      }
    }
    // The operation has to be added first, because the formation refers to it by the number handed
    // back here.
    const int number = addOperation(operation);
    FormationRecord formation;
    formation.side = 1;
    formation.aiOperationIndex = static_cast<int16_t>(number);
    size_t slot = 0;
    for (size_t index = 0; index < gameDatabase().units.size(); ++index) {
      if (gameDatabase().units[index].side != 1) continue;
      // The slot advances for side 1's units alone, so the formation is filled without gaps
      // although enemy units lie between them in the list.
      formation.entrySlots[0][slot++] = static_cast<int16_t>(index);
      unit(static_cast<int>(index)).formationIndex = 0;
    }
    // Replaces the whole list, which is what makes formation index 0, given to each unit above,
    // the right one.
    gameDatabase().formations = {formation};
  }

  // A new cycle whose strikes are all placed at once.
  static void beginCycle(int16_t secondCycle) {
    // The first step finds no strike to place and changes to phase 1, so the caller's next step is
    // the first one for the artillery. A failed assertion here leaves only this helper, not the
    // calling test.
    resetAirStrikeCycle(secondCycle);
    ASSERT_EQ(stepAirStrikeCycle(), 1);
    ASSERT_EQ(airStrikeState().targetPhase, 1);
  }

  // Points into the matrix itself, so that a test can change the entry; the pointer must not be
  // used after the matrix is built again. Null means the hex is no target.
  static FireMatrixEntry* entryAt(int column, int row) {
    for (FireMatrixEntry& entry : fireMatrix()) {
      if (entry.targetColumn == column && entry.targetRow == row) return &entry;
    }
    return nullptr;
  }

  static int bombardments(int column, int row) { return hexField(cell(column, row), kBombardCount); }

  static void walkTheMove() {
    // The limit turns a move that does not end into a failed check instead of an endless test.
    for (int call = 0; call < 10000 && stepMoveAnimation() != kAnimIdle; ++call) {
    }
  }
};

TEST_F(ArtilleryFireTest, AFireIsWorthMoreForABetterDieAWeakerExposedTargetAndARoad) {
  struct ValueCase {
    const char* name;
    std::vector<FireMapUnit> targets;
    std::function<void()> arrange;
    uint8_t die;
    uint8_t twoDice;
    int value;
  };
  const FireMapUnit lone = fireEnemy(kTargetColumn, kTargetRow);
  const FireMapUnit large = fireEnemy(kTargetColumn, kTargetRow, 3);
  const auto none = [] {};
  const auto road = [](HexField field) { return [field] { setHexField(cell(kTargetColumn, kTargetRow), field, 1); }; };
  // The sums are written as die, exposed target, size and extras. A 4 on one die gives 7, on two
  // dice 4, and a 2 on one die 11. An exposed unit gives 12, plus 10 for one step, 5 for two and
  // nothing for three or more. Class 3 adds 10, and a road 8, 5 or 2. Unseen units change neither
  // size nor class, and with no die or nothing exposed the whole value is 0.
  const ValueCase cases[] = {
      {"lone step, 4 on one die", {lone}, none, 4, 0, 7 + 12 + 10},
      {"lone step, 4 on two dice", {lone}, none, 4, 1, 4 + 12 + 10},
      {"lone step, 2 on one die", {lone}, none, 2, 0, 11 + 12 + 10},
      {"two steps", {fireEnemy(kTargetColumn, kTargetRow, 2)}, none, 4, 0, 7 + 12 + 5},
      {"three steps", {large}, none, 4, 0, 7 + 12},
      {"class 3", {lone}, [] { unit(1).classCode = 3; }, 4, 0, 7 + 12 + 10 + 10},
      {"class 1", {lone}, [] { unit(1).classCode = 1; }, 4, 0, 7 + 12 + 10},
      {"a lone step beside an unseen large unit", {lone, large}, [] { unit(2).fullySpotted = 0; }, 4, 0, 7 + 12 + 10},
      {"a lone step beside a seen large unit", {lone, large}, none, 4, 0, 7 + 12},
      {"an unseen class 3 unit", {lone, lone}, [] {
         unit(2).classCode = 3;
         unit(2).fullySpotted = 0;
       },
       4, 0, 7 + 12 + 10},
      {"major road", {lone}, road(kMajorRoad), 4, 0, 7 + 22 + 8},
      {"minor road", {lone}, road(kMinorRoad), 4, 0, 7 + 22 + 5},
      {"lesser road", {lone}, road(kLesserRoad), 4, 0, 7 + 22 + 2},
      {"railway", {lone}, road(kRailroad), 4, 0, 7 + 22 + 2},
      {"nothing exposed", {lone}, [] { unit(1).fullySpotted = 0; }, 4, 0, 0},
      {"no die", {lone}, none, 0, 0, 0},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<FireMapUnit> units{fireGun(kTargetColumn, 5, 3)};
    units.insert(units.end(), c.targets.begin(), c.targets.end());
    place(units);
    // The targets must be seen before the matrix is built; unit 0 is the gun and is left out.
    for (size_t index = 1; index < units.size(); ++index) unit(static_cast<int>(index)).fullySpotted = 1;
    buildFireMatrix(1);
    FireMatrixEntry* entry = entryAt(kTargetColumn, kTargetRow);
    ASSERT_NE(entry, nullptr);
    // Die and dice are set by hand, so the value does not depend on how the matrix rates this gun.
    entry->bestDie = c.die;
    entry->bestTwoDice = c.twoDice;
    // The change comes after the build, so that a target hidden by its case still has an entry and
    // the 0 comes from the value itself.
    c.arrange();
    EXPECT_EQ(artilleryTargetValue(kTargetColumn, kTargetRow), c.value);
  }
  EXPECT_EQ(artilleryTargetValue(kTargetColumn, 1), 0) << "no entry";
  EXPECT_EQ(artilleryTargetValue(-1, -1), 0);
}

TEST_F(ArtilleryFireTest, AStrongPointIsWorthMoreWithOneStepAndWithoutUnitLocator) {
  struct PointCase {
    uint8_t topStepIndex;
    uint8_t locator;
    int value;
  };
  // A top step index of 0 adds 2 and a missing locator adds 10, so both together give 7 + 2 + 10 =
  // 19.
  const PointCase cases[] = {{0, 0, 7 + 2 + 10}, {0, 3, 7 + 2}, {1, 0, 7 + 10}, {1, 3, 7}};
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.topStepIndex * 10 + c.locator);
    place({fireGun(kTargetColumn, 5, 3)});
    const int index = addEnemyStrongPoint(kTargetColumn, kTargetRow);
    buildFireMatrix(1);
    FireMatrixEntry* entry = entryAt(kTargetColumn, kTargetRow);
    ASSERT_NE(entry, nullptr);
    entry->bestDie = 4;
    entry->bestTwoDice = 0;
    StrongPointRecord& point = gameDatabase().strongPoints[static_cast<size_t>(index)];
    // Set after the matrix was built and still counted: the value reads the strong point as it is
    // now.
    point.topStepIndex = c.topStepIndex;
    point.releaseColumn = c.locator;
    EXPECT_EQ(artilleryTargetValue(kTargetColumn, kTargetRow), c.value);
  }
}

// The gun at (4, 5) reaches both (4, 3) and (4, 7) from where it stands; the
// class 3 unit at (4, 3) is the better target while it is seen.
TEST_F(ArtilleryFireTest, AHexWithNothingExposedIsPassedOver) {
  for (const uint8_t spotted : {0, 1}) {
    SCOPED_TRACE(spotted);
    place({fireGun(4, 5, 2), fireEnemy(4, 3), fireEnemy(4, 7, 3)});
    unit(1).classCode = 3;
    unit(1).fullySpotted = spotted;
    unit(2).fullySpotted = 1;
    buildFireMatrix(1);
    ASSERT_EQ(stepArtilleryFire(), 1);
    // The spotted flag doubles as the expected count: 1 puts the fire on (4, 3), 0 sends it to (4,
    // 7).
    EXPECT_EQ(bombardments(4, 3), spotted);
    EXPECT_EQ(bombardments(4, 7), 1 - spotted);
    EXPECT_EQ(unit(0).canAct, 0) << "the gun fired";
  }
}

TEST_F(ArtilleryFireTest, ABestTargetWithoutFirerEndsTheFire) {
  place({fireGun(4, 5, 2), fireEnemy(4, 3), fireEnemy(4, 7, 3)});
  unit(1).classCode = 3;
  unit(1).fullySpotted = 1;
  unit(2).fullySpotted = 1;
  buildFireMatrix(1);
  FireMatrixEntry* best = entryAt(4, 3);
  ASSERT_NE(best, nullptr);
  // The entry stays the best one but has no gun left in its list, so the step answers 0 and the
  // gun keeps its readiness of 2.
  best->firers.fill(-1);
  ASSERT_NE(entryAt(4, 7), nullptr);

  EXPECT_EQ(stepArtilleryFire(), 0) << "the other target is not tried";
  EXPECT_EQ(bombardments(4, 3), 0);
  EXPECT_EQ(bombardments(4, 7), 0);
  EXPECT_EQ(unit(0).canAct, 2);
}

TEST_F(ArtilleryFireTest, AGunAwayFromItsFiringHexMovesThereAndFiresOnTheNextCall) {
  // A friend beside the target lets side 1 see it.
  place({fireGun(1, 3, 2), fireEnemy(6, 3), fireFriend(7, 3)});
  giveAreaFire();
  beginCycle(0);

  // The gun has range 2 and stands five columns from the target, so this call just starts the move
  // and remembers gun and target for the next one.
  ASSERT_EQ(stepAirStrikeCycle(), 1);
  EXPECT_EQ(airStrikeState().pendingFireUnit, 0);
  EXPECT_EQ(airStrikeState().fireTargetColumn, 6);
  EXPECT_EQ(airStrikeState().fireTargetRow, 3);
  EXPECT_EQ(bombardments(6, 3), 0);
  // The move has to be finished first, since the next step fires from the hex where the gun then
  // stands.
  walkTheMove();
  EXPECT_LE(hexDistance(unit(0).column, unit(0).row, 6, 3), 2) << "the gun stands in range";

  ASSERT_EQ(stepAirStrikeCycle(), 1);
  EXPECT_EQ(airStrikeState().pendingFireUnit, -1);
  EXPECT_EQ(bombardments(6, 3), 1);
  EXPECT_EQ(unit(0).canAct, 0);

  EXPECT_EQ(stepAirStrikeCycle(), 0) << "no gun is left to fire";
}

TEST_F(ArtilleryFireTest, OnlyTheFirstCycleFiresTheArtillery) {
  struct CycleCase {
    int16_t secondCycle;
    int16_t answer;
    int fires;
  };
  // The first cycle fires once and answers 1; the second answers 0 on the same map and leaves the
  // target alone.
  const CycleCase cases[] = {{0, 1, 1}, {1, 0, 0}};
  for (const CycleCase& c : cases) {
    SCOPED_TRACE(c.secondCycle);
    place({fireGun(4, 5, 2), fireEnemy(4, 3), fireFriend(4, 2)});
    giveAreaFire();
    beginCycle(c.secondCycle);
    EXPECT_EQ(stepAirStrikeCycle(), c.answer);
    EXPECT_EQ(bombardments(4, 3), c.fires);
  }
}

TEST_F(ArtilleryFireTest, EachCountryOfTheSideFiresItsOwnGunsWhicheverCountryTheLastStrikeLeftCurrent) {
  // Country 0's gun covers (4, 3), country 2's gun (4, 7); both are side 1.
  place({fireGun(4, 5, 2), fireEnemy(4, 3), fireFriend(4, 2), fireGun(3, 7, 2), fireEnemy(4, 7), fireFriend(5, 7)});
  // Unit 3 is the gun at (3, 7). It changes country but stays on side 1, so both guns belong to
  // the same cycle.
  unit(3).country = 2;
  gameDatabase().countries[2].side = 1;
  gameDatabase().countries[2].turnTable[1][12] = 2;
  giveAreaFire();
  beginCycle(0);
  // A strike of country 2 left it current.
  gameState().currentCountry = 2;

  // Twenty calls are the limit: if the cycle kept answering 1, the check below would fail instead
  // of the loop running on.
  int calls = 1;
  while (calls < 20 && stepAirStrikeCycle() != 0) ++calls;
  EXPECT_LT(calls, 20) << "the fire ends";
  EXPECT_EQ(bombardments(4, 3), 1);
  EXPECT_EQ(bombardments(4, 7), 1);
  EXPECT_EQ(unit(0).canAct, 0);
  EXPECT_EQ(unit(3).canAct, 0);
}

TEST_F(ArtilleryFireTest, ATargetTheGunCannotFireAtAfterAllIsGivenUpForTheCycle) {
  // The dug-in unit at (4, 3) gets no cover bonus: the rules refuse any fire
  // at it, though it is the better target.
  place({fireGun(4, 5, 2), fireEnemy(4, 3), fireEnemy(4, 7, 3), fireFriend(4, 2), fireFriend(4, 6)});
  giveAreaFire();
  unit(1).classCode = 3;
  unit(1).entrenchClass = kEntrenchDugIn;
  gameDatabase().countries[1].dugInIndirectFireBonus = 6;
  beginCycle(0);

  int calls = 1;
  while (calls < 10 && stepAirStrikeCycle() != 0) ++calls;
  EXPECT_LT(calls, 10) << "the fire ends";
  EXPECT_EQ(bombardments(4, 3), 0);
  EXPECT_EQ(bombardments(4, 7), 1);
  // The refused target is remembered, which lets the following calls pass it over and reach (4,
  // 7). Without the list the better target would be picked again on each call.
  EXPECT_EQ(airStrikeState().unfiredTargets, (std::vector<UnfiredTarget>{{4, 3}}));

  resetAirStrikeCycle(0);
  EXPECT_TRUE(airStrikeState().unfiredTargets.empty()) << "a new cycle tries every target again";
}

}  // namespace
}  // namespace artillery_fire_test
}  // namespace vostrel::test
