/*
 * Checks the list of marks that combatTableBoxMarks builds for the combat table box, without
 * drawing anything. The tests start from one sample battle record and one sample set of figures,
 * change the few fields under test, and pass both with the box's corner to the builder. Marks are
 * then looked up by exact screen position, so one that moves counts as missing. Rows are counted
 * from 0 in the helpers, while the overrun column and the retreat likelihood count from 1.
 */
#include "game/battle/panel/combat_table_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/panel_marks_reading.h"
#include "gfx/text/text_alignment.h"
#include "rules/records/battle_record.h"

namespace vostrel::combat_table_box_test {
namespace {

using test::copiesOf;
using test::copyAt;
using test::textAt;
using test::textsOf;

// The positions in the tests are this corner plus a fixed offset, often already summed: 885, 545
// is 65 right and 8 down. A change here means changing those numbers too.
constexpr ScreenPlace kBox{820, 537};
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kYellow = 0xFFFF00;
constexpr uint32_t kOlive = 0xC0C000;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00C000;

// Table 2, odds column 5, the dice reaching rows 3 to 8 of the ten.
BattleRecord battleWithTable() {
  BattleRecord record;
  record.crtNumber = 2;
  // The first row a die can reach, counted from 0: a die d lands on row 2 + d - 1, so a 1 gives
  // row 2 and a 6 gives row 7.
  record.columnBase = 2;
  setBits(record.oddsWord, kOddsLevel, 5);
  return record;
}

CombatTableFigures figuresWithLosses() {
  CombatTableFigures figures;
  figures.resultText = "3 - 1";
  figures.attackerLosses = {2, 1, 1, 0, 0, 0, 0, 0, 0, 0};
  figures.defenderLosses = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5};
  return figures;
}

// The y of the loss texts in a row from 0 to 9, with 19 pixels between rows: row 3 gives 537 + 37
// + 57 = 631.
int32_t rowY(int row) { return 537 + 37 + 19 * row; }

std::vector<uint32_t> lossRowShadows(const PanelMarks& marks) {
  std::vector<uint32_t> shadows;
  for (int row = 0; row < 10; ++row) shadows.push_back(textAt(marks, 820 + 67, rowY(row))->shadowColour);
  return shadows;
}

// The overrun marks sit 3 pixels above the row's text, hence 34 and not 37. A row without a mark
// gives 0, which keeps the list at ten entries so it can be compared row by row.
std::vector<int32_t> overrunCellRows(const PanelMarks& marks) {
  std::vector<int32_t> cells;
  for (int row = 0; row < 10; ++row) {
    const auto mark = copyAt(marks, 820 + 102, 537 + 34 + 19 * row);
    cells.push_back(mark ? mark->cell.y : 0);
  }
  return cells;
}

TEST(CombatTableBoxTest, WithoutOddsColumnOrTableEveryRowIsGreyAndNothingOverruns) {
  struct Case {
    const char* name;
    bool noOddsColumn;
    uint8_t crtNumber;
    const char* result;
    uint32_t resultShadow;
  };
  const std::vector<Case> cases = {
      {"no odds column", true, 2, "****", kGrey},
      {"no odds column and no table", true, 0, "****", kGrey},
      {"no table", false, 0, "3 - 1", kOlive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleRecord record = battleWithTable();
    record.crtNumber = c.crtNumber;
    setBits(record.oddsWord, kNoAttack, c.noOddsColumn ? 1 : 0);
    CombatTableFigures figures = figuresWithLosses();
    figures.overrunColumn = 4;  // what the rules might answer for a special attack
    const PanelMarks marks = combatTableBoxMarks(record, figures, kBox);

    const auto result = textAt(marks, 885, 545);
    ASSERT_TRUE(result);
    // Without an odds column the stars replace the "3 - 1" of the figures; with only the table
    // gone that text stays, on an olive shadow.
    EXPECT_EQ(result->text, c.result);
    EXPECT_EQ(result->shadowColour, c.resultShadow);
    EXPECT_EQ(result->font, 4);
    EXPECT_TRUE(result->shadow);
    EXPECT_EQ(result->alignment, kBitmapAlignCentre);
    for (int row = 0; row < 10; ++row) {
      // The attacker's text ends at 887 and the defender's begins at 892, so the dash keeps its
      // place however long either text is.
      const auto attacker = textAt(marks, 887, rowY(row));
      const auto defender = textAt(marks, 892, rowY(row));
      ASSERT_TRUE(attacker && defender) << row;
      EXPECT_EQ(attacker->text, "* - ");
      EXPECT_EQ(attacker->alignment, kBitmapAlignRightEdge);
      EXPECT_EQ(defender->text, "*");
      EXPECT_EQ(defender->alignment, kBitmapAlignLeft);
      EXPECT_EQ(attacker->shadowColour, kGrey);
      EXPECT_EQ(defender->shadowColour, kGrey);
    }
    EXPECT_EQ(overrunCellRows(marks), std::vector<int32_t>(10, 0));
  }
}

// Before the dice the rows are white, or green from the overrun row on; once resolved they are
// grey except for those the dice reached. Unsupplied defenders in an unresolved battle turn the
// whole column red.
TEST(CombatTableBoxTest, LossRowsTellTheLossesAndWhatTheDiceReach) {
  struct Case {
    const char* name;
    bool resolved;
    bool automaticRetreat;
    int firstDie;
    int secondDie;  // 0 none
    std::vector<uint32_t> shadows;
    std::vector<int32_t> overrunCells;
  };
  const uint32_t W = kWhite, G = kGreen, Y = kYellow, g = kGrey, R = kRed;
  const std::vector<Case> cases = {
      {"before the dice the overrun rows are green", false, false, 0, 0, {W, W, W, W, W, G, G, G, G, G},
       {0, 0, 0, 0, 0, 535, 535, 535, 535, 535}},
      {"an automatic retreat is red throughout", false, true, 0, 0, {R, R, R, R, R, R, R, R, R, R},
       {0, 0, 0, 0, 0, 535, 535, 535, 535, 535}},
      {"the rows the dice reached are yellow", true, false, 1, 4, {g, g, Y, g, g, Y, g, g, g, g},
       {0, 0, 0, 0, 0, 571, 571, 571, 571, 571}},
      {"the die that reached the overrun keeps its mark bright", true, false, 5, 0, {g, g, g, g, g, g, Y, g, g, g},
       {0, 0, 0, 0, 0, 571, 535, 571, 571, 571}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleRecord record = battleWithTable();
    setBits(record.stateFlags, kResolved, c.resolved ? 1 : 0);
    setBits(record.stateFlags, kDefendersUnsupplied, c.automaticRetreat ? 1 : 0);
    // With the first reachable row at 2, a 1 and a 4 turn rows 2 and 5 yellow, and a single 5
    // turns row 6 yellow. The kSecondDie bit tells whether the second die counts.
    setBits(record.oddsWord, kDie1, static_cast<uint16_t>(c.firstDie));
    setBits(record.oddsWord, kSecondDie, c.secondDie != 0 ? 1 : 0);
    setBits(record.oddsWord, kDie2, static_cast<uint16_t>(c.secondDie));
    CombatTableFigures figures = figuresWithLosses();
    // Counted from 1, so the marks begin at row 5. Cell y 535 is the bright mark and 571 the
    // dimmed one: with a 1 and a 4 thrown, row 5 is yellow but its mark stays dimmed, while a
    // single 5 brightens the mark of row 6.
    figures.overrunColumn = 6;
    const PanelMarks marks = combatTableBoxMarks(record, figures, kBox);
    EXPECT_EQ(lossRowShadows(marks), c.shadows);
    EXPECT_EQ(overrunCellRows(marks), c.overrunCells);
  }
}

// A loss of 0 shows as a star on either side. The dash belongs to the attacker's text, so it stays
// even when that side loses nothing.
TEST(CombatTableBoxTest, LossTextsNameEachSidesSteps) {
  BattleRecord record = battleWithTable();
  const PanelMarks marks = combatTableBoxMarks(record, figuresWithLosses(), kBox);
  EXPECT_EQ(textAt(marks, 887, rowY(0))->text, "A 2 - ");
  EXPECT_EQ(textAt(marks, 892, rowY(0))->text, "*");
  EXPECT_EQ(textAt(marks, 887, rowY(3))->text, "* - ");
  EXPECT_EQ(textAt(marks, 892, rowY(9))->text, "D5");

  // A surrender result names every loss a surrender; its overrun marks come
  // from the other row of cells.
  setBits(record.shiftWord, kSurrenderResult, 1);
  CombatTableFigures figures = figuresWithLosses();
  // Column 10 is row 9, the last. Its cell lies at y 553, 18 below the 535 of an ordinary bright
  // mark.
  figures.overrunColumn = 10;
  const PanelMarks surrendered = combatTableBoxMarks(record, figures, kBox);
  EXPECT_EQ(textAt(surrendered, 892, rowY(1))->text, "Sur");
  EXPECT_EQ(textAt(surrendered, 892, rowY(0))->text, "*");
  EXPECT_EQ(copyAt(surrendered, 922, 537 + 34 + 19 * 9)->cell.y, 553);
}

// The column has six rows, one per die face. Row r, from 1, reads "DR" when r is at least the
// likelihood: 3 leaves two stars and four "DR", 7 is beyond the die and leaves only stars, and 0
// means no check and no texts. Unsupplied defenders override the 7.
TEST(CombatTableBoxTest, RetreatColumnShowsWhichRowsForceARetreat) {
  struct Case {
    const char* name;
    bool resolved;
    int likelihood;  // what the rules answer before resolution, or the stored one after
    bool automatic;
    int retreatDie;
    std::vector<std::string> texts;
    std::vector<uint32_t> shadows;
  };
  const std::vector<std::string> none(6, "*");
  const std::vector<std::string> all(6, "DR");
  const std::vector<uint32_t> red(6, kRed);
  const std::vector<Case> cases = {
      {"never", false, 7, false, 0, none, red},
      {"never, but automatic", false, 7, true, 0, all, red},
      {"from row three", false, 3, false, 0, {"*", "*", "DR", "DR", "DR", "DR"}, red},
      {"resolved with a four thrown", true, 2, false, 4, {"*", "DR", "DR", "DR", "DR", "DR"},
       {kGrey, kGrey, kGrey, kYellow, kGrey, kGrey}},
      {"no retreat check", false, 0, false, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleRecord record = battleWithTable();
    setBits(record.stateFlags, kResolved, c.resolved ? 1 : 0);
    setBits(record.stateFlags, kDefendersUnsupplied, c.automatic ? 1 : 0);
    record.retreatDie = static_cast<uint8_t>(c.retreatDie);
    CombatTableFigures figures = figuresWithLosses();
    if (c.resolved) {
      record.retreatCheckValue = static_cast<uint8_t>(c.likelihood);
      // A 1 here would give "DR" in the first row too, so the star expected there shows that the
      // stored 2 was used.
      figures.retreatLikelihood = 1;  // not read once resolved
    } else {
      figures.retreatLikelihood = static_cast<int16_t>(c.likelihood);
    }
    const PanelMarks marks = combatTableBoxMarks(record, figures, kBox);
    std::vector<std::string> texts;
    std::vector<uint32_t> shadows;
    for (const PanelText& text : textsOf(marks)) {
      if (text.x != 820 + 171) continue;
      // The count of texts gathered so far serves as the row number, so the builder must list the
      // rows from top to bottom.
      EXPECT_EQ(text.y, 537 + 54 + 19 * static_cast<int32_t>(texts.size()));
      EXPECT_EQ(text.alignment, kBitmapAlignCentre);
      texts.push_back(text.text);
      shadows.push_back(text.shadowColour);
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(shadows, c.shadows);
  }
}

TEST(CombatTableBoxTest, SupportTierAndColumnShiftShowWhenTheyCount) {
  struct Case {
    const char* name;
    uint16_t tier;
    int16_t columnShift;
    bool strongPoint;
    int32_t tierIconX;  // of the right-hand icon
    const char* tierText;  // null: none
    int32_t shiftCellX;    // 0: no shift mark
    const char* shiftText;
  };
  const std::vector<Case> cases = {
      {"no support, no shift", 0, 0, false, 435, nullptr, 0, nullptr},
      {"half support, two rows down", 2, 2, false, 411, "50%", 331, "+2"},
      {"full support, one row up at a strong point", 4, -1, true, 411, "100%", 385, "-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleRecord record = battleWithTable();
    setBits(record.defenceWord, kSecondDieTier, c.tier);
    // The shift mark comes from the picture numbered 36 plus the attacker's country, so country 3
    // must lead to picture 39.
    setBits(record.sidesWord, kAttackerCountry, 3);
    CombatTableFigures figures = figuresWithLosses();
    figures.columnShift = c.columnShift;
    figures.hasStrongPoint = c.strongPoint;
    const PanelMarks marks = combatTableBoxMarks(record, figures, kBox);

    const auto left = copyAt(marks, 918, 541);
    const auto right = copyAt(marks, 942, 541);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->picture, 48);
    EXPECT_EQ(left->cell.x, 411);
    EXPECT_EQ(right->cell.x, c.tierIconX);
    EXPECT_EQ(right->cell.y, 412);
    const auto tier = textAt(marks, 940, 547);
    ASSERT_EQ(tier.has_value(), c.tierText != nullptr);
    if (tier) {
      EXPECT_EQ(tier->text, c.tierText);
      EXPECT_EQ(tier->shadowColour, kWhite);
      EXPECT_FALSE(tier->shadow);
    }
    const auto shiftCell = copyAt(marks, 824, 542);
    const auto shift = textAt(marks, 837, 560);
    // The cell and its text come together or not at all, so the block below can read both after
    // testing only the cell.
    ASSERT_EQ(shiftCell.has_value(), c.shiftCellX != 0);
    ASSERT_EQ(shift.has_value(), c.shiftText != nullptr);
    if (shiftCell) {
      EXPECT_EQ(shiftCell->picture, 36 + 3);
      EXPECT_EQ(shiftCell->cell.x, c.shiftCellX);
      EXPECT_EQ(shiftCell->cell.y, 165);
      EXPECT_EQ(shift->text, c.shiftText);
      EXPECT_EQ(shift->font, 5);
      EXPECT_EQ(shift->shadowColour, kYellow);
    }
  }
}

TEST(CombatTableBoxTest, TableStripFollowsTheFirstReachableRow) {
  BattleRecord record = battleWithTable();
  // A base of 3 instead of the sample's 2 moves the strip one row down, to 537 + 32 + 57 = 626.
  // Its height of 116 covers the six rows a die can reach, which take 6 x 19 = 114.
  record.columnBase = 3;
  setBits(record.stateFlags, kPoliticalDefender, 1);
  const PanelMarks marks = combatTableBoxMarks(record, figuresWithLosses(), kBox);
  const auto strip = copyAt(marks, 824, 537 + 32 + 19 * 3);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->cell.x, 513);
  EXPECT_EQ(strip->cell.y, 300);
  EXPECT_EQ(strip->width, 141);
  EXPECT_EQ(strip->height, 116);
  EXPECT_TRUE(strip->keyed);
  EXPECT_EQ(copyAt(marks, 966, 588)->cell.x, 601);
  EXPECT_EQ(copyAt(marks, 826, 543)->cell.x, 47);  // the defenders' political mark
}

}  // namespace
}  // namespace vostrel::combat_table_box_test
