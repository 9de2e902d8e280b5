#include "game/panels/transport/country_labels.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "game/panels/panel_labels_fixture.h"

namespace vostrel::test {
namespace {

// Country 0's data picture with its label plate, its small label and its
// five condition plates each in a colour of its own.
class CountryLabelsTest : public PanelLabelsTest {
protected:
  static constexpr uint32_t kLabelPlateRgb = 0x0000C0;
  static constexpr uint32_t kSmallLabelRgb = 0xC0C000;
  // Plates at y 1, 20, 39, 58 and 77.
  static constexpr std::array<uint32_t, 5> kPlateRgb = {0xA0A000, 0x00A0A0, 0xA000A0, 0x606000, 0x006060};
  static constexpr int32_t kX = 300;
  static constexpr int32_t kY = 200;

  void SetUp() override {
    PanelLabelsTest::SetUp();
    paint(kFirstCountryPicture, 43, 96, 77, 18, kLabelPlateRgb);
    paint(kFirstCountryPicture, 48, 98, 14, 15, kSmallLabelRgb);
    for (int32_t row = 0; row < 5; ++row) paint(kFirstCountryPicture, 43, 1 + 19 * row, 77, 18, kPlateRgb[row]);
    // Country 1's picture, never current here, is all one colour: a label
    // drawn from it would show.
    paintWhole(kFirstCountryPicture + 1, 0xFFFFFF);
  }

  void drawCondition(int16_t turn) {
    const DisplayLock lock(&graphics_);
    drawTurnConditionLabel(kWork, kX, kY, turn);
  }
};

struct LevelCase {
  int level;
  uint32_t plateRgb;
  std::string text;
};

TEST_F(CountryLabelsTest, EachConditionLevelHasItsPlateAndPercentage) {
  gameState().turn = 4;
  const std::vector<LevelCase> cases = {
      {4, kPlateRgb[0], "100%"}, {3, kPlateRgb[1], "75%"}, {2, kPlateRgb[2], "50%"},
      {1, kPlateRgb[3], "25%"},  {0, kPlateRgb[4], "0%"},
  };
  for (const LevelCase& testCase : cases) {
    SCOPED_TRACE(testCase.text);
    paintWhole(kWork, kBackgroundRgb);
    gameDatabase().countries[0].turnTable[4][7] = static_cast<uint8_t>(testCase.level);
    drawCondition(0);
    EXPECT_TRUE(workShows(kX, kY, testCase.plateRgb));
    EXPECT_TRUE(workShows(kX + 76, kY + 17, testCase.plateRgb));
    EXPECT_TRUE(workShows(kX + 77, kY + 18, kBackgroundRgb));
    EXPECT_TRUE(workShowsText(testCase.text, kX + 47, kY + 4, kBitmapAlignCentre, kWhiteRgb));
  }
}

// A turn given reads that turn's level; 0 reads the current turn's.
TEST_F(CountryLabelsTest, AGivenTurnReadsItsOwnLevel) {
  gameState().turn = 4;
  gameDatabase().countries[0].turnTable[4][7] = 4;
  gameDatabase().countries[0].turnTable[9][7] = 1;
  drawCondition(9);
  EXPECT_TRUE(workShows(kX, kY, kPlateRgb[3]));
  EXPECT_TRUE(workShowsText("25%", kX + 47, kY + 4, kBitmapAlignCentre, kWhiteRgb));
}

struct NothingCase {
  std::string name;
  int16_t currentCountry;
  uint8_t pictureLoaded;
  int16_t turn;
  uint8_t level;
  bool noLabelEither;
};

// Without the current country's picture there is nothing to draw from; a
// level above 4 and a turn beyond the table have no plate.
TEST_F(CountryLabelsTest, DrawsNothingWithoutAPictureOrAPlate) {
  const std::vector<NothingCase> cases = {
      {"no picture", 0, 0, 4, 2, true},
      {"no current country", -1, 1, 4, 2, true},
      {"country past the records", 7, 1, 4, 2, true},
      {"level 5", 0, 1, 4, 5, false},
      {"level 255", 0, 1, 4, 255, false},
      {"turn past the table", 0, 1, 80, 2, false},
      {"negative turn", 0, 1, -3, 2, false},
  };
  for (const NothingCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    paintWhole(kWork, kBackgroundRgb);
    gameState().currentCountry = testCase.currentCountry;
    gameDatabase().countries[0].countryPictureLoaded = testCase.pictureLoaded;
    gameDatabase().countries[0].turnTable[4][7] = testCase.level;
    gameState().turn = testCase.turn;
    drawCondition(0);
    if (testCase.noLabelEither) {
      const DisplayLock lock(&graphics_);
      drawCountryLabel(kWork, kX, kY + 40, "Finished", false);
      drawCountryLabel(kWork, kX, kY + 80, "Germany", true);
    }
    EXPECT_TRUE(workUntouched(0, 0, 1024, 768));
  }
}

TEST_F(CountryLabelsTest, TheLabelCarriesItsTextOnThePlateOrBesideTheSmallCell) {
  {
    const DisplayLock lock(&graphics_);
    drawCountryLabel(kWork, kX, kY, "Finished", false);
    drawCountryLabel(kWork, kX, kY + 40, "Germany", true);
    drawCountryLabel(kWork, kX, kY + 80, "", false);
  }
  EXPECT_TRUE(workShows(kX, kY, kLabelPlateRgb));
  EXPECT_TRUE(workShows(kX + 76, kY + 17, kLabelPlateRgb));
  EXPECT_TRUE(workShowsText("Finished", kX + 47, kY + 4, kBitmapAlignCentre, kWhiteRgb));

  EXPECT_TRUE(workShows(kX + 4, kY + 41, kBackgroundRgb));
  EXPECT_TRUE(workShows(kX + 5, kY + 41, kSmallLabelRgb));
  EXPECT_TRUE(workShows(kX + 18, kY + 55, kSmallLabelRgb));
  EXPECT_TRUE(workShows(kX + 19, kY + 56, kBackgroundRgb));
  EXPECT_TRUE(workShowsText("Germany", kX + 75, kY + 44, kBitmapAlignCentre, kWhiteRgb));

  // The plate alone: the cell painted around the small label, with no text on it.
  EXPECT_TRUE(workShows(kX + 47, kY + 84, kLabelPlateRgb));
  EXPECT_TRUE(workShows(kX + 30, kY + 90, kLabelPlateRgb));
}

}  // namespace
}  // namespace vostrel::test
