/*
 * Checks how well enemy units are seen: the nearest spotter distances, the sighting level these
 * give, and whether a hex lets the side to move see an enemy better than its stored level. Level 0
 * means seen, 1 partly seen and 2 hidden, so a lower number is a better view. The tests work on
 * global game state, so each case calls build() first and only then changes records.
 */
#include "rules/map/fog/sighting_at_hex.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "rules/map/fog/sighting_fixture.h"

using namespace vostrel;

namespace {

using SightingAtHexTest = vostrel::test::SightingTest;

TEST_F(SightingAtHexTest, SpotterDistancesCountReconWithoutSupplyAndStrongPointsWithoutRecon) {
  build(kUnitTypeCombat, 4);
  unit(kSpotter).reconBonus = 3;
  setTerrain(kColumn, kRow, kWoods);
  SpotterDistances distances = nearestSpotterDistance(kColumn, kRow, kSideAxis, 1);
  EXPECT_EQ(distances.plain, 4);
  EXPECT_EQ(distances.spot, 4);  // 4 hexes + 2 woods + 1 - 3 recon

  // The strong point is 3 hexes away and takes over the plain distance, but without recon it spots
  // at 3 + 2 woods + 1 = 6. The unit's 4 stays smaller, so the two distances can come from
  // different spotters.
  addStrongPoint(kSideAllied, kColumn, kRow + 3);
  distances = nearestSpotterDistance(kColumn, kRow, kSideAxis, 1);
  EXPECT_EQ(distances.plain, 3);
  EXPECT_EQ(distances.spot, 4);

  // Recon may bring the spotting distance below 1.
  unit(kSpotter).reconBonus = 8;
  // The last argument is added to the spotting distance, so with 0 the unit gives 4 + 2 - 8 = -2.
  distances = nearestSpotterDistance(kColumn, kRow, kSideAxis, 0);
  EXPECT_EQ(distances.spot, -2);
  EXPECT_EQ(distances.plain, 3);

  build(kUnitTypeCombat, 0);
  // With neither a unit nor a strong point to spot, both distances are 10000.
  distances = nearestSpotterDistance(kColumn, kRow, kSideAxis, 0);
  EXPECT_EQ(distances.spot, 10000);
  EXPECT_EQ(distances.plain, 10000);
}

// Next to a spotter the level is 0, at 2 hexes it is 1, and in both cases the spotting distance
// stays unwritten. Farther off, the spotting distance meets the thresholds 4 and 3: recon 2 at 5
// hexes gives 3 and level 1. With the same thresholds an HQ still hides at 3 and is partly seen at
// 1.
TEST_F(SightingAtHexTest, TheLevelAtTheUnitsHexUsesPlainDistanceUpToTwoThenThresholds) {
  struct Case {
    const char* name;
    uint8_t watchedType;
    int distance;
    std::function<void()> change;
    uint8_t sighting;
    int spotDistance;  // -1: not written
  };
  const auto none = [] {};
  const std::vector<Case> cases = {
      {"adjacent, even under cover 30", kUnitTypeCombat, 1,
       [] { gameDatabase().terrainTypes[1].hiddenBonus = 30; }, 0, -1},
      {"at 2", kUnitTypeCombat, 2, none, 1, -1},
      {"at 3", kUnitTypeCombat, 3, none, 1, 3},
      {"at 4", kUnitTypeCombat, 4, none, 2, 4},
      {"at 5, recon 2", kUnitTypeCombat, 5, [] { unit(kSpotter).reconBonus = 2; }, 1, 3},
      {"at 3, fort 1", kUnitTypeCombat, 3,
       [] {
         gameDatabase().countries[0].fortHiddenBonus = 1;
         unit(kWatched).entrenchClass = 2;
       },
       2, 4},
      {"HQ at 3, recon 2", kUnitTypeHeadquarters, 3, [] { unit(kSpotter).reconBonus = 2; }, 1, 1},
      {"HQ at 3, recon 3", kUnitTypeHeadquarters, 3, [] { unit(kSpotter).reconBonus = 3; }, 0, 0},
      {"HQ at 3", kUnitTypeHeadquarters, 3, none, 2, 3},
      {"at 3, cover 17", kUnitTypeCombat, 3, [] { gameDatabase().terrainTypes[1].hiddenBonus = 17; }, 2, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.watchedType, c.distance);
    c.change();
    int spotDistance = -1;
    EXPECT_EQ(unitSightingAt(kWatched, &spotDistance), c.sighting);
    EXPECT_EQ(spotDistance, c.spotDistance);
  }
}

// An enemy is revealed when its level from this hex would be lower than the stored one. Here cover
// counts even next to the enemy: 1 + 20 stays hidden. An active unknown type is revealed there
// regardless, even at level 0.
TEST_F(SightingAtHexTest, AHexRevealsAnEnemyThatWouldBeSeenBetterThanNow) {
  struct Case {
    const char* name;
    int distance;
    uint8_t sighting;
    std::function<void(UnitRecord& enemy)> change;
    int recon;
    // True still accepts an enemy 2 hexes away and rejects one at 3.
    bool adjacentOnly;
    bool reveals;
  };
  const auto none = [](UnitRecord&) {};
  const auto underCover20 = [](UnitRecord&) { gameDatabase().terrainTypes[1].hiddenBonus = 20; };
  const std::vector<Case> cases = {
      {"hidden unknown type adjacent, under cover 20", 1, 2,
       [](UnitRecord& e) {
         e.unknownTypeActive = 1;
         gameDatabase().terrainTypes[1].hiddenBonus = 20;
       },
       0, false, true},
      {"hidden adjacent, under cover 20", 1, 2, underCover20, 0, false, false},
      {"seen adjacent", 1, 0, none, 0, false, false},
      {"seen unknown type adjacent", 1, 0, [](UnitRecord& e) { e.unknownTypeActive = 1; }, 0, false, true},
      {"partly seen adjacent", 1, 1, underCover20, 0, false, false},
      {"partly seen adjacent, in the open", 1, 1, none, 0, false, true},
      {"hidden at 2", 2, 2, none, 0, false, true},
      {"partly seen at 2 in woods", 2, 1, [](UnitRecord& e) { setTerrain(e.column, e.row, kWoods); }, 0, false, false},
      {"hidden at 3", 3, 2, none, 0, false, true},
      {"partly seen at 3", 3, 1, none, 0, false, false},
      {"partly seen at 4, recon 2", 4, 1, none, 2, false, true},
      {"hidden at 4", 4, 2, none, 0, false, false},
      {"hidden HQ at 3", 3, 2, [](UnitRecord& e) { e.unitType = kUnitTypeHeadquarters; }, 0, false, false},
      {"hidden at 3, adjacent only", 3, 2, none, 0, true, false},
      {"hidden at 2, adjacent only", 2, 2, none, 0, true, true},
      {"hidden adjacent, always visible", 1, 2,
       [](UnitRecord&) { gameState().sideOptions[kSideAllied][kOptionAlwaysVisible] = 1; }, 0, false, false},
      {"hidden adjacent, always visible with unknown units", 1, 2,
       [](UnitRecord&) {
         gameState().sideOptions[kSideAllied][kOptionAlwaysVisible] = 1;
         gameState().sideOptions[kSideAllied][kOptionUnknownUnits] = 1;
       },
       0, false, true},
      {"hidden adjacent, withdrawn", 1, 2, [](UnitRecord& e) { e.withdrawn = 1; }, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(kUnitTypeCombat, 0);
    gameState().sideToMove = kSideAxis;
    setThresholds(kSideAllied, kUnitTypeCombat, 4, 3);
    // Take the reference only after the unit is added, since adding another could move the
    // records.
    UnitRecord& enemy = unit(addUnit(kSideAllied, kUnitTypeCombat, kColumn, kRow + c.distance));
    enemy.sighting = c.sighting;
    c.change(enemy);
    EXPECT_EQ(hexRevealsEnemy(kColumn, kRow, c.recon, c.adjacentOnly), c.reveals);
  }
}

}  // namespace
