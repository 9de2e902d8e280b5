#include <gtest/gtest.h>

#include <cstdint>
#include <array>
#include <string>
#include <vector>

#include "placement_screen_fixture.h"
#include "game/pointer/map_pointer.h"
#include "game/view/map_view_state.h"
#include "rules/orders/replay/turn_script.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/files/temp_folder.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

class PlacementClickTest : public PlacementScreenTest {
protected:
  // A click on the hovered slot, with the pointer the hover left.
  void clickOn(int16_t row, int16_t slot, int32_t shape) {
    placementPanelView().hoveredRow = row;
    placementPanelView().hoveredSlot = slot;
    showPointer(shape);
    placementPanelClick(0);
  }

  // Ends the placement mode as the rules do, through the screen's services.
  bool placementEnded() const { return !screen.pointerModes.empty() && screen.pointerModes.back() == 0; }

  RecordingScreen screen;
};

// Over the panel with an asset in hand the pointer says "cancel": a click
// puts the asset back instead of choosing the button under it.
TEST_F(PlacementClickTest, AClickWhileAnAssetIsInHandPutsItBack) {
  struct Case {
    const char* name;
    int32_t shape;
    int16_t reset;
  };
  for (const Case& test : {Case{"the cancel pointer", 38, 0}, Case{"a reset", 1, 1}}) {
    SCOPED_TRACE(test.name);
    slotState(kAssetMinefield, 0) = kAssetSlotSelected;
    slotState(kAssetMinefield, 1) = kAssetSlotAvailable;
    gameState().placementAsset = kAssetMinefield;
    setPointerMode(1, 5);
    placementPanelView().hoveredRow = 2;
    placementPanelView().hoveredSlot = 1;
    showPointer(test.shape);
    screen.pointerModes.clear();
    placementPanelClick(test.reset);
    EXPECT_EQ(slotState(kAssetMinefield, 0), kAssetSlotAvailable);
    EXPECT_EQ(slotState(kAssetMinefield, 1), kAssetSlotAvailable) << "the button under the pointer";
    EXPECT_TRUE(placementEnded());
    EXPECT_EQ(placementPanel().slotLook[2][0], kLookAvailable);
  }
}

// One option of the replacement and transport rows together is chosen; the
// one already chosen is left as it is, panel and all.
TEST_F(PlacementClickTest, ChoosingAnOptionRedrawsOnlyWhenTheChoiceChanges) {
  struct Case {
    const char* name;
    int16_t row;
    int16_t slot;
    bool redrawn;
    int16_t replacementChoice;
    std::array<int16_t, 3> transport;  // ships, trains, trucks afterwards
    int16_t mechanized;
  };
  const std::vector<Case> cases{
      {"the trains again", 7, 1, false, 0, {1, 3, 1}, 1},
      {"the ships", 7, 0, true, 0, {3, 1, 1}, 1},
      {"the mechanized pool", 6, 0, true, 2, {1, 1, 1}, 3},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    for (int slot = 0; slot < 3; ++slot) slotState(kAssetTransport, slot) = kAssetSlotAvailable;
    slotState(kAssetTransport, 1) = kAssetSlotSelected;
    slotState(kAssetReplacements, 0) = kAssetSlotAvailable;
    gameState().replacementChoice = 0;
    placementPanelView().optionRow = 7;
    placementPanelView().optionSlot = 1;
    placementPanel().modelCountry = -7;  // a rebuilt panel shows the current country again
    clickOn(test.row, test.slot, 2);
    EXPECT_EQ(placementPanel().modelCountry == kCountry, test.redrawn);
    EXPECT_EQ(placementPanelView().optionRow, test.redrawn ? test.row : 7);
    EXPECT_EQ(placementPanelView().optionSlot, test.redrawn ? test.slot : 1);
    EXPECT_EQ(gameState().replacementChoice, test.replacementChoice);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(slotState(kAssetTransport, slot), test.transport[slot]) << slot;
    EXPECT_EQ(slotState(kAssetReplacements, 0), test.mechanized);
  }
}

// An asset that may go nowhere is chosen but not taken in hand; one with
// targets turns the pointer into the placing pointer, with its button
// selected.
TEST_F(PlacementClickTest, AnAssetIsTakenInHandOnlyWithTargets) {
  country().airInterdictDistance = 0;  // every enemy hex is a target
  country().airStrike1Range = 0;
  country().airStrike1SafeZone = 255;  // every hex is too near the own units
  struct Case {
    const char* name;
    int16_t row;
    int16_t kind;
    bool inHand;
  };
  for (const Case& test : {Case{"a strike without targets", 4, kAssetAirStrike1, false},
                           Case{"an air interdiction", 0, kAssetAirInterdiction, true}}) {
    SCOPED_TRACE(test.name);
    slotState(test.kind, 1) = kAssetSlotAvailable;
    computePlacementAssets();
    clickOn(test.row, 1, 2);
    EXPECT_EQ(placementPanelView().chosenRow, test.row);
    EXPECT_EQ(placementPanelView().chosenSlot, 1);
    EXPECT_EQ(gameState().placementAsset, test.kind);
    EXPECT_EQ(placementPanel().chosenSlot, 1) << "the slot a placement order names";
    EXPECT_EQ(getPointerMode(), test.inHand ? 1 : 0);
    EXPECT_EQ(slotState(test.kind, 1), test.inHand ? kAssetSlotSelected : kAssetSlotAvailable);
    EXPECT_EQ(placementPanel().slotLook[static_cast<size_t>(test.row)][1],
              test.inHand ? kLookSelected : kLookAvailable);
    if (test.inHand) {
      EXPECT_EQ(pointer(), 13);
    }
    screen.pointerModes.clear();
    cancelPlacementSelection();
    EXPECT_TRUE(placementEnded());
    EXPECT_EQ(slotState(test.kind, 1), kAssetSlotAvailable);
    EXPECT_EQ(placementPanelView().chosenRow, -1);
  }
}

// Taking back a placed minefield is an order, recorded for the opponent's
// replay, that makes the slot available again.
TEST_F(PlacementClickTest, TakingBackAPlacedAssetPostsItsOrder) {
  TempFolder temp;
  const std::string programFolder = folders().programFolder;
  folders().programFolder = temp.path().string();
  temp.makeFolder("ReplayGame");
  turnScriptState().recording = 1;
  slotState(kAssetMinefield, 2) = kAssetSlotPlaced;
  country().assetTargets[kAssetMinefield][2] = {3, 4};
  computePlacementAssets();

  hover(100, 40, kEventFlagCtrl);
  ASSERT_EQ(pointer(), 40);
  placementPanelClick(0);

  const std::string script = readWholeFile(temp.path() / "ReplayGame" / "BuildScript.dat");
  ASSERT_GE(script.size(), 14u);
  EXPECT_EQ(turnScriptState().lastRecordedCode, 205);
  const std::vector<uint8_t> body(script.end() - 10, script.end());
  EXPECT_EQ(body, (std::vector<uint8_t>{0, 0, 0, 0, 2, 0, 2, 0, 1, 0}));
  EXPECT_EQ(slotState(kAssetMinefield, 2), kAssetSlotAvailable);
  folders().programFolder = programFolder;
}

// The map's pointer handler sees every event of the main screen first; below
// the map, over the panel, it leaves the pointer the panel's hover chose, so
// that the press on the button still takes the minefield back.
TEST_F(PlacementClickTest, ThePressOverThePanelKeepsThePointerItsHoverChose) {
  slotState(kAssetMinefield, 2) = kAssetSlotPlaced;
  country().assetTargets[kAssetMinefield][2] = {3, 4};
  computePlacementAssets();
  hover(100, 40, kEventFlagCtrl);
  ASSERT_EQ(pointer(), 40);
  InputEvent press = pointerAt(100, 40, kEventFlagCtrl);
  press.type = kEventLeftDown;
  mapPointerEvent(press, kEventLeftDown, 1, 0);
  EXPECT_EQ(pointer(), 40);
  placementPanelClick(0);
  EXPECT_EQ(slotState(kAssetMinefield, 2), kAssetSlotAvailable);
}

// A placed air strike is only looked at, Ctrl or not: its hex is brought
// into view.
TEST_F(PlacementClickTest, LookingAtAPlacedAssetBringsItsHexIntoView) {
  slotState(kAssetAirStrike1, 0) = kAssetSlotPlaced;
  country().assetTargets[kAssetAirStrike1][0] = {36, 26};  // far from the view's corner
  computePlacementAssets();
  ASSERT_EQ(mapViewState().originColumn, 0);
  hover(200, 95, kEventFlagCtrl);
  ASSERT_EQ(pointer(), 39);
  placementPanelClick(0);
  EXPECT_GT(mapViewState().originColumn, 0);
  EXPECT_GT(mapViewState().originRow, 0);
  EXPECT_EQ(slotState(kAssetAirStrike1, 0), kAssetSlotPlaced);
}

}  // namespace
}  // namespace vostrel::test
