/*
 * Checks how applyPreparedPlacements turns the assets waiting in country records into minefields
 * and strong points on the map. Each test fills one asset slot, makes the call and reads back the
 * hex fields and strong point records. What gets built depends on the slot state, on who controls
 * the target hex and, for strong points, on a counted record in the database. All of this is
 * global state, so the looping tests call SetUp again to start every case from a fresh map.
 */
#include "rules/placements/prepared_placements.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "rules/map/derived_state_fixture.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test::prepared_placements_test {
namespace {

// A 5 x 5 map held by the Allied side, except (1, 1) held by the Axis.
constexpr int16_t kNordmark = 0;
constexpr int16_t kWestria = 2;
// This and the next constant are indexes into a country's assetSlots and assetTargets.
constexpr size_t kMinefield = 2;
constexpr size_t kStrongPointKind = 3;

class PreparedPlacementsTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    SmallMapLayout layout;
    layout.columns = 5;
    layout.rows = 5;
    layout.playArea = {0, 5, 0, 5};
    layout.defaultControl = 2;
    buildSmallMap(layout);
    // The single Axis hex serves both ways: it is held ground for Nordmark and lost ground for
    // Westria.
    setControl(1, 1, 1);
  }

  // Fills entry 1 of the given kind. State 2 marks an asset as placed; state 3 is only selected
  // and must not be built.
  static void placeAsset(int16_t country, size_t kind, int16_t col, int16_t row, int16_t state = 2) {
    CountryRecord& record = gameDatabase().countries[static_cast<size_t>(country)];
    record.assetSlots[kind][1] = state;
    record.assetTargets[kind][1] = {col, row};
  }

  // Column and row keep their defaults, so a column of 0 later shows that the record was not used.
  static StrongPointRecord waitingStrongPoint(bool counted) {
    StrongPointRecord point;
    point.side = 2;
    point.country = kWestria;
    point.placeOnTurn = 3;
    point.placedLater = 1;
    point.placementCounted = counted ? 1 : 0;
    return point;
  }
};

// The marker level is 3 minus mineDuration, so setting 0 gives level 3 and setting 2 gives level
// 1. The marker side is 0 for the Axis and 1 for the Allied side.
TEST_F(PreparedPlacementsTest, AMinefieldIsBuiltOnAHexItsSideStillHoldsForTheSidesDuration) {
  struct Case {
    const char* name;
    int16_t country;
    int16_t col;
    int16_t row;
    int16_t slotState;
    uint8_t mineDuration;
    uint16_t level;
    uint16_t markerSide;
  };
  const std::vector<Case> cases = {
      {"Allied, three turns", kWestria, 2, 3, 2, 0, 3, 1},
      {"Allied, two turns", kWestria, 2, 3, 2, 1, 2, 1},
      {"Allied, one turn", kWestria, 2, 3, 2, 2, 1, 1},
      {"Axis, three turns", kNordmark, 1, 1, 2, 0, 3, 0},
      {"hex changed hands", kNordmark, 2, 3, 2, 0, 0, 0},
      {"slot only selected, not placed", kWestria, 2, 3, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    gameDatabase().sideRules.axisRules.mineDuration = c.mineDuration;
    gameDatabase().sideRules.alliedRules.mineDuration = c.mineDuration;
    HexCell& hex = cell(c.col, c.row);
    // Both detachment marks are set beforehand, because a new minefield must clear them and a
    // refused one must leave them.
    setHexField(hex, kDroppedDetachmentMark, 1);
    setHexField(hex, kMarkerIsDetachment, 1);
    placeAsset(c.country, kMinefield, c.col, c.row, c.slotState);

    applyPreparedPlacements();

    EXPECT_EQ(hexField(hex, kMarkerLevel), c.level);
    EXPECT_EQ(hexField(hex, kMarkerSide), c.markerSide);
    const bool built = c.level != 0;
    EXPECT_EQ(hexField(hex, kDroppedDetachmentMark), built ? 0 : 1);
    EXPECT_EQ(hexField(hex, kMarkerIsDetachment), built ? 0 : 1);
  }
}

// Record 0 is of another country and record 1 is not counted, so record 2 is taken. Record 3 would
// also qualify but must stay waiting, since one asset uses up one record.
TEST_F(PreparedPlacementsTest, AStrongPointTakesTheFirstCountedRecordOfTheCountry) {
  StrongPointRecord otherCountry = waitingStrongPoint(true);
  otherCountry.country = 3;
  gameDatabase().strongPoints = {otherCountry, waitingStrongPoint(false), waitingStrongPoint(true),
                                 waitingStrongPoint(true)};
  placeAsset(kWestria, kStrongPointKind, 3, 2);

  applyPreparedPlacements();

  const std::vector<StrongPointRecord>& points = gameDatabase().strongPoints;
  EXPECT_EQ(strongPoint(cell(3, 2)), 2);
  EXPECT_EQ(points[2].column, 3);
  EXPECT_EQ(points[2].row, 2);
  EXPECT_EQ(points[2].placedLater, 0);
  EXPECT_EQ(points[2].placementCounted, 0);
  for (size_t index : {0u, 1u, 3u}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(points[index].column, 0);
    EXPECT_EQ(points[index].placedLater, 1);
  }
  EXPECT_EQ(points[3].placementCounted, 1);
}

TEST_F(PreparedPlacementsTest, AStrongPointIsNotBuiltOnALostHexNorWithoutACountedRecord) {
  struct Case {
    const char* name;
    int16_t col;
    int16_t row;
    bool counted;
  };
  for (const Case& c : {Case{"hex lost", 1, 1, true}, Case{"nothing counted", 3, 2, false}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    gameDatabase().strongPoints = {waitingStrongPoint(c.counted)};
    placeAsset(kWestria, kStrongPointKind, c.col, c.row);

    applyPreparedPlacements();

    // A hex without a strong point reads as -1, since 0 is a valid record index.
    EXPECT_EQ(strongPoint(cell(c.col, c.row)), -1);
    EXPECT_EQ(gameDatabase().strongPoints[0].column, 0);
    EXPECT_EQ(gameDatabase().strongPoints[0].placedLater, 1);
  }
}

}  // namespace
}  // namespace vostrel::test::prepared_placements_test
