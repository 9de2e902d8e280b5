#include <gtest/gtest.h>

#include <cstdint>

#include "data/game_database.h"
#include "screens/info_popup/info_page.h"
#include "screens/info_popup/window/info_page_drawing.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/font_fixtures.h"
#include "support/graphics/picture_pixels.h"

namespace vostrel::test {
namespace air_strike_diagram_test {
namespace {

// The diagram is the 97 x 97 middle of the hex view's close-up: the
// sample hex's centre lands 48 pixels into it, and the hex left of it and
// up (its north-west neighbour) 30 pixels further left and 16 up.
TEST(AirStrikeDiagram, ShowsTheHexesAroundTheSampleOrItAlone) {
  DemoView view;
  ASSERT_TRUE(view.ready()) << view.failure();
  GraphicsSystem& graphics = view.graphics();
  const ScenarioRect area = playRect(activeScenario());
  const int16_t column = static_cast<int16_t>((area.firstColumn + area.endColumn) / 2);
  const int16_t row = static_cast<int16_t>((area.firstRow + area.endRow) / 2);
  const uint16_t key = displayPixel(graphics, kMagentaRgb);

  for (const bool centreOnly : {false, true}) {
    ASSERT_TRUE(graphics.qvgsEnsurePicture(22));
    graphics.qvgsFillRect(22, key, -1, -1, -1, -1, 0);
    InfoPage page;
    addInfoFigure(page, InfoItemKind::airStrikeDiagram, 430, 50, column, row, centreOnly ? 1 : 0);
    drawInfoPage(graphics, page);
    EXPECT_NE(surfacePixel(graphics, 22, 430 + 48, 50 + 48), key) << centreOnly;
    EXPECT_EQ(surfacePixel(graphics, 22, 430 + 18, 50 + 32) == key, centreOnly) << centreOnly;
    // Nothing of it falls outside its square.
    EXPECT_EQ(surfacePixel(graphics, 22, 430 + 97, 50 + 48), key) << centreOnly;
    EXPECT_EQ(surfacePixel(graphics, 22, 430 + 48, 50 + 97), key) << centreOnly;
  }
}

}  // namespace
}  // namespace air_strike_diagram_test
}  // namespace vostrel::test
