/*
 * Checks hasUnplacedPanelItems, which tells whether the side to move still has items to place.
 * With a second argument of 0 the first one picks the panel, and a second argument of 1 asks for
 * every panel. An item counts only if its country is on the side to move, its kind has a count
 * above 0 and its slot is available.
 */
#include "game/turns/unplaced_panel_items.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "data/game_database.h"

namespace vostrel::test {
namespace {

// Countries 0 and 2 belong to the Axis, country 1 to the Allies; the Axis
// moves and nothing is left to place.
class UnplacedPanelItemsTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    auto& countries = gameDatabase().countries;
    countries[0].side = 1;
    countries[1].side = 2;
    countries[2].side = 1;
    gameState().sideToMove = 1;
  }
  void TearDown() override { resetGameGlobals(); }

  // The count becomes 1 whatever the slot, so an item in slot 3 is found only if the search does
  // not stop at the count.
  static void leaveItem(int country, int16_t kind, int16_t slot, int16_t state = kAssetSlotAvailable) {
    CountryRecord& record = gameDatabase().countries[static_cast<size_t>(country)];
    record.assetCounts[static_cast<size_t>(kind)] = 1;
    record.assetSlots[static_cast<size_t>(kind)][static_cast<size_t>(slot)] = state;
  }
};

// What each question finds of one item left in slot 3 of an Axis country:
// the interdiction panel (0, 0), the bombardment panel (1, 0) and every
// panel (0, 1).
TEST_F(UnplacedPanelItemsTest, EachPanelAsksForItsOwnKinds) {
  struct Case {
    int16_t kind;
    bool interdiction;
    bool bombardment;
    bool any;
  };
  // Kinds 1 to 3 belong to interdiction, 4 and 5 to bombardment; 6 and 7 are found only when every
  // panel is asked, and 0 never is.
  const Case cases[] = {
      {0, false, false, false}, {1, true, false, true},  {2, true, false, true},  {3, true, false, true},
      {4, false, true, true},   {5, false, true, true},  {6, false, false, true}, {7, false, false, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.kind);
    SetUp();
    leaveItem(2, test.kind, 3);
    EXPECT_EQ(hasUnplacedPanelItems(0, 0), test.interdiction);
    EXPECT_EQ(hasUnplacedPanelItems(1, 0), test.bombardment);
    EXPECT_EQ(hasUnplacedPanelItems(0, 1), test.any);
  }
}

TEST_F(UnplacedPanelItemsTest, OnlyAvailableItemsOfKindsInUseOfTheSideToMoveCount) {
  leaveItem(1, kAssetAirStrike1, 0);
  EXPECT_FALSE(hasUnplacedPanelItems(0, 1)) << "the Allies do not move";

  leaveItem(0, kAssetAirStrike2, 0, kAssetSlotPlaced);
  leaveItem(0, kAssetStrongPoint, 1, kAssetSlotSelected);
  EXPECT_FALSE(hasUnplacedPanelItems(0, 1)) << "placed or chosen";

  leaveItem(0, kAssetMinefield, 2);
  // The slot stays available, so the count of 0 alone rules the item out.
  gameDatabase().countries[0].assetCounts[kAssetMinefield] = 0;
  EXPECT_FALSE(hasUnplacedPanelItems(0, 1)) << "a kind not in use this turn";

  gameState().sideToMove = 2;
  // The air strike left to country 1 at the start now counts, as the Allies move.
  EXPECT_TRUE(hasUnplacedPanelItems(1, 0));
}

TEST_F(UnplacedPanelItemsTest, ACountryOfNoSideIsNeverAsked) {
  gameDatabase().countries[3].side = 0;
  leaveItem(3, kAssetAirInterdiction, 0);
  // Country and side to move are now both 0, so merely comparing the two would count the item.
  gameState().sideToMove = 0;
  EXPECT_FALSE(hasUnplacedPanelItems(0, 1));
}

TEST_F(UnplacedPanelItemsTest, AFinishedGameHasNothingToPlace) {
  leaveItem(0, kAssetAirInterdiction, 0);
  // This flag alone marks the game as finished here; without it the item would count.
  gameState().allVisible = 1;
  EXPECT_FALSE(hasUnplacedPanelItems(0, 1));
}

}  // namespace
}  // namespace vostrel::test
