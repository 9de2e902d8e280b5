/*
 * Checks how hard a hexside is to attack across, as hexsideObstacleClass works it out from river
 * and cliff bits, terrain rule bytes, ground condition and bridges. Each case sets up the side
 * between (4, 4) and (4, 3) and asks from the southern hex. Rule bytes 0, 1 and 2 give obstacle 3,
 * 4 and 5, another rule or an open side gives 0, and a usable bridge brings the result down to 0.
 */
#include <gtest/gtest.h>

#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/attack_matrix_fixture.h"
#include "rules/map/bridges/bridge_hexsides.h"

namespace vostrel::test {
namespace attack_matrix_obstacle_test {
namespace {

// Lies outside the combat rules 0 to 2 used by the cases, so that rule 0 can still mean a bridge
// that exists but gives no help.
constexpr int kNoBridge = -1;

struct ObstacleCase {
  const char* name;
  uint16_t hexside;        // river and cliff bits between (4, 4) and (4, 3)
  uint8_t minorRiverRule;  // rule byte of terrain 16 (minor river) for the ground
  uint8_t majorRiverRule;  // terrain 17
  uint8_t cliffRule;       // terrain 28
  int ground;              // 1 good ground, 2 mud
  int bridgeCombat;        // the bridge's combat rule, or no bridge
  bool blown;
  int obstacle;
};

class AttackMatrixObstacleTest : public AttackMatrixTest, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(AttackMatrixObstacleTest, TheHexsidesRuleByteOrAUsableBridgeGivesTheObstacle) {
  const ObstacleCase& param = GetParam();
  place({});
  setGroundCondition(gameState(), param.ground);
  // The rule of the other ground says the opposite, so a mix-up shows.
  auto setRule = [&](uint8_t type, uint8_t rule) {
    // The ground in play gets the rule itself and the other ground 2 - rule % 3: rule 0 leaves 2
    // there, 2 leaves 0, and 3 wraps to 0 and leaves 2.
    TerrainTypeRecord& terrain = gameDatabase().terrainTypes[type];
    (param.ground == 1 ? terrain.combatResultGood : terrain.combatResultBad) = rule;
    (param.ground == 1 ? terrain.combatResultBad : terrain.combatResultGood) = static_cast<uint8_t>(2 - rule % 3);
  };
  setRule(kTerrainMinorRiver, param.minorRiverRule);
  setRule(kTerrainMajorRiver, param.majorRiverRule);
  setRule(kTerrainCliffSide, param.cliffRule);
  // The two hexes share one side, north of (4, 4) and south of (4, 3), so the bits go into both to
  // keep the map consistent.
  cell(4, 4).words[kHexsidesWord + kDirectionNorth] |= param.hexside;
  cell(4, 3).words[kHexsidesWord + kDirectionSouth] |= param.hexside;
  if (param.bridgeCombat != kNoBridge) {
    BridgeRecord bridge;
    bridge.endColumn = 4;
    bridge.endRow = 4;
    bridge.hexside = kDirectionNorth;
    bridge.endColumn2 = 4;
    bridge.endRow2 = 3;
    bridge.hexside2 = kDirectionSouth;
    bridge.blown = param.blown ? 1 : 0;
    bridge.bridgeCombat = static_cast<uint8_t>(param.bridgeCombat);
    gameDatabase().bridges = {bridge};
    // Comes after the bridge is in the database and the river bits are set, so that the hexsides
    // reflect both when the obstacle is asked for.
    recomputeBridgeHexsides(false);
  }

  EXPECT_EQ(hexsideObstacleClass(4, 4, kDirectionNorth), param.obstacle);
}

// With both river bits set, the minor river's rule 0 would give 3, but the major river's rule 2
// wins with 5. A bridge of combat rule 2 removes the obstacle even when blown, one of rule 1 only
// while intact, and one of rule 0 leaves the river's 5 standing.
INSTANTIATE_TEST_SUITE_P(
    Hexsides, AttackMatrixObstacleTest,
    ::testing::Values(ObstacleCase{"Open", 0, 2, 2, 2, 1, kNoBridge, false, 0},
                      ObstacleCase{"RuleZero", kMinorRiver, 0, 2, 2, 1, kNoBridge, false, 3},
                      ObstacleCase{"RuleOne", kMinorRiver, 1, 2, 2, 1, kNoBridge, false, 4},
                      ObstacleCase{"RuleTwo", kMinorRiver, 2, 0, 0, 1, kNoBridge, false, 5},
                      ObstacleCase{"OtherRule", kMinorRiver, 3, 2, 2, 1, kNoBridge, false, 0},
                      ObstacleCase{"MudRule", kMinorRiver, 2, 0, 0, 2, kNoBridge, false, 5},
                      ObstacleCase{"MajorRiverFirst", kMinorRiver | kMajorRiver, 0, 2, 0, 1, kNoBridge, false, 5},
                      ObstacleCase{"Cliff", kCliff, 2, 2, 1, 1, kNoBridge, false, 4},
                      ObstacleCase{"FordOverBlownBridge", kMinorRiver, 2, 2, 2, 1, 2, true, 0},
                      ObstacleCase{"IntactCombatBridge", kMinorRiver, 2, 2, 2, 1, 1, false, 0},
                      ObstacleCase{"BlownCombatBridge", kMinorRiver, 2, 2, 2, 1, 1, true, 5},
                      ObstacleCase{"BridgeWithoutCombat", kMinorRiver, 2, 2, 2, 1, 0, false, 5}),
    [](const ::testing::TestParamInfo<ObstacleCase>& info) { return std::string(info.param.name); });

using AttackMatrixObstacleEdgeTest = AttackMatrixTest;

// Column -1 and row 40 lie off the 8 x 8 map, and directions run from 0 to 5, so 6 is one too
// many. The answer 0 is the same as for an open side, so callers cannot tell the two apart.
TEST_F(AttackMatrixObstacleEdgeTest, AHexOffTheMapOrADirectionOutOfRangeHasNoObstacle) {
  place({});
  EXPECT_EQ(hexsideObstacleClass(-1, 4, kDirectionNorth), 0);
  EXPECT_EQ(hexsideObstacleClass(4, 40, kDirectionNorth), 0);
  EXPECT_EQ(hexsideObstacleClass(4, 4, 6), 0);
}

}  // namespace
}  // namespace attack_matrix_obstacle_test
}  // namespace vostrel::test
