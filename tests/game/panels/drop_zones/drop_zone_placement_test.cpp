/*
 * Checks which hexes a drop zone may land on and what placing it changes. markDropZoneTargets
 * counts and marks the hexes valid for the current zone, and placeDropZoneAt then accepts one of
 * those and records it on the zone and on the map. Both work on the zone that the shared choice
 * names, so the fixture makes zone 0 current before a test marks or places anything.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "drop_zone_fixture.h"
#include "game/panels/drop_zones/drop_zone_placement.h"
#include "game/panels/panel_refresh_state.h"

namespace vostrel::test {
namespace {

using Hexes = std::vector<std::pair<int, int>>;

// A current zone must be set: with -1, marking answers 0 and placing leaves the zone as it was.
class DropZoneTargetsTest : public DropZoneMapTest {
protected:
  void SetUp() override {
    DropZoneMapTest::SetUp();
    dropZoneChoice().currentZone = 0;
  }
};

// Around the home hex (4, 4): N (4, 3), NE (5, 4), SE (5, 5), S (4, 5),
// SW (3, 5) and NW (3, 4).
TEST_F(DropZoneTargetsTest, AHexIsValidOnlyWithinTheScatterRadiusAndFreeOfWhatBarsALanding) {
  // Five of the seven hexes in reach are barred, each for a different reason: a supply source to
  // the north, an enemy unit north-east, an Axis strong point north-west, terrain 2 to the south
  // and another Allied zone south-east. That leaves the home hex and the south-west one.
  setSupplySource(cell(4, 3), 5);
  UnitRecord enemy;
  enemy.side = kSideAxis;
  enemy.country = kAxisCountry;
  gameDatabase().units.push_back(enemy);
  setTopUnit(cell(5, 4), 0);
  StrongPointRecord point;
  point.side = kSideAxis;
  gameDatabase().strongPoints.push_back(point);
  setStrongPoint(cell(3, 4), 0);
  setHexField(cell(4, 5), kTerrain, 2);
  setHexField(cell(5, 5), kDropZonePlacedAllied, 1);  // another Allied zone went there
  setHexField(cell(3, 5), kDropZonePlacedAxis, 1);    // an Axis zone's mark does not bar it
  zone().dropTerrain = 1;

  EXPECT_EQ(markDropZoneTargets(kShowDropZoneTargets, 0), 2);
  EXPECT_EQ(validHexes(), (Hexes{{3, 5}, {4, 4}}));
  // Hexes within the radius but barred are shaded just like those out of reach, such as (4, 6) and
  // (0, 0).
  for (const auto& [column, row] : Hexes{{4, 3}, {5, 4}, {3, 4}, {4, 5}, {5, 5}, {4, 6}, {0, 0}}) {
    EXPECT_EQ(hexField(cell(column, row), kTargetHighlight), 1) << column << ", " << row;
  }
  EXPECT_EQ(hexField(cell(4, 4), kTargetHighlight), 0);
}

TEST_F(DropZoneTargetsTest, OnlyShowingShadesTheHexesThatAreNotValid) {
  // Shading left over from an earlier pass has to go from a valid hex even when the call only
  // counts.
  setHexField(cell(4, 4), kTargetHighlight, 1);
  // Seven is the home hex and its six neighbours, with nothing barring any of them.
  EXPECT_EQ(markDropZoneTargets(kCountDropZoneTargets, 0), 7);
  EXPECT_EQ(hexField(cell(4, 4), kTargetHighlight), 0);
  EXPECT_EQ(hexField(cell(0, 0), kTargetHighlight), 0);
  EXPECT_EQ(hexField(cell(0, 0), kValidTargetMark), 0);
  dropZoneChoice().currentZone = -1;
  EXPECT_EQ(markDropZoneTargets(kShowDropZoneTargets, 0), 0);
  EXPECT_EQ(hexField(cell(0, 0), kTargetHighlight), 0);
}

TEST_F(DropZoneTargetsTest, TheLandingAreaComparesTheHexWithTheCurrentCountrysSide) {
  // Seen from the Allied side, area 0 takes only enemy ground, 1 takes ground of either side and 2
  // only its own.
  const struct {
    uint8_t area;
    uint16_t control;
    bool valid;
  } cases[] = {{0, kSideAxis, true}, {0, kSideAllied, false}, {1, kSideAxis, true},
               {1, kSideAllied, true}, {2, kSideAxis, false}, {2, kSideAllied, true}};
  // Radius 0 leaves the home hex as the sole candidate, so the count is 1 or 0 and answers for
  // that hex alone.
  zone().scatterRadius = 0;
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << int{test.area} << " on " << test.control);
    zone().landingArea = test.area;
    setHexField(cell(4, 4), kControl, test.control);
    EXPECT_EQ(markDropZoneTargets(kShowDropZoneTargets, 0), test.valid ? 1 : 0);
  }
  // A hex no side holds is passed over: its marks stay as they were.
  setHexField(cell(4, 4), kControl, kControlNone);
  // The mark is set beforehand to tell a skipped hex from one judged invalid: the count is 0, yet
  // the old mark survives.
  setHexField(cell(4, 4), kValidTargetMark, 1);
  EXPECT_EQ(markDropZoneTargets(kShowDropZoneTargets, 0), 0);
  EXPECT_EQ(hexField(cell(4, 4), kValidTargetMark), 1);
}

TEST_F(DropZoneTargetsTest, WithAScatterRadiusOf0OnlyTheHomeHexIsValidAndTakesTheZone) {
  zone().scatterRadius = 0;
  EXPECT_EQ(markDropZoneTargets(kShowDropZoneTargets, 0), 1);
  EXPECT_EQ(validHexes(), (Hexes{{4, 4}}));
  // With a single candidate the outcome is certain, whichever way the hex is picked.
  autoPlaceDropZone();
  EXPECT_EQ(zone().activated, 1);
  EXPECT_EQ(std::pair(int{zone().dropColumn}, int{zone().dropRow}), std::pair(4, 4));
}

TEST_F(DropZoneTargetsTest, ThePlayerPlacesTheZoneOnAValidHexOnly) {
  markDropZoneTargets(kShowDropZoneTargets, 0);
  // Emptied so that the request checked below can only come from the placement.
  panelRefreshState().requests.fill(0);
  placeDropZoneAt(0, 0, 0);  // not valid
  placeDropZoneAt(40, 40, 0);  // off the map
  EXPECT_EQ(zone().activated, 0);

  placeDropZoneAt(5, 5, 0);
  EXPECT_EQ(zone().activated, 1);
  EXPECT_EQ(zone().reserved6[0], 1);
  EXPECT_EQ(std::pair(int{zone().dropColumn}, int{zone().dropRow}), std::pair(5, 5));
  EXPECT_EQ(std::pair(int{zone().pictureColumn}, int{zone().pictureRow}), std::pair(5, 5));
  // The home hex stays as it was and the landing hex is kept apart from it, so the radius is still
  // measured from home if the player places the zone again.
  EXPECT_EQ(std::pair(int{zone().column}, int{zone().row}), std::pair(kHomeColumn, kHomeRow));
  EXPECT_EQ(hexField(cell(5, 5), kDropZonePlacedAllied), 1);
  EXPECT_EQ(hexField(cell(5, 5), kRedraw), 1);
  // By the player, the zone shows on the map only when the panel closes.
  EXPECT_EQ(supplySource(cell(5, 5)), kNoIndex);
  // Value 1 of request 13 redraws only the hexes flagged for it, which is why the hex's redraw
  // flag has to be set as well.
  EXPECT_EQ(requestWord(panelRefreshState(), 13), 1);

  dropZoneChoice().currentZone = -1;
  // The hex (4, 4) is a valid one, so only the absence of a current zone can keep the landing
  // column at 5.
  placeDropZoneAt(4, 4, 0);
  EXPECT_EQ(zone().dropColumn, 5);
}

TEST_F(DropZoneTargetsTest, PlacingAgainMovesTheSidesMarkAndTheZoneKeepsItsOwnHex) {
  gameDatabase().supplySources.push_back(zoneRecord("Kite"));
  markDropZoneTargets(kShowDropZoneTargets, 0);
  placeDropZoneAt(5, 5, 0);
  // Cleared so that the flag seen next comes from the zone leaving this hex and not from its
  // arrival.
  setHexField(cell(5, 5), kRedraw, 0);
  placeDropZoneAt(3, 5, 0);
  EXPECT_EQ(hexField(cell(5, 5), kDropZonePlacedAllied), 0);
  EXPECT_EQ(hexField(cell(5, 5), kRedraw), 1);
  EXPECT_EQ(hexField(cell(3, 5), kDropZonePlacedAllied), 1);
  // The zone's own mark on (3, 5) does not bar it, so all seven hexes stay open for moving it
  // again.
  EXPECT_EQ(markDropZoneTargets(kShowDropZoneTargets, 0), 7);

  dropZoneChoice().currentZone = 1;
  // For the second zone the same mark does bar the hex: 7 less 1 is 6.
  EXPECT_EQ(markDropZoneTargets(kShowDropZoneTargets, 0), 6);
  EXPECT_EQ(hexField(cell(3, 5), kValidTargetMark), 0);
}

TEST_F(DropZoneTargetsTest, TheAxisMarksItsOwnBit) {
  // The side to move, the current country and the zone's owner change together, so that the zone
  // belongs to the side that places it. Each side has its own bit, and placing sets only that one.
  gameState().sideToMove = kSideAxis;
  gameState().currentCountry = kAxisCountry;
  zone().side = kSideAxis;
  zone().country = kAxisCountry;
  markDropZoneTargets(kShowDropZoneTargets, 0);
  placeDropZoneAt(4, 4, 0);
  EXPECT_EQ(hexField(cell(4, 4), kDropZonePlacedAxis), 1);
  EXPECT_EQ(hexField(cell(4, 4), kDropZonePlacedAllied), 0);
}

}  // namespace
}  // namespace vostrel::test
