/*
 * Checks the panel's hover in two steps: which points count as the panel, then what one pointer
 * move does to the pointer's shape and the hovered slot. The second test runs its cases on one
 * open screen, so each case first sets the shape, the pointer mode, the unit finder, the
 * eliminated units view and the hovered slot. The outcome depends on these together with the
 * position and Ctrl.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/panels/placement/placement_panel_pointer.h"
#include "placement_screen_fixture.h"
#include "rules/map/movement/move_animation.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

using PlacementHoverTest = PlacementScreenTest;

// The button area runs to x 440 and y 115 inclusive, without the corner
// right of x 313 and below y 83 where the screen's own two buttons stand.
TEST_F(PlacementHoverTest, ThePanelLeavesOutTheCornerOfTheScreenButtons) {
  struct Case {
    int32_t dx;
    int32_t dy;
    bool inside;
  };
  // A point is cut out only when it is past both limits: (314, 84) is outside, while (313, 84) and
  // (314, 83) each pass one limit and stay inside.
  const std::vector<Case> cases{{440, 83, true},  {313, 115, true}, {440, 115, false}, {314, 84, false},
                                {0, 0, true},     {-1, 0, false},   {0, -1, false},    {441, 0, false},
                                {0, 116, false},  {313, 84, true},  {314, 83, true}};
  for (const Case& test : cases) {
    EXPECT_EQ(isInPlacementPanel(pointerAt(test.dx, test.dy)), test.inside) << test.dx << ", " << test.dy;
  }
  moveAnimation().animRunning = 1;
  EXPECT_FALSE(isInPlacementPanel(pointerAt(10, 10))) << "while a move is animated";
}

// Country 1 has an available and a placed minefield, a placed air
// interdiction and a placed air strike.
TEST_F(PlacementHoverTest, ThePointerTellsWhatAClickWouldDo) {
  slotState(kAssetMinefield, 0) = kAssetSlotAvailable;
  slotState(kAssetMinefield, 2) = kAssetSlotPlaced;
  slotState(kAssetAirInterdiction, 0) = kAssetSlotPlaced;
  slotState(kAssetAirStrike1, 0) = kAssetSlotPlaced;
  computePlacementAssets();

  struct Case {
    const char* name;
    int32_t dx;
    int32_t dy;
    int32_t flags;
    int32_t before;  // the pointer's shape before the move
    int16_t pointerMode;
    int16_t finderOpen;
    int16_t eliminatedView;
    int32_t after;
    int16_t row;  // the hovered slot afterwards; it starts as row 5, slot 1
    int16_t slot;
  };
  // Slot 2 of the minefields covers x 97 to 123 and y 33 to 54, so (100, 40) hits it, and Ctrl
  // turns its 39 into 40. The open finder hides the button at x 100 but not the one at x 200.
  // Between the buttons shape 2 falls back to 1; off the panel it is left alone, though the slot
  // is cleared.
  const std::vector<Case> cases{
      {"an available minefield", 100, 95, 0, 1, 0, 0, 0, 2, 2, 0},
      {"a placed minefield", 100, 40, 0, 1, 0, 0, 0, 39, 2, 2},
      {"a placed minefield with Ctrl", 100, 40, kEventFlagCtrl, 1, 0, 0, 0, 40, 2, 2},
      {"a placed air interdiction with Ctrl", 20, 95, kEventFlagCtrl, 1, 0, 0, 0, 40, 0, 0},
      {"a placed air strike with Ctrl", 200, 95, kEventFlagCtrl, 1, 0, 0, 0, 39, 4, 0},
      {"between the buttons", 50, 95, 0, 2, 0, 0, 0, 1, -1, -1},
      {"the unit finder over the minefields", 100, 95, 0, 2, 0, 1, 0, 1, -1, -1},
      {"the unit finder beside the strikes", 200, 95, 0, 1, 0, 1, 0, 39, 4, 0},
      {"an asset in hand over the panel", 100, 95, 0, 1, 1, 0, 0, 38, 5, 1},
      {"an asset in hand off the panel", 100, -5, 0, 1, 1, 0, 0, 1, -1, -1},
      {"off the panel", 441, 0, 0, 2, 0, 0, 0, 2, -1, -1},
      {"the magnifier", 100, 95, 0, 25, 0, 0, 0, 25, 5, 1},
      {"the eliminated units shown", 100, 95, 0, 1, 0, 0, 1, 1, 5, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    showPointer(test.before);
    setPointerMode(test.pointerMode, test.pointerMode != 0 ? 5 : 0);
    setUnitFinderOpen(test.finderOpen);
    mainScreenState().eliminatedUnitsViewOn = test.eliminatedView;
    // No case hits row 5, slot 1, so finding it afterwards means the move left the slot untouched,
    // while -1 means it was cleared.
    placementPanelView().hoveredRow = 5;
    placementPanelView().hoveredSlot = 1;
    hover(test.dx, test.dy, test.flags);
    EXPECT_EQ(pointer(), test.after);
    EXPECT_EQ(placementPanelView().hoveredRow, test.row);
    EXPECT_EQ(placementPanelView().hoveredSlot, test.slot);
  }
  setPointerMode(0, 0);
}

}  // namespace
}  // namespace vostrel::test
