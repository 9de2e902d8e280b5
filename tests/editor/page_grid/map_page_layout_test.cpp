#include "editor/page_grid/frame/map_page_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "editor/map/build_map/build_map_page.h"
#include "editor/editor_page_fixture.h"
#include "editor/hub/editor_hub.h"
#include "editor/location_picker/map_location_picker.h"
#include "editor/map/map_editing/map_editing_page.h"
#include "editor/map/map_functions/all_map_functions_page.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "support/graphics/picture_pixels.h"
#include "ui/screen/screen_controls/control_drawing.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace map_page_layout_test {
namespace {

struct MapPageOpener {
  const char* name;
  void (*open)(int16_t);
  int16_t screen;
};

constexpr MapPageOpener kMapPages[] = {
    {"hub", openEditorHub, 5},
    {"all map functions", openAllMapFunctionsPage, 30},
    {"map editing", openMapEditingPage, 7},
    {"build map", openBuildMapPage, 11},
    {"location picker", openMapLocationPicker, 10},
};

class MapPageLayoutTest : public ::testing::TestWithParam<int32_t> {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    resetEditorPages();
  }
  void TearDown() override { resetEditorPages(); }

  DemoView view_{GetParam()};
  RecordingScreen screen_;
};

// The map window is (1, 1, 817 x 623) in the smaller layout and
// (1, 1, 1059 x 880) in the larger one.
TEST_P(MapPageLayoutTest, NoControlOfAMapPageStandsOverTheMapWindow) {
  const bool large = GetParam() == kDisplayLayout1280x1024;
  const int32_t mapRight = large ? 1 + 1059 : 1 + 817;
  const int32_t mapBottom = large ? 1 + 880 : 1 + 623;
  const int32_t screenWidth = large ? 1280 : 1024;
  const int32_t screenHeight = large ? 1024 : 768;
  for (const MapPageOpener& page : kMapPages) {
    SCOPED_TRACE(page.name);
    closeScreen();
    page.open(page.screen);
    ASSERT_NE(screenState().table, nullptr);
    forEachControl(screenState().table, [&](const ControlRecord& control) {
      if (control.kind == kControlMapView) return;
      SCOPED_TRACE(control.id);
      EXPECT_TRUE(control.x >= mapRight || control.y >= mapBottom);
      EXPECT_LE(control.x + control.w, screenWidth);
      EXPECT_LE(control.y + control.h, screenHeight);
    });
  }
}

// The hub's "Current Variant Data" stands above the variant list, written
// whole and ending inside its place, short of the screen's edge.
TEST_P(MapPageLayoutTest, TheHubsVariantLabelIsWrittenWithinItsPlace) {
  openEditorHub(5);
  drawScreenControls(0);
  const ControlRecord* label = nullptr;
  forEachControl(screenState().table, [&](const ControlRecord& control) {
    if (control.kind == kControlStaticText) label = &control;
  });
  ASSERT_NE(label, nullptr);
  const int32_t screenWidth = GetParam() == kDisplayLayout1280x1024 ? 1280 : 1024;
  const uint16_t key = displayPixel(view_.graphics(), 0xFF00FF);
  int written = 0;
  int32_t lastColumn = -1;
  for (int32_t y = label->y; y < label->y + label->h; ++y) {
    for (int32_t x = label->x; x < screenWidth; ++x) {
      if (surfacePixel(view_.graphics(), 12, x, y) == key) continue;
      ++written;
      lastColumn = std::max(lastColumn, x);
    }
  }
  EXPECT_GT(written, 20);
  EXPECT_LT(lastColumn, label->x + label->w);
}

// Each caption of the hub's grid ends 4 pixels left of its button and starts
// clear of the button before it, whose face would cover its first letters.
TEST_P(MapPageLayoutTest, TheHubsCaptionsStandClearOfTheButtonBefore) {
  openEditorHub(5);
  GraphicsSystem& graphics = view_.graphics();
  const uint16_t key = displayPixel(graphics, 0xFF00FF);
  {
    const DisplayLock lock(&graphics);
    ASSERT_TRUE(paintRgb(graphics, 12, 0, 0, GetParam() == kDisplayLayout1280x1024 ? 1280 : 1024,
                         GetParam() == kDisplayLayout1280x1024 ? 1024 : 768, 0xFF00FF));
  }
  editorHubState().captionsDrawn = 0;
  drawEditorHub();
  for (int16_t id = 52; id <= 63; ++id) {  // the columns after the first
    SCOPED_TRACE(id);
    const ControlRecord* button = findScreenControl(id);
    const ControlRecord* before = findScreenControl(static_cast<int16_t>(id - 3));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(before, nullptr);
    int32_t firstColumn = button->x;
    int32_t lastColumn = -1;
    for (int32_t y = button->y + 18; y < button->y + 18 + 11; ++y) {
      for (int32_t x = before->x; x < button->x; ++x) {
        if (surfacePixel(graphics, 12, x, y) == key) continue;
        firstColumn = std::min(firstColumn, x);
        lastColumn = std::max(lastColumn, x);
      }
    }
    EXPECT_GE(firstColumn, before->x + before->w);
    EXPECT_GT(lastColumn, button->x - 4 - 4) << "the caption ends at its place";
    EXPECT_LT(lastColumn, button->x - 4 + 2);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, MapPageLayoutTest,
                         ::testing::Values(kDisplayLayout1024x768, kDisplayLayout1280x1024));

// The hub in the larger layout: the strip below the map moves down with the
// map's growth and spreads (x times 1.25), the column right of the map (the
// minimise and exit buttons, the variant list) moves right; the overview's
// area is where the game screen draws the overview.
TEST(MapPageLargeLayoutTest, TheHubStandsAroundTheLargerMap) {
  DemoView view{kDisplayLayout1280x1024};
  ASSERT_TRUE(view.ready()) << view.failure();
  RecordingScreen screen;
  resetEditorPages();
  openEditorHub(5);
  const struct {
    int16_t id;
    int16_t kind;
    int16_t x;
    int16_t y;
  } places[] = {
      {49, kControlPictureButton, 310, 627 + 256}, {63, kControlPictureButton, 960, 719 + 256},
      {96, kControlPictureButton, 2, 627 + 256},   {-100, kControlStaticText, 833 + 250, 640},
      {-100, kControlPopupList, 833 + 250, 673},   {210, kControlOverviewMap, 1109, 66},
      {3, kControlPictureButton, 1001 + 250, 3},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.id);
    const ControlRecord* found = nullptr;
    forEachControl(screenState().table, [&](const ControlRecord& control) {
      if (control.id == place.id && control.kind == place.kind) found = &control;
    });
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->x, place.x);
    EXPECT_EQ(found->y, place.y);
  }
  resetEditorPages();
}

// A caption ends 4 pixels left of its button; in the larger layout the
// longest ones clear the button of the column before.
TEST(MapPageLargeLayoutTest, TheGridsLongCaptionsClearTheColumnBefore) {
  DemoView view{kDisplayLayout1280x1024};
  ASSERT_TRUE(view.ready()) << view.failure();
  RecordingScreen screen;
  resetEditorPages();
  openEditorHub(5);
  const struct {
    int16_t id;
    const char* caption;
  } captions[] = {{53, "Reinforcement"}, {54, "Strong Points"}, {58, "Country Data"}, {56, "Formations"}};
  for (const auto& caption : captions) {
    SCOPED_TRACE(caption.caption);
    const ControlRecord* button = findScreenControl(caption.id);
    const ControlRecord* before = findScreenControl(static_cast<int16_t>(caption.id - 3));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(before, nullptr);
    int16_t width = 0;
    int16_t height = 0;
    ASSERT_TRUE(view.graphics().qvgsMeasureBitmapText(caption.caption, 1, &width, &height));
    EXPECT_GE(button->x - 4 - width, before->x + before->w);
  }
  resetEditorPages();
}

// The palette's sixteen entries stay one column at the right edge, 35
// pixels apart, the lower ones too.
TEST(MapPageLargeLayoutTest, TheMapEditingPaletteStaysOneColumn) {
  DemoView view{kDisplayLayout1280x1024};
  ASSERT_TRUE(view.ready()) << view.failure();
  RecordingScreen screen;
  resetEditorPages();
  openMapEditingPage(7);
  for (int16_t entry = 0; entry < 16; ++entry) {
    SCOPED_TRACE(entry);
    const ControlRecord* button = findScreenControl(static_cast<int16_t>(79 + entry));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->x, 983 + 250);
    EXPECT_EQ(button->y, 208 + 35 * entry);
  }
  closeScreen();
  resetEditorPages();
}

}  // namespace
}  // namespace map_page_layout_test
}  // namespace vostrel::test
