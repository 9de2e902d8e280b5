/*
 * Builds the demo battle in two window layouts, requests a map redraw, serves it with one tick and
 * compares the screen with the map surface pixel by pixel. The screen is blackened first, so a
 * match shows that the tick did the drawing, and a limit on black pixels rejects two empty
 * pictures that happen to agree.
 */
#include "support/games/demo_view_fixture.h"

#include <gtest/gtest.h>

#include "game/panels/redraw_requests.h"
#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"

namespace vostrel::test {
namespace {

struct LayoutCase {
  int32_t layout;
  int32_t windowWidth;
  int32_t windowHeight;
};

// The fixture other tests and the benchmarks build on: the demo battle's
// map reaches the screen picture when a tick serves the map window's request.
TEST(DemoViewTest, ATickDrawsTheRequestedMapIntoTheScreenInBothLayouts) {
  for (const LayoutCase& test : {LayoutCase{kDisplayLayout1024x768, 817, 623},
                                 LayoutCase{kDisplayLayout1280x1024, 1059, 880}}) {
    SCOPED_TRACE(test.layout);
    DemoView view(test.layout);
    ASSERT_TRUE(view.ready()) << view.failure();
    EXPECT_EQ(isMapViewActive(), 1);
    GraphicsSystem& graphics = view.graphics();
    graphics.qvgsFillRectRgb(kScreenBackgroundPicture, 0, 0, graphics.qvgsGetScreenWidth(),
                             graphics.qvgsGetScreenHeight(), 0, 0, 0);
    setGameScreenMode(kScreenModeOnMap);
    requestPanelRedraw(13, 2);
    view.tick();

    const PictureSurface& screen = *graphics.qvgsGetPictureSurface(kScreenBackgroundPicture);
    const PictureSurface& surface = *graphics.qvgsGetPictureSurface(kMapSurfacePicture);
    int blackPixels = 0;
    int differing = 0;
    for (int y = 0; y < test.windowHeight; ++y) {
      for (int x = 0; x < test.windowWidth; ++x) {
        // The map window starts at (1, 1) on the screen and at (30, 16) on the surface, so window
        // pixel (0, 0) compares those two points.
        const uint16_t shown = screen.pixels[static_cast<size_t>(1 + y) * screen.width + 1 + x];
        blackPixels += shown == 0 ? 1 : 0;
        differing += shown != surface.pixels[static_cast<size_t>(16 + y) * surface.width + 30 + x] ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0);
    // For the first layout 817 * 623 / 10 gives 50899, and the count must stay below it.
    EXPECT_LT(blackPixels, test.windowWidth * test.windowHeight / 10);
    setGameScreenMode(kScreenModeIdle);
  }
}

}  // namespace
}  // namespace vostrel::test
