/*
 * Checks the texts that show the combat tables: a cell as an attacker and a defender part, a
 * column as its odds, and a movement class as its name. formatCrtCell leaves its text in the
 * shared text buffer and returns 1 or 0, so its tests read both; getCrtResultText and
 * movementClassName return the text itself. The table tests first write table 0, and country 1
 * where effects matter, then format from them.
 */
#include "rules/battles/resolution/combat_table_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/map/derived_state_fixture.h"

namespace vostrel::test {
namespace {

constexpr int16_t kTable = 0;  // the first table, by its 0-based index
constexpr int16_t kColumn = 2;
constexpr int16_t kRow = 3;
constexpr int16_t kCountry = 1;

class CombatTableTextsTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    // Guards table(), which refers to element 0; a fatal failure in SetUp keeps gtest from running
    // the test body.
    ASSERT_FALSE(gameDatabase().crts.empty());
    // A marker that tells a call that wrote nothing from one that wrote a text.
    sharedTextBuffer() = "untouched";
  }

  static CrtRecord& table() { return gameDatabase().crts[0]; }
  static void setCell(uint8_t attacker, uint8_t defender) {
    table().attackerResults[kColumn][kRow] = attacker;
    table().defenderResults[kColumn][kRow] = defender;
  }
  // The effects are codes, not signed amounts: for the attacker, 1 and 2 take off 1 and 2, while 3
  // and 4 add 1 and 2.
  static void setEffects(uint8_t attacker, uint8_t defender) {
    gameDatabase().countries[kCountry].specialAttackerEffect = attacker;
    gameDatabase().countries[kCountry].specialDefenderEffect = defender;
  }
};

TEST_F(CombatTableTextsTest, ACellReadsAsTheAttackerAndTheDefenderPart) {
  struct Case {
    const char* name;
    uint8_t attacker;
    uint8_t defender;
    uint8_t attackerEffect;
    uint8_t defenderEffect;
    int16_t withCountry;
    const char* text;
  };
  // A surrender goes by the stored byte, not by the sum: a stored 4 reads S even with 2 added,
  // while a stored 2 raised by 2 reads as the digit 4.
  const std::vector<Case> cases = {
      {"plain", 1, 2, 0, 0, 0, "1 - 2"},
      {"surrender", 0, 4, 0, 0, 0, "* - S"},
      {"nothing", 0, 0, 0, 0, 0, "* - *"},
      {"effects ignored without the country", 1, 2, 4, 2, 0, "1 - 2"},
      {"attacker less 1", 1, 2, 1, 0, 1, "* - 2"},
      {"attacker less 2, never below none", 1, 2, 2, 0, 1, "* - 2"},
      {"attacker plus 1", 1, 2, 3, 0, 1, "2 - 2"},
      {"attacker plus 2", 1, 2, 4, 0, 1, "3 - 2"},
      {"defender plus 2", 1, 2, 0, 2, 1, "1 - 4"},
      {"a surrender stays a surrender", 1, 4, 0, 2, 1, "1 - S"},
      {"bytes beyond the parts read as the nearest", 12, 9, 4, 2, 1, "9 - 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCell(c.attacker, c.defender);
    setEffects(c.attackerEffect, c.defenderEffect);
    EXPECT_EQ(formatCrtCell(kTable, kColumn, kRow, c.withCountry, kCountry), 1);
    EXPECT_EQ(sharedTextBuffer(), c.text);
  }
}

TEST_F(CombatTableTextsTest, ACountryThatNamesNoneChangesNothing) {
  setCell(1, 2);
  // Country 1 would turn the cell into "3 - 4", so the plain text shows that its effects were not
  // borrowed.
  setEffects(4, 2);
  EXPECT_EQ(formatCrtCell(kTable, kColumn, kRow, 1, 7), 1);
  EXPECT_EQ(sharedTextBuffer(), "1 - 2");
  EXPECT_EQ(formatCrtCell(kTable, kColumn, kRow, 1, -1), 1);
  EXPECT_EQ(sharedTextBuffer(), "1 - 2");
}

TEST_F(CombatTableTextsTest, ACellOutsideTheTableLeavesThePoint) {
  setCell(1, 2);
  EXPECT_EQ(formatCrtCell(kTable, 13, 0, 0, 0), 0);
  EXPECT_EQ(sharedTextBuffer(), "  .  ");
  // Without this reset the next check could pass on the text of the call before.
  sharedTextBuffer() = "untouched";
  EXPECT_EQ(formatCrtCell(kTable, -1, 0, 0, 0), 0);
  EXPECT_EQ(sharedTextBuffer(), "  .  ");
  sharedTextBuffer() = "untouched";
  EXPECT_EQ(formatCrtCell(kTable, kColumn, 10, 0, 0), 0);
  EXPECT_EQ(sharedTextBuffer(), "  .  ");
}

// Unlike a bad cell in a good table, which writes the point, a bad table index leaves the buffer's
// earlier text standing; the return value is 0 in both cases.
TEST_F(CombatTableTextsTest, NoTableWritesNothing) {
  setCell(1, 2);
  EXPECT_EQ(formatCrtCell(-1, kColumn, kRow, 0, 0), 0);
  EXPECT_EQ(sharedTextBuffer(), "untouched");
  const auto beyond = static_cast<int16_t>(gameDatabase().crts.size());
  EXPECT_EQ(formatCrtCell(beyond, kColumn, kRow, 0, 0), 0);
  EXPECT_EQ(sharedTextBuffer(), "untouched");
}

TEST_F(CombatTableTextsTest, AColumnReadsAsTheOddsNameOfItsOdds) {
  table().columnOdds[0] = 0;
  table().columnOdds[3] = 4;
  table().columnOdds[12] = 24;
  // An odds value without a name, here 200 or 0, gives the same stars as a column or table out of
  // range.
  table().columnOdds[5] = 200;
  EXPECT_EQ(getCrtResultText(kTable, 3), "1 - 1");
  EXPECT_EQ(getCrtResultText(kTable, 12), "20 - 1");
  EXPECT_EQ(getCrtResultText(kTable, 0), "****");
  EXPECT_EQ(getCrtResultText(kTable, 5), "****");
  EXPECT_EQ(getCrtResultText(kTable, 13), "****");
  EXPECT_EQ(getCrtResultText(kTable, -1), "****");
  EXPECT_EQ(getCrtResultText(-1, 3), "****");
  EXPECT_EQ(getCrtResultText(static_cast<int16_t>(gameDatabase().crts.size()), 3), "****");
}

TEST(MovementClassNameTest, NamesTheClassesAndShowsOthersByNumber) {
  const std::vector<std::pair<int16_t, std::string>> names = {
      {0, "Supply"}, {1, "Leg"}, {2, "Horse"}, {3, "Wheel"}, {4, "Track"},
      {5, "Mot. Leg"}, {6, "6"}, {9, "9"}, {12, "12"}, {-1, "-1"}};
  for (const auto& [moveClass, name] : names) EXPECT_EQ(movementClassName(moveClass), name) << moveClass;
}

}  // namespace
}  // namespace vostrel::test
