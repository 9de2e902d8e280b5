/*
 * Checks that the ground choice starts from terrain, that a toggle returns the mode held before
 * the switch, and that a reset undoes a toggle.
 */
#include "editor/map/map_ground_mode.h"

#include <gtest/gtest.h>

using namespace vostrel;

namespace {

TEST(MapGroundMode, StartsFromTerrainAndTogglesBetweenTheTwoModes) {
  resetMapGroundMode();
  EXPECT_EQ(getMapGroundMode(), kGroundFromTerrain);
  EXPECT_EQ(toggleMapGroundMode(), kGroundFromTerrain);
  EXPECT_EQ(getMapGroundMode(), kGroundFromMapPicture);
  EXPECT_EQ(toggleMapGroundMode(), kGroundFromMapPicture);
  EXPECT_EQ(getMapGroundMode(), kGroundFromTerrain);
  // Leaves the starting mode first, so the reset has something to undo.
  toggleMapGroundMode();
  resetMapGroundMode();
  EXPECT_EQ(getMapGroundMode(), kGroundFromTerrain);
}

}  // namespace
