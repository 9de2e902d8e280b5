/*
 * Draws the retreat table, the CRT and the hit probability table onto the foreground picture and
 * reads the result back pixel by pixel. A test starts the pictures, sets up a record in the game
 * database where the table needs one, draws, and then compares text as ink masks and copied
 * picture parts as flat colours. Tests that draw several times fill the foreground with the colour
 * key in between, so that pixels of an earlier drawing can neither satisfy nor spoil a later
 * check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "gfx/text/text_alignment.h"
#include "screens/rules_tables/crt_table.h"
#include "screens/rules_tables/hit_probability_table.h"
#include "screens/rules_tables/retreat_table.h"
#include "screens/rules_tables/rules_table_fixture.h"

namespace vostrel::test {
namespace rules_tables_test {
namespace {

// Where the tests put each table.
constexpr int32_t kRetreatX = 100;
// The expectations below are absolute screen pixels worked out for these corners, so a corner
// can't move without them. In the retreat table and the CRT, column c is centred at 133 + 44 * c.
constexpr int32_t kRetreatY = 100;
constexpr int32_t kCrtX = 100;
constexpr int32_t kCrtY = 200;
constexpr int32_t kHitX = 100;
constexpr int32_t kHitY = 100;

// A table whose 13 columns are all in use (odds 1 - 1 and up) and lose
// nothing.
CrtRecord& addTable() {
  CrtRecord table;
  for (size_t column = 0; column < table.columnOdds.size(); ++column) {
    // Odds level 0 marks a column as not in use, so the levels start above it: column 0 gets 4,
    // column 1 gets 5 (shown as "1.5 - 1") and column 12 gets 16.
    table.columnOdds[column] = static_cast<uint8_t>(4 + column);
  }
  gameDatabase().crts.push_back(table);
  // The reference points into the list, so a test can change the record between drawings. Adding
  // another table may move the list and leave the reference dangling.
  return gameDatabase().crts.back();
}

class RulesTablesTest : public RulesTableTest {
protected:
  // Whether the centred text of a font-1 cell with a shadow, from (x, y),
  // shows `text`; the box stays inside the 44-pixel column and, in the last
  // row, inside the table.
  bool showsCell(const std::string& text, int32_t x, int32_t y) {
    // x is the text's centre: at 133 the box covers 113 to 152.
    return showsText(text, x, y, 1, kBitmapAlignCentre, true, {x - 20, y - 1, 40, 13});
  }

  // The text's own pixels in the box, which must hold some of them.
  bool showsText(const std::string& text, int32_t x, int32_t y, int16_t font, int32_t alignment, bool shadow,
                 const TableBox& box) {
    const std::vector<bool> expected = textInk(text, x, y, font, alignment, shadow, box);
    // Without the search for ink, a box that misses the text would match an empty foreground and
    // pass. Both masks use the same coordinates, so a text one pixel off fails too.
    return std::find(expected.begin(), expected.end(), true) != expected.end() && inkIn(12, box) == expected;
  }

  bool allForeground(const TableBox& box, uint32_t rgb) const {
    for (int32_t y = box.y; y < box.y + box.height; ++y) {
      for (int32_t x = box.x; x < box.x + box.width; ++x) {
        if (!foregroundIs(x, y, rgb)) return false;
      }
    }
    return true;
  }

  std::vector<uint16_t> foreground() const {
    std::vector<uint16_t> pixels;
    for (int32_t y = 0; y < 600; ++y) {
      for (int32_t x = 0; x < 800; ++x) pixels.push_back(pixelAt(12, x, y));
    }
    return pixels;
  }
};

TEST_F(RulesTablesTest, ATableWithoutRetreatValuesShowsNoRetreatTableAlone) {
  ASSERT_TRUE(startTables());
  addTable();
  struct Case {
    const char* name;
    int16_t table;
  };
  // Table numbers start at 1 and the list holds one record, so 1 finds a table without retreat
  // values, 2 is past the end and 0 stands for no table.
  const std::vector<Case> cases{{"no retreat values", 1}, {"a number beyond the list", 2}, {"no table", 0}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    paintWhole(12, 0xFF00FF);
    drawRetreatTable(test.table, kRetreatX, kRetreatY);
    EXPECT_TRUE(showsText("No Retreat Table", 264, 72, 0, kBitmapAlignCentre, false, {80, 72, 400, 26}));
    // The body is the screen's background, unshaded and empty.
    EXPECT_TRUE(allForeground({67, 100, 616, 143}, kTableGroundRgb));
  }
}

TEST_F(RulesTablesTest, RetreatCellsShowWhichDieResultsRetreat) {
  ASSERT_TRUE(startTables());
  CrtRecord& table = addTable();
  struct Column {
    const char* name;
    int16_t column;
    uint8_t value;
    bool used;
    std::vector<std::string> rolls;  // die results 1 to 6
  };
  // A value from 1 to 6 gives "R" from that die result upwards, so 4 leaves results 1 to 3 as "-".
  // 7 gives "*" and 0 gives "***" on every roll. The last column holds 6 but has its odds cleared,
  // which must win over the value: roll 6 shows "***", not "R".
  const std::vector<Column> columns{
      {"from 4", 0, 4, true, {"-", "-", "-", "R", "R", "R"}},
      {"special", 1, 7, true, {"*", "*", "*", "*", "*", "*"}},
      {"never", 2, 0, true, {"***", "***", "***", "***", "***", "***"}},
      {"always", 3, 1, true, {"R", "R", "R", "R", "R", "R"}},
      {"column not in use", 4, 6, false, {"***", "***", "***", "***", "***", "***"}},
  };
  for (const Column& column : columns) {
    table.retreatLikelihood[static_cast<size_t>(column.column)] = column.value;
    if (!column.used) table.columnOdds[static_cast<size_t>(column.column)] = 0;
  }
  drawRetreatTable(1, kRetreatX, kRetreatY);
  EXPECT_TRUE(showsText("Retreat Table", 264, 72, 0, kBitmapAlignCentre, false, {80, 72, 400, 26}));
  for (const Column& column : columns) {
    SCOPED_TRACE(column.name);
    for (int32_t roll = 1; roll <= 6; ++roll) {
      // Column 3 with roll 4, for example, is read at x 133 + 132 = 265, y 108 + 80 = 188.
      EXPECT_TRUE(showsCell(column.rolls[static_cast<size_t>(roll - 1)], 133 + 44 * column.column, 108 + 20 * roll))
          << "roll " << roll;
      EXPECT_TRUE(showsCell(std::to_string(roll), 89, 108 + 20 * roll)) << "label of roll " << roll;
    }
  }
  // The labels' column and the odd columns are shaded, the even ones not.
  EXPECT_FALSE(foregroundIs(70, 230, kTableGroundRgb));
  // The columns' left edges are at 67, 111 and 155; each pixel read here lies 3 inside its own.
  EXPECT_TRUE(foregroundIs(114, 230, kTableGroundRgb));
  EXPECT_FALSE(foregroundIs(158, 230, kTableGroundRgb));
}

TEST_F(RulesTablesTest, OverrunDotsMarkTheResultsFromOneBelowTheThreshold) {
  ASSERT_TRUE(startTables());
  CrtRecord& table = addTable();
  struct Column {
    const char* name;
    int16_t column;
    uint8_t threshold;
    bool used;
    int16_t firstDotted;  // 10: none
  };
  // Threshold 5 dots results 4 to 9 and threshold 1 dots all ten. Threshold 0 means no dots, not
  // dots from -1, and an unused column stays bare whatever its threshold. The rows end at 9, so a
  // first dotted row of 10 is not reached.
  const std::vector<Column> columns{
      {"threshold 5", 2, 5, true, 4},
      {"threshold 1", 5, 1, true, 0},
      {"no threshold", 4, 0, true, 10},
      {"column not in use", 3, 5, false, 10},
  };
  for (const Column& column : columns) {
    table.overrunThreshold[static_cast<size_t>(column.column)] = column.threshold;
    if (!column.used) table.columnOdds[static_cast<size_t>(column.column)] = 0;
  }
  drawCrtTable(1, kCrtX, kCrtY);
  for (const Column& column : columns) {
    SCOPED_TRACE(column.name);
    for (int16_t row = 0; row < 10; ++row) {
      // The dot's middle, (17, 6) from the cell's centre top.
      EXPECT_EQ(foregroundIs(133 + 44 * column.column + 17, 370 + 20 * row + 6, kOverrunDotRgb),
                row >= column.firstDotted)
          << "result " << row;
    }
  }
}

TEST_F(RulesTablesTest, TableZeroOrANumberBeyondTheListDrawsTheFrameOnly) {
  ASSERT_TRUE(startTables());
  CrtRecord& table = addTable();
  // These values would draw residue, dice and shift parts above the frame if number 0 or 2 were
  // taken for this record.
  table.residueStandard = 3;
  table.twoDiceSteps = 2;
  table.tacticalShift = 1;
  drawCrtTable(0, kCrtX, kCrtY);
  const std::vector<uint16_t> frame = foreground();
  paintWhole(12, 0xFF00FF);
  drawCrtTable(2, kCrtX, kCrtY);
  EXPECT_EQ(foreground(), frame) << "a number beyond the list";

  // The frame: "Roll", the die results, "****" over every column, the
  // modifier labels and the overrun legend.
  EXPECT_TRUE(showsCell("Roll", 89, 348));
  EXPECT_TRUE(showsCell("'0'", 89, 370));
  // Result r stands at y 370 + 20 * r, so 6 is at 490 and 9 at 550.
  EXPECT_TRUE(showsCell("6", 89, 490));
  EXPECT_TRUE(showsCell("'9'", 89, 550));
  EXPECT_TRUE(showsCell("****", 133, 348));
  // The last of the 13 columns: 133 + 44 * 12 = 661.
  EXPECT_TRUE(showsCell("****", 661, 348));
  // The modifier labels stand beside results 0, 7, 8 and 9.
  for (const int32_t labelY : {370, 510, 530, 550}) EXPECT_TRUE(foregroundIs(25, labelY + 6, kModifierLabelRgb));
  EXPECT_TRUE(showsText("+1", 48, 510, 3, kBitmapAlignLeft, true, {47, 509, 19, 14}));
  EXPECT_TRUE(foregroundIs(82, 329, kOverrunDotRgb));
  // No results, and nothing of the table above the frame.
  EXPECT_EQ(inkIn(12, {113, 428, 40, 13}), std::vector<bool>(40 * 13, false));
  EXPECT_TRUE(allForeground({0, 0, 800, 320}, 0xFF00FF));
}

TEST_F(RulesTablesTest, TheTableShowsItsNameResultsShiftBonusAndDoubleDiceSteps) {
  ASSERT_TRUE(startTables());
  CrtRecord& table = addTable();
  table.name = "Open Ground";
  // The first index is the odds column and the second the die result, so this pair shows at column
  // 1, row 3 as "1 - 2", attacker first. A result of 0 shows as "*" and 4 as "S".
  table.attackerResults[1][3] = 1;
  table.defenderResults[1][3] = 2;
  table.defenderResults[1][9] = 4;
  // Stored as a positive number but shown with a minus sign, "-2".
  table.tacticalShift = 2;
  table.twoDiceSteps = 7;
  drawCrtTable(1, kCrtX, kCrtY);
  EXPECT_TRUE(showsText("Name", 264, 30, 0, kBitmapAlignCentre, false, {184, 28, 160, 18}));
  EXPECT_TRUE(showsText("Open Ground", 264, 50, 1, kBitmapAlignCentre, true, {184, 48, 160, 16}));
  EXPECT_TRUE(showsCell("1.5 - 1", 177, 348)) << "the odds name of column 1's level";
  EXPECT_TRUE(showsCell("1 - 2", 177, 430));
  EXPECT_TRUE(showsCell("* - S", 177, 550));
  EXPECT_TRUE(showsCell("* - *", 133, 370));
  // The shift bonus on the marker sheet's hex 9.
  EXPECT_TRUE(foregroundIs(267, 200, kShiftHexRgb));
  EXPECT_TRUE(showsText("-2", 267, 207, 0, kBitmapAlignCentre, false, {256, 204, 24, 19}));
  // Two dice, then seven step tiles: the last step shows the first tile,
  // the three before the fifth from the end show the fifth.
  EXPECT_TRUE(foregroundIs(133, 268, dieFaceRgb(6)));
  EXPECT_TRUE(foregroundIs(156, 279, dieFaceRgb(6)));
  // The tile is the distance from the last step, held at 4: with seven steps, step 0 gives min(6,
  // 4) = 4 and step 5 gives 1.
  const std::vector<int32_t> tiles{4, 4, 4, 3, 2, 1, 0};
  for (size_t step = 0; step < tiles.size(); ++step) {
    EXPECT_TRUE(foregroundIs(195 + 17 * static_cast<int32_t>(step) + 8, 269, stepTileRgb(tiles[step]))) << step;
  }
  EXPECT_TRUE(showsText("Double Dice Odds", 264, 238, 0, kBitmapAlignCentre, false, {120, 236, 290, 19}));
}

TEST_F(RulesTablesTest, TheStepCountSaysStepOrSteps) {
  ASSERT_TRUE(startTables());
  CrtRecord& table = addTable();
  struct Case {
    uint8_t steps;
    const char* text;
  };
  for (const Case& test : {Case{1, "1 Step"}, Case{2, "2 Steps"}}) {
    SCOPED_TRACE(test.text);
    table.twoDiceSteps = test.steps;
    paintWhole(12, 0xFF00FF);
    drawCrtTable(1, kCrtX, kCrtY);
    // Under the tiles (y 267 to 292), clear of them.
    const TableBox box{195, 294, 100, 17};
    EXPECT_TRUE(showsText(test.text, 200, 296, 1, kBitmapAlignLeft, true, box));
  }
  // No steps must drop the heading and the dice as well as the tiles, so the empty box takes in
  // all three.
  table.twoDiceSteps = 0;
  paintWhole(12, 0xFF00FF);
  drawCrtTable(1, kCrtX, kCrtY);
  EXPECT_TRUE(allForeground({100, 230, 400, 70}, 0xFF00FF)) << "no double dice";
}

TEST_F(RulesTablesTest, ResidueChancesShareTheWidthOrStandInTheMiddle) {
  ASSERT_TRUE(startTables());
  CrtRecord& table = addTable();
  struct Shown {
    const char* label;
    int32_t centre;
    int32_t chance;
  };
  struct Case {
    const char* name;
    uint8_t standard;
    uint8_t overrun;
    std::vector<Shown> shown;
  };
  // A chance of 0 is left out, and the one that remains moves to the table's middle at 264.
  // Together they stand at 194 and 304.
  const std::vector<Case> cases{
      {"standard alone", 3, 0, {{"Standard", 264, 3}}},
      {"overrun alone", 0, 5, {{"Overrun", 264, 5}}},
      {"both", 2, 6, {{"Standard", 194, 2}, {"Overrun", 304, 6}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    table.residueStandard = test.standard;
    table.residueOnOverrun = test.overrun;
    // A label left at 264 by the case before would otherwise stay under the new drawing.
    paintWhole(12, 0xFF00FF);
    drawCrtTable(1, kCrtX, kCrtY);
    EXPECT_TRUE(showsText("Residue Chance", 264, 120, 0, kBitmapAlignCentre, false, {120, 118, 290, 18}));
    for (const Shown& shown : test.shown) {
      EXPECT_TRUE(showsText(shown.label, shown.centre, 145, 1, kBitmapAlignCentre, true,
                            {shown.centre - 40, 143, 80, 16}))
          << shown.label;
      EXPECT_TRUE(foregroundIs(shown.centre + 44 + 11, 153, residueChanceRgb(shown.chance))) << shown.label;
    }
  }
  // With both chances at 0 the heading goes too; the box starts above it.
  table.residueStandard = 0;
  table.residueOnOverrun = 0;
  paintWhole(12, 0xFF00FF);
  drawCrtTable(1, kCrtX, kCrtY);
  EXPECT_TRUE(allForeground({100, 110, 400, 70}, 0xFF00FF)) << "no residue chance";
}

TEST_F(RulesTablesTest, HitProbabilityRowsShowTheDieFacesAndBothChances) {
  ASSERT_TRUE(startTables());
  drawHitProbabilityTable(kHitX, kHitY);
  EXPECT_TRUE(showsText("Hit Probability", 205, 100, 0, kBitmapAlignCentre, false, {80, 98, 250, 19}));
  // Face n stands for rolling n or more, (7 - n) / 6 with one die, and the second figure is its
  // square. For face 2 that is 5/6 = 83% and 25/36 = 69%; for face 6 it is 1/6 = 17% and 1/36 =
  // 3%.
  const std::vector<std::pair<std::string, std::string>> chances{{"100%", "100%"}, {"83%", "69%"}, {"67%", "44%"},
                                                                 {"50%", "25%"},   {"33%", "11%"}, {"17%", "3%"}};
  for (int32_t face = 1; face <= 6; ++face) {
    SCOPED_TRACE(face);
    const int32_t rowY = 130 + 19 * (face - 1);
    // The single die is at 111 and the pair at 230 and 247. Adding (8, 9) reads the middle of a 16
    // x 18 face.
    for (const int32_t dieX : {111, 230, 247}) EXPECT_TRUE(foregroundIs(dieX + 8, rowY + 9, dieFaceRgb(face)));
    const auto& [one, two] = chances[static_cast<size_t>(face - 1)];
    EXPECT_TRUE(showsText(one, 185, rowY, 1, kBitmapAlignRightEdge, true, {135, rowY - 1, 54, 16}));
    EXPECT_TRUE(showsText(two, 321, rowY, 1, kBitmapAlignRightEdge, true, {265, rowY - 1, 60, 16}));
  }
}

}  // namespace
}  // namespace rules_tables_test
}  // namespace vostrel::test
