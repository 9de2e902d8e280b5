/*
 * Checks the build map page by pressing its buttons and reading pixels back from the map work
 * picture. The fixture opens the page over the demo battle with a plain green map and a blank tool
 * sheet, so a colour found in the middle of a hex can only come from the piece or paint a test
 * supplied. Tests set hex bits and a feature selection, send a command through
 * handleBuildMapCommand, and compare hexMiddle with the colour expected. Page, display words and
 * selection are global, so forgetPage resets them before and after each test.
 */
#include "editor/map/build_map/build_map_page.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

#include "data/game_database.h"
#include "editor/map/map_editing/map_edit_layers.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "game/panels/redraw_requests.h"
#include "gfx/archives/archive_set.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/geometry/hex_geometry.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/picture_pixels.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

constexpr int32_t kMapSurface = 16;
constexpr int32_t kToolSheet = 31;
// Half-strength green, so that a blend with the full red piece can be worked out: a quarter of 255
// is about 64, and three quarters of 128 is 96.
constexpr uint32_t kGroundRgb = 0x008000;
constexpr uint32_t kPieceRgb = 0xFF0000;

// The demo battle on the map view with the build map page open; the tool
// sheet is a blank picture of the test's in which the test paints the
// pieces it expects, and the map work picture is plain green.
class BuildMapPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    // Leftovers have to go before the page opens, because the captions it draws depend on the
    // display words.
    forgetPage();
    GraphicsSystem& graphics = view_.graphics();
    const DisplayLock lock(&graphics);
    // The real sheet is unloaded first so that the blank picture can take its number.
    graphics.qvgsUnloadPicture(kToolSheet);
    ASSERT_TRUE(graphics.qvgsCreateBlankPicture(kToolSheet, 1001, 421));
    ASSERT_TRUE(graphics.qvgsEnsurePicture(kMapSurface));
    ASSERT_TRUE(paintRgb(graphics, kMapSurface, 0, 0, 300, 300, kGroundRgb));
    openBuildMapPage(11);
    // Control 64 is one of the page's own buttons, so finding it shows that the page really
    // opened.
    ASSERT_NE(findScreenControl(64), nullptr) << "the page did not open";
  }
  void TearDown() override { forgetPage(); }

  static void forgetPage() {
    resetEditorDisplayWords();
    closeScreen();
    // Closing the screen is followed by a fresh state, so no field of the old page carries over.
    screenState() = ScreenState{};
    resetBuildMapState();
  }

  // The feature bits of every hex taken away, so that only what a test sets shows.
  static void clearFeatures() {
    for (auto& column : gameDatabase().hexMap) {
      for (HexCell& cell : column) {
        setHexField(cell, kLaneFlags, 0);
        for (int direction = 0; direction < kHexsideCount; ++direction) cell.words[kHexsidesWord + direction] = 0;
      }
    }
  }

  HexCell& hex(int column, int row) { return gameDatabase().hexMap[column][row]; }

  void paintPiece(int32_t x, int32_t y, uint32_t rgb) {
    // A piece is 38 by 32 pixels, and hexMiddle reads at (19, 16) from the hex's corner, which is
    // the middle of the piece laid there.
    const DisplayLock lock(&view_.graphics());
    ASSERT_TRUE(paintRgb(view_.graphics(), kToolSheet, x, y, 38, 32, rgb));
  }

  uint16_t hexMiddle(int column, int row) {
    return surfacePixel(view_.graphics(), kMapSurface, hexPixelX(column) + 19, hexPixelY(column, row) + 16);
  }
  // Within a few steps of the display's precision of the expected 8-bit channels.
  static bool near(uint16_t pixel, const std::array<int, 3>& expected) {
    // Spreads a 16-bit pixel of 5 red, 6 green and 5 blue bits back to 8-bit channels. The low
    // bits are lost: full red 0xF800 gives 248 rather than 255, which the tolerance of 12 allows
    // for.
    const std::array<int, 3> channels = {(pixel >> 11) << 3, ((pixel >> 5) & 0x3F) << 2, (pixel & 0x1F) << 3};
    for (size_t channel = 0; channel < channels.size(); ++channel) {
      if (std::abs(channels[channel] - expected[channel]) > 12) return false;
    }
    return true;
  }
  uint16_t rgb(uint32_t value) { return displayPixel(view_.graphics(), value); }

  // Whether any pixel of the caption left of the button at (x, y) is in the colour.
  bool captionHas(int32_t buttonX, int32_t buttonY, uint16_t colour) {
    // For the button at (508, 719) this searches x 420 to 503 and y 737 to 751, the strip just
    // left of it. One matching pixel is enough, as lettering fills only part of the strip.
    for (int32_t y = buttonY + 18; y < buttonY + 33; ++y) {
      for (int32_t x = buttonX - 88; x < buttonX - 4; ++x) {
        if (surfacePixel(view_.graphics(), 12, x, y) == colour) return true;
      }
    }
    return false;
  }
  // "Transparent" is left of button 72 at (508, 719).
  bool transparentCaptionHas(uint16_t colour) { return captionHas(508, 719, colour); }

  DemoView view_;
  RecordingScreen screen_;
};

TEST_F(BuildMapPageTest, CommandsAnswerAndGoBackToTheMapFunctions) {
  struct Case {
    int16_t id;
    int16_t answer;
    std::vector<int32_t> screens;
  };
  const std::vector<Case> cases{
      {75, 9, {30}}, {74, 2, {}}, {77, 2, {}}, {79, 2, {}}, {94, 2, {}},
      {3, 0, {}},    {4, 0, {}},  {96, 0, {}}, {97, 0, {}}, {95, 0, {}},
  };
  for (const Case& test : cases) {
    screen_.requestedScreens.clear();
    EXPECT_EQ(handleBuildMapCommand(test.id, 0), test.answer) << test.id;
    EXPECT_EQ(screen_.requestedScreens, test.screens) << test.id;
  }
}

TEST_F(BuildMapPageTest, TheMapSurfaceCommandsAskForTheWholeMapWindow) {
  // The editor's map, whose window the tick redraws.
  const int16_t mode = gameScreenMode();
  setGameScreenMode(kScreenModeEditor);
  for (const int16_t id : {64, 65, 66, 68, 69, 70, 71, 73}) {
    // The tick uses up the request left by the previous button. Without it the 2 found below could
    // be an old one.
    view_.tick();
    ASSERT_EQ(pendingRedrawRequest(13), 0) << id;
    EXPECT_EQ(handleBuildMapCommand(id, 0), 2) << id;
    EXPECT_EQ(pendingRedrawRequest(13), 2) << id;
  }
  setGameScreenMode(mode);
}

TEST_F(BuildMapPageTest, ShadeTerrainFlipsTheTerrainShadingSwitch) {
  // The switch is flipped rather than set, so the expected 1 and 0 hold only from a known start.
  resetEditorDisplayWords();
  handleBuildMapCommand(69, 0);
  EXPECT_EQ(editorDisplayWords().terrainSwatches, 1);
  handleBuildMapCommand(69, 0);
  EXPECT_EQ(editorDisplayWords().terrainSwatches, 0);
}

TEST_F(BuildMapPageTest, ThePaletteIsNeverShownAndPlace77StaysEmpty) {
  // Place 77 is disabled with 1, while 79 and 94, the ends of the palette, answer 2. The ordinary
  // buttons 64 and 75 answer -1.
  const std::vector<std::pair<int16_t, int16_t>> cases{{77, 1}, {79, 2}, {94, 2}, {-100, 0}, {64, -1}, {75, -1}};
  for (const auto& [id, state] : cases) EXPECT_EQ(queryBuildMapControlState(id), state) << id;
}

TEST_F(BuildMapPageTest, DrawSelectionLane3MarksOnlyTheHexesOfLane3) {
  // The demo battle's own lanes would otherwise put pieces on the hexes that are expected to stay
  // green.
  clearFeatures();
  // Lane n's overlay at (601 + 40 n, 386).
  for (int lane = 1; lane <= 6; ++lane) paintPiece(601 + 40 * lane, 386, lane == 3 ? kPieceRgb : 0x0000FF);
  // Lane n is bit 9 + n of word 5, so lane 3 is bit 12. The neighbouring lanes 2 and 4 are set on
  // other hexes to catch a shift by one; their pieces are blue, so a wrong piece would show as
  // well.
  hex(3, 3).words[5] |= 1u << 12;  // lane 3
  hex(5, 3).words[5] |= 1u << 11;  // lane 2
  hex(7, 3).words[5] |= 1u << 13;  // lane 4
  // Selection 8 is lane 3 in the page's list of features, and button 71 draws whatever is
  // selected.
  buildMapState().featureSelection = 8;
  EXPECT_EQ(handleBuildMapCommand(71, 0), 2);
  EXPECT_EQ(hexMiddle(3, 3), rgb(kPieceRgb));
  EXPECT_EQ(hexMiddle(5, 3), rgb(kGroundRgb));
  EXPECT_EQ(hexMiddle(7, 3), rgb(kGroundRgb));
  EXPECT_EQ(hexMiddle(4, 4), rgb(kGroundRgb));
}

TEST_F(BuildMapPageTest, TransparentLightsItsCaptionAndBlendsTheNextSelection) {
  clearFeatures();
  paintPiece(1, 281, kPieceRgb);  // the minor river piece of side 0
  hex(4, 4).words[kHexsidesWord] = kMinorRiver;
  const uint16_t lit = uiColours().colourGreen.packed;
  EXPECT_FALSE(transparentCaptionHas(lit));

  EXPECT_EQ(handleBuildMapCommand(72, 0), 2);
  // Button 72 only changes how later pieces are drawn. Nothing on the map changes until 71 is
  // pressed.
  EXPECT_EQ(buildMapState().opaqueDrawing, 0);
  EXPECT_TRUE(transparentCaptionHas(lit));
  buildMapState().featureSelection = 0;
  // Red gives 255 / 4, about 64, and green 128 * 3 / 4 = 96. The comparison is a loose one because
  // the display rounds both.
  handleBuildMapCommand(71, 0);
  // A quarter of the red piece over three quarters of the green map.
  EXPECT_TRUE(near(hexMiddle(4, 4), {64, 96, 0}));

  // Pressed again: unlit, and the piece goes down whole.
  handleBuildMapCommand(72, 0);
  EXPECT_FALSE(transparentCaptionHas(lit));
  // The whole piece covers the blend left by the first drawing, so here the pixel must match the
  // red exactly.
  handleBuildMapCommand(71, 0);
  EXPECT_EQ(hexMiddle(4, 4), rgb(kPieceRgb));
}

TEST_F(BuildMapPageTest, PaintingCommandsColourTheScenarioHexesOfTheMapSurface) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    int16_t id;
    std::array<int, 3> expected;
  };
  const std::vector<Case> cases{
      {"Clear Map takes the colour at (320, 15) of the marker sheet",
       [this] {
         const DisplayLock lock(&view_.graphics());
         ASSERT_TRUE(paintRgb(view_.graphics(), 19, 320, 15, 1, 1, 0x0000FF));
       },
       64, {0, 0, 255}},
      {"Color Height: height 4 is white tinted red at level 10",
       [this] { setHexField(hex(4, 4), kAreaNumber, 4); }, 70, {255, 159, 159}},
      {"Color Terrain: an even row of an even column takes type 15",
       [] { gameDatabase().terrainTypes[15] = TerrainTypeRecord{.green = 0, .red = 0, .blue = 255}; }, 73,
       {0, 0, 255}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    {
      // The ground is laid again for each case, so that paint from the case before cannot pass for
      // this one's result. The lock ends with the block, before the command runs.
      const DisplayLock lock(&view_.graphics());
      ASSERT_TRUE(paintRgb(view_.graphics(), kMapSurface, 0, 0, 300, 300, kGroundRgb));
    }
    test.prepare();
    EXPECT_EQ(handleBuildMapCommand(test.id, 0), 2);
    EXPECT_TRUE(near(hexMiddle(4, 4), test.expected));
  }
}

TEST_F(BuildMapPageTest, TheCaptionsOfTheFeaturesTheMapShowsAreLit) {
  // The fixture has already opened the page. It is closed, the layer switched on and the page
  // opened again, so the lit caption comes from the opening and not from a button press.
  forgetPage();
  flipMapEditLayerSwitch(kMinorRoadsLayer);
  openBuildMapPage(11);
  const uint16_t lit = uiColours().colourGreen.packed;
  EXPECT_TRUE(captionHas(248, 627, lit)) << "Clear Map, for the minor roads";
  EXPECT_FALSE(captionHas(248, 673, lit)) << "Draw Borders, for the major roads";
  EXPECT_FALSE(transparentCaptionHas(lit));
}

TEST_F(BuildMapPageTest, WithoutItsButtonsPictureThePageDoesNotOpen) {
  // Without this, control 64 of the page opened by the fixture would still be found.
  forgetPage();
  ASSERT_TRUE(view_.graphics().qvgsGetArchiveSet()->closeArchive("EditorPicts.qvr"));
  openBuildMapPage(11);
  EXPECT_EQ(findScreenControl(64), nullptr);
}

}  // namespace
}  // namespace vostrel::test
