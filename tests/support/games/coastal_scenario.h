#pragma once

#include <cstdint>

#include "ai/assets/landing_state.h"
#include "ai/phases/ai_phase_fixture.h"
#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/records/battle_record.h"

namespace vostrel::test {

// A coast on the 8 x 8 map: sea in columns 1 and 2 (no terrain, no side),
// the beach in column 3 and land east of it to column 7, all held by side 2.
// Lane 1 (terrain 21) runs over the sea and the beach: side 1's units land
// from it with full movement, under fire "Loss on 6 Only" from enemies
// within 2 hexes, their steps divided by 2, sailing 4 hexes a turn. Lane 2
// (terrain 22) runs over the sea only and is a "Naval Movement" lane.
//
// Side 1 (country 0) is the computer's, on turn 1: its formation's
// operation, current, holds the beach and the land (no class, no marks)
// and leaves the invasion settings at 0. Its units:
//  - the lander, 3 steps, embarked on lane 1 at (2, 4), beside the beach
//    hexes (3, 4) and (3, 5);
//  - the naval gun, artillery of range 5 with two steps, ready to fire, on
//    lane 2 at (1, 3), with the enemy strong point in range.
// Side 2 (country 2): a combat unit of one step at (4, 4), beside the beach
// hexes (3, 4) and (3, 5), and a placed strong point of two steps and 5
// victory points at (5, 2). Every hex ashore knows its distance to them.
// Every unit is of the formation's group 1.
inline constexpr int kCoastalLander = 0;
inline constexpr int kCoastalEnemy = 1;
inline constexpr int kCoastalNavalGun = 2;
inline constexpr int kCoastalStrongPoint = 0;
inline constexpr int kCoastalFormation = 0;
inline constexpr int kCoastalOperation = 0;

inline constexpr int kCoastalBeachColumn = 3;
inline constexpr int kCoastalLanderColumn = 2;
inline constexpr int kCoastalLanderRow = 4;
inline constexpr int kCoastalEnemyColumn = 4;
inline constexpr int kCoastalEnemyRow = 4;
inline constexpr int kCoastalGunColumn = 1;
inline constexpr int kCoastalGunRow = 3;
inline constexpr int kCoastalStrongPointColumn = 5;
inline constexpr int kCoastalStrongPointRow = 2;

inline constexpr int kCoastalLandingLane = 0;  // terrain 21
inline constexpr int kCoastalNavalLane = 1;    // terrain 22

// Replaces the data set with the coast and makes the formation's operation
// current; the computer's marks and the landing state start afresh.
void buildCoastalScenario();

// One more unit of side 1 at sea on lane 1, in the formation's group 1; its index.
int addCoastalLander(int column, int row, int steps);
// One more unit on land; its index. The hexes' enemy distances are not redone.
int addCoastalUnit(uint8_t side, uint8_t unitType, int column, int row, int steps);
// The unit joins the formation's group 1.
void joinCoastalGroup(int unit);

TerrainTypeRecord& coastalLane(int lane);
// The current operation: after changing its area, `markOperationArea` marks it again.
AiOperationRecord& coastalOperation();

// The coast built over the phase tests' map; the dice start from a fixed seed.
class CoastalTest : public AiPhaseTest {
protected:
  void SetUp() override {
    AiPhaseTest::SetUp();
    buildCoastalScenario();
    diceGenerator().diceNeedsSeed = false;
    seedDice(1234);
    aiTurnState().pauseCounter = -1;
  }
  void TearDown() override {
    resetLandingState();
    resetBattleState();
    AiPhaseTest::TearDown();
  }
};

}  // namespace vostrel::test
