#include <gtest/gtest.h>

#include <utility>

#include "data/game_database.h"
#include "rules/map/derived_state_fixture.h"
#include "rules/placements/placement_mode.h"
#include "support/recording_game_services.h"
#include "support/recording_map_view.h"
#include "support/small_map_builder.h"

namespace vostrel::test {
namespace {

// A 6 x 6 map whose play area leaves out column and row 0, side 1 to move and
// country 0 current. Unit 0 (1, 1) lacks an infantry step and may ride
// trucks and trains, both at hand on its hex; unit 1 (2, 2) lacks a
// mechanized step; unit 2 (3, 3) is of country 1 and lacks an infantry step;
// unit 3 (4, 4) belongs to side 2; unit 4 (1, 3) has all its infantry steps
// and may ride trucks, but no road runs through its hex.
class PlacementModeTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    SmallMapLayout layout;
    layout.columns = 6;
    layout.rows = 6;
    layout.playArea = {1, 6, 1, 6};
    layout.units = {{.side = 1, .country = 0, .column = 1, .row = 1, .steps = 2},
                    {.side = 1, .country = 0, .column = 2, .row = 2, .steps = 2},
                    {.side = 1, .country = 1, .column = 3, .row = 3, .steps = 2},
                    {.side = 2, .country = 2, .column = 4, .row = 4, .steps = 2},
                    {.side = 1, .country = 0, .column = 1, .row = 3, .steps = 2}};
    buildSmallMap(layout);
    GameState& state = gameState();
    state.turn = 1;
    state.sideToMove = 1;
    state.currentCountry = 0;
    state.replacementChoice = 1;
    for (UnitRecord& record : gameDatabase().units) {
      record.replacementClass = 1;
      record.replacementAllowed = 1;
      record.canAct = 1;
      record.suppliedThisTurn = 1;
    }
    unit(1).replacementClass = 2;
    for (int index : {0, 1, 2}) unit(index).stepStates[1] = 2;
    unit(0).transport = 4;
    unit(4).transport = 1;
    setHexField(cell(1, 1), kMinorRoad, 1);
    setHexField(cell(1, 1), kRailroad, 1);
    for (size_t transport : {4u, 5u, 6u}) gameDatabase().countries[0].turnTable[1][transport] = 1;
    setPlacementMode(kPlacementModeOff);
    view.requests.clear();
  }
  void TearDown() override {
    setPlacementMode(kPlacementModeOff);
    DerivedStateTest::TearDown();
  }

  static bool dimmed(int column, int row) { return hexField(cell(column, row), kDimMark) != 0; }
  int16_t placementSwitch() const { return view.getDisplayOption(21); }

  RecordingMapView view;
  RecordingGamePanels panels;
};

TEST_F(PlacementModeTest, UnitsModeDimsTheSideButTheUnitsTheChosenPoolCanReplace) {
  setPlacementMode(kPlacementModeUnits);
  EXPECT_EQ(getPlacementMode(), 2);
  EXPECT_EQ(placementSwitch(), 1);
  EXPECT_FALSE(dimmed(1, 1));
  EXPECT_TRUE(dimmed(2, 2));  // mechanized
  EXPECT_TRUE(dimmed(3, 3));  // another country
  EXPECT_TRUE(dimmed(1, 3));  // nothing to replace
  EXPECT_FALSE(dimmed(4, 4));  // the other side
  EXPECT_EQ(view.requests.back(), (RecordingMapView::Request{13, 2}));

  setPlacementMode(kPlacementModeOff);
  gameState().replacementChoice = 2;
  setPlacementMode(kPlacementModeUnits);
  EXPECT_TRUE(dimmed(1, 1));
  EXPECT_FALSE(dimmed(2, 2));
}

TEST_F(PlacementModeTest, AnEmptyPoolLeavesNoUnitToHighlight) {
  gameDatabase().countries[0].infantryPool = 0;
  EXPECT_EQ(countPanelUnits(kPanelReplacementUnits), 0);
  setPlacementMode(kPlacementModeUnits);
  EXPECT_EQ(getPlacementMode(), 0);  // no unit is eligible while the pool is empty
  EXPECT_EQ(placementSwitch(), 0);
  EXPECT_FALSE(dimmed(1, 3));

  gameDatabase().countries[0].infantryPool = 1;
  EXPECT_EQ(countPanelUnits(kPanelReplacementUnits), 1);
  setPlacementMode(kPlacementModeUnits);
  EXPECT_EQ(getPlacementMode(), 2);
}

TEST_F(PlacementModeTest, AskingForTheSameModeTwiceSwitchesItOff) {
  setPlacementMode(kPlacementModeOn);
  EXPECT_EQ(getPlacementMode(), 1);
  EXPECT_EQ(placementSwitch(), 1);
  setPlacementMode(kPlacementModeOn);
  EXPECT_EQ(getPlacementMode(), 0);
  EXPECT_EQ(placementSwitch(), 0);
  EXPECT_EQ(view.requests.size(), 2u);

  setPlacementMode(kPlacementModeUnits);
  ASSERT_TRUE(dimmed(1, 3));
  setPlacementMode(kPlacementModeUnits);
  EXPECT_EQ(getPlacementMode(), 0);
  EXPECT_FALSE(dimmed(1, 3));
}

TEST_F(PlacementModeTest, AnotherModeClearsTheDimmingFirst) {
  setPlacementMode(kPlacementModeUnits);
  ASSERT_TRUE(dimmed(1, 3));
  setPlacementMode(kPlacementModeOn);
  EXPECT_EQ(getPlacementMode(), 1);
  EXPECT_FALSE(dimmed(1, 3));
  EXPECT_EQ(placementSwitch(), 1);
}

TEST_F(PlacementModeTest, ATransportChoiceHighlightsTheUnitsReadyToBoard) {
  panels.useOption = 1;
  gameState().transportChoice = 1;
  setPlacementMode(kPlacementModeUnits);
  EXPECT_EQ(getPlacementMode(), 2);
  EXPECT_FALSE(dimmed(1, 1));
  EXPECT_TRUE(dimmed(1, 3));  // trucks, but no road
  EXPECT_TRUE(dimmed(2, 2));
}

TEST_F(PlacementModeTest, ShipsWithNoUnitReadyStillDimEveryOwnHexAndStayOn) {
  panels.useOption = 3;
  gameState().transportChoice = 3;
  setPlacementMode(kPlacementModeUnits);
  EXPECT_EQ(getPlacementMode(), 2);
  EXPECT_EQ(placementSwitch(), 1);
  const std::pair<int, int> ownHexes[] = {{1, 1}, {2, 2}, {3, 3}, {1, 3}};
  for (const auto& [column, row] : ownHexes) EXPECT_TRUE(dimmed(column, row));
  EXPECT_FALSE(dimmed(4, 4));
}

TEST_F(PlacementModeTest, TransportCountsListUnitsByKindAndThoseReadyNow) {
  TransportUnitCounts counts{};
  countTransportUnits(counts, 1);
  // A unit that may ride trucks and trains counts under both.
  EXPECT_EQ(counts, (TransportUnitCounts{0, 2, 1, 0, 0, 1, 1, 0}));

  gameState().transportChoice = 1;
  EXPECT_EQ(countPanelUnits(kPanelTransportUnits), 1);
  gameState().transportChoice = 0;
  EXPECT_EQ(countPanelUnits(kPanelTransportUnits), 0);
  EXPECT_EQ(countPanelUnits(7), 0);

  gameState().currentCountry = -1;
  gameState().transportChoice = 1;
  EXPECT_EQ(countPanelUnits(kPanelTransportUnits), 0);
  EXPECT_EQ(countPanelUnits(kPanelReplacementUnits), 0);
  countTransportUnits(counts, 0);
  EXPECT_EQ(counts, TransportUnitCounts{});
}

TEST_F(PlacementModeTest, ClearingTheMarksStaysInsideThePlayArea) {
  setHexField(cell(0, 0), kDimMark, 1);
  setHexField(cell(5, 5), kDimMark, 1);
  clearPlacementTargetMarks();
  EXPECT_TRUE(dimmed(0, 0));
  EXPECT_FALSE(dimmed(5, 5));
}

}  // namespace
}  // namespace vostrel::test
