/*
 * Follows interdiction from placed assets to its marks on the map. rebuildInterdictionArea() sets
 * zone bits around the targets of placed assets; updateInterdictionMarks() then turns zone bits
 * into effect bits and clears the zones. Enemy cover, which isHexCovered() reports for a side, a
 * hex and air or ground, weakens an effect to its reduced form. The table tests call SetUp() again
 * for each case because the cases change global state, and the map results are compared as text so
 * that a failure names the bits or hexes.
 */
#include "rules/placements/interdiction_zones.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/map/derived_state_fixture.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/unit_states.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test::interdiction_zones_test {
namespace {

// A 7 x 7 map held by the Axis, except (5, 3) held by nobody; (4, 4) has no
// terrain. Axis to move with Nordmark (Axis) current. Unit 0 is a supplied
// Allied support unit at (3, 3); Westria's anti-air radius is 2 and its
// anti-partisan radius 1. Objective 0 at (1, 5) can defend with AA range 1.
constexpr int kSupport = 0;
constexpr int kWestria = 2;

class InterdictionTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    SmallMapLayout layout;
    layout.columns = 7;
    layout.rows = 7;
    layout.playArea = {0, 7, 0, 7};
    // Each string is a row and each character a column, so the x in the fifth string is (4, 4),
    // and the 0 in the fourth control string is (5, 3).
    layout.terrainRows = {".......", ".......", ".......", ".......", "....x..", ".......", "......."};
    layout.controlRows = {"1111111", "1111111", "1111111", "1111101", "1111111", "1111111", "1111111"};
    layout.units = {{.side = 2, .country = kWestria, .unitType = kUnitTypeSupport, .column = 3, .row = 3}};
    buildSmallMap(layout);
    gameState().sideToMove = 1;
    gameState().currentCountry = 0;
    // Cover asks for supply, and no supply pass runs here, so the flag is set by hand.
    unit(kSupport).suppliedThisTurn = 1;
    gameDatabase().countries[kWestria].aaRadius = 2;
    gameDatabase().countries[kWestria].apRadius = 1;
    ObjectiveRecord objective;
    objective.column = 1;
    objective.row = 5;
    objective.aaRange = 1;
    gameDatabase().objectives = {objective};
  }

  static ObjectiveRecord& objective() { return gameDatabase().objectives[0]; }

  // The objective defends the Allied side from its own hex.
  static void defendObjective() {
    // Cover needs all of these at once: the side defended, the active flag and the hex in that
    // side's hands. The later cases undo one of them at a time.
    objective().aaDefenseSide = 2;
    objective().aaActive = 1;
    setControl(1, 5, 2);
  }
};

// Support action 2 covers against air within aaRadius, action 3 against ground within apRadius.
// From (3, 3) the anti-air radius of 2 reaches (5, 3) but not (6, 3), and the anti-partisan radius
// of 1 reaches (3, 2) but not (3, 1). An objective covers against air only: with range 1, (1, 5)
// reaches (1, 6) but not (1, 3).
TEST_F(InterdictionTest, CoverComesFromSuppliedSupportUnitsOfTheRightKindInRangeOrFromDefendedObjectives) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int16_t side;
    int col;
    int row;
    bool air;
    int16_t covered;
  };
  const std::vector<Case> cases = {
      {"anti-air unit, air, at its radius", [] { unit(kSupport).supportAction = 2; }, 2, 5, 3, true, 1},
      {"anti-air unit, beyond its radius", [] { unit(kSupport).supportAction = 2; }, 2, 6, 3, true, 0},
      {"anti-air unit against ground", [] { unit(kSupport).supportAction = 2; }, 2, 3, 2, false, 0},
      {"anti-partisan unit, ground", [] { unit(kSupport).supportAction = 3; }, 2, 3, 2, false, 1},
      {"anti-partisan unit, beyond its radius", [] { unit(kSupport).supportAction = 3; }, 2, 3, 1, false, 0},
      {"covers only its own side", [] { unit(kSupport).supportAction = 2; }, 1, 3, 2, true, 0},
      {"out of supply",
       [] {
         unit(kSupport).supportAction = 2;
         unit(kSupport).suppliedThisTurn = 0;
       },
       2, 3, 2, true, 0},
      {"still to arrive",
       [] {
         unit(kSupport).supportAction = 2;
         unit(kSupport).arrivalTurn = 2;
       },
       2, 3, 2, true, 0},
      {"withdrawn",
       [] {
         unit(kSupport).supportAction = 2;
         unit(kSupport).withdrawn = 1;
       },
       2, 3, 2, true, 0},
      {"defended objective, air, in range", defendObjective, 2, 1, 6, true, 1},
      {"defended objective, air, out of range", defendObjective, 2, 1, 3, true, 0},
      {"defended objective against ground", defendObjective, 2, 1, 6, false, 0},
      {"objective not active",
       [] {
         defendObjective();
         objective().aaActive = 0;
       },
       2, 1, 6, true, 0},
      {"objective hex lost",
       [] {
         defendObjective();
         setControl(1, 5, 1);
       },
       2, 1, 6, true, 0},
      {"objective captured",
       [] {
         defendObjective();
         objective().captured = 1;
       },
       2, 1, 6, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.arrange();
    EXPECT_EQ(isHexCovered(c.side, static_cast<int16_t>(c.col), static_cast<int16_t>(c.row), c.air), c.covered);
  }
}

// The names of the zone and effect bits set on a hex.
std::string interdictionBitsOf(const HexCell& hex) {
  // The order here fixes the order of names in the result. Each name ends in a space, which the
  // expected strings must repeat.
  const std::vector<std::pair<const char*, HexField>> fields = {
      {"zoneGroundS1 ", kInterdictZoneGroundS1}, {"zoneAirS1 ", kInterdictZoneAirS1},
      {"zoneGroundS2 ", kInterdictZoneGroundS2}, {"zoneAirS2 ", kInterdictZoneAirS2},
      {"groundS1 ", kGroundInterdictS1},         {"groundReducedS1 ", kGroundInterdictReducedS1},
      {"airS1 ", kAirInterdictS1},               {"airReducedS1 ", kAirInterdictReducedS1},
      {"groundS2 ", kGroundInterdictS2},         {"groundReducedS2 ", kGroundInterdictReducedS2},
      {"airS2 ", kAirInterdictS2},               {"airReducedS2 ", kAirInterdictReducedS2},
  };
  std::string names;
  for (const auto& [name, field] : fields) {
    if (hexField(hex, field) != 0) names += name;
  }
  return names;
}

// A hex gets one effect per side: a ground zone wins over an air zone. Cover by the other side
// reduces only the effect of its own type, so with both Axis zones under Allied anti-air the full
// ground effect remains, while the air zone alone becomes airReducedS1. A side's own units do not
// weaken its zones.
TEST_F(InterdictionTest, ZonesBecomeEffectsWithGroundBeforeAirAndAreThenCleared) {
  struct Case {
    const char* name;
    std::vector<HexField> zones;
    uint8_t supportAction;
    const char* after;
  };
  // The hex (3, 2) lies next to the Allied support unit.
  const std::vector<Case> cases = {
      {"Axis ground zone", {kInterdictZoneGroundS1}, 0, "groundS1 "},
      {"Axis air zone", {kInterdictZoneAirS1}, 0, "airS1 "},
      {"both Axis zones", {kInterdictZoneGroundS1, kInterdictZoneAirS1}, 0, "groundS1 "},
      {"Axis air zone under Allied anti-air", {kInterdictZoneAirS1}, 2, "airReducedS1 "},
      {"both Axis zones under Allied anti-air", {kInterdictZoneGroundS1, kInterdictZoneAirS1}, 2, "groundS1 "},
      {"Axis ground zone under Allied anti-partisans", {kInterdictZoneGroundS1}, 3, "groundReducedS1 "},
      {"Allied zones", {kInterdictZoneGroundS2, kInterdictZoneAirS2}, 0, "groundS2 "},
      {"Allied air zone, the Allied unit covers nothing of its own side", {kInterdictZoneAirS2}, 2, "airS2 "},
      {"no zone: last turn's effects go", {}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    unit(kSupport).supportAction = c.supportAction;
    HexCell& hex = cell(3, 2);
    // Effects left from before, one for each side. They must go even when no zone replaces them,
    // as the last case shows.
    for (HexField field : {kGroundInterdictS2, kAirInterdictReducedS1}) setHexField(hex, field, 1);
    for (HexField zone : c.zones) setHexField(hex, zone, 1);
    updateInterdictionMarks();
    // The text covers zone bits as well as effects, so an expected string without a zone name also
    // proves that the zones were cleared.
    EXPECT_EQ(interdictionBitsOf(hex), c.after);
  }
}

// The hexes whose `field` is set, as "(col,row)" in column then row order.
std::string hexesWith(HexField field) {
  std::string hexes;
  for (int col = 0; col < 7; ++col) {
    for (int row = 0; row < 7; ++row) {
      if (hexField(*hexAt(gameDatabase().hexMap, col, row), field) != 0) {
        hexes += "(" + std::to_string(col) + "," + std::to_string(row) + ")";
      }
    }
  }
  return hexes;
}

// Only slots with value 2 of the side to move count. Nordmark's slot 0 is merely available, and
// Westria's placed one belongs to the other side, so neither may leave a zone at (1, 1).
TEST_F(InterdictionTest, RebuildMarksThePlacedInterdictionOfTheSideToMoveOnHeldHexesWithTerrain) {
  CountryRecord& nordmark = gameDatabase().countries[0];
  nordmark.partisanRadius = 1;
  nordmark.assetSlots[0] = {1, 2, 0, 0};
  nordmark.assetTargets[0][0] = {1, 1};  // available, not placed: no zone
  // The target shares its indices with the slot, here kind 0 and slot 1. Around (4, 2), radius 1
  // takes in (4, 1), (4, 3), (3, 2), (3, 3), (5, 2) and (5, 3); the last has no holder and is left
  // out.
  nordmark.assetTargets[0][1] = {4, 2};
  CountryRecord& westria = gameDatabase().countries[kWestria];
  westria.assetSlots[0][0] = 2;
  westria.assetTargets[0][0] = {1, 1};  // the side not moving
  // An old zone far from the new area: it would survive if the rebuild only added bits without
  // clearing the map first.
  setHexField(cell(6, 6), kInterdictZoneAirS1, 1);

  rebuildInterdictionArea();

  // Around (4, 2) at radius 1, without (5, 3), held by nobody.
  EXPECT_EQ(hexesWith(kInterdictZoneGroundS1), "(3,2)(3,3)(4,1)(4,2)(4,3)(5,2)");
  EXPECT_EQ(hexesWith(kInterdictZoneAirS1), "");
  EXPECT_EQ(hexesWith(kInterdictZoneGroundS2), "");
}

TEST_F(InterdictionTest, AnAlliedCurrentCountryMarksTheAlliedZonesAndHexesWithoutTerrainStayOut) {
  // The side to move is still the Axis, so the result shows that the current country decides whose
  // zone bits are set.
  gameState().currentCountry = kWestria;
  // Of the six neighbours of (4, 3), two stay out: (5, 3) has no holder and (4, 4) no terrain. The
  // marked hexes are all held by the Axis, so an Allied zone may lie on enemy ground; what matters
  // is that someone holds the hex.
  markInterdictionArea(4, 3, 1, 1);
  EXPECT_EQ(hexesWith(kInterdictZoneAirS2), "(3,3)(3,4)(4,2)(4,3)(5,4)");
  EXPECT_EQ(hexesWith(kInterdictZoneAirS1), "");
}

}  // namespace
}  // namespace vostrel::test::interdiction_zones_test
