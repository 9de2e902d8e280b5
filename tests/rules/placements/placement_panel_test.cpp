#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "data/game_database.h"
#include "rules/placements/placement_panel.h"
#include "rules/placements/placement_units_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {
namespace {

using PanelRow = std::array<int16_t, 4>;

// The units of PlacementUnitsTest; every country holds 3 infantry and 2
// mechanized points and may take replacements; the panel starts empty.
class PlacementPanelTest : public PlacementUnitsTest {
protected:
  void SetUp() override {
    PlacementUnitsTest::SetUp();
    for (CountryRecord& record : gameDatabase().countries) {
      // The two pools differ, so a mix-up between infantry and mechanized points shows in the
      // numbers.
      record.infantryPool = 3;
      record.mechanizedPool = 2;
      record.infantryReplacementFlag = 1;
      record.mechanizedReplacementFlag = 1;
    }
    placementPanel() = PlacementPanelState{};
  }
  void TearDown() override {
    placementPanel() = PlacementPanelState{};
    PlacementUnitsTest::TearDown();
  }

  static CountryRecord& country() { return gameDatabase().countries[0]; }
  // Returns a reference so that a test can set the entry. In the tests below byte 4 belongs to
  // trucks, byte 5 to trains and byte 6 to ships.
  static uint8_t& turnByte(int byte) { return country().turnTable[1][static_cast<size_t>(byte)]; }

  RecordingScreen screen;
  RecordingMapView view;
  RecordingGamePanels panels;
};

TEST_F(PlacementPanelTest, TheModelShowsTheCurrentCountrysSlotsPoolsAndTransport) {
  country().assetSlots[1] = {1, 2, 3, 0};
  country().assetSlots[0] = {0, 0, 1, 1};
  country().assetSlots[5] = {3, 0, 0, 0};
  country().mechanizedPool = 0;
  country().infantryPool = 7;
  country().assetSlots[6] = {0, 3, 0, 0};
  country().hasShips = 1;  // but none this turn
  turnByte(6) = 0;
  turnByte(5) = 3;  // trains this turn, but the country never has any
  country().hasTrucks = 1;
  turnByte(4) = 2;
  country().assetSlots[7] = {0, 0, 1, 0};

  computePlacementAssets();

  // A reference to the live panel state, so the checks after the second computation see the new
  // values without fetching it again.
  const PlacementPanelState& panel = placementPanel();
  EXPECT_EQ(panel.modelCountry, 0);
  // Slot state 1 gives look 0, state 2 look 2, state 3 look 1 and an empty slot look -1, so {1, 2,
  // 3, 0} becomes {0, 2, 1, -1}. Kinds 0 and 1 trade places: the slots of kind 1 appear in row 0
  // and those of kind 0 in row 1.
  EXPECT_EQ(panel.slotLook[0], (PanelRow{0, 2, 1, -1}));  // air interdiction on top
  EXPECT_EQ(panel.slotShown[0], (PanelRow{1, 1, 1, 0}));
  EXPECT_EQ(panel.slotLook[1], (PanelRow{-1, -1, 0, 0}));
  EXPECT_EQ(panel.slotShown[1], (PanelRow{0, 0, 1, 1}));
  EXPECT_EQ(panel.slotLook[5], (PanelRow{1, -1, -1, -1}));
  // An empty mechanized pool, no ships this turn and no trains at all show
  // the button unavailable; the chosen pool is selected, the trucks available.
  EXPECT_EQ(panel.slotLook[6], (PanelRow{3, 1, -1, -1}));
  // The number shown is the pool itself: 0 mechanized and 7 infantry points.
  EXPECT_EQ(panel.slotShown[6], (PanelRow{0, 7, 0, 0}));
  EXPECT_EQ(panel.slotLook[7], (PanelRow{3, 3, 0, -1}));
  // The buttons run ships, trains, trucks. Trains show 0 although their turn byte is 3, because
  // the country has none, while trucks show the 2 from their byte.
  EXPECT_EQ(panel.slotShown[7], (PanelRow{0, 0, 2, 0}));

  gameState().currentCountry = -1;
  computePlacementAssets();
  EXPECT_EQ(panel.modelCountry, -1);
  // Without a current country the whole model is emptied, so nothing of the earlier country stays
  // on the panel.
  for (const PanelRow& row : panel.slotLook) EXPECT_EQ(row, (PanelRow{-1, -1, -1, -1}));
  for (const PanelRow& row : panel.slotShown) EXPECT_EQ(row, PanelRow{});
}

TEST_F(PlacementPanelTest, CancellingPutsTheFirstSelectedSlotOfTheChosenKindBack) {
  gameState().placementAsset = 2;
  country().assetSlots[2] = {2, 3, 3, 1};
  markTargetHex(2, 2);

  EXPECT_TRUE(cancelSelectedAsset());
  // Just the first slot in state 3 returns to 1; the second one, at index 2, stays selected.
  EXPECT_EQ(country().assetSlots[2], (PanelRow{2, 1, 3, 1}));
  EXPECT_EQ(screen.pointerModes, std::vector<int32_t>{0});
  EXPECT_EQ(hexField(cell(2, 2), kTargetHighlight), 0);
  ASSERT_EQ(view.requests.size(), 2u);
  EXPECT_EQ(view.requests[0].id, 2);
  EXPECT_EQ(view.requests[1], (RecordingMapView::Request{13, 2}));

  gameState().placementAsset = 4;  // nothing of that kind is selected
  EXPECT_FALSE(cancelSelectedAsset());
  gameState().placementAsset = 8;
  EXPECT_FALSE(cancelSelectedAsset());
  // The two refused cancels changed nothing, not even the slot of kind 2 that is still selected.
  EXPECT_EQ(country().assetSlots[2], (PanelRow{2, 1, 3, 1}));
}

TEST_F(PlacementPanelTest, EndingPlacementKeepsTheTargetMarkOfAnOpenDropZonePanel) {
  markTargetHex(2, 2);
  panels.dropZonePanelOpen = true;
  endPlacementMode();
  EXPECT_EQ(hexField(cell(2, 2), kTargetHighlight), 1);
  // The pointer goes back to mode 0 even while the open panel keeps its target mark.
  EXPECT_EQ(screen.pointerModes, std::vector<int32_t>{0});

  panels.dropZonePanelOpen = false;
  endPlacementMode();
  EXPECT_EQ(hexField(cell(2, 2), kTargetHighlight), 0);
}

// One row of the table below. An expected value of 1 means that the open panel has nothing left to
// use, and 0 that it still holds the turn. The name also becomes part of the test's name, so it
// has to be unique and free of spaces.
struct UsedUpCase {
  const char* name;
  int16_t panelMode;
  int16_t choice;
  uint8_t mechanizedFlag;
  uint8_t mechanizedPool;
  int16_t expected;
};

class PanelAssetsUsedUpTest : public PlacementPanelTest, public ::testing::WithParamInterface<UsedUpCase> {};

TEST_P(PanelAssetsUsedUpTest, AnOpenPanelHoldsTheTurnWhileItsButtonHasSomethingToUse) {
  const UsedUpCase& c = GetParam();
  turnByte(6) = 0;  // trains, no ships and no trucks this turn
  turnByte(4) = 0;
  // These two lines replace the flag and pool given by SetUp, while infantry keeps its flag and
  // its 3 points.
  country().mechanizedReplacementFlag = c.mechanizedFlag;
  country().mechanizedPool = c.mechanizedPool;
  panels.panelMode = c.panelMode;
  panels.panelChoice = c.choice;
  EXPECT_EQ(arePanelAssetsUsedUp(), c.expected);
}

// Mode 6 is the replacement panel and mode 7 the transport panel. A mechanized button needs both
// flag and pool: flag 1 with pool 2 gives 0, while flag 0 or pool 0 gives 1. An unknown button
// gives 0, whereas no open panel gives 1.
INSTANTIATE_TEST_SUITE_P(
    Panels, PanelAssetsUsedUpTest,
    ::testing::Values(UsedUpCase{"NoPanelOpen", 0, 0, 1, 2, 1},
                      UsedUpCase{"MechanizedUnitAndPoint", 6, 0, 1, 2, 0},
                      UsedUpCase{"MechanizedFlagOff", 6, 0, 0, 2, 1},
                      UsedUpCase{"MechanizedPoolEmpty", 6, 0, 1, 0, 1},
                      UsedUpCase{"InfantryUnitAndPoint", 6, 1, 1, 2, 0},
                      UsedUpCase{"NoShipsThisTurn", 7, 0, 1, 2, 1},
                      UsedUpCase{"TrainsThisTurn", 7, 1, 1, 2, 0},
                      UsedUpCase{"NoTrucksThisTurn", 7, 2, 1, 2, 1},
                      UsedUpCase{"NoSuchButton", 7, 3, 1, 2, 0}),
    [](const ::testing::TestParamInfo<UsedUpCase>& info) { return info.param.name; });

TEST_F(PlacementPanelTest, TheCheckLeavesTheUnitCountsForThePanels) {
  panels.panelMode = 7;
  // The result is ignored here; what matters is that the call fills usableUnits along the way.
  arePanelAssetsUsedUp();
  // mechanized, infantry, ready for trucks, trains, ships
  EXPECT_EQ(placementPanel().usableUnits, (std::array<int16_t, 5>{1, 1, 1, 1, 0}));
}

TEST_F(PlacementPanelTest, AUnitsPoolFollowsItsReplacementClass) {
  // A value unlike country 0's 3 points shows whose pool was read for unit 2.
  gameDatabase().countries[1].infantryPool = 9;
  // Class 3 draws on neither pool, so this unit gets 0 although its country has points.
  unit(4).replacementClass = 3;
  EXPECT_EQ(replacementPoolOfUnit(0), 3);
  EXPECT_EQ(replacementPoolOfUnit(1), 2);
  EXPECT_EQ(replacementPoolOfUnit(2), 9);  // its own country's pool
  EXPECT_EQ(replacementPoolOfUnit(4), 0);
  EXPECT_EQ(replacementPoolOfUnit(5), 0);
  EXPECT_EQ(replacementPoolOfUnit(-1), 0);
}

}  // namespace
}  // namespace vostrel::test
