/*
 * Checks that finishing the game hands both sides to people and leaves nothing to place, while a
 * side's other options keep their values.
 */
#include <gtest/gtest.h>

#include "data/game_database.h"
#include "game/screen/play_mode.h"
#include "game/turns/unplaced_panel_items.h"
#include "rules/turns/game_finish.h"
#include "rules/map/fog/sighting_terms.h"

namespace vostrel::test {
namespace {

TEST(GameFinishTest, BothSidesArePlayedByPeopleOnceTheGameIsFinished) {
  resetGameGlobals();
  GameState& state = gameState();
  state.sideToMove = 1;
  state.sideOptions[kSideAxis][kOptionComputerLevel] = 3;
  state.sideOptions[kSideAllied][kOptionComputerLevel] = 4;
  state.sideOptions[kSideAllied][kOptionDiceBonus] = 2;
  CountryRecord& axis = gameDatabase().countries[0];
  axis.side = kSideAxis;
  axis.assetCounts[kAssetAirStrike1] = 1;
  axis.assetSlots[kAssetAirStrike1][0] = kAssetSlotAvailable;
  // The air strike has to count before the call, or the false answer afterwards would prove
  // nothing about the finish.
  ASSERT_TRUE(hasUnplacedPanelItems(1, 0));

  markGameFinished();

  EXPECT_TRUE(isGameFinished());
  EXPECT_TRUE(isSidePlayedByPerson(kSideAxis));
  EXPECT_TRUE(isSidePlayedByPerson(kSideAllied));
  // Only the computer level changes; the dice bonus shares the same option row and must survive.
  EXPECT_EQ(sideOption(kSideAllied, kOptionDiceBonus), 2) << "the side's other choices stay";
  EXPECT_FALSE(hasUnplacedPanelItems(1, 0));
  resetGameGlobals();
}

}  // namespace
}  // namespace vostrel::test
