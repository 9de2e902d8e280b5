/*
 * Isolates one rule of rebuildFormationLinks: what becomes of two units that name the same entry
 * slot.
 */
#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/formations/formation_rebuild.h"

namespace vostrel {
namespace {

// Two units claim the same fixed slot of a sub-formation they have to themselves.
TEST(FormationSlotOrderTest, TheSecondClaimantOfASlotEndsFirstAndBothLoseTheirPositions) {
  resetGameGlobals();
  FormationRecord formation;
  formation.formationKey = 4;
  gameDatabase().formations = {formation};
  for (int index = 0; index < 2; ++index) {
    UnitRecord unit;
    unit.formationKey = 4;
    unit.subFormation = 5;
    unit.groupPosition = 3;
    gameDatabase().units.push_back(unit);
  }

  rebuildFormationLinks(false);

  const auto& slots = gameDatabase().formations[0].entrySlots[5];
  // Unit 0 takes slot 2, since position 3 counts from 1. Unit 1 finds it taken and goes to empty
  // slot 0; closing the gap then moves unit 0 to slot 1.
  EXPECT_EQ(slots[0], 1);
  EXPECT_EQ(slots[1], 0);
  EXPECT_EQ(slots[2], -1);
  EXPECT_EQ(gameDatabase().units[0].groupPosition, 0);
  EXPECT_EQ(gameDatabase().units[1].groupPosition, 0);
  resetGameGlobals();
}

}  // namespace
}  // namespace vostrel
