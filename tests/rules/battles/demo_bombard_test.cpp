/*
 * Plays one artillery bombardment of the demo battle from the move to the result, once as a hit
 * and once as a miss. The stack move order brings the guns into range and leaves them selected,
 * the target marks are set from there, and bombardHex then fires with two chosen dice. The outcome
 * is read back from the shared bombardment record, the two units, the target hex, the dice totals,
 * and the popup and sound the fixture collects.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "rules/battles/resolution/battle_statistics.h"
#include "rules/battles/bombard_fixture.h"
#include "rules/battles/bombardment/bombardment.h"
#include "rules/map/demo_battle_fixture.h"
#include "rules/map/selection/bombardment_targets.h"
#include "rules/map/fog/fog_of_war.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/movement/stack_move_order.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/units/values/unit_readiness.h"

namespace vostrel::test {
namespace {

// The Varnian field guns at (15, 15) and the Westmark infantry across the
// river at (21, 13), out of the guns' range of 5 hexes.
constexpr int kGunCol = 15;
constexpr int kGunRow = 15;
constexpr int kEnemyCol = 21;
constexpr int kEnemyRow = 13;
// Up the road towards the river, within range.
constexpr int kFiringCol = 17;
constexpr int kFiringRow = 14;

class DemoBombardTest : public DemoBattleTest {
protected:
  // The Allied units are always visible (a game-start option), so that the
  // guns see their target without a spotter beside it.
  void SetUp() override {
    DemoBattleTest::SetUp();
    // The record is shared between tests, so an earlier bombardment must not show through.
    currentBombard() = {};
    // Has to be set before the sighting update below, which works out what is visible.
    gameState().sideOptions[2][kOptionAlwaysVisible] = 1;
    updateAllSighting();
  }

  static int unitNamed(std::string_view name) {
    const std::vector<UnitRecord>& units = gameDatabase().units;
    for (size_t index = 0; index < units.size(); ++index) {
      if (units[index].name == name) return static_cast<int>(index);
    }
    // A helper that returns a value cannot use the fatal ASSERT macros, so this records the
    // failure and goes on to return -1.
    ADD_FAILURE() << "no unit " << name;
    return -1;
  }

  // Drives the guns up the road with the stack move order.
  static void moveGunsIntoRange(int guns) {
    UnitRecord& artillery = unit(guns);
    ASSERT_EQ(artillery.column, kGunCol);
    ASSERT_EQ(artillery.row, kGunRow);
    // The start lies six columns from the enemy, beyond the range of 5, so the shot depends on the
    // move.
    ASSERT_GT(hexDistance(kGunCol, kGunRow, kEnemyCol, kEnemyRow), artillery.artilleryRange);
    artillery.moveTargetColumn = kFiringCol;
    artillery.moveTargetRow = kFiringRow;
    selectStackAt(kGunCol, kGunRow, static_cast<int16_t>(guns));
    ASSERT_EQ(orderStackMove(true), 1);
    walkToTheEnd();
    ASSERT_EQ(artillery.column, kFiringCol);
    ASSERT_EQ(artillery.row, kFiringRow);
    ASSERT_LE(hexDistance(kFiringCol, kFiringRow, kEnemyCol, kEnemyRow), artillery.artilleryRange);
  }
};

TEST_F(DemoBombardTest, GunsMovedWithinRangeFireThroughTheOrderAndTheRollIsApplied) {
  struct Case {
    const char* name;
    int die1;
    int die2;
    bool hit;
  };
  for (const Case& c : {Case{"hit", 6, 6, true}, Case{"miss", 1, 1, false}}) {
    SCOPED_TRACE(c.name);
    // gtest has already run SetUp once, but each case needs its own fresh battle: the one before
    // moved the guns and may have cost the enemy a step.
    SetUp();
    sound.bombardSounds.clear();
    panels.dieRollPopups.clear();
    const int guns = unitNamed("7th Artillery Regt");
    const int enemy = unitNamed("12th Infantry Regt");
    ASSERT_EQ(unit(enemy).column, kEnemyCol);
    ASSERT_EQ(unit(enemy).row, kEnemyRow);
    moveGunsIntoRange(guns);
    // bombardHex is given just the target hex, so the guns must still be the selected stack after
    // their move.
    ASSERT_EQ(firstSelectedUnit(), guns);
    markBombardmentTargets(guns);
    ASSERT_NE(hexField(cell(kEnemyCol, kEnemyRow), kBombardTarget), 0);
    // A hex can be marked as a target and as out of reach in separate fields, so both are checked.
    ASSERT_EQ(hexField(cell(kEnemyCol, kEnemyRow), kBombardOutOfReach), 0);
    const uint8_t enemyStep = unit(enemy).topStepIndex;
    unit(guns).bullets = unit(guns).bulletsStart;  // loaded as at the side's turn start
    const uint8_t bullets = unit(guns).bullets;
    ASSERT_GT(bullets, 0);

    // Seeded directly before the shot, because a roll in between would use up the chosen dice.
    seedNextTwoDice(c.die1, c.die2);
    bombardHex(kEnemyCol, kEnemyRow);

    const BombardRecord& fire = currentBombard();
    EXPECT_EQ(fire.firingUnit, guns);
    EXPECT_EQ(fire.firingSide, 1);
    const BombardTargetEntry& entry = fire.targets[0];
    EXPECT_EQ(entry.col, kEnemyCol);
    EXPECT_EQ(entry.row, kEnemyRow);
    EXPECT_EQ(entry.die1, c.die1);
    EXPECT_EQ(entry.target, c.hit ? enemy : -1);
    EXPECT_EQ(fire.hitCount, c.hit ? 1 : 0);
    EXPECT_EQ(unit(enemy).topStepIndex, c.hit ? enemyStep - 1 : enemyStep);
    // A miss counts as a bombardment of the hex too, and costs the guns their bullet and their
    // action; the unit hit count rises with a hit alone.
    EXPECT_EQ(hexField(cell(kEnemyCol, kEnemyRow), kBombardCount), 1);
    EXPECT_EQ(hexField(cell(kEnemyCol, kEnemyRow), kUnitHitCount), c.hit ? 1 : 0);
    EXPECT_NE(unit(guns).actionBits & kActedFired, 0);
    EXPECT_EQ(unit(guns).bullets, bullets - 1);
    // Faces 1 to 6 sit at indexes 0 to 5. A double adds to the same face twice, so 6 and 6 leave 2
    // at index 5.
    EXPECT_EQ(diceTotals()[1][3][c.die1 - 1], entry.die2 == c.die1 ? 2 : 1);
    ASSERT_EQ(panels.dieRollPopups.size(), 1u);
    // Compared as a whole, so the popup must show the finished record, with target and hit count
    // filled in.
    EXPECT_EQ(panels.dieRollPopups[0], fire);
    EXPECT_EQ(sound.bombardSounds, std::vector<int16_t>{c.hit ? int16_t{1} : int16_t{0}});
  }
}

}  // namespace
}  // namespace vostrel::test
