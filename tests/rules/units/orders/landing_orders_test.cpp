/*
 * Checks an embarked unit coming ashore. executeUnitLands puts the unit through the fire on its
 * lane; a survivor takes the hex and the turn is saved, while a destroyed unit only leaves its
 * ship. Hits also decide whether the held undo survives. The issue functions are the player's way
 * in, and the recording objects count the sounds, saves and panel refreshes that each landing
 * causes.
 */
#include "rules/units/orders/landing_orders.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lane_landing_fixture.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/orders/undo/undo_snapshot.h"

using namespace vostrel;
using vostrel::test::LaneLandingTest;

namespace {

// The lander comes ashore at (5, 1), an Allied hex, while an undoable order
// of the side to move is held.
class LandingOrderTest : public LaneLandingTest {
protected:
  void SetUp() override {
    LaneLandingTest::SetUp();
    unit(lander).column = 5;
    undoSnapshot().kind = kUndoStackMove;
    undoSnapshot().available = 1;
    // Cleared so that the landing itself must mark the movement grid as stale.
    moveSearchParams().gridStale = 0;
  }

  UnitOrderBody landingBody() const {
    UnitOrderBody body;
    body.column = 5;
    body.row = 1;
    body.unitIndex = static_cast<int16_t>(lander);
    body.value = 13;
    return body;
  }

  // Searches all the requests, so their order and any others sent do not matter.
  bool panelRequested(int32_t id, int32_t value) const {
    return std::find(view.requests.begin(), view.requests.end(), test::RecordingMapView::Request{id, value}) !=
           view.requests.end();
  }

  // Created anew with the fixture for each test, so the counts start at zero.
  test::RecordingSound sound;
  test::RecordingSession session;
};

TEST_F(LandingOrderTest, TheUnitComesAshoreTakesTheHexAndRecordsTheTurn) {
  executeUnitLands(landingBody());

  const UnitRecord& landed = unit(lander);
  EXPECT_EQ(landed.atSea, 0);
  EXPECT_EQ(landed.transportMode, 0);
  EXPECT_EQ(landed.arrivalStatus, 0);
  EXPECT_NE(hexField(cell(5, 1), kControl), kSideAllied);
  EXPECT_EQ(moveSearchParams().gridStale, 1);
  EXPECT_EQ(sound.disembarkSounds, 1);
  EXPECT_EQ(sound.battleSounds, 0);
  EXPECT_EQ(session.turnEndSaves, 1);
  EXPECT_EQ(panels.unitFinderRefreshes, 1);
  EXPECT_TRUE(panelRequested(12, 1));
  EXPECT_EQ(undoSnapshot().available, 1) << "a landing without hits keeps the last undo";
}

TEST_F(LandingOrderTest, HitsDropTheUndoOnlyForTheSideToMove) {
  struct Case {
    const char* name;
    uint8_t attrition;
    uint8_t sideToMove;
    int hits;
    int16_t undoAvailable;
  };
  // The undo is lost only when the unit is hit and its own side is to move; a hit in the enemy's
  // turn, or no hit, keeps it.
  const Case cases[] = {
      {"hit while its side moves", 1, kSideAxis, 1, 0},
      {"hit during the enemy's turn", 1, kSideAllied, 1, 1},
      {"a lane without fire", 0, kSideAxis, 0, 1},
  };
  addEnemy(5, 2, 1);
  laneType(0).stepMultiple = 0;
  for (const Case& test : cases) {
    // Restores the steps, the embarked status, the undo and the sound count that the previous
    // landing changed.
    setSteps(lander, 4);
    unit(lander).arrivalStatus = 5;
    undoSnapshot().available = 1;
    sound.battleSounds = 0;
    laneType(0).attrition = test.attrition;  // to-hit 1: every die hits
    gameState().sideToMove = test.sideToMove;
    executeUnitLands(landingBody());
    // Four steps put the top index at 3, so one hit leaves it at 2.
    EXPECT_EQ(unit(lander).topStepIndex, 3 - test.hits) << test.name;
    EXPECT_EQ(undoSnapshot().available, test.undoAvailable) << test.name;
    EXPECT_EQ(sound.battleSounds, test.hits) << test.name;
  }
}

TEST_F(LandingOrderTest, AUnitDestroyedByTheFireLeavesItsShipWithoutTakingTheHex) {
  // With a single step left, one hit destroys the unit.
  setSteps(lander, 1);
  laneType(0).attrition = 1;
  addEnemy(5, 2, 2);

  executeUnitLands(landingBody());

  const UnitRecord& landed = unit(lander);
  EXPECT_EQ(landed.withdrawn, 1);
  EXPECT_EQ(landed.atSea, 0);
  EXPECT_EQ(landed.transportMode, 0);
  EXPECT_EQ(hexField(cell(5, 1), kControl), kSideAllied);
  EXPECT_EQ(undoSnapshot().available, 0);
  // The landing ends early for a destroyed unit: no save and no battle sound, though the undo is
  // still dropped.
  EXPECT_EQ(session.turnEndSaves, 0);
  EXPECT_EQ(sound.battleSounds, 0);
}

TEST_F(LandingOrderTest, ABodyNamingNoUnitIsDropped) {
  UnitOrderBody body = landingBody();
  for (const int16_t index : {-1, 40}) {
    body.unitIndex = index;
    executeUnitLands(body);
  }
  EXPECT_EQ(sound.disembarkSounds, 0);
  // Being still at sea shows that the real lander was not landed in place of the missing unit.
  EXPECT_EQ(unit(lander).atSea, 1);
}

TEST_F(LandingOrderTest, ThePlayersLandingNeedsASelectionAndClearsTheUndoMarks) {
  unit(lander).undoMark = 1;
  resetSelectedStack();
  issueUnitLandsInStack(static_cast<int16_t>(lander));
  EXPECT_EQ(unit(lander).undoMark, 1) << "nothing selected: nothing sent";

  // No selection is made in between, so this call, unlike the one for a stack, works without one.
  issueUnitLands(static_cast<int16_t>(lander));
  EXPECT_EQ(unit(lander).undoMark, 0);
}

}  // namespace
