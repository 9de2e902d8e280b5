#include <gtest/gtest.h>

#include "ai/overlays/plan_overlays.h"
#include "data/game_database.h"
#include "game/mark_colours.h"
#include "hex_ground_fixture.h"
#include "rules/map/display_switches.h"

namespace vostrel::test {
namespace {

class HexGroundPlanOverlayTest : public HexGroundTest {
protected:
  void TearDown() override {
    clearAiPlanOverlays();
    HexGroundTest::TearDown();
  }
};

// A side 1 hex below a side 2 hex shows its front line edge (cell 97 of the
// marker sheet) until the editor's plan overlay of kind 2 is on; the other
// plan overlays leave it.
TEST_F(HexGroundPlanOverlayTest, ThePlanOverlayOfKind2HidesTheFrontLine) {
  paint(kMarkerSheet, 38, 192, 38, 32, 0x000000);
  gameGlobals().axisColour = pixel(0xFF0000);
  setDisplayOption(SWITCH_FRONT_LINE, 1);
  setHexField(cellAt(3, 2), kControl, 2);
  const uint32_t edge = mixed(0xFF0000, kGroundRgb, 11);
  const struct {
    const char* name;
    int16_t kind;
    uint32_t expected;
  } cases[] = {{"no overlay", 0, edge}, {"kind 1", 1, edge}, {"kind 3", 3, edge}, {"kind 2", 2, kGroundRgb}};
  for (const auto& c : cases) {
    clearAiPlanOverlays();
    toggleAiPlanOverlay(c.kind);
    draw(3, 3);
    EXPECT_TRUE(near(centre(), c.expected)) << c.name;
  }
}

}  // namespace
}  // namespace vostrel::test
