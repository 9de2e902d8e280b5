/*
 * Checks which hexes each kind of asset may be aimed at. Every test builds a small map, sets a
 * distance, range or hex field, runs the marking and reads the valid-target mark back from the
 * hexes. The rules differ by kind: ground interdiction, air interdiction and air strikes want
 * enemy ground, and minefields want own ground. The returned count need not equal the number of
 * valid hexes, which is why the tests compare the two.
 */
#include "rules/placements/placement_targets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/movement/stack_move_fixture.h"

namespace vostrel::test::placement_targets_test {
namespace {

constexpr uint8_t kAxisCountry = 0;
constexpr uint8_t kSecondAxisCountry = 1;
constexpr uint8_t kAlliedCountry = 2;
constexpr uint8_t kSupportType = 4;

// The 9 x 9 map with the Axis (side 1, to move, country 0 current) holding
// columns 0-4 and the Allies columns 5-8.
class PlacementTargetsTest : public StackMoveTest {
protected:
  static void build(std::vector<SmallMapUnit> units) {
    // Nine equal strings with one character per column give each side whole columns, 45 hexes for
    // side 1 and 36 for side 2.
    buildMap(std::move(units), std::vector<std::string>(9, "111112222"));
  }
  static bool isValid(int column, int row) { return hexField(cell(column, row), kValidTargetMark) != 0; }
  // Scans all 81 hexes, so a mark set outside the area a test looks at is counted too.
  static int countValidHexes() {
    int count = 0;
    for (int column = 0; column < 9; ++column) {
      for (int row = 0; row < 9; ++row) count += isValid(column, row) ? 1 : 0;
    }
    return count;
  }
  static CountryRecord& axis() { return *countryRecord(kAxisCountry); }
};

TEST_F(PlacementTargetsTest, GroundInterdictionKeepsItsDistanceFromTheCountrysUnitsOnEnemyGround) {
  build({{.side = 1, .country = kAxisCountry, .column = 3, .row = 4},
         {.side = 1, .country = kSecondAxisCountry, .column = 4, .row = 8}});
  axis().partisanDistance = 2;
  setHexField(cell(7, 7), kPlacementMark, 1);

  const int16_t count = markPlacementTargets(kAssetGroundInterdiction, false);

  EXPECT_FALSE(isValid(5, 4)) << "enemy-held, but 2 hexes from a unit of the country";
  // The highlight runs opposite to the valid mark: a refused hex carries 1 and a valid target 0.
  EXPECT_EQ(hexField(cell(5, 4), kTargetHighlight), 1);
  EXPECT_TRUE(isValid(6, 4)) << "3 hexes away";
  EXPECT_EQ(hexField(cell(6, 4), kTargetHighlight), 0);
  // The distance is kept from units of the current country alone, so the unit of country 1 on (4,
  // 8) does not block its neighbour.
  EXPECT_TRUE(isValid(5, 8)) << "beside a unit of another country of the side";
  EXPECT_FALSE(isValid(2, 2)) << "own ground";
  EXPECT_FALSE(isValid(7, 7)) << "already used";
  // Every enemy hex counts once it is marked; the later refusals do not
  // lower the count.
  EXPECT_EQ(count, 4 * 9);
  // At least (5, 4) and (7, 7) were counted and then refused, so fewer than 36 hexes remain valid.
  EXPECT_LT(countValidHexes(), count);
  // With the second argument false the marking sends one request to the map view; with true, as in
  // the minefield test, it sends none.
  EXPECT_EQ(view.requests, (std::vector<RecordingMapView::Request>{{13, 2}}));
}

TEST_F(PlacementTargetsTest, MinefieldWantsOwnSuppliedFreeHexesBeyondTheDistanceFromEveryEnemyUnit) {
  build({{.side = 1, .country = kAxisCountry, .column = 1, .row = 4},
         {.side = 2, .country = kAlliedCountry, .column = 6, .row = 4}});
  axis().minefieldDistance = 2;
  for (int column = 0; column < 9; ++column) {
    // Starting from full supply everywhere lets each hex changed below fail for one reason of its
    // own.
    for (int row = 0; row < 9; ++row) setHexField(cell(column, row), supplyLevelField(kAxisCountry), kSupplyFull);
  }
  setHexField(cell(2, 2), supplyLevelField(kAxisCountry), kSupplyNone);
  setHexField(cell(1, 6), kMarkerLevel, 1);
  setHexField(cell(2, 7), kPlacementMark, 1);

  const int16_t count = markPlacementTargets(kAssetMinefield, true);

  struct Case {
    int column;
    int row;
    bool valid;
    const char* why;
  };
  const std::vector<Case> cases = {
      {1, 1, true, "own, supplied, far from the enemy"},
      {3, 4, true, "3 hexes from the enemy unit"},
      {4, 4, false, "2 hexes from the enemy unit"},
      {2, 2, false, "out of the country's supply"},
      {1, 6, false, "a marker stands there"},
      {2, 7, false, "already used"},
      {7, 1, false, "enemy ground"},
  };
  for (const Case& c : cases) EXPECT_EQ(isValid(c.column, c.row), c.valid) << c.why;
  // What the enemy's distance takes off is taken off the count too.
  EXPECT_EQ(count, countValidHexes());
  EXPECT_TRUE(view.requests.empty());
}

TEST_F(PlacementTargetsTest, AirInterdictionReachesAroundTheCountrysCombatUnitsOnLand) {
  build({{.side = 1, .country = kAxisCountry, .column = 4, .row = 4},
         {.side = 1, .country = kAxisCountry, .column = 4, .row = 8},
         {.side = 1, .country = kAxisCountry, .unitType = kSupportType, .column = 4, .row = 0}});
  // Units are numbered in the order they were built, so index 1 is the unit on (4, 8). If it were
  // not left out, (5, 8) would become a target and the count would pass 2.
  gameDatabase().units[1].atSea = 1;
  axis().airInterdictDistance = 1;

  const int16_t count = markPlacementTargets(kAssetAirInterdiction, true);

  EXPECT_TRUE(isValid(5, 4));
  EXPECT_FALSE(isValid(6, 4)) << "2 hexes away";
  EXPECT_FALSE(isValid(4, 3)) << "own ground";
  EXPECT_FALSE(isValid(5, 8)) << "beside a unit at sea";
  EXPECT_FALSE(isValid(5, 0)) << "beside a support unit";
  // Of the six neighbours of (4, 4), two lie in enemy column 5, and these are the whole result.
  EXPECT_EQ(count, 2);
  EXPECT_EQ(countValidHexes(), 2);
}

TEST_F(PlacementTargetsTest, AirStrikeTargetsSeenEnemiesInReachAndOutsideTheSafeZone) {
  struct Case {
    std::string name;
    std::function<void()> arrange;
    int column;
    int row;
    bool valid;
  };
  // The two units stand 3 hexes apart, and both limits include their edge: a safe zone of 3 still
  // protects the hex and one of 2 does not, while a range of 3 still reaches it and one of 2 does
  // not.
  const std::vector<Case> cases = {
      {"a seen enemy unit", [] {}, 6, 4, true},
      {"a battle was fought there", [] { setHexField(cell(6, 4), kBattleFoughtMark, 1); }, 6, 4, false},
      {"the enemy unit is hidden", [] { gameDatabase().units[1].sighting = 2; }, 6, 4, false},
      {"an enemy strong point", [] {
         StrongPointRecord point;
         point.side = 2;
         point.column = 7;
         point.row = 6;
         gameDatabase().strongPoints.push_back(point);
         setStrongPoint(cell(7, 6), 0);
       }, 7, 6, true},
      {"enemy ground with nobody on it", [] {}, 7, 1, false},
      {"an own unit", [] {}, 3, 4, false},
      {"own unit inside the safe zone", [] { axis().airStrike1SafeZone = 3; }, 6, 4, false},
      {"own unit just outside the safe zone", [] { axis().airStrike1SafeZone = 2; }, 6, 4, true},
      {"out of range", [] { axis().airStrike1Range = 2; }, 6, 4, false},
      {"at the edge of the range", [] { axis().airStrike1Range = 3; }, 6, 4, true},
  };
  for (const Case& c : cases) {
    // The map is rebuilt for each case so that a hidden unit or a changed range does not carry
    // over. The arrangement has to follow, since it alters the units and records set up here.
    build({{.side = 1, .country = kAxisCountry, .column = 3, .row = 4},
           {.side = 2, .country = kAlliedCountry, .column = 6, .row = 4}});
    c.arrange();
    markPlacementTargets(kAssetAirStrike1, true);
    EXPECT_EQ(isValid(c.column, c.row), c.valid) << c.name;
  }
}

TEST_F(PlacementTargetsTest, MarkingInRangeCountsOnlyTheHexesItChanges) {
  build({});
  // Fresh hexes are no targets; (4, 4) and its neighbours in columns 3 and 4
  // are the Axis's own.
  EXPECT_EQ(markTargetsInRange(4, 4, 1, 1, false, true), 5);
  EXPECT_FALSE(isValid(5, 4));
  // With the last argument false the side no longer matters. The 5 own hexes are targets already
  // and do not count again, which leaves the 2 in column 5.
  EXPECT_EQ(markTargetsInRange(4, 4, 1, 1, false, false), 2) << "only the two enemy neighbours are left";
  EXPECT_EQ(markTargetsInRange(4, 4, 1, 1, false, false), 0) << "nothing left to change";
  // A true fifth argument takes targets away instead of making them: the 5 and the 2 marked above
  // give 7, and none remain on the map.
  EXPECT_EQ(markTargetsInRange(4, 4, 1, 1, true, false), 7);
  EXPECT_EQ(countValidHexes(), 0);
}

}  // namespace
}  // namespace vostrel::test::placement_targets_test
