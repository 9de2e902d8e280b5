/*
 * Checks the functions that turn terrain, country, strong point and paradrop values into the
 * wording of the data pages. They are called directly on records built in the tests, with no
 * screen or graphics. Most tests are tables of a call and its expected text, chosen around zero,
 * singular and plural, and the ends of a range. Laying out row names takes the measuring function
 * as an argument, so fixed character widths can replace real fonts.
 */
#include "screens/data_pages/data_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vostrel::test {
namespace data_texts_test {
namespace {

TEST(DataTextsTest, MovementCostsReadStarForNoEntryAndTheCostElseEvenZero) {
  TerrainTypeRecord terrain;
  terrain.moveCostGood = {0, 3, 2, 5, 4, 6};
  terrain.moveCostBad = {0, 4, 3, 7, 6, 8};
  terrain.moveIllegalGood = {0, 0, 1, 0, 0, 0};
  // Wheeled units may not enter on bad ground only: the bad-ground column
  // follows the bad-ground flag.
  terrain.moveIllegalBad = {0, 0, 1, 1, 0, 0};
  struct Case {
    int moveClass;
    const char* good;
    const char* bad;
  };
  // The flag wins over the cost: class 2 costs 2 and 3 but is barred on both grounds and reads a
  // star twice. Class 0 costs nothing and is not barred, so it reads "0".
  for (const Case& test : {Case{0, "0", "0"}, Case{1, "3", "4"}, Case{2, "*", "*"}, Case{3, "5", "*"}}) {
    SCOPED_TRACE(test.moveClass);
    EXPECT_EQ(terrainMoveText(terrain, test.moveClass, false), test.good);
    EXPECT_EQ(terrainMoveText(terrain, test.moveClass, true), test.bad);
  }
}

TEST(DataTextsTest, TheTerrainAndCountryTextsReadTheirValues) {
  CountryRecord country;
  // Shifts are stored with 7 as the neutral value: 9 reads +2, 3 reads -4 and 14 reads +7.
  country.tacticalShifts = {9, 7, 3, 0, 14, 8, 7};
  struct Case {
    std::string actual;
    const char* expected;
  };
  // Chances are stored in tenths, so 3 reads 30%. Zero has its own wording in each function, such
  // as "Never", "-" or "None", and a hidden bonus of 9, past the last known value, gives an empty
  // text.
  const std::vector<Case> cases{
      {hiddenBonusText(0), "No Bonus"},
      {hiddenBonusText(1), "1 Hex Added"},
      {hiddenBonusText(3), "3 Hexes Added"},
      {hiddenBonusText(8), "8 Hexes Added"},
      {hiddenBonusText(9), ""},
      {tacticalShiftText(country, 0), "[ +2 ]"},
      {tacticalShiftText(country, 1), "[ 0 ]"},
      {tacticalShiftText(country, 2), "[ -4 ]"},
      {tacticalShiftText(country, 4), "[ +7 ]"},
      {adjacentSurrenderText(3), "[ Adjacent Friends ]  Normal 30%"},
      {adjacentSurrenderText(0), "[ Adjacent Friends ]  Never"},
      {isolatedSurrenderText(5), "[ No Friends ]  Isolated 50%"},
      {isolatedSurrenderText(0), "[ No Friends ]  Never"},
      {signedBonusText(2), "+2"},
      {signedBonusText(0), "-"},
      {tensOfPercentText(4), "40%"},
      {visibilityText(1), "- 1 Hex"},
      {visibilityText(3), "- 3 Hexes"},
      {dieRollBonusText(1, 2), "IF -1   Retreat -2"},
      {dieRollBonusText(0, 2), "Retreat -2"},
      {dieRollBonusText(0, 0), "None"},
      {landingCriteriaText(5), "No Movement / No Combat"},
      {landingCriteriaText(6), "No landing criteria"},
      {strongPointGroupText(1, 1, 1), "Axis Sps 1 / 1 Kia"},
      {strongPointGroupText(2, 3, 0), "Allied Sps 3 / 0 Kia"},
  };
  for (const Case& test : cases) EXPECT_EQ(test.actual, test.expected);
}

TEST(DataTextsTest, TheHedgehogColumnNeedsAHedgehogValue) {
  CountryRecord country;
  // A dug-in combat shift alone does not bring up the column; a fort retreat bonus does.
  country.dugInCombatShift = 2;
  EXPECT_FALSE(hasHedgehogValues(country));
  country.fortRetreatBonus = 1;
  EXPECT_TRUE(hasHedgehogValues(country));
}

TEST(DataTextsTest, TheParadropTextsCountDropsUnitsAndLosses) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  // A count of zero drops its part of the sentence together with the "and". For losses the leading
  // flag decides whether steps are stated: without it, 3 steps and no units read only "some
  // losses", yet 3 steps and 2 units read "2 units lost".
  const std::vector<Case> cases{
      {dropNumberText(2, 3), "# 2 of 3"},
      {dropCompositionText(40, 0), "Drop composed of 40 Units"},
      {dropCompositionText(1, 0), "Drop composed of 1 Unit"},
      {dropCompositionText(0, 1), "Drop composed of 1 Detachement"},
      {dropCompositionText(2, 3), "Drop composed of 2 Units and 3 Detachements"},
      {dropCompositionText(0, 0), ""},
      {dropLossesText(true, 3, 1), "3 steps and 1 unit lost"},
      {dropLossesText(true, 0, 0), "no losses"},
      {dropLossesText(false, 3, 2), "2 units lost"},
      {dropLossesText(false, 3, 0), "some losses"},
      {dropLossesText(false, 0, 0), "no losses"},
  };
  for (const Case& test : cases) EXPECT_EQ(test.actual, test.expected);
}

// Every character 10 pixels wide in the large font, 7 in the small one, with
// the room of 79 pixels a row leaves left of its hex frame.
TEST(DataTextsTest, ARowNameTooWideForItsRoomGoesOnTwoSmallLines) {
  // Stands in for real text measuring: "Heavy Woods" has 11 characters, 110 pixels in the large
  // font, while each half takes 35 in the small one.
  const auto width = [](const std::string& text, int32_t font) {
    return static_cast<int32_t>(text.size()) * (font == kRowNameLargeFont ? 10 : 7);
  };
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int32_t font;
  };
  // A name is split only where both parts fit in the small font. "Axis Sps 1 / 0 Kia" could also
  // break after the 1, with lines of 70 and 49 pixels, but the expected break gives 56 and 63,
  // whose wider line is shorter. A name with no fitting break stays whole in the large font, even
  // though it is too wide.
  const Case cases[] = {
      {"Clear", {"Clear"}, kRowNameLargeFont},
      {"Marshes", {"Marshes"}, kRowNameLargeFont},  // 70 of 79
      {"Heavy Woods", {"Heavy", "Woods"}, kRowNameSmallFont},  // 110 of 79
      {"Axis Sps 1 / 0 Kia", {"Axis Sps", "1 / 0 Kia"}, kRowNameSmallFont},
      {"Non Combat Units", {"Non Combat", "Units"}, kRowNameSmallFont},
      {"Impassablemarsh Land", {"Impassablemarsh Land"}, kRowNameLargeFont},  // 15 x 7 is past the room
      {"Unbrokenlongname", {"Unbrokenlongname"}, kRowNameLargeFont},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const RowNameLines shown = rowNameLines(test.name, 79, width);
    EXPECT_EQ(shown.lines, test.lines);
    EXPECT_EQ(shown.font, test.font);
  }
}

}  // namespace
}  // namespace data_texts_test
}  // namespace vostrel::test
