/*
 * Checks the unit report by reading back the page it draws. Patches of distinct colours are
 * painted on the source sheets and a unit record is filled in; after drawReport, single pixels
 * tell which patch was copied to which place, and texts are compared with a reference drawing.
 * Sheets and records therefore have to be ready before the report is drawn, and readings refer to
 * the latest drawing. The combat tests share one prepared unit at index 0, while the others add
 * their own.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "game/panels/unit_report/unit_report.h"
#include "game/panels/unit_report/unit_report_fixture.h"
#include "game/screen/main_screen_state.h"
#include "gfx/text/text_alignment.h"

using namespace vostrel;
using namespace vostrel::test;

namespace unit_report_test {

namespace {

constexpr uint32_t kWhiteRgb = 0xFFFFFF;
constexpr uint32_t kGreyRgb = 0x808080;
constexpr uint32_t kOliveRgb = 0xC0C000;

// One colour for each cell painted below, so that a single sampled pixel identifies the cell it
// came from. Two equal colours would let a wrong cell pass.
constexpr uint32_t kFullHalfRgb = 0x20A020;
constexpr uint32_t kLostHalfRgb = 0x707070;
constexpr uint32_t kPlainDefenceRgb = 0x2020A0;
constexpr uint32_t kDigInDefenceRgb = 0x2060A0;
constexpr uint32_t kLostDefenceRgb = 0x606060;
constexpr uint32_t kFireNumberRgb = 0xC03030;
constexpr uint32_t kDefensiveFireRgb = 0x3030C0;
constexpr uint32_t kDotFullRgb = 0xE0A000;
constexpr uint32_t kDotUsedRgb = 0x605000;
constexpr uint32_t kDotEmptyRgb = 0x504000;
constexpr uint32_t kDotEmptyUsedRgb = 0x302000;
constexpr uint32_t kSupplyFullRgb = 0x00E000;
constexpr uint32_t kSupplyEmptyRgb = 0x003000;

// The rows of step slots 0..3.
constexpr int32_t kRows[] = {190, 158, 126, 94};

// A combat unit's rows: the halves of full and lost steps, the top full
// step's fire numbers (4 and 3), its attack supply and its supply dots, and
// attack quality digits 2, 3 and 4.
class CombatRowsTest : public UnitReportTest {
protected:
  void SetUp() override {
    // Creates the sheets, so it has to come before the painting, and a fatal failure in it ends
    // this method too.
    ASSERT_NO_FATAL_FAILURE(UnitReportTest::SetUp());
    paint(kPanelParts, 1, 631, 160, 28, kFullHalfRgb);
    paint(kPanelParts, 1, 689, 160, 28, kLostHalfRgb);
    paint(kPanelParts, 162, 631, 146, 27, kPlainDefenceRgb);
    paint(kPanelParts, 162, 660, 146, 27, kDigInDefenceRgb);
    paint(kPanelParts, 162, 689, 146, 27, kLostDefenceRgb);
    // The number cells are 27 rows apart, so the 4 is painted at row 414 + 108 = 522 and, in the
    // next line, the 3 at row 414 + 81 = 495. Only these two values have a colour; another number
    // would not match in the tests.
    paint(kPanelParts, 435, 414 + 27 * 4, 23, 26, kFireNumberRgb);
    paint(kPanelParts, 483, 414 + 27 * 3, 23, 26, kDefensiveFireRgb);
    paint(kPanelParts, 207, 569, 7, 11, kDotFullRgb);
    paint(kPanelParts, 215, 569, 7, 11, kDotUsedRgb);
    paint(kPanelParts, 223, 569, 7, 11, kDotEmptyRgb);
    paint(kPanelParts, 231, 569, 7, 11, kDotEmptyUsedRgb);
    paint(kPanelParts, 323, 581, 8, 11, kSupplyFullRgb);
    paint(kPanelParts, 332, 581, 8, 11, kSupplyEmptyRgb);
    // The digit cells run upwards, 13 rows apart: 2 is at row 505, 3 at 492 and 4 at 479.
    for (const int digit : {2, 3, 4}) paint(kPanelParts, 239, 531 - 13 * digit, 15, 12, digitRgb(digit));

    UnitRecord& unit = addUnit(kUnitTypeCombat);
    // Indexed by slot: 1 is a full step, 3 a lost one and 0 a step the unit does not have. The
    // lost step lies between two full ones, so the tests can tell the top full row from the rows
    // below it.
    unit.stepStates = {1, 3, 1, 0};
    unit.stepAttack = {6, 5, 7, 0};
    unit.stepDefence = {4, 3, 8, 0};
    unit.dfAttack = 4;
    unit.dfDefense = 3;
    unit.tankAttack = 8;  // quality 4, one less for each step drawn above
    unit.bulletsMax = 2;
    unit.bullets = 2;
    unit.canAct = 2;
    unit.supplyMax = 3;
    unit.carriedSupply = 3;
  }

  // Digits differ by 0x10 in blue, a step large enough to stay distinct when the colour is reduced
  // to a 16-bit pixel.
  static uint32_t digitRgb(int digit) { return 0xA00000 + 0x10 * static_cast<uint32_t>(digit); }
  UnitRecord& unit() { return gameDatabase().units[0]; }
  // Column 60 lies left of the fire number, which starts at 84, so this reads the half's own
  // colour even on the row that carries the figures. Column 240 does the same for the defence
  // half, whose number starts at 264.
  uint16_t attackHalfAt(int slot) const { return pageAt(60, kRows[slot] + 5); }
  uint16_t defenceHalfAt(int slot) const { return pageAt(240, kRows[slot] + 5); }
  uint16_t fireNumberAt(int slot) const { return pageAt(84 + 5, kRows[slot] + 1 + 5); }
  uint16_t defensiveFireAt(int slot) const { return pageAt(264 + 5, kRows[slot] + 1 + 5); }
  // Dots are counted from right to left, 8 apart: dot 0 starts at x 153 and dot 1 at 145. The
  // added 3 and 5 reach the middle of a 7 x 11 dot.
  uint16_t attackDotAt(int slot, int dot) const { return pageAt(153 - 8 * dot + 3, kRows[slot] + 2 + 5); }
  uint16_t supplyDotAt(int slot, int dot) const { return pageAt(333 - 8 * dot + 3, kRows[slot] + 2 + 5); }
};

// Slot 2 full, slot 1 lost, slot 0 full: three rows, the top one (y 126)
// with the unit's fire numbers, attack supply and supply; quality digits
// count the rows drawn above.
TEST_F(CombatRowsTest, EachStepHasARowAndTheTopFullStepCarriesTheUnitsFigures) {
  ASSERT_EQ(drawReport(0), 1);
  EXPECT_EQ(attackHalfAt(3), pixel(kPageRgb));
  EXPECT_EQ(attackHalfAt(2), pixel(kFullHalfRgb));
  EXPECT_EQ(defenceHalfAt(2), pixel(kDigInDefenceRgb));
  EXPECT_EQ(attackHalfAt(1), pixel(kLostHalfRgb));
  EXPECT_EQ(defenceHalfAt(1), pixel(kLostDefenceRgb));
  EXPECT_EQ(attackHalfAt(0), pixel(kFullHalfRgb));
  EXPECT_EQ(defenceHalfAt(0), pixel(kPlainDefenceRgb));

  EXPECT_EQ(fireNumberAt(2), pixel(kFireNumberRgb));
  EXPECT_EQ(defensiveFireAt(2), pixel(kDefensiveFireRgb));
  // The same points on the lower full row have to show the bare half, which proves that the unit's
  // figures are drawn on the top full row and not on both.
  EXPECT_EQ(fireNumberAt(0), pixel(kFullHalfRgb));
  EXPECT_EQ(defensiveFireAt(0), pixel(kPlainDefenceRgb));
  for (const int dot : {0, 1}) {
    EXPECT_EQ(attackDotAt(2, dot), pixel(kDotFullRgb)) << dot;
    EXPECT_EQ(attackDotAt(0, dot), pixel(kFullHalfRgb)) << dot;
  }
  for (const int dot : {0, 1, 2}) {
    EXPECT_EQ(supplyDotAt(2, dot), pixel(kSupplyFullRgb)) << dot;
    EXPECT_EQ(supplyDotAt(0, dot), pixel(kPlainDefenceRgb)) << dot;
  }
  const struct {
    int slot;
    int digit;
  } digits[] = {{2, 4}, {1, 3}, {0, 2}};
  // tankAttack 8 gives quality 4 on the top row, then 3 and 2 further down. The lost row in slot 1
  // takes its turn in this count as well.
  for (const auto& expected : digits) {
    EXPECT_EQ(pageAt(145 + 5, kRows[expected.slot] + 14 + 5), pixel(digitRgb(expected.digit))) << expected.slot;
  }
}

// Full rows write their step's values with a white edge, lost ones grey.
TEST_F(CombatRowsTest, StepValuesOfLostStepsAreGrey) {
  ASSERT_EQ(drawReport(0), 1);
  struct Case {
    int slot;
    std::string attack;
    std::string defence;
    uint32_t edge;
    uint32_t attackHalf;
    uint32_t defenceHalf;
  };
  const Case cases[] = {{2, "7", "8", kWhiteRgb, kFullHalfRgb, kDigInDefenceRgb},
                        {1, "5", "3", kGreyRgb, kLostHalfRgb, kLostDefenceRgb},
                        {0, "6", "4", kWhiteRgb, kFullHalfRgb, kPlainDefenceRgb}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.slot);
    const int32_t y = kRows[test.slot] + 5;
    // With right alignment the text ends at x 180, so the area compared is the 17 columns from 163
    // to 179. The row's half is passed as the background because the value is written on it.
    EXPECT_TRUE(pageShowsText(test.attack, 180, y, 5, test.edge, kBitmapAlignRightEdge, 163, 17, 16, test.attackHalf));
    EXPECT_TRUE(
        pageShowsText(test.defence, 364, y, 5, test.edge, kBitmapAlignRightEdge, 347, 17, 16, test.defenceHalf));
  }
}

// Among the eliminated units every step the unit had is shown lost.
TEST_F(CombatRowsTest, TheEliminatedUnitsViewShowsEveryRowLost) {
  // Screen state outlives a single drawing; the fixture resets it in SetUp and TearDown, so the
  // flag does not reach other tests.
  mainScreenState().eliminatedUnitsViewOn = 1;
  ASSERT_EQ(drawReport(0), 1);
  for (const int slot : {0, 1, 2}) {
    EXPECT_EQ(attackHalfAt(slot), pixel(kLostHalfRgb)) << slot;
    EXPECT_EQ(defenceHalfAt(slot), pixel(kLostDefenceRgb)) << slot;
    EXPECT_NE(fireNumberAt(slot), pixel(kFireNumberRgb)) << slot;
  }
  EXPECT_EQ(attackHalfAt(3), pixel(kPageRgb));
}

// The side to move learns nothing of an enemy's points: every attack supply
// and supply dot is shown full.
TEST_F(CombatRowsTest, AnEnemysDotsAreAllFull) {
  // With a maximum of 2, no attack supply left and 1 used, dot 0 is empty and used and dot 1 just
  // empty. A carried supply of 1 out of 3 fills only supply dot 0. The counts stay the same for
  // both sides, so the difference comes from the side alone.
  unit().bullets = 0;
  unit().bulletsUsed = 1;
  unit().carriedSupply = 1;
  struct Case {
    uint8_t side;
    std::vector<uint32_t> attackDots;
    std::vector<uint32_t> supplyDots;
  };
  const Case cases[] = {
      {kSideAxis, {kDotEmptyUsedRgb, kDotEmptyRgb}, {kSupplyFullRgb, kSupplyEmptyRgb, kSupplyEmptyRgb}},
      {kSideAllied, {kDotFullRgb, kDotFullRgb}, {kSupplyFullRgb, kSupplyFullRgb, kSupplyFullRgb}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(int{test.side});
    unit().side = test.side;
    ASSERT_EQ(drawReport(0), 1);
    for (size_t dot = 0; dot < test.attackDots.size(); ++dot) {
      EXPECT_EQ(attackDotAt(2, static_cast<int>(dot)), pixel(test.attackDots[dot])) << dot;
    }
    for (size_t dot = 0; dot < test.supplyDots.size(); ++dot) {
      EXPECT_EQ(supplyDotAt(2, static_cast<int>(dot)), pixel(test.supplyDots[dot])) << dot;
    }
  }
}

// A headquarters' bonus lines at x 170, 15 apart from y 109, font 1 with an
// olive edge; a bonus of 0 has its own words.
TEST_F(UnitReportTest, HeadquartersBonusLinesNameTheBonusOrItsAbsence) {
  UnitRecord& headquarters = addUnit(kUnitTypeHeadquarters);
  struct Case {
    uint8_t bonus;
    std::string shifts;
    std::string refit;
  };
  // A bonus of 3 reads as 3 shifts and as 3 x 10 = 30% for the refit. The refit line is the fifth,
  // at y 109 + 4 x 15 = 169.
  for (const Case& test : {Case{0, "No Attack Shifts", "No Chance of Step Refit"},
                           Case{3, "Attack +3 Shifts  ", "30% Chance of Step Refit"}}) {
    SCOPED_TRACE(test.shifts);
    headquarters.attackBonus = test.bonus;
    headquarters.hqStepRevival = test.bonus;
    ASSERT_EQ(drawReport(0), 1);
    EXPECT_TRUE(pageShowsText(test.shifts, 170, 109, 1, kOliveRgb, kBitmapAlignLeft, 170, 220, 14));
    EXPECT_TRUE(pageShowsText(test.refit, 170, 169, 1, kOliveRgb, kBitmapAlignLeft, 170, 220, 14));
  }
}

// The linked unit's counter at (316, 256) over "Evolves on Turn %d" or
// "Merges on Turn %d" with its arrival turn; without a link, the turn the
// unit is withdrawn.
TEST_F(UnitReportTest, ALinkedUnitIsShownWithTheTurnItComes) {
  constexpr uint32_t kCounterRgb = 0x3060C0;
  paint(kCountrySheet, 33, 28, 26, 26, kCounterRgb);
  struct Case {
    uint8_t startKind;
    uint8_t nextKind;
    uint8_t active;
    std::string text;
    int32_t textY;
  };
  const Case cases[] = {
      {1, 2, 1, "Evolves on Turn 12", 284},
      {3, 4, 1, "Merges on Turn 12", 284},
      {1, 2, 0, "Withdrawn on Turn 7", 264},  // the link is not live
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    // Each case starts from an empty list so that the starting unit has index 0, the one drawn,
    // and the linked unit index 1.
    gameDatabase().units.clear();
    // All fields of this record are set before the second unit is added and the reference is not
    // used afterwards, so it does not matter if adding a unit moves the records.
    UnitRecord& start = addUnit(kUnitTypeCombat);
    start.evolveKind = test.startKind;
    start.linkActive = test.active;
    start.withdrawalTurn = 7;
    start.counterSymbol = 0;  // only the linked unit's counter shows
    UnitRecord& next = addUnit(kUnitTypeCombat);
    next.evolveKind = test.nextKind;
    next.arrivalTurn = 12;
    ASSERT_EQ(drawReport(0), 1);
    EXPECT_TRUE(pageShowsText(test.text, 322, test.textY, 1, kOliveRgb, kBitmapAlignLeft, 322, 200, 14));
    // Compares two truths, so the counter has to be present with a live link and absent without
    // one. The point is the middle of the 26 x 26 counter.
    EXPECT_EQ(pageAt(316 + 13, 256 + 13) == pixel(kCounterRgb), test.active != 0);
  }
}

// A deactivated unit and a surprised one are covered by the dimmed page and
// told, below their step rows, when they will act.
TEST_F(UnitReportTest, AnInactiveOrSurprisedUnitIsCoveredByItsAlertBox) {
  constexpr uint32_t kRedRgb = 0xFF4040;
  gameDatabase().countries[0].reservesActivateTurn = 6;
  SideRecord& side = gameDatabase().sideRules.axisRules;
  // Turns 1 to 4 get a distance of 3 and turn 5 gets none here. On turn 1 the alert therefore
  // names 3 hexes, and turn 5 as the turn the unit becomes active anyway.
  for (int turn = 1; turn < 5; ++turn) side.turnDistances[static_cast<size_t>(turn)][0] = 3;
  UnitRecord& unit = addUnit(kUnitTypeSupply);
  struct Case {
    uint8_t alertStatus;
    uint8_t pinned;
    std::vector<std::string> lines;
    uint32_t edge;
  };
  const Case cases[] = {
      {1, 0, {"Unit will be released by", "Alert Warning", "or on turn 6"}, kWhiteRgb},
      {0, 1, {"This unit is surprised", "It will become active if an", "enemy controlled hex is within",
              "3 hexes or on turn 5"}, kRedRgb},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.lines.front());
    unit.alertStatus = test.alertStatus;
    unit.pinned = test.pinned;
    ASSERT_EQ(drawReport(0), 1);
    for (size_t line = 0; line < test.lines.size(); ++line) {
      const int32_t y = 228 + 16 * static_cast<int32_t>(line);
      EXPECT_TRUE(pageShowsText(test.lines[line], 185, y, 1, test.edge, kBitmapAlignCentre, 60, 320, 14)) << line;
    }
  }
  // The last case left alertStatus at 0, so clearing pinned gives a unit with no alert, and the
  // surprise text has to be gone from the new drawing.
  unit.pinned = 0;
  ASSERT_EQ(drawReport(0), 1);
  EXPECT_FALSE(pageShowsText("This unit is surprised", 185, 228, 1, kRedRgb, kBitmapAlignCentre, 60, 320, 14));
}

TEST_F(UnitReportTest, AnIndexThatNamesNoUnitDrawsNothing) {
  addUnit(kUnitTypeCombat);
  // With a single unit the only valid index is 0, so these are the nearest invalid ones on either
  // side.
  for (const int16_t unit : {int16_t{-1}, int16_t{1}}) EXPECT_EQ(drawReport(unit), 0) << unit;
  // Sampling every seventh pixel both ways still hits a drawn area of 7 x 7 or larger.
  for (int32_t y = 0; y < kPageHeight; y += 7) {
    for (int32_t x = 0; x < kPageWidth; x += 7) ASSERT_EQ(pageAt(x, y), pixel(kPageRgb)) << x << ", " << y;
  }
}

}  // namespace

}  // namespace unit_report_test
