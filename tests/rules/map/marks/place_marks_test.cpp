/*
 * Checks how markPlaceHexes copies the objectives' town markers and name priorities into hex
 * fields. The stored marker is the objective's marker plus one, which leaves 0 to mean no marker.
 * The tests change objectives or hexes in the shared game state, call the routine, where false
 * marks afresh and true toggles, and read the fields back.
 */
#include "rules/map/marks/place_marks.h"

#include <gtest/gtest.h>

#include "rules/map/derived_state_fixture.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace {

using PlaceMarksTest = DerivedStateTest;

}  // namespace

// Bruckstadt at (4, 4) has town marker 0, Hill 202 at (9, 2) town marker 1.
TEST_F(PlaceMarksTest, ObjectivesShowTheirTownMarkerAndNamePriority) {
  gameDatabase().objectives[2].namePriority = 1;
  markPlaceHexes(false);
  EXPECT_EQ(hexField(cell(4, 4), kPlaceMarker), 1);
  EXPECT_EQ(hexField(cell(4, 4), kPlaceNamePriority), 0);
  EXPECT_EQ(hexField(cell(9, 2), kPlaceMarker), 2);
  EXPECT_EQ(hexField(cell(9, 2), kPlaceNamePriority), 1);
}

TEST_F(PlaceMarksTest, TheLargestTownMarkerWrapsToNoMarker) {
  // The stored value would be 15 + 1 = 16, which wraps to 0 in the hex field.
  gameDatabase().objectives[0].townMarker = 15;
  markPlaceHexes(false);
  EXPECT_EQ(hexField(cell(4, 4), kPlaceMarker), 0);
}

TEST_F(PlaceMarksTest, ToggleSwitchesTheMarksOffAndOnAgain) {
  markPlaceHexes(false);
  markPlaceHexes(true);
  EXPECT_EQ(hexField(cell(4, 4), kPlaceMarker), 0);
  markPlaceHexes(true);
  EXPECT_EQ(hexField(cell(4, 4), kPlaceMarker), 1);
  markPlaceHexes(false);
  markPlaceHexes(false);
  EXPECT_EQ(hexField(cell(4, 4), kPlaceMarker), 1);
}

TEST_F(PlaceMarksTest, StaleMarksAndObjectivesOffTheMapLeaveNothing) {
  setHexField(cell(6, 6), kPlaceMarker, 9);
  setHexField(cell(6, 6), kPlaceNamePriority, 1);
  ObjectiveRecord& objective = gameDatabase().objectives[0];
  objective.column = 250;
  gameDatabase().objectives[1].row = 0;
  markPlaceHexes(false);
  EXPECT_EQ(hexField(cell(6, 6), kPlaceMarker), 0);
  EXPECT_EQ(hexField(cell(6, 6), kPlaceNamePriority), 0);
  // Hex (8, 0) exists on the map, yet row 0 still counts as no place.
  EXPECT_EQ(hexField(cell(8, 0), kPlaceMarker), 0);
}
