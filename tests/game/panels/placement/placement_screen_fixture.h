#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "game/screen/main_screen_fixture.h"
#include "data/game_database.h"
#include "game/panels/placement/placement_panel_view.h"
#include "game/panels/unit_finder/unit_finder_state.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/placements/placement_panel.h"
#include "session/network_session.h"
#include "ui/input/input_event.h"

namespace vostrel::test {

// The main screen open on the demo battle with the kit's pointer shapes, in
// the 1024 x 768 layout, where the placement panel's corner is (148, 626).
// Country 1 is current and its side moves; it has no assets until a test
// gives it some, and its picture is drawn.
class PlacementScreenTest : public MainScreenTest {
protected:
  static constexpr int32_t kPanelX = 148;
  static constexpr int32_t kPanelY = 626;
  static constexpr int16_t kCountry = 1;

  void SetUp() override {
    MainScreenTest::SetUp();
    openMainScreen();
    ASSERT_TRUE(isMainScreenCurrent());
    ASSERT_TRUE(view_.graphics().qvgsInitCursor());
    constructNetworkSession({});
    forgetPlacement();
    gameState().currentCountry = kCountry;
    gameState().sideToMove = countrySide(kCountry);
    ASSERT_NE(gameState().sideToMove, 0);
    for (auto& states : country().assetSlots) states.fill(kAssetSlotNone);
    country().countryPictureLoaded = 1;
    computePlacementAssets();
  }
  void TearDown() override {
    forgetPlacement();
    MainScreenTest::TearDown();
  }

  static void forgetPlacement() {
    placementPanel() = {};
    placementPanelView() = {};
    setUnitFinderOpen(0);
    mainScreenState().eliminatedUnitsViewOn = 0;
  }

  static CountryRecord& country() { return *countryRecord(kCountry); }
  static int16_t& slotState(int16_t kind, int slot) {
    return country().assetSlots[static_cast<size_t>(kind)][static_cast<size_t>(slot)];
  }

  // A pointer move at (dx, dy) from the panel's corner.
  static InputEvent pointerAt(int32_t dx, int32_t dy, int32_t flags = 0) {
    InputEvent event;
    event.type = kEventMove;
    event.x = kPanelX + dx;
    event.y = kPanelY + dy;
    event.relX = event.x;
    event.relY = event.y;
    event.flags = flags;
    return event;
  }
  static void hover(int32_t dx, int32_t dy, int32_t flags = 0) {
    InputEvent event = pointerAt(dx, dy, flags);
    placementPanelEvent(event);
  }

  // The shape the pointer shows once the next frame has taken the one asked for.
  int32_t pointer() {
    view_.graphics().qvgsFlip(true, false, true);
    return view_.graphics().qvgsGetCursor();
  }
  void showPointer(int32_t shape) {
    view_.graphics().qvgsSetCursor(shape);
    ASSERT_EQ(pointer(), shape) << "the kit has no pointer shape " << shape;
  }
};

}  // namespace vostrel::test
