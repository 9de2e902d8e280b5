/*
 * Follows a minefield placement from the click on the map to the changed slot, target and hex
 * mark, and back again on a cancel. Message 204 places and 205 cancels; a click goes through
 * issuePlacement, which also keeps the order body for undo. A click needs a chosen slot and
 * targets marked beforehand, whereas a message carries slot, kind, country and hex in its own
 * body. Replayed orders change the record and the map but not the panel.
 */
#include "rules/placements/placement_orders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/movement/stack_move_fixture.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/placements/placement_panel.h"
#include "rules/placements/placement_targets.h"

namespace vostrel::test {
namespace placement_orders_test {
namespace {

constexpr int16_t kAxisCountry = 0;
constexpr int16_t kMinefieldKind = 2;
constexpr int16_t kPlaced = 2;
constexpr int16_t kAvailable = 1;

// The 9 x 9 map held by the Axis, whose country 0 places its minefields,
// with the order road recorded.
class PlacementOrdersTest : public StackMoveTest {
protected:
  void SetUp() override {
    StackMoveTest::SetUp();
    // The nine strings are equal and each character stands for a column, so columns 0 to 4 belong
    // to side 1 and columns 5 to 8 to side 2.
    buildMap({{.side = 1, .country = 0, .column = 1, .row = 1}}, std::vector<std::string>(9, "111112222"));
    for (int column = 0; column < 9; ++column) {
      // Minefield targets must lie in the placing country's supply, so the whole map is supplied
      // and ownership is left to decide where a minefield may go.
      for (int row = 0; row < 9; ++row) setHexField(cell(column, row), supplyLevelField(kAxisCountry), kSupplyFull);
    }
    // Slots 0 and 1 can be placed, which lets a test make a second placement after the first;
    // slots 2 and 3 stay empty.
    axis().assetSlots[kMinefieldKind] = {kAvailable, kAvailable, 0, 0};
    gameState().placementAsset = kMinefieldKind;
    // The panel state is shared by the whole program and not owned by the fixture, so it is reset
    // both before and after each test.
    placementPanel() = PlacementPanelState{};
  }
  void TearDown() override {
    placementPanel() = PlacementPanelState{};
    StackMoveTest::TearDown();
  }

  static CountryRecord& axis() { return *countryRecord(kAxisCountry); }
  static bool marked(int column, int row) { return hexField(cell(column, row), kPlacementMark) != 0; }
  static PlacementOrderBody minefield(int16_t column, int16_t row, int16_t slot) {
    return {column, row, slot, kMinefieldKind, kAxisCountry};
  }
  // The player chooses a slot on the panel and the map shows where it may go.
  static void chooseSlot(int16_t slot) {
    placementPanel().chosenKind = kMinefieldKind;
    placementPanel().chosenSlot = slot;
    // The flag true marks the hexes without sending a request to the map view, so the marking adds
    // nothing to the requests a test may look at.
    markPlacementTargets(kMinefieldKind, true);
  }
};

TEST_F(PlacementOrdersTest, PlacingMarksSlotAndHexAndCancellingPutsThemBack) {
  placementPanel().chosenKind = kMinefieldKind;
  placementPanel().chosenSlot = 1;
  execute(orderMessage(204, minefield(3, 5, 1)));

  EXPECT_EQ(axis().assetSlots[kMinefieldKind][1], kPlaced);
  EXPECT_EQ(axis().assetTargets[kMinefieldKind][1], (AssetTarget{3, 5}));
  EXPECT_TRUE(marked(3, 5));
  // A live placement uses up the selection: slot and kind both go back to -1, so another click
  // needs a new choice.
  EXPECT_EQ(placementPanel().chosenSlot, -1);
  EXPECT_EQ(placementPanel().chosenKind, -1);
  EXPECT_EQ(view.requests, (std::vector<RecordingMapView::Request>{{2, 1}, {13, 2}}));

  // Set by hand so that the drop to 0 after the cancel can be seen.
  undoSnapshot().available = 1;
  execute(orderMessage(205, minefield(3, 5, 1)));

  EXPECT_EQ(axis().assetSlots[kMinefieldKind][1], kAvailable);
  EXPECT_EQ(axis().assetTargets[kMinefieldKind][1], AssetTarget{});
  EXPECT_FALSE(marked(3, 5));
  EXPECT_EQ(undoSnapshot().available, 0) << "a cancel cannot be taken back";
}

TEST_F(PlacementOrdersTest, ReplayedPlacementOnlyRecordsTheSlotAndTheMark) {
  replayState().replayActive = 1;
  placementPanel().chosenSlot = 0;
  executeReplayed(orderMessage(204, minefield(2, 6, 0)));

  EXPECT_EQ(axis().assetSlots[kMinefieldKind][0], kPlaced);
  EXPECT_TRUE(marked(2, 6));
  EXPECT_EQ(placementPanel().chosenSlot, 0) << "the replay leaves the live panel alone";
  EXPECT_TRUE(view.requests.empty());
}

TEST_F(PlacementOrdersTest, BodyNamingNoSlotKindOrCountryIsDropped) {
  // This has to be a copy, because axis() returns a reference to the live record and would change
  // along with it.
  const CountryRecord before = axis();
  struct Case {
    const char* name;
    PlacementOrderBody body;
  };
  const std::vector<Case> cases = {
      {"slot 4", {3, 5, 4, kMinefieldKind, kAxisCountry}},
      {"slot -1", {3, 5, -1, kMinefieldKind, kAxisCountry}},
      {"kind 6", {3, 5, 0, 6, kAxisCountry}},
      {"kind -1", {3, 5, 0, -1, kAxisCountry}},
      {"country 7", {3, 5, 0, kMinefieldKind, 7}},
      {"country -1", {3, 5, 0, kMinefieldKind, -1}},
      {"hex off the map", {30, 5, 0, kMinefieldKind, kAxisCountry}},
  };
  for (const Case& c : cases) {
    for (int16_t code : {204, 205}) {
      execute(orderMessage(code, c.body));
      // The same body also goes straight to the two functions, so they must reject it themselves
      // and not rely on the message handling to do so.
      executePlacement(c.body, true, false);
      executeCancelPlacement(c.body);
      // Comparing the slots of every kind also catches a write that lands in a neighbouring row,
      // as slot 4 or kind -1 could cause.
      EXPECT_EQ(axis().assetSlots, before.assetSlots) << c.name << " " << code;
      EXPECT_FALSE(marked(3, 5)) << c.name << " " << code;
    }
  }
  EXPECT_TRUE(view.requests.empty());
}

TEST_F(PlacementOrdersTest, ClickOnValidTargetSendsThePlacementAndKeepsItForUndo) {
  chooseSlot(1);
  issuePlacement(2, 4);

  EXPECT_EQ(axis().assetSlots[kMinefieldKind][1], kPlaced);
  EXPECT_TRUE(marked(2, 4));
  EXPECT_EQ(undoSnapshot().kind, 2);
  EXPECT_EQ(undoSnapshot().available, 1);
  // The kept body holds everything a cancel needs, so undo can pass it on unchanged even after the
  // panel selection is gone.
  EXPECT_EQ(undoSnapshot().placementBody, minefield(2, 4, 1));
  EXPECT_EQ(panels.actionsShown.back(), 2);

  // Undoing a placement cancels it with the kept body.
  executeCancelPlacement(undoSnapshot().placementBody);
  EXPECT_EQ(axis().assetSlots[kMinefieldKind][1], kAvailable);
  EXPECT_FALSE(marked(2, 4));
}

TEST_F(PlacementOrdersTest, ClickIsRefusedWithoutSlotOnUsedHexOrOffTarget) {
  chooseSlot(0);
  issuePlacement(2, 4);
  ASSERT_EQ(axis().assetSlots[kMinefieldKind][0], kPlaced);

  chooseSlot(1);
  EXPECT_FALSE(hexField(cell(2, 4), kValidTargetMark) != 0) << "a used hex is no target any more";
  setHexField(cell(2, 4), kTargetHighlight, 0);  // even if the map still showed it as one
  issuePlacement(2, 4);
  EXPECT_EQ(axis().assetSlots[kMinefieldKind][1], kAvailable) << "second placement on one hex";

  // Column 6 belongs to side 2, so this hex was not marked as a target when slot 1 was chosen.
  issuePlacement(6, 4);
  EXPECT_EQ(axis().assetSlots[kMinefieldKind][1], kAvailable) << "enemy ground is no minefield target";

  placementPanel().chosenSlot = -1;
  // The hex is own, supplied and unused, so the missing slot is what stops this click.
  issuePlacement(3, 3);
  EXPECT_FALSE(marked(3, 3)) << "no slot chosen";
}

}  // namespace
}  // namespace placement_orders_test
}  // namespace vostrel::test
