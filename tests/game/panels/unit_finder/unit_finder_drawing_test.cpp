/*
 * Checks the pixels the unit finder draws on opening: the counts in the work picture and the
 * counter on a button face. The fixture reduces the demo battle to four units of one country, and
 * the test captures the button faces before opening the finder so that it can compare them
 * afterwards. Expected counts are not stored images; the same text is drawn into a scratch picture
 * and compared pixel by pixel.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/screen/main_screen_fixture.h"
#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "game/panels/unit_finder/unit_finder.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"

namespace vostrel::test {
namespace {

constexpr int32_t kButtons = 13;
constexpr int32_t kWork = 12;
constexpr int32_t kScratch = 46;
constexpr int32_t kFinderX = 148;
constexpr int32_t kFinderY = 626;

// The demo battle's main screen with the finder opened on a country whose
// only units in play are three combat units and one artillery unit.
class UnitFinderDrawingTest : public MainScreenTest {
protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    unitFinderState() = {};
    openMainScreen();
    ASSERT_TRUE(isMainScreenCurrent());
    // Indexes are gathered before the records are changed, since the four units are picked by
    // their original place on the map.
    std::vector<size_t> onMap;
    auto& units = gameDatabase().units;
    for (size_t index = 0; index < units.size(); ++index) {
      const UnitRecord& unit = units[index];
      if (unit.column != 0 && unit.row != 0 && unit.onMap != 0) onMap.push_back(index);
    }
    ASSERT_GE(onMap.size(), 4u);
    const uint8_t country = units[onMap[0]].country;
    // Every unit is withdrawn first and four are brought back below, which fixes the counts at
    // three combat units and one artillery unit whatever the demo battle holds.
    for (UnitRecord& unit : units) unit.withdrawn = 1;
    const uint8_t types[] = {kUnitTypeCombat, kUnitTypeArtillery, kUnitTypeCombat, kUnitTypeCombat};
    for (size_t pick = 0; pick < 4; ++pick) {
      UnitRecord& unit = units[onMap[pick]];
      unit.withdrawn = 0;
      unit.arrivalTurn = 0;
      unit.country = country;
      unit.unitType = types[pick];
    }
    gameState().currentCountry = country;
  }
  void TearDown() override {
    unitFinderState() = {};
    MainScreenTest::TearDown();
  }

  GraphicsSystem& graphics() { return view_.graphics(); }

  // Whether `text` stands right-aligned at (x, y) of the work picture as the
  // counts are written: bitmap font 5, black glyphs with a white edge.
  ::testing::AssertionResult countShows(const std::string& text, int32_t x, int32_t y) {
    const DisplayLock lock(&graphics());
    graphics().qvgsCreateBlankPicture(kScratch, 200, 40);
    const uint16_t blank = displayColour(graphics(), 18, 52, 86);
    graphics().qvgsFillRect(kScratch, blank, 0, 0, 200, 40, 0);
    drawBlackFacedText(graphics(), kScratch, text, 100, 5, 5, displayColour(graphics(), 255, 255, 255), false,
                       kBitmapAlignRightEdge);
    int inked = 0;
    for (int32_t sy = 0; sy < 40; ++sy) {
      for (int32_t sx = 0; sx < 200; ++sx) {
        const uint16_t ink = pixelAt(kScratch, sx, sy);
        if (ink == blank) continue;
        ++inked;
        // The text is anchored at (100, 5) in the scratch picture, so scratch pixel (90, 8) is
        // compared with work pixel (x - 10, y + 3). Blank scratch pixels are skipped, so the work
        // picture's background does not matter.
        if (pixelAt(kWork, x + sx - 100, y + sy - 5) != ink) {
          return ::testing::AssertionFailure() << text << " differs at " << sx << ", " << sy;
        }
      }
    }
    // Without this, text that drew nothing would match any picture.
    if (inked == 0) return ::testing::AssertionFailure() << text << " inks nothing";
    return ::testing::AssertionSuccess();
  }

  uint16_t workPixel(int32_t x, int32_t y) {
    const DisplayLock lock(&graphics());
    return pixelAt(kWork, x, y);
  }
  std::vector<uint16_t> facePixels(int32_t row) {
    const DisplayLock lock(&graphics());
    std::vector<uint16_t> pixels;
    // Copies one 26 by 26 face. Row 1 holds the combat button's face and row 109 the support
    // button's.
    for (int32_t y = row; y < row + 26; ++y) {
      for (int32_t x = 933; x < 933 + 26; ++x) pixels.push_back(pixelAt(kButtons, x, y));
    }
    return pixels;
  }
};

// Each type with matches shows its count right-aligned at origin + (39 +
// 44 f, 31); a type without any shows nothing, its place cleared to the key.
TEST_F(UnitFinderDrawingTest, WritesEachTypesCountRightAlignedUnderItsButton) {
  {
    // Green is laid down first, so finding the key colour later proves that the finder cleared
    // those places. The block ends the lock before the helpers take their own.
    const DisplayLock lock(&graphics());
    graphics().qvgsFillRectRgb(kWork, kFinderX, kFinderY, 185, 114, 0, 255, 0);
  }
  const std::vector<uint16_t> combatFace = facePixels(1);
  const std::vector<uint16_t> supportFace = facePixels(109);
  openUnitFinder(1);
  EXPECT_TRUE(countShows("3", kFinderX + 39, kFinderY + 31));
  EXPECT_TRUE(countShows("1", kFinderX + 39 + 44 * 2, kFinderY + 31));
  const uint16_t key = displayColour(graphics(), 255, 0, 255);
  // Samples a point where a right-aligned digit would stand: for f = 1 that is (228, 662).
  for (const int32_t f : {1, 3}) EXPECT_EQ(workPixel(kFinderX + 39 + 44 * f - 3, kFinderY + 36), key) << f;
  EXPECT_NE(facePixels(1), combatFace) << "the first combat unit's counter is on the face";
  EXPECT_EQ(facePixels(109), supportFace) << "no support unit, no counter";
}

}  // namespace
}  // namespace vostrel::test
