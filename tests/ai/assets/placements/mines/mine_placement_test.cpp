#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "ai/assets/placements/mines/mines_fixture.h"
#include "ai/assets/placements/mines_and_strong_points.h"
#include "ai/phases/phase_state.h"
#include "data/records/ai/ai_operation_record.h"

namespace vostrel::test {
namespace {

constexpr int kMinefield = 2;
constexpr int kStrongPoint = 3;

constexpr MineHex kNearEnemy{2, 2};
constexpr MineHex kInArea{5, 5};

class MinePlacementTest : public MinesTest {
protected:
  // kNearEnemy, outside the areas, lies 2 hexes from the enemy; kInArea, in
  // the areas, lies far away. Both may take either placement.
  static void offerBoth() {
    supply(kNearEnemy);
    setEnemyDistance(kNearEnemy, 2);
    supply(kInArea);
    markArea(kInArea);
  }

  static int placedHexes() { return countHexes(kPlacementMark); }
};

TEST_F(MinePlacementTest, ACountryWithNothingToPlaceIsLeftAlone) {
  offerBoth();
  gameState().currentCountry = 4;
  allocateMineAndSPs();
  EXPECT_EQ(gameState().currentCountry, 4);
  EXPECT_EQ(placedHexes(), 0);

  for (const int16_t country : {int16_t{-1}, int16_t{9}}) {
    aiPhaseState().actingCountry = country;
    allocateMineAndSPs();
    EXPECT_EQ(gameState().currentCountry, 4) << "no such country";
  }

  aiPhaseState().actingCountry = 0;
  allowMinefields(1);
  allocateMineAndSPs();
  EXPECT_EQ(gameState().currentCountry, 0);
  EXPECT_EQ(placedHexes(), 1);
}

TEST_F(MinePlacementTest, StrongPointsGoOnlyIntoTheAreasMinefieldsAnywhere) {
  offerBoth();
  allowMinefields(1);
  allocateMineAndSPs();
  EXPECT_EQ(slotTarget(kMinefield, 0), kNearEnemy);
  EXPECT_EQ(slotState(kMinefield, 0), kAssetSlotPlaced);

  SetUp();
  offerBoth();
  addStrongPointDue();
  allocateMineAndSPs();
  EXPECT_EQ(slotTarget(kStrongPoint, 0), kInArea) << "the better hex lies outside the areas";
  EXPECT_EQ(slotState(kStrongPoint, 0), kAssetSlotPlaced);
  EXPECT_EQ(placedHexes(), 1);

  SetUp();
  supply(kNearEnemy);
  addStrongPointDue();
  allocateMineAndSPs();
  EXPECT_EQ(slotState(kStrongPoint, 0), kAssetSlotAvailable);
  EXPECT_EQ(placedHexes(), 0);
}

TEST_F(MinePlacementTest, NoMinefieldHexStillLeavesTheStrongPointsPlaced) {
  supply(kInArea);
  markArea(kInArea);
  setHexField(at(kInArea), kMarkerLevel, 1);  // a minefield lies there already
  allowMinefields(1);
  addStrongPointDue();
  allocateMineAndSPs();
  EXPECT_EQ(slotState(kMinefield, 0), kAssetSlotAvailable);
  EXPECT_EQ(slotTarget(kStrongPoint, 0), kInArea);
  EXPECT_EQ(slotState(kStrongPoint, 0), kAssetSlotPlaced);
}

TEST_F(MinePlacementTest, SlotsAreTakenInOrderEachOnTheBestHexLeft) {
  // Worth 181, 131 and 106 to a minefield.
  const std::vector<std::pair<MineHex, int>> offered{{{6, 6}, 4}, {{1, 3}, 2}, {{4, 1}, 6}};
  for (const auto& [hex, distance] : offered) {
    supply(hex);
    setEnemyDistance(hex, distance);
  }
  auto& slots = gameDatabase().countries[0].assetSlots[kMinefield];
  slots = {kAssetSlotPlaced, kAssetSlotNone, kAssetSlotSelected, kAssetSlotAvailable};
  allowMinefields(3);
  allocateMineAndSPs();
  EXPECT_EQ(slotTarget(kMinefield, 0), (MineHex{1, 3}));
  EXPECT_EQ(slotTarget(kMinefield, 1), (MineHex{6, 6}));
  EXPECT_EQ(slotTarget(kMinefield, 2), (MineHex{4, 1}));
  EXPECT_EQ(slots, (std::array<int16_t, 4>{kAssetSlotPlaced, kAssetSlotPlaced, kAssetSlotPlaced, kAssetSlotAvailable}));

  // Two hexes of one value for three minefields: the first in column order
  // goes first, and the third slot is left as it was.
  SetUp();
  for (size_t index = 0; index < 2; ++index) supply(offered[index].first);
  allowMinefields(3);
  allocateMineAndSPs();
  EXPECT_EQ(slotTarget(kMinefield, 0), (MineHex{1, 3}));
  EXPECT_EQ(slotTarget(kMinefield, 1), (MineHex{6, 6}));
  EXPECT_EQ(slotState(kMinefield, 2), kAssetSlotAvailable);

  // A country has four slots, whatever its allowance says.
  SetUp();
  for (const MineHex& hex : {MineHex{1, 1}, MineHex{2, 2}, MineHex{3, 3}, MineHex{4, 4}, MineHex{5, 5}}) supply(hex);
  allowMinefields(6);
  allocateMineAndSPs();
  EXPECT_EQ(placedHexes(), 4);
}

TEST_F(MinePlacementTest, StrongPointSlotsFollowTheMinefields) {
  // Two strong points and a minefield: the minefield takes the best hex,
  // the strong points the next two inside the areas.
  const std::vector<std::pair<MineHex, uint16_t>> offered{
      {{2, 5}, kHexClassTertiary}, {{5, 2}, kKeyDefensiveHex}, {{6, 4}, kHexClassPrimary}};
  for (const auto& [hex, flags] : offered) {
    supply(hex);
    markArea(hex, flags);
  }
  setEnemyDistance({2, 5}, 2);
  allowMinefields(1);
  addStrongPointDue();
  addStrongPointDue();
  allocateMineAndSPs();
  EXPECT_EQ(slotTarget(kMinefield, 0), (MineHex{2, 5}));
  EXPECT_EQ(slotTarget(kStrongPoint, 0), (MineHex{5, 2}));
  EXPECT_EQ(slotTarget(kStrongPoint, 1), (MineHex{6, 4}));
  EXPECT_EQ(slotState(kStrongPoint, 2), kAssetSlotAvailable);
}

}  // namespace
}  // namespace vostrel::test
