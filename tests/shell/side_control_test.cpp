/*
 * Runs isSideHuman over a table of side options, with side 1 the Axis and side 2 the Allies. A
 * side is human when its computer level is 0; sides 0 and 3 are not.
 */
#include "shell/side_control.h"

#include <gtest/gtest.h>

#include "data/game_database.h"

namespace vostrel {
namespace {

TEST(SideControlTest, HumanSidesAndTheAreaChoices) {
  const struct {
    const char* name;
    int16_t axisLevel, alliedLevel;
    int16_t axisAreas, alliedAreas;
    int16_t side;
    int32_t human;
    int16_t bothAreasSet;
  } cases[] = {
      {"person plays the Axis", 0, 3, 0, 0, 1, 1, 0},
      {"computer plays the Allies", 0, 3, 0, 0, 2, 0, 0},
      {"both chose areas", 2, 0, 1, 12, 2, 1, 1},
      {"only one chose areas", 2, 0, 1, 0, 1, 0, 0},
      {"no side", 0, 0, 5, 5, 0, 0, 1},
      {"past the sides", 0, 0, 0, 0, 3, 0, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    SideOptionBlocks& blocks = gameState().sideOptions;
    blocks[1][kOptionComputerLevel] = test.axisLevel;
    blocks[2][kOptionComputerLevel] = test.alliedLevel;
    blocks[1][kOptionAreasOfOps] = test.axisAreas;
    blocks[2][kOptionAreasOfOps] = test.alliedAreas;
    // No case expects -1, so a result left unwritten would fail. Areas 1 and 12 give 1, but 1 and
    // 0 give 0.
    int16_t bothAreasSet = -1;
    EXPECT_EQ(isSideHuman(test.side, &bothAreasSet), test.human);
    EXPECT_EQ(bothAreasSet, test.bothAreasSet);
    EXPECT_EQ(isSideHuman(test.side), test.human);
  }
  resetGameGlobals();
}

}  // namespace
}  // namespace vostrel
