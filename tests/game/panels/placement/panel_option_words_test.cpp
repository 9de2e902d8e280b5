#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "placement_screen_fixture.h"
#include "game/screen/main_screen_ids.h"
#include "rules/placements/placement_panel.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

// The option chosen on the placement panel is the panel mode the rules ask
// for: the next-unit button beside the panel is offered while the chosen
// transport still has something this turn.
TEST_F(PlacementScreenTest, TheNextUnitButtonFollowsTheOptionChosenOnThePanel) {
  struct Case {
    const char* name;
    int16_t slot;        // the transport option clicked, -1 none
    uint8_t transport;   // of every kind, this turn
    uint8_t afterwards;  // the count once the option is chosen
    int16_t usedUp;
  };
  const std::vector<Case> cases{
      {"no option chosen", -1, 3, 3, 1},
      {"trucks left this turn", 2, 3, 3, 0},
      {"ships left this turn", 0, 2, 2, 0},
      {"the trucks used up", 2, 3, 0, 1},
  };
  auto& entry = country().turnTable[static_cast<size_t>(gameState().turn)];
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    forgetPlacement();
    for (int slot = 0; slot < 3; ++slot) slotState(kAssetTransport, slot) = kAssetSlotAvailable;
    for (size_t kind = kTurnEntryTrucks; kind <= kTurnEntryShips; ++kind) entry[kind] = test.transport;
    computePlacementAssets();
    if (test.slot >= 0) {
      placementPanelView().hoveredRow = 7;
      placementPanelView().hoveredSlot = test.slot;
      placementPanelClick(0);
    }
    for (size_t kind = kTurnEntryTrucks; kind <= kTurnEntryShips; ++kind) entry[kind] = test.afterwards;
    EXPECT_EQ(arePanelAssetsUsedUp(), test.usedUp);
    EXPECT_EQ(screenState().state(kPanelNextUnitButton), test.usedUp);
  }
}

}  // namespace
}  // namespace vostrel::test
