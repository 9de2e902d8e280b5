/*
 * Checks the figures of the battle panel as data, without drawing them. Each case fills a fresh
 * BattleRecord or a small value struct, passes it to one of the mark builders and reads the
 * returned texts and copies back by screen position. The expected places are absolute screen
 * coordinates, except for the dice, which are compared as offsets from the panel corner.
 * SCOPED_TRACE labels the failing row, and a failed ASSERT inside a loop ends the whole test, so
 * later rows then go unreported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/panel/battle_defenders.h"
#include "game/battle/panel/battle_dice.h"
#include "game/battle/panel/battle_panel_figures.h"
#include "game/battle/panel_marks_reading.h"
#include "gfx/text/text_alignment.h"
#include "rules/records/battle_record.h"

namespace vostrel {
namespace {

using test::copiesOf;
using test::textAt;
using test::textsOf;

// Top left corner of the panel on the screen. A text expected at (454, 639) therefore sits at
// panel offset (453, 84); moving this corner would shift the absolute places expected below.
constexpr ScreenPlace kPanel{1, 555};

TEST(BattlePanelFiguresTest, SpecialAttackShowsItsStandingAndWhatIsLeft) {
  struct Case {
    const char* name;
    int16_t attacksLeft;
    bool forbidden;
    bool chosen;
    const char* nameText;
    uint32_t shadow;
    const char* count;
  };
  // Five attacks left print as an asterisk, while 2, 1 and 0 print as digits. The last row is both
  // forbidden and chosen: the text still names the terrain, but the colour is that of the choice,
  // so the choice outranks the refusal for the colour alone.
  const std::vector<Case> cases = {
      {"unlimited", 5, false, false, "Blitz", 0xFFFF00, "*"},
      {"two left", 2, false, false, "Blitz", 0xFFFF00, "2"},
      {"none left", 0, false, false, "Blitz", 0x808080, "0"},
      {"ground forbids", 2, true, false, "Blitz N/A Terrain", 0xFF4040, "2"},
      {"chosen", 1, true, true, "Blitz N/A Terrain", 0x00C000, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleRecord record;
    setBits(record.stateFlags, kSpecialAttack, c.chosen ? 1 : 0);
    const SpecialAttackOffer offer{true, "Blitz", c.attacksLeft, c.forbidden};
    const PanelMarks marks = specialAttackMarks(record, offer, kPanel);
    const auto name = textAt(marks, 454, 639);
    const auto count = textAt(marks, 471, 677);
    // Both lookups return optionals, so this has to come before they are dereferenced below.
    ASSERT_TRUE(name && count);
    EXPECT_EQ(name->text, c.nameText);
    EXPECT_EQ(name->shadowColour, c.shadow);
    EXPECT_EQ(name->font, 1);
    EXPECT_FALSE(name->shadow);
    EXPECT_EQ(name->alignment, kBitmapAlignCentre);
    EXPECT_EQ(count->text, c.count);
    EXPECT_EQ(count->font, 5);
    EXPECT_EQ(count->shadowColour, 0xFFFFFFu);
    EXPECT_TRUE(count->shadow);
    EXPECT_EQ(count->alignment, kBitmapAlignLeft);
  }
  // A default offer gives no marks at all, not a name with an empty count.
  EXPECT_TRUE(specialAttackMarks(BattleRecord{}, SpecialAttackOffer{}, kPanel).empty());
}

TEST(BattlePanelFiguresTest, OddsShiftIsSignedAndADashWhenNone) {
  struct Case {
    uint8_t shiftByte;
    bool resolved;
    const char* text;
    uint32_t shadow;
  };
  // The shift is a signed byte: 0xFE is 254, and 254 - 256 = -2. Zero prints as a dash instead of
  // "+0", and a resolved battle changes only the colour, not the text.
  const std::vector<Case> cases = {
      {0, false, "-", 0xFFFFFF}, {3, false, "+3", 0xFFFFFF}, {0xFE, false, "-2", 0xFFFFFF}, {1, true, "+1", 0x808080}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    BattleRecord record;
    // The defence strength comes from the record, while the attack strength is the argument 17
    // passed to battleStrengthMarks; the two are looked up separately at the end of the loop.
    record.defenceStrength = 9;
    setBits(record.shiftWord, kOddsShift, c.shiftByte);
    setBits(record.shiftWord, kSurrenderResult, 1);  // the high bits do not reach the shift
    setBits(record.stateFlags, kResolved, c.resolved ? 1 : 0);
    const PanelMarks marks = battleStrengthMarks(record, 17, kPanel);
    const auto odds = textAt(marks, 378, 677);
    ASSERT_TRUE(odds);
    EXPECT_EQ(odds->text, c.text);
    EXPECT_EQ(odds->shadowColour, c.shadow);
    EXPECT_EQ(odds->alignment, kBitmapAlignLeft);
    EXPECT_EQ(textAt(marks, 322, 637)->text, "17");
    EXPECT_EQ(textAt(marks, 235, 637)->text, "9");
  }
}

struct DieCase {
  const char* name;
  uint16_t stateFlags;
  uint16_t shiftWord;
  int firstDie;
  int secondDie;  // 0 none
  uint8_t retreatLikelihood;
  uint8_t retreatDie;
  // Each expected copy: where it lands (panel offsets) and its cell.
  std::vector<std::vector<int32_t>> copies;
};

TEST(BattlePanelFiguresTest, DiceShowOnlyOnceResolved) {
  const uint16_t resolved = kResolved.mask;
  // A die's cell lies at y = 36 * value + 1, so a 4 is at 145 and a 6 at 217. A single die lands
  // at x offset 220, and a pair at 202 and 239. The cell's x tells the outcome: 407 for an
  // overrun, 36 for a successful retreat roll, 372 for a failed one. In the automatic retreat row
  // the battle die uses 36 although the overrun bit is set, and the retreat die shows the cell at
  // y = 1 instead of its rolled 2.
  const std::vector<DieCase> cases = {
      {"before resolution", 0, 0, 3, 0, 3, 2, {}},
      {"one die", resolved, 0, 4, 0, 0, 0, {{220, 115, 1, 145}}},
      {"two dice", resolved, 0, 2, 5, 0, 0, {{202, 115, 1, 73}, {239, 115, 1, 181}}},
      {"overrun", resolved, kOverrunResult.mask, 6, 0, 0, 0, {{220, 115, 407, 217}}},
      {"automatic retreat", static_cast<uint16_t>(resolved | kDefendersUnsupplied.mask), kOverrunResult.mask, 1, 0,
       3, 2, {{220, 115, 36, 37}, {276, 115, 337, 1}}},
      {"retreat roll succeeded", static_cast<uint16_t>(resolved | kRetreatPending.mask), 0, 1, 0, 3, 2,
       {{220, 115, 1, 37}, {276, 115, 36, 73}}},
      {"retreat roll failed", resolved, 0, 1, 0, 6, 5, {{220, 115, 1, 37}, {276, 115, 372, 181}}},
      {"never retreats", resolved, 0, 1, 0, 7, 5, {{220, 115, 1, 37}}},
  };
  for (const DieCase& c : cases) {
    SCOPED_TRACE(c.name);
    BattleRecord record;
    record.stateFlags = c.stateFlags;
    record.shiftWord = c.shiftWord;
    setBits(record.oddsWord, kDie1, static_cast<uint16_t>(c.firstDie));
    // The presence of a second die and its value are separate fields. Both are derived from
    // secondDie, so 0 clears the flag and the value together.
    setBits(record.oddsWord, kSecondDie, c.secondDie != 0 ? 1 : 0);
    setBits(record.oddsWord, kDie2, static_cast<uint16_t>(c.secondDie));
    record.retreatLikelihood = c.retreatLikelihood;
    record.retreatDie = c.retreatDie;
    std::vector<std::vector<int32_t>> copies;
    for (const PanelCopy& copy : copiesOf(battleDiceMarks(record, kPanel))) {
      EXPECT_EQ(copy.picture, 30);
      EXPECT_EQ(copy.width, 34);
      EXPECT_EQ(copy.height, 35);
      EXPECT_TRUE(copy.keyed);
      copies.push_back({copy.x - kPanel.x, copy.y - kPanel.y, copy.cell.x, copy.cell.y});
    }
    // Comparing whole lists also fixes the order, battle dice before the retreat die, and catches
    // extra copies. The first row has dice values in the record and must still give an empty list.
    EXPECT_EQ(copies, c.copies);
  }
}

TEST(BattlePanelFiguresTest, DefensiveFireShowsTheValueUntilTheDieCounts) {
  struct Case {
    const char* name;
    DefensiveFire fire;
    int32_t digitX;
    int32_t digitY;
    int32_t tileX;
  };
  // The digit's cell lies at y = 19 * number + 311, so the value 4 is at 387 and a die of 5 at
  // 406. In the first row the die does not count yet: the 4 is shown, and the 6 and the hit flag
  // beside it are ignored. Once it counts, the digit's x tells a hit (372) from a miss (440), and
  // only a hit moves the tile to 347.
  const std::vector<Case> cases = {
      {"value to reach", {4, false, 6, true}, 389, 19 * 4 + 311, 330},
      {"die that hit", {4, true, 5, true}, 372, 19 * 5 + 311, 347},
      {"die that missed", {4, true, 2, false}, 440, 19 * 2 + 311, 330},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first place is for the digit and the second for the tile, and the copies come back in
    // that order.
    const PanelMarks marks = defensiveFireMarks(c.fire, {114, 631}, {137, 627});
    const auto copies = copiesOf(marks);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].cell.x, c.digitX);
    EXPECT_EQ(copies[0].cell.y, c.digitY);
    EXPECT_EQ(copies[0].width, 16);
    EXPECT_EQ(copies[0].height, 18);
    EXPECT_EQ(copies[0].x, 114);
    EXPECT_EQ(copies[1].cell.x, c.tileX);
    EXPECT_EQ(copies[1].cell.y, 39);
    EXPECT_EQ(copies[1].height, 26);
    EXPECT_EQ(copies[1].y, 627);
  }
  // With a value of 0 there is nothing to show, even though the die counts and has hit.
  EXPECT_TRUE(defensiveFireMarks({0, true, 5, true}, {114, 631}, {137, 627}).empty());
}

TEST(BattlePanelFiguresTest, SurrenderLineOffersTheChanceOrTellsHowTheBattleEnded) {
  struct Case {
    const char* name;
    bool resolved;
    bool surrendered;
    bool strongPoint;
    uint8_t chance;
    const char* text;  // null: no line
    uint32_t shadow;
  };
  // The chance is held in tenths, so 3 reads as 30%. Once resolved, the surrender result is
  // reported even for a strong point with no chance, while before the battle a strong point
  // suppresses a chance of 3.
  const std::vector<Case> cases = {
      {"chance before the battle", false, false, false, 3, "Surrender Chance for Finland is 30%", 0xFFFFFF},
      {"after the battle the result takes the chance's place", true, false, false, 3,
       "Defender: no losses. Attacker: no losses.", 0xFFFFFF},
      {"surrendered", true, true, true, 0, "Surrendered", 0xFFFFFF},
      {"a strong point never surrenders", false, false, true, 3, nullptr, 0},
      {"no chance", false, false, false, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleRecord record;
    setBits(record.stateFlags, kResolved, c.resolved ? 1 : 0);
    setBits(record.shiftWord, kSurrenderResult, c.surrendered ? 1 : 0);
    record.surrenderChance = c.chance;
    const auto line = surrenderLineText(record, c.strongPoint, "Finland", kPanel);
    // Presence is compared first, so a row that expects no line fails if one appears; the next
    // line then skips the checks that need a value.
    ASSERT_EQ(line.has_value(), c.text != nullptr);
    if (!line) continue;
    EXPECT_EQ(line->text, c.text);
    EXPECT_EQ(line->shadowColour, c.shadow);
    EXPECT_EQ(line->x, 352);
    EXPECT_EQ(line->y, 747);
    EXPECT_EQ(line->font, 1);
    EXPECT_FALSE(line->shadow);
    EXPECT_EQ(line->alignment, kBitmapAlignCentre);
  }
}

}  // namespace
}  // namespace vostrel
