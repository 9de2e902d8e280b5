#include "game/panels/placement/placement_buttons.h"

#include <gtest/gtest.h>

#include <vector>

namespace vostrel::test {
namespace {

PanelSlotTable allLooks(int16_t look) {
  PanelSlotTable looks{};
  for (auto& row : looks) row.fill(look);
  return looks;
}

struct HitCase {
  const char* name;
  int32_t dx;
  int32_t dy;
  int16_t row;
  int16_t slot;
};

void expectHits(const PlacementButtonTable& buttons, const PanelSlotTable& looks, const std::vector<HitCase>& cases) {
  for (const HitCase& test : cases) {
    const PlacementSlot hit = placementSlotAt(buttons, looks, test.dx, test.dy);
    EXPECT_EQ(hit.row, test.row) << test.name;
    EXPECT_EQ(hit.slot, test.slot) << test.name;
  }
}

// A button covers x .. x + width - 1 and y .. y + height - 1 from the panel's corner.
TEST(PlacementButtonsTest, AButtonIsHitInsideItsOwnRectangle) {
  expectHits(placementButtons(), allLooks(kLookAvailable),
             {{"minefield slot 2, top-left", 97, 33, 2, 2},
              {"minefield slot 2, bottom-right", 123, 54, 2, 2},
              {"left of it", 96, 33, -1, -1},
              {"right of it", 124, 54, -1, -1},
              {"under it", 97, 55, -1, -1},
              {"air interdiction, lowest slot", 17, 89, 0, 0},
              {"second air strike, top slot", 280, 26, 5, 3},
              {"mechanized pool", 321, 33, 6, 0},
              {"infantry pool's last row", 353, 79, 6, 1},
              {"ships", 384, 6, 7, 0},
              {"trucks' last column", 411, 60, 7, 2},
              {"below the trucks: no fourth transport", 384, 87, -1, -1}});
}

// Buttons without an asset and the plain ones take no pointer.
TEST(PlacementButtonsTest, OnlyButtonsWithALookToChooseAreHit) {
  PanelSlotTable looks = allLooks(kLookAvailable);
  looks[2][2] = kLookNone;
  looks[7][2] = kLookPlain;
  looks[0][0] = kLookPlaced;
  looks[6][1] = kLookSelected;
  expectHits(placementButtons(), looks,
             {{"no asset", 100, 40, -1, -1},
              {"plain", 390, 65, -1, -1},
              {"placed", 20, 95, 0, 0},
              {"selected", 330, 65, 6, 1}});
}

// Where buttons overlap, the last row, then the last slot, wins.
TEST(PlacementButtonsTest, TheLastOverlappingButtonWins) {
  PlacementButtonTable buttons = placementButtons();
  buttons[1].x = buttons[0].x + 10;     // row 1 overlaps row 0 from x 27
  buttons[3].x = 358;                   // clear of every other row
  buttons[3].slotY = {40, 50, -1, -1};  // slot 1 overlaps slot 0 from y 50
  PanelSlotTable looks = allLooks(kLookAvailable);
  expectHits(buttons, looks,
             {{"rows 0 and 1", 30, 95, 1, 0},
              {"row 0 alone", 20, 95, 0, 0},
              {"slots 0 and 1", 365, 55, 3, 1},
              {"slot 0 alone", 365, 45, 3, 0}});
  looks[1][0] = kLookNone;
  expectHits(buttons, looks, {{"the later row has no asset", 30, 95, 0, 0}});
}

}  // namespace
}  // namespace vostrel::test
