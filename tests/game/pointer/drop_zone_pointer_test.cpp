/*
 * Checks that the map pointer places a drop zone while its panel is open. The fixture supplies one
 * zone and two neighbouring hexes, one marked valid and one not; the test compares their pointer
 * kinds, then sends button events and reads the zone record back.
 */
#include <gtest/gtest.h>

#include "data/game_database.h"
#include "game/panels/drop_zones/drop_zone_collection.h"
#include "game/panels/phase_panels/phase_panel_state.h"
#include "pointer_fixture.h"

namespace vostrel::test {
namespace {

// While the drop-zone panel is open, a press on a hex marked valid places
// the current zone there; elsewhere the pointer says it cannot.
class DropZonePointerTest : public PointerTest {
protected:
  void SetUp() override {
    PointerTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // set-up would go on with a half-built view.
    if (HasFatalFailure()) return;
    SupplySourceRecord zone;
    zone.kind = kSupplyKindDropZone;
    zone.side = 1;
    zone.column = 5;
    zone.row = 5;
    gameDatabase().supplySources = {zone};
    dropZoneChoice() = DropZoneChoice{.currentZone = 0};
    phasePanelState().dropZonePanelOpen = 1;
    setHexField(cell(5, 5), kValidTargetMark, 1);
    setHexField(cell(6, 5), kValidTargetMark, 0);
  }
  void TearDown() override {
    dropZoneChoice() = DropZoneChoice{};
    phasePanelState() = PhasePanelState{};
    PointerTest::TearDown();
  }
  static const SupplySourceRecord& zone() { return gameDatabase().supplySources[0]; }
};

TEST_F(DropZonePointerTest, APressOnAValidHexPlacesTheZone) {
  EXPECT_EQ(kindAt(5, 5), kPointerDropZone);
  EXPECT_EQ(kindAt(6, 5), kPointerNoDropZone);
  // The zone must stay unplaced after a release on the valid hex and after a press on the invalid
  // one.
  send(kEventLeftUp, 5, 5);
  EXPECT_EQ(zone().activated, 0);
  send(kEventLeftDown, 6, 5, 0, 1);
  EXPECT_EQ(zone().activated, 0);
  send(kEventLeftDown, 5, 5, 0, 1);
  EXPECT_EQ(zone().activated, 1);
  EXPECT_EQ(zone().dropColumn, 5);
  EXPECT_EQ(zone().dropRow, 5);
  EXPECT_EQ(hexField(cell(5, 5), kDropZonePlacedAxis), 1);
}

}  // namespace
}  // namespace vostrel::test
