/*
 * Checks how the map editing page opens over the demo battle, what an armed tool does to a pressed
 * hex, and how palette entries are drawn. The cases built on the shared fixture start with the
 * page already open, so those about opening close it with forgetMapEditingPage, prepare state or
 * hexes, and open it again. That order matters because the page state and the map are shared, and
 * opening changes both. The last two fixtures set up their own graphics, one in a larger layout
 * and one without the buttons picture.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "data/game_database.h"
#include "editor/map/map_editing/map_editing_page.h"
#include "editor/map/map_editing/map_editing_state.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "map_editing_fixture.h"
#include "game/hexes/ground/terrain_samples.h"
#include "support/graphics/graphics_fixture.h"
#include "support/graphics/picture_pixels.h"
#include "gfx/system/display_layout.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

namespace {

using MapEditingOpenTest = MapEditingPageTest;

HexCell& demoMapCell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

TEST_F(MapEditingOpenTest, OpensTitledWithTheLastPaletteModeHidden) {
  EXPECT_EQ(topBarTitle(), "Map Editing");
  press(72);
  ASSERT_EQ(mapEditingState().paletteShown, 1);
  forgetMapEditingPage();
  // Set by hand after the reset, so that opening meets a shown palette: it must clear the shown
  // flag and still keep mode 2.
  mapEditingState().paletteMode = 2;
  mapEditingState().paletteShown = 1;
  openMapEditingPage(7);
  ASSERT_TRUE(isMapEditingPageOpen());
  EXPECT_EQ(mapEditingState().paletteShown, 0);
  EXPECT_EQ(mapEditingState().paletteMode, 2);
  EXPECT_EQ(entryState(0), 2);
}

TEST_F(MapEditingOpenTest, OpeningTakesTheControlOfHexesWithoutTerrain) {
  forgetMapEditingPage();
  HexCell& empty = demoMapCell(3, 3);
  // Both hexes start with side 2 and differ only in terrain, so the terrain alone decides which
  // one loses its control.
  setHexField(empty, kTerrain, 0);
  setHexField(empty, kControl, 2);
  HexCell& held = demoMapCell(4, 4);
  setHexField(held, kTerrain, 1);
  setHexField(held, kControl, 2);
  openMapEditingPage(7);
  EXPECT_EQ(hexField(empty, kControl), 0u);
  EXPECT_EQ(hexField(held, kControl), 2u);
}

TEST_F(MapEditingOpenTest, APressOnAMapHexAppliesTheArmedTool) {
  press(70);
  pressEntry(4);
  ASSERT_EQ(armedTool(), 19);
  HexCell& cell = demoMapCell(6, 5);
  // The hex starts as terrain 1, so the 4 read back can only come from the press.
  setHexField(cell, kTerrain, 1);
  setPointerHex(6, 5);  // the map view's press, which the framework hands on as -93
  EXPECT_EQ(hexField(cell, kTerrain), 4u);
}

TEST_F(MapEditingOpenTest, TerrainEntriesShowTheirSampleHexOfTheMap) {
  const TerrainSampleHexes samples = findTerrainSampleHexes();
  int terrain = 1;
  while (terrain < 16 && !samples.at(static_cast<size_t>(terrain)).found) ++terrain;
  ASSERT_LT(terrain, 16) << "the demo battle has held terrain";
  // The scan ends at 16 when no type has a sample, and the assertion above then stops the test
  // before this lookup.
  const TerrainSampleHex& sample = samples.at(static_cast<size_t>(terrain));
  press(70);
  GraphicsSystem& graphics = view_.graphics();
  // The middle of the hex: in the entry's cell at (20 + 41 k, 186) one pixel
  // in, and on the map at the hex's place.
  const int32_t faceX = 20 + 41 * terrain + 1 + 19;
  const int32_t faceY = 186 + 1 + 16;
  const int32_t mapX = sample.column * 30 + 19;
  // Even columns stand half a hex, 16 pixels, lower. A sample at column 2, row 3 has its middle at
  // x 2 * 30 + 19 = 79 and y 96 + 16 + 16 = 128.
  const int32_t mapY = sample.row * 32 + (sample.column % 2 == 0 ? 16 : 0) + 16;
  const uint16_t face = surfacePixel(graphics, 13, faceX, faceY);
  EXPECT_EQ(face, surfacePixel(graphics, 16, mapX, mapY));
  EXPECT_NE(surfacePixel(graphics, 13, faceX, faceY + 35), face) << "the hover look is tinted";
  EXPECT_NE(surfacePixel(graphics, 13, faceX, faceY + 105), face) << "the disabled look is tinted";
}

// In the 1280 x 1024 layout the page spreads over the larger screen.
class MapEditingLargeLayoutTest : public ::testing::Test {
protected:
  void TearDown() override { forgetMapEditingPage(); }

  DemoView view_{kDisplayLayout1280x1024};
  RecordingScreen screen_;
};

TEST_F(MapEditingLargeLayoutTest, ThePaletteAndItsCaptionsFitTheLargerScreen) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  forgetMapEditingPage();
  openMapEditingPage(7);
  ASSERT_TRUE(isMapEditingPageOpen());
  handleMapEditingCommand(70, 0);
  // The records read below carry the state of the last poll, so poll after the palette is shown.
  pollControlStates();
  const ControlRecord* first = findScreenControl(79);
  const ControlRecord* last = findScreenControl(94);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(last, nullptr);
  // In the 1024 x 768 layout the entries stand at x 983, so a left edge beyond 984 shows that they
  // moved.
  EXPECT_GT(first->x, 1024 - 40) << "the entries stand at the larger screen's right edge";
  EXPECT_LE(last->x + last->w, 1280);
  EXPECT_LE(last->y + last->h, 1024);
  // The battle leaves terrain type 15 unnamed: its entry shows, disabled.
  EXPECT_NE(last->drawnState, kControlStateHidden);
  // Entry 0's caption, "Illegal Terrain", ends 4 pixels left of its button.
  const uint16_t key = displayPixel(view_.graphics(), 0xFF00FF);
  bool written = false;
  for (int32_t x = first->x - 60; x < first->x - 4; ++x) {
    for (int32_t y = first->y; y < first->y + first->h; ++y) written |= surfacePixel(view_.graphics(), 12, x, y) != key;
  }
  EXPECT_TRUE(written);
}

// Without its buttons picture the page does not open.
class MapEditingWithoutPictureTest : public GraphicsTest {};

TEST_F(MapEditingWithoutPictureTest, DoesNotOpen) {
  ASSERT_TRUE(start(blankPictures(31, {{12, 1024, 768}})));
  // Cleared first, so a null table below means this opening installed none.
  screenState() = ScreenState{};
  setTopBarText("Before");
  openMapEditingPage(7);
  EXPECT_FALSE(isMapEditingPageOpen());
  EXPECT_EQ(screenState().table, nullptr);
  EXPECT_EQ(topBarTitle(), "Before");
}

}  // namespace

}  // namespace vostrel::test
