#include "screens/text_panels/text_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "screens/screen_drawing_fixture.h"

namespace vostrel::test {
namespace {

// The panel at (20, 10) of the background picture (11); its first line's
// band is rows 20 to 34, centred on x 263.
constexpr int32_t kBackground = 11;
constexpr int32_t kPanelX = 20;
constexpr int32_t kPanelY = 10;

class TextPanelTest : public ScreenDrawingTest {
protected:
  void SetUp() override { resetGameGlobals(); }
  void TearDown() override { resetGameGlobals(); }

  void paintPanelAndScreen() {
    paintWhole(kBackground, 0x000080);
    paint(27, 0, 0, 486, 163, 0xC0C0C0);
  }

  // The first line's band from column `from` up to column `to`, the panel's
  // right edge by default.
  std::vector<uint16_t> lineBand(int32_t from, int32_t to = kPanelX + 486) const {
    std::vector<uint16_t> band;
    for (int32_t y = kPanelY + 10; y < kPanelY + 25; ++y) {
      for (int32_t x = from; x < to; ++x) band.push_back(pixelAt(kBackground, x, y));
    }
    return band;
  }

  // Whether any pixel of the band differs from the panel's face.
  bool inked(int32_t from, int32_t to) const {
    const std::vector<uint16_t> band = lineBand(from, to);
    const uint16_t face = pixelAt(kBackground, kPanelX + 2, kPanelY + 2);
    return std::any_of(band.begin(), band.end(), [face](uint16_t value) { return value != face; });
  }
};

TEST_F(TextPanelTest, ThePanelIsBlendedOverTheScreenWithTheLinesOfItsKind) {
  ASSERT_TRUE(startDrawing());
  GameStringTables& strings = gameDatabase().gameStrings;
  strings.scenarioDescription[0] = "WWWW";
  strings.messageLines[3][0] = "WWWW";
  struct Case {
    const char* name;
    int16_t kind;
    int16_t message;
    bool hasLine;
  };
  const std::vector<Case> cases{
      {"the description", 3, 0, true},
      {"turn message 3", 4, 3, true},
      {"turn message 2 has no first line", 4, 2, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    paintPanelAndScreen();
    drawTextPanel(kPanelX, kPanelY, test.kind, test.message);
    // 10/16 of the panel's grey over 6/16 of the screen's navy.
    EXPECT_TRUE(rgbNear(rgbAt(kBackground, kPanelX + 2, kPanelY + 2), {120, 120, 168}, 10));
    EXPECT_TRUE(rgbNear(rgbAt(kBackground, kPanelX + 486, kPanelY + 2), {0, 0, 128}, 4)) << "right of the panel";
    EXPECT_EQ(inked(kPanelX + 200, kPanelX + 286), test.hasLine);
  }
}

TEST_F(TextPanelTest, ALineWiderThan470PixelsIsCutAtItsEnd) {
  ASSERT_TRUE(startDrawing());
  auto drawnEnd = [this](const std::string& line) {
    paintPanelAndScreen();
    gameDatabase().gameStrings.messageLines[0][0] = line;
    drawTextPanel(kPanelX, kPanelY, 4, 0);
    // Centred on x 263, a line of at most 470 pixels ends before x 498.
    return lineBand(kPanelX + 243 + 236);
  };
  const std::vector<uint16_t> shortLine = drawnEnd("W");
  const std::vector<uint16_t> longLine = drawnEnd(std::string(300, 'W'));
  EXPECT_EQ(longLine, shortLine) << "nothing past the cut";
  // What is left of the line still spans nearly the 470 pixels.
  EXPECT_TRUE(inked(kPanelX + 8, kPanelX + 28));
  EXPECT_TRUE(inked(kPanelX + 243 + 215, kPanelX + 243 + 236));
}

TEST_F(TextPanelTest, NothingIsDrawnWithoutThePanelPicture) {
  ASSERT_TRUE(startDrawing({27}));
  gameDatabase().gameStrings.scenarioDescription[0] = "WWWW";
  paintWhole(kBackground, 0x000080);
  drawTextPanel(kPanelX, kPanelY, 3, 0);
  EXPECT_TRUE(rgbNear(rgbAt(kBackground, kPanelX + 2, kPanelY + 2), {0, 0, 128}, 4));
}

TEST_F(TextPanelTest, AKindOrMessageOutsideTheTablesDrawsNothing) {
  ASSERT_TRUE(startDrawing());
  const std::vector<std::pair<int16_t, int16_t>> cases{{2, 0}, {5, 0}, {4, -1}, {4, 64}};
  for (const auto& [kind, message] : cases) {
    paintPanelAndScreen();
    drawTextPanel(kPanelX, kPanelY, kind, message);
    EXPECT_TRUE(rgbNear(rgbAt(kBackground, kPanelX + 2, kPanelY + 2), {0, 0, 128}, 4)) << kind << " " << message;
  }
}

}  // namespace
}  // namespace vostrel::test
