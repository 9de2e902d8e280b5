#include <gtest/gtest.h>

#include <initializer_list>

#include "ai/assets/placements/interdiction.h"
#include "rules/map/geometry/hex_geometry.h"
#include "ai/assets/placements/interdiction/interdiction_fixture.h"
#include "rules/orders/replay/turn_script.h"

namespace vostrel::test {
namespace {

constexpr AssetTarget kBestHex{12, 3};

// Slots already placed count against the turn's allowance; the slots it
// still leaves go, first, onto the hex that hurts the enemy most.
TEST_F(InterdictionTest, PlacesOnlyTheSlotsTheAllowanceStillLeaves) {
  struct Case {
    const char* name;
    uint8_t airAllowance;
    std::initializer_list<int> alreadyPlaced;
    int expectedSlot;  // -1: none placed
  };
  const Case cases[] = {
      {"two allowed, both placed", 2, {0, 1}, -1},
      {"two allowed, one placed", 2, {0}, 1},
      {"one allowed, none placed", 1, {}, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    SetUp();
    allow(0, each.airAllowance, 0);
    for (const int slot : each.alreadyPlaced) country(0).assetSlots[kAssetAirInterdiction][slot] = kAssetSlotPlaced;

    allocateInterdiction(-1, false, 0, 0);

    EXPECT_EQ(placedSlots(0, kAssetAirInterdiction), static_cast<int>(each.alreadyPlaced.size()) +
                                                         (each.expectedSlot >= 0 ? 1 : 0));
    EXPECT_EQ(placedSlots(0, kAssetGroundInterdiction), 0);
    if (each.expectedSlot >= 0) {
      EXPECT_EQ(slotTarget(0, kAssetAirInterdiction, each.expectedSlot), kBestHex);
      EXPECT_NE(hexField(cell(12, 3), kPlacementMark), 0);
    } else {
      EXPECT_EQ(countHexes(kPlacementMark), 0);
    }
  }
}

// The second interdiction keeps clear of the first one's zone: no hex of the
// zone may lie within its own reach.
TEST_F(InterdictionTest, LaterSlotsKeepOutOfTheZonesOfEarlierOnes) {
  allow(0, 2, 1);

  allocateInterdiction(-1, false, 0, 0);

  ASSERT_EQ(placedSlots(0, kAssetAirInterdiction), 2);
  ASSERT_EQ(placedSlots(0, kAssetGroundInterdiction), 1);
  EXPECT_EQ(slotTarget(0, kAssetAirInterdiction, 0), kBestHex);
  const AssetTarget targets[] = {slotTarget(0, kAssetAirInterdiction, 1),
                                 slotTarget(0, kAssetGroundInterdiction, 0)};
  for (const AssetTarget& target : targets) {
    SCOPED_TRACE(testing::Message() << target.column << "," << target.row);
    EXPECT_GE(hexDistance(target.column, target.row, 12, 3), 3);
    // Every other hex is worth nothing; the first row of the map is no place.
    EXPECT_GT(target.row, 0);
  }
  EXPECT_GE(hexDistance(targets[0].column, targets[0].row, targets[1].column, targets[1].row), 3);
}

// A zone of the side's own anywhere within a candidate's reach rules it out;
// the other side's zones, and hexes left out of the search, do not.
TEST_F(InterdictionTest, ClearOfOwnInterdictionLooksAtTheSideToMovesZonesWithinTheRadius) {
  struct Case {
    const char* name;
    int zoneColumn;
    HexField zone;
    bool excluded;
    int16_t expected;
  };
  const Case cases[] = {
      {"own air zone at the radius", 12, kInterdictZoneAirS1, false, 0},
      {"own ground zone at the radius", 12, kInterdictZoneGroundS1, false, 0},
      {"own zone one beyond the radius", 13, kInterdictZoneAirS1, false, 1},
      {"other side's air zone", 12, kInterdictZoneAirS2, false, 1},
      {"other side's ground zone", 12, kInterdictZoneGroundS2, false, 1},
      {"own zone on an excluded hex", 12, kInterdictZoneAirS1, true, 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    SetUp();
    setHexField(cell(each.zoneColumn, 3), each.zone, 1);
    setHexField(cell(each.zoneColumn, 3), kRouteExcluded, each.excluded ? 1 : 0);
    EXPECT_EQ(isClearOfOwnInterdiction(10, 3, 2), each.expected);
  }
}

// The first wanted slot with target hexes but none clear ends the country's
// placements, even where a ground interdiction of smaller reach would find
// room; a kind with no target hex at all is passed by.
TEST_F(InterdictionTest, NoClearTargetStopsTheCountryButNoTargetOnlySkipsTheSlot) {
  struct Case {
    const char* name;
    HexField zone;  // on every hex of rows 1 and 4: within 2 of every hex, on none of rows 2, 3 and 5
    uint8_t airAllowance;
    uint8_t airReach;  // air only around the country's combat units, which stand on its own ground
    int expectedAir;
    int expectedGround;
  };
  const Case cases[] = {
      {"own zones within every air reach", kInterdictZoneGroundS1, 1, 0, 0, 0},
      {"the same, no air allowed", kInterdictZoneGroundS1, 0, 0, 0, 1},
      {"the other side's zones", kInterdictZoneGroundS2, 1, 0, 1, 1},
      {"no air target", kNoHexField, 1, 1, 0, 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    SetUp();
    allow(0, each.airAllowance, 1);
    country(0).airInterdictRadiusGood = 2;
    country(0).airInterdictRadiusBad = 2;
    country(0).partisanRadius = 0;
    country(0).airInterdictDistance = each.airReach;
    for (int column = 0; column < kColumns; ++column) {
      setHexField(cell(column, 1), each.zone, 1);
      setHexField(cell(column, 4), each.zone, 1);
    }

    allocateInterdiction(-1, false, 0, 0);

    EXPECT_EQ(placedSlots(0, kAssetAirInterdiction), each.expectedAir);
    EXPECT_EQ(placedSlots(0, kAssetGroundInterdiction), each.expectedGround);
  }
}

// An explicit call places one interdiction of the asked kind, drawn to the
// aim; the country becomes current and enemy ground leaves the areas.
TEST_F(InterdictionTest, ExplicitCallPlacesOneOfTheAskedKindTowardsTheAim) {
  allow(0, 3, 2);
  turnScriptState().recording = 1;
  gameState().currentCountry = 1;
  setHexField(cell(1, 1), kAiWorkMark, 1);
  setHexField(cell(8, 1), kAiWorkMark, 1);

  allocateInterdiction(0, true, 16, 3);

  EXPECT_EQ(placedSlots(0, kAssetAirInterdiction), 1);
  EXPECT_EQ(slotTarget(0, kAssetAirInterdiction, 0), (AssetTarget{16, 3}));
  EXPECT_EQ(placedSlots(0, kAssetGroundInterdiction), 0);
  EXPECT_EQ(gameState().currentCountry, 0);
  EXPECT_NE(hexField(cell(1, 1), kAiWorkMark), 0);
  EXPECT_EQ(hexField(cell(8, 1), kAiWorkMark), 0);
  // Nothing is posted or recorded.
  EXPECT_EQ(turnScriptState().recordCount, 0);
}

// A card's requests draw one interdiction each from the countries its
// selection names; a request with a 0 in it is none.
TEST_F(InterdictionTest, CardRequestsGoToTheSelectedCountriesOfTheSide) {
  struct Case {
    const char* name;
    uint8_t selection;
    int firstCountryPlaced;  // per kind
    int thirdCountryPlaced;
  };
  const Case cases[] = {
      {"every country", 0, 1, 1},
      {"the side's second country", 2, 0, 1},
      {"a third the side does not have", 3, 1, 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    SetUp();
    country(2).side = 1;
    allow(0, 2, 2);
    allow(1, 2, 2);
    allow(2, 2, 2);
    AiOperationRecord card;
    card.formationIndex = kOpportunityCardFormation;
    card.countrySelection = each.selection;
    card.interdictAir1 = {16, 3};
    card.interdictAir2 = {16, 0};
    card.interdictGround1 = {6, 1};
    const int operation = addOperation(card);

    placeOperationInterdiction(static_cast<int16_t>(operation));

    EXPECT_EQ(placedSlots(0, kAssetAirInterdiction), each.firstCountryPlaced);
    EXPECT_EQ(placedSlots(0, kAssetGroundInterdiction), each.firstCountryPlaced);
    EXPECT_EQ(placedSlots(2, kAssetAirInterdiction), each.thirdCountryPlaced);
    EXPECT_EQ(placedSlots(2, kAssetGroundInterdiction), each.thirdCountryPlaced);
    EXPECT_EQ(placedSlots(1, kAssetAirInterdiction), 0);
  }
}

}  // namespace
}  // namespace vostrel::test
