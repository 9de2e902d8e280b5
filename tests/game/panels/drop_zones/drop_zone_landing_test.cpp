/*
 * Checks how waiting units and detachment markers come down around a placed drop zone. Landing all
 * due units goes through the zone's placement, drop turn and radius, moves the units onto the map,
 * adds to the zone's counters and scatters its detachments; landing a single unit looks for a zone
 * of its country instead. Both rest on a scan that lists the valid hexes around a centre. The dice
 * pick among these hexes, so most tests check a distance, or narrow the choice to one hex.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "drop_zone_fixture.h"
#include "game/panels/drop_zones/drop_zone_landing.h"
#include "game/panels/drop_zones/drop_zone_scatter.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/hex_stacks.h"

namespace vostrel::test {
namespace {

// The zone placed on its home hex; units come down within its unit radius.
class DropZoneLandingTest : public DropZoneMapTest {
protected:
  // The base fixture creates the zone record, so it has to run before the zone can be placed.
  void SetUp() override {
    DropZoneMapTest::SetUp();
    placeZoneAt(0, kHomeColumn, kHomeRow);
  }

  static int distanceFromHome(const UnitRecord& landed) {
    return hexDistance(landed.column, landed.row, kHomeColumn, kHomeRow);
  }
  // Counts over the whole map, so that a marker dropped beyond the radius would show up too.
  static int markerCount() {
    int count = 0;
    for (int column = 0; column < 9; ++column) {
      for (int row = 0; row < 9; ++row) count += hexField(cell(column, row), kMarkerLevel) != 0 ? 1 : 0;
    }
    return count;
  }
};

TEST_F(DropZoneLandingTest, ALandedUnitIsOnTheMapInSupplyWithTheZonesLandingStatus) {
  zone().landingStatus = 2;  // half movement, full combat
  const int16_t landing = addWaitingUnit();
  EXPECT_EQ(landDropZoneUnits(false), 1);
  const UnitRecord& landed = unit(landing);
  EXPECT_EQ(landed.onMap, 1);
  EXPECT_EQ(landed.inSupply, 1);
  // The zone's landing status is carried in this field. Status 2 halves the unit's 12 points,
  // which gives the 6 checked below.
  EXPECT_EQ(landed.attachedToHq, 2);
  EXPECT_EQ(landed.arrivalTurn, 0);
  EXPECT_EQ(landed.arrivalStatus, 0);
  EXPECT_EQ(landed.operationPoints, 6);
  EXPECT_LE(distanceFromHome(landed), 1);
  // The stacks were listed again, the zone counted the landing and the turn's state was kept.
  EXPECT_EQ(topUnit(cell(landed.column, landed.row)), landing);
  // Entry 2 of these counters holds the units landed; entries 0 and 1 hold the units and steps
  // lost to attrition.
  EXPECT_EQ(zone().reserved8[2], 1);
  EXPECT_EQ(zone().scenarioStartFlag, 1);
  EXPECT_EQ(session_.turnEndSaves, 1);

  // Nothing left to land: no save.
  EXPECT_EQ(landDropZoneUnits(false), 0);
  EXPECT_EQ(session_.turnEndSaves, 1);
}

TEST_F(DropZoneLandingTest, OnlyUnitsDueAtTheZoneLand) {
  // A unit whose turn has passed still lands: 1 is due on turn 3, while 4 has to wait. The zone
  // also keeps taking units after an earlier case has landed one.
  const struct {
    const char* name;
    uint8_t arrivalTurn;
    uint8_t country;
    uint8_t arrivalStatus;
    uint8_t onMap;
    bool lands;
  } cases[] = {{"due now", 3, kCountry, kArrivalByAirDrop, 0, true},
               {"due before", 1, kCountry, kArrivalByAirDrop, 0, true},
               {"due next turn", 4, kCountry, kArrivalByAirDrop, 0, false},
               {"of another country", 3, 3, kArrivalByAirDrop, 0, false},
               {"arriving by road", 3, kCountry, 0, 0, false},
               {"already on the map", 3, kCountry, kArrivalByAirDrop, 1, false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Emptying the list keeps the units of earlier cases out of the count and off the hexes.
    gameDatabase().units.clear();
    const int16_t waiting = addWaitingUnit(test.arrivalTurn, test.country);
    unit(waiting).arrivalStatus = test.arrivalStatus;
    unit(waiting).onMap = test.onMap;
    EXPECT_EQ(landDropZoneUnits(true), test.lands ? 1 : 0);
    // Landing sets the arrival turn to 0, which tells a unit that came down from one already on
    // the map, whose turn stays 3.
    EXPECT_EQ(unit(waiting).arrivalTurn == 0, test.lands);
  }
  // Two of the cases landed a unit, so it is the argument true that suppresses the save.
  EXPECT_EQ(session_.turnEndSaves, 0);
}

TEST_F(DropZoneLandingTest, AnUnplacedOrNotDueZoneLandsNobody) {
  const int16_t waiting = addWaitingUnit();
  zone().activated = 0;
  EXPECT_EQ(landDropZoneUnits(false), 0);
  zone().activated = 1;
  // For the zone, unlike for a unit, an earlier turn is not enough: drop turn 2 no longer matches
  // turn 3, though the zone is placed.
  zone().arrivalTurn = 2;
  EXPECT_EQ(landDropZoneUnits(false), 0);
  EXPECT_EQ(unit(waiting).onMap, 0);
}

TEST_F(DropZoneLandingTest, WithAUnitRadiusOf0UnitsLandOnThePlacedHexOnly) {
  zone().unitRadius = 0;
  // The units wait at (4, 4) but must come down at (6, 6): the placed hex counts, not the position
  // stored in the unit.
  placeZoneAt(0, 6, 6);
  const int16_t first = addWaitingUnit();
  const int16_t second = addWaitingUnit();
  // Two units land and the result is still 1, so it says whether anybody landed and not how many.
  EXPECT_EQ(landDropZoneUnits(true), 1);
  for (const int16_t landed : {first, second}) {
    EXPECT_EQ(std::pair(int{unit(landed).column}, int{unit(landed).row}), std::pair(6, 6));
  }
}

TEST_F(DropZoneLandingTest, AUnitWithNoHexToLandOnKeepsWaitingAtTheZone) {
  zone().unitRadius = 0;
  // The home hex is filled up to the side's stack limit, and with a radius of 0 there is no other
  // hex to turn to.
  for (int filler = 0; filler < sideStackLimit(kSideAllied); ++filler) {
    UnitRecord standing;
    standing.country = kCountry;
    standing.side = kSideAllied;
    standing.column = kHomeColumn;
    standing.row = kHomeRow;
    standing.onMap = 1;
    gameDatabase().units.push_back(standing);
  }
  const int16_t waiting = addWaitingUnit();
  EXPECT_EQ(landDropZoneUnits(false), 0);
  EXPECT_EQ(unit(waiting).onMap, 0);
  EXPECT_EQ(unit(waiting).arrivalStatus, kArrivalByAirDrop);
  // A unit that finds no hex keeps its position and arrival status, so it can try again later.
  EXPECT_EQ(std::pair(int{unit(waiting).column}, int{unit(waiting).row}), std::pair(kHomeColumn, kHomeRow));
  EXPECT_EQ(zone().reserved8[2], 0);
  EXPECT_EQ(session_.turnEndSaves, 0);
}

TEST_F(DropZoneLandingTest, TheLandedCountStopsAt15) {
  // Three landings from 14 would make 17; the counter holds at 15 instead of running on.
  zone().reserved8[2] = 14;
  for (int count = 0; count < 3; ++count) addWaitingUnit();
  EXPECT_EQ(landDropZoneUnits(true), 1);
  EXPECT_EQ(zone().reserved8[2], 15);
}

TEST_F(DropZoneLandingTest, AttritionCountsTheUnitsAndStepsLost) {
  zone().unitRadius = 0;
  zone().attrition = 1;  // every die hits
  zone().attritionRange = 1;
  UnitRecord enemy;
  enemy.country = kAxisCountry;
  enemy.side = kSideAxis;
  enemy.column = kHomeColumn;
  // One hex north of the drop hex, just within the attrition range of 1.
  enemy.row = kHomeRow - 1;
  enemy.onMap = 1;
  kit::setPresentSteps(enemy, {1, 1}, {1, 1});
  gameDatabase().units.push_back(enemy);
  const int16_t landing = addWaitingUnit();
  EXPECT_EQ(landDropZoneUnits(true), 1);
  EXPECT_EQ(zone().reserved8[0], 1);
  // The step index starts at 0, so one more than it gives the number of steps. The unit counts as
  // landed below although it also counts as hit.
  EXPECT_EQ(zone().reserved8[1], unit(landing).topStepIndex + 1);
  EXPECT_EQ(zone().reserved8[2], 1);
}

TEST_F(DropZoneLandingTest, DetachmentsAreScatteredOnceWithTheZonesMarks) {
  zone().detachNumber = 2;
  zone().detachTime = 2;
  zone().detachRadius = 1;
  // No unit is waiting here, so the markers do not depend on a landing.
  landDropZoneUnits(true);
  EXPECT_EQ(markerCount(), 2);
  // The box of nine hexes holds the centre and its six neighbours and two hexes at distance 2,
  // which the distance check rules out.
  for (int column = 3; column <= 5; ++column) {
    for (int row = 3; row <= 5; ++row) {
      const HexCell& marked = cell(column, row);
      if (hexField(marked, kMarkerLevel) == 0) continue;
      SCOPED_TRACE(testing::Message() << column << ", " << row);
      EXPECT_LE(hexDistance(column, row, kHomeColumn, kHomeRow), 1);
      // The marker's level is the zone's detachment time, and its country and side are those of
      // the zone.
      EXPECT_EQ(hexField(marked, kMarkerLevel), 2);
      EXPECT_EQ(hexField(marked, kMarkerIsDetachment), 1);
      EXPECT_EQ(hexField(marked, kMarkerCountry), kCountry);
      EXPECT_EQ(hexField(marked, kMarkerSide), 1);
      EXPECT_EQ(hexField(marked, kDroppedDetachmentMark), 1);
    }
  }
  // The flag is set by the first call. The second call must add no markers, so the count stays at
  // 2.
  EXPECT_EQ(zone().scenarioStartFlag, 1);
  landDropZoneUnits(true);
  EXPECT_EQ(markerCount(), 2);
}

// Only the home hex and its north neighbour are friendly ground: five markers
// are wanted, two fit, and the zone keeps those two.
TEST_F(DropZoneLandingTest, MarkersThatDoNotFitAreGivenUpAndThePlacedOnesStay) {
  zone().detachNumber = 5;
  zone().detachTime = 1;
  zone().detachRadius = 1;
  // Landing area 2 keeps the markers to ground held by the zone's side; the fixture's 1 accepts
  // any.
  zone().landingArea = 2;
  for (int column = 0; column < 9; ++column) {
    for (int row = 0; row < 9; ++row) setHexField(cell(column, row), kControl, kSideAxis);
  }
  setHexField(cell(4, 4), kControl, kSideAllied);
  setHexField(cell(4, 3), kControl, kSideAllied);
  scatterDropZoneDetachments(zone());
  // A hex takes one marker, so with two friendly hexes in reach the other three markers find no
  // place, and the scatter has to end all the same.
  EXPECT_EQ(markerCount(), 2);
  EXPECT_EQ(hexField(cell(4, 4), kMarkerLevel), 1);
  EXPECT_EQ(hexField(cell(4, 3), kMarkerLevel), 1);
}

// Every row spoils a single value and leaves the others usable, so that value alone must stop the
// scatter.
TEST_F(DropZoneLandingTest, AZoneWithoutCountryNumberTimeOrRadiusScattersNothing) {
  const struct {
    const char* name;
    uint8_t country, number, time, radius;
  } cases[] = {{"no country", kNoCountry, 2, 1, 1}, {"country out of range", 120, 2, 1, 1},
               {"no number", kCountry, 0, 1, 1},   {"no time", kCountry, 2, 0, 1},
               {"no radius", kCountry, 2, 1, 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    zone().country = test.country;
    zone().detachNumber = test.number;
    zone().detachTime = test.time;
    zone().detachRadius = test.radius;
    scatterDropZoneDetachments(zone());
    EXPECT_EQ(markerCount(), 0);
  }
}

TEST_F(DropZoneLandingTest, OnRoadsMarkersKeepToRoadsAndRailways) {
  zone().detachNumber = 3;
  zone().detachTime = 1;
  zone().detachRadius = 2;
  zone().detachOnRoads = 1;
  setHexField(cell(3, 4), kMinorRoad, 1);
  setHexField(cell(5, 5), kRailroad, 1);
  // Three markers are wanted, but only two hexes within the radius carry a road or railway. The
  // third is dropped rather than put on open ground.
  scatterDropZoneDetachments(zone());
  EXPECT_EQ(markerCount(), 2);
  EXPECT_EQ(hexField(cell(3, 4), kMarkerLevel), 1);
  EXPECT_EQ(hexField(cell(5, 5), kMarkerLevel), 1);
}

TEST_F(DropZoneLandingTest, TheScatterScanCountsAndPicksInScanOrder) {
  const ScatterSearch search{.country = kCountry, .moveClass = kMoveClassLeg, .centreColumn = 4, .centreRow = 4};
  ScatterHex found;
  // With a pick of 0 the scan returns the number of valid hexes: the centre and six neighbours
  // make 7. A pick of n fills in the nth hex and returns 1, or returns 0 when there are fewer.
  EXPECT_EQ(scanScatterHexes(zone(), search, 0, found), 7);
  EXPECT_EQ(scanScatterHexes(zone(), search, 1, found), 1);
  // The scan goes column by column: two hexes in column 3, three in column 4 and two in column 5.
  // The first is (3, 4) and the seventh (5, 5).
  EXPECT_EQ(std::pair(int{found.column}, int{found.row}), std::pair(3, 4));
  EXPECT_EQ(scanScatterHexes(zone(), search, 7, found), 1);
  EXPECT_EQ(std::pair(int{found.column}, int{found.row}), std::pair(5, 5));
  EXPECT_EQ(scanScatterHexes(zone(), search, 8, found), 0);
  // A movement class outside the terrain table finds only roads; a huge radius stays on the map.
  EXPECT_EQ(scanScatterHexes(zone(), {.country = kCountry, .moveClass = 9, .centreColumn = 4, .centreRow = 4}, 0, found), 0);
  zone().unitRadius = 255;
  // Radius 255 reaches past all edges, yet only the 9 * 9 = 81 hexes of the map are counted.
  EXPECT_EQ(scanScatterHexes(zone(), search, 0, found), 81);
}

TEST_F(DropZoneLandingTest, AWaitingUnitLandsAtTheFirstPlacedZoneOfItsCountry) {
  zone().landingStatus = 5;
  gameDatabase().supplySources.push_back(zoneRecord("Kite"));
  placeZoneAt(1, 6, 6);
  // Due on turn 7 while the game is at turn 3: landing a single unit does not wait for its arrival
  // turn.
  const int16_t waiting = addWaitingUnit(7);
  EXPECT_EQ(landUnitAtDropZone(waiting), 1);
  // The call also makes the zone it used the current one. Both zones match the unit's country, and
  // the first in the list wins.
  EXPECT_EQ(dropZoneChoice().currentZone, 0);
  EXPECT_EQ(unit(waiting).onMap, 1);
  EXPECT_EQ(unit(waiting).arrivalTurn, 0);
  EXPECT_EQ(unit(waiting).arrivalStatus, 0);
  // Status 5 leaves the unit its full 12 points, where status 2 halved them.
  EXPECT_EQ(unit(waiting).operationPoints, 12);
  EXPECT_LE(distanceFromHome(unit(waiting)), 1);
  EXPECT_EQ(topUnit(cell(unit(waiting).column, unit(waiting).row)), waiting);
  // On the map now: nothing more.
  EXPECT_EQ(landUnitAtDropZone(waiting), 0);
  EXPECT_EQ(landUnitAtDropZone(-1), 0);
}

TEST_F(DropZoneLandingTest, TheSearchStopsAtTheFirstMatchingZoneEvenWhenTheUnitFindsNoHex) {
  zone().unitRadius = 0;
  // No hex has this terrain, so zone 0 matches the unit's country but cannot take it. Zone 1 at
  // (6, 6) could, yet it is not tried.
  zone().dropTerrain = 7;
  gameDatabase().supplySources.push_back(zoneRecord("Kite"));
  placeZoneAt(1, 6, 6);
  const int16_t waiting = addWaitingUnit();
  EXPECT_EQ(landUnitAtDropZone(waiting), 0);
  // The matching zone becomes current even though the landing failed.
  EXPECT_EQ(dropZoneChoice().currentZone, 0);
  EXPECT_EQ(unit(waiting).onMap, 0);

  // Country 3 has no zone, so this search ends without a match.
  const int16_t foreign = addWaitingUnit(3, 3);
  EXPECT_EQ(landUnitAtDropZone(foreign), 0);
  EXPECT_EQ(unit(foreign).onMap, 0);
}

}  // namespace
}  // namespace vostrel::test
