#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "game/hexes/contents_test_map.h"
#include "data/game_database.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "game/hexes/value_overlays/fire_overlay_unit.h"
#include "game/hexes/contents/hex_contents.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "game/screen/main_screen_state.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_state.h"
#include "kit/picture_files.h"
#include "rules/map/display_switches.h"
#include "rules/map/selection/selected_stack.h"
#include "support/graphics/font_fixtures.h"
#include "support/graphics/graphics_fixture.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {

// The hex (2, 2) of a 6 x 6 map drawn at (100, 100) of the map surface
// (picture 18), side 1 to move, every picture blank and keyed but for the
// bitmap font (picture 15) so that each test paints the cells it expects. A
// test draws what it expects at (300, 100) and compares.
class HexSurfaceTest : public GraphicsTest {
protected:
  static constexpr int32_t kSurface = 18;
  static constexpr int32_t kHexX = 100;
  static constexpr int32_t kHexY = 100;
  static constexpr int32_t kReferenceX = 300;
  static constexpr uint32_t kGroundRgb = 0x406020;
  static constexpr uint32_t kKeyRgb = 0xFF00FF;

  // Starts on `count` pictures, 16 x 16 but for `sizes`, and builds the map.
  void startPictures(int32_t count, const std::vector<SizedPicture>& sizes) {
    std::vector<PictureDefinition> pictures = blankPictures(count, sizes, 16);
    pictures[14] = kit::pictureEntry(kPictureArchive, "Fonts.bmp", 2, false, true);
    ASSERT_TRUE(start(pictures, {{"Fonts.bmp", kit::encodeBmp(bitmapFontPicture())}}));
    for (int32_t picture = 1; picture <= count; ++picture) {
      ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture)) << picture;
      if (picture != 15) fill(picture, kKeyRgb);
    }
    ASSERT_TRUE(graphics_.qvgsPrepareBitmapFont(15));
    fill(kSurface, kGroundRgb);
    build({});
  }

  void build(const std::vector<SmallMapUnit>& units) { buildContentsTestMap(units); }

  void fill(int32_t picture, uint32_t rgb, int32_t x = -1, int32_t y = -1, int32_t w = -1, int32_t h = -1) {
    ASSERT_TRUE(graphics_.qvgsFillRect(picture, pixel(rgb), x, y, w, h, 0));
  }
  HexCell& cell(int column = 2, int row = 2) { return *hexAt(gameDatabase().hexMap, column, row); }

  void drawContents() {
    DisplayLock lock(&graphics_);
    drawHexContents(2, 2, kHexX, kHexY, kSurface);
  }
  // Whether the surface at the hex holds what is at the reference place.
  bool hexMatchesReference() const {
    for (int32_t y = 0; y < 40; ++y) {
      for (int32_t x = 0; x < 40; ++x) {
        if (pixelAt(kSurface, kHexX + x, kHexY + y) != pixelAt(kSurface, kReferenceX + x, kHexY + y)) return false;
      }
    }
    return true;
  }

  RecordingMapView view_;
};

// The hex surface with the pictures the overlays read.
class HexOverlayTest : public HexSurfaceTest {
protected:
  void SetUp() override {
    startPictures(48, {{2, 700, 250}, {3, 700, 250}, {17, 600, 450}, {18, 880, 660}, {19, 608, 512},
                       {30, 480, 460}, {31, 1300, 320}, {48, 500, 620}});
  }
  void TearDown() override {
    resetDisplayOptions();
    resetEditorDisplayWords();
    resetMainScreenState();
    hexContentsState() = {};
    resetSelectedStack();
    setFireOverlayUnit(0, -1);
    sharedTextBuffer().clear();
  }

  // The surface cleared to the ground at the hex and at the reference place.
  void clearSurface() { fill(kSurface, kGroundRgb); }
  bool hexUntouched() const {
    for (int32_t y = 0; y < 40; ++y) {
      for (int32_t x = 0; x < 40; ++x) {
        if (pixelAt(kSurface, kHexX + x, kHexY + y) != pixel(kGroundRgb)) return false;
      }
    }
    return true;
  }
  // Black text centred at (x, y) of the reference place, as the overlays write it.
  void referenceText(const char* text, int32_t x, int32_t y, uint32_t secondRgb, int32_t font, bool shadow,
                     uint32_t lettersRgb = 0) {
    ASSERT_TRUE(graphics_.qvgsDrawBitmapText(15, kSurface, text, kReferenceX + x, kHexY + y, pixel(lettersRgb),
                                             pixel(secondRgb), font, shadow, 2, kNoBackground));
  }
};

}  // namespace vostrel::test
