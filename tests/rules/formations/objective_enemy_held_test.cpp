/*
 * Tests the answers isObjectiveEnemyHeld gives from hex control when no computer opponent is
 * scripted. The enemy is derived from sideToMove, and the second argument picks the question: 0
 * asks whether the enemy holds the objective, 1 whether it does not.
 */
#include <gtest/gtest.h>

#include "rules/computer_opponent_services.h"
#include "rules/formations/area_fixture.h"

namespace vostrel::test {
namespace {

using ObjectiveEnemyHeldTest = FormationAreaTest;

TEST_F(ObjectiveEnemyHeldTest, WithoutAComputerOpponentTheHexControlAnswers) {
  struct Case {
    int16_t sideToMove;
    int16_t objective;
    int16_t held;
    int16_t notHeld;
  };
  // The two answers are opposites for a real objective, but both are 0 for an index that names
  // none, so one cannot be derived from the other.
  const Case cases[] = {
      {1, kEastford, 1, 0},
      {1, kBruckstadt, 0, 1},
      {2, kBruckstadt, 1, 0},
      {2, kHill202, 0, 1},
      {1, -1, 0, 0},
      {1, 3, 0, 0},  // past the objective list
      {0, kEastford, 0, 1},  // no side to move has no enemy
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.sideToMove << " objective " << c.objective);
    gameState().sideToMove = c.sideToMove;
    EXPECT_EQ(computerOpponent().isObjectiveEnemyHeld(c.objective, 0), c.held);
    EXPECT_EQ(computerOpponent().isObjectiveEnemyHeld(c.objective, 1), c.notHeld);
  }
}

TEST_F(ObjectiveEnemyHeldTest, AHexTakenThisTurnIsNotYetHeld) {
  setControl(8, 4, 3);
  EXPECT_EQ(computerOpponent().isObjectiveEnemyHeld(kEastford, 0), 0);
  EXPECT_EQ(computerOpponent().isObjectiveEnemyHeld(kEastford, 1), 1);
}

TEST_F(ObjectiveEnemyHeldTest, AnObjectiveOffTheMapIsNeverAnswered) {
  // Column 200 is off the map, so there is no control to read and neither question gets a 1,
  // unlike an objective the enemy has lost.
  gameDatabase().objectives[kEastford].column = 200;
  EXPECT_EQ(computerOpponent().isObjectiveEnemyHeld(kEastford, 0), 0);
  EXPECT_EQ(computerOpponent().isObjectiveEnemyHeld(kEastford, 1), 0);
}

}  // namespace
}  // namespace vostrel::test
