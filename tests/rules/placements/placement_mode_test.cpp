/*
 * Drives the placement highlight through its modes and reads the result back from three places:
 * the mode itself, a display option, and the dim marks on the map hexes. Mode 2 dims the hexes of
 * the side whose units cannot use the chosen pool or transport, and a request for the mode already
 * on turns it off. The mode outlives a single call, so the order of requests within a test
 * matters. The unit counts behind the panels are checked here as well.
 */
#include <gtest/gtest.h>

#include <utility>

#include "data/game_database.h"
#include "rules/placements/placement_mode.h"
#include "rules/placements/placement_units_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {
namespace {

// The units of PlacementUnitsTest with the highlight off to begin with.
class PlacementModeTest : public PlacementUnitsTest {
protected:
  void SetUp() override {
    PlacementUnitsTest::SetUp();
    setPlacementMode(kPlacementModeOff);
    // Switching the mode can itself ask the map view for a redraw, so the record is emptied here
    // and a test counts just its own requests.
    view.requests.clear();
  }
  void TearDown() override {
    // The mode is not a member of the fixture, so a test that ends with it on must not hand it to
    // the next one. It goes off before the base fixture is torn down.
    setPlacementMode(kPlacementModeOff);
    PlacementUnitsTest::TearDown();
  }

  static bool dimmed(int column, int row) { return hexField(cell(column, row), kDimMark) != 0; }
  // The tests expect this option to be 1 in modes 1 and 2 and 0 when the highlight is off.
  int16_t placementSwitch() const { return getDisplayOption(21); }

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

  // Without this step the next request would repeat the current mode and switch the highlight off
  // instead of judging the units against the new choice.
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
  // The refused request left the mode at 0, so this one counts as a first request and not as a
  // repeat.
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
  // One map request for switching on and one for switching off.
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

TEST_F(PlacementModeTest, AnActionEndsOnlyTheUnitsHighlight) {
  setPlacementMode(kPlacementModeUnits);
  ASSERT_TRUE(dimmed(1, 3));
  endHighlightAfterAction();
  EXPECT_EQ(getPlacementMode(), 0);
  EXPECT_EQ(placementSwitch(), 0);
  EXPECT_FALSE(dimmed(1, 3));

  setPlacementMode(kPlacementModeOn);
  endHighlightAfterAction();
  EXPECT_EQ(getPlacementMode(), 1);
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

// Unlike an empty replacement pool, a transport choice with no unit ready does not fall back to
// mode 0: the mode stays 2 and the four own hexes are dimmed.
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

  // With no current country both panels count 0, even though transport choice 1 gave one unit a
  // moment ago.
  gameState().currentCountry = -1;
  gameState().transportChoice = 1;
  EXPECT_EQ(countPanelUnits(kPanelTransportUnits), 0);
  EXPECT_EQ(countPanelUnits(kPanelReplacementUnits), 0);
  // The struct still holds the numbers from the first call, so comparing it with a zeroed one
  // shows that the function clears its output before it counts.
  countTransportUnits(counts, 0);
  EXPECT_EQ(counts, TransportUnitCounts{});
}

TEST_F(PlacementModeTest, ClearingTheMarksStaysInsideThePlayArea) {
  // The mark is set by hand on a hex outside the play area, (0, 0), and on one inside it, (5, 5);
  // the clearing pass has to leave the first alone.
  setHexField(cell(0, 0), kDimMark, 1);
  setHexField(cell(5, 5), kDimMark, 1);
  clearPlacementTargetMarks();
  EXPECT_TRUE(dimmed(0, 0));
  EXPECT_FALSE(dimmed(5, 5));
}

}  // namespace
}  // namespace vostrel::test
