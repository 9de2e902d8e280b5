/*
 * Tests the in-memory conversion of combat results tables and terrain types without any files. The
 * fixups take no arguments and change the global gameDatabase() in place, so a test stores
 * prepared records, calls the fixup once and inspects the same records. Combat tables carry
 * numbered columns, which lets expectColumnFrom tell where a moved column came from.
 */
#include "data/files/tables/rule_table_fixups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"

using namespace vostrel;

namespace {

class RuleTableFixupsTest : public testing::Test {
protected:
  // Reset on both sides of a test, since the database is global and would carry records from one
  // test into another.
  void SetUp() override { resetGameGlobals(); }
  void TearDown() override { resetGameGlobals(); }
};

// A table whose every column carries its own number, so a moved column shows
// where it came from.
CrtRecord numberedCrt(uint8_t firstOddsColumn, uint8_t tableType) {
  CrtRecord crt;
  crt.firstOddsColumn = firstOddsColumn;
  crt.tableType = tableType;
  crt.tacticalShift = 2;
  // The four arrays use separate ranges, for 13 columns 1 to 13, 101 to 113, 21 to 33 and 41 to
  // 53. A mix-up between arrays is therefore as visible as a wrong column.
  for (size_t column = 0; column < kCrtOddsLevels; ++column) {
    for (size_t row = 0; row < kCrtRows; ++row) {
      crt.attackerResults[column][row] = static_cast<uint8_t>(column + 1);
      crt.defenderResults[column][row] = static_cast<uint8_t>(column + 101);
    }
    crt.overrunThreshold[column] = static_cast<uint8_t>(column + 21);
    crt.retreatLikelihood[column] = static_cast<uint8_t>(column + 41);
    // A marker that the conversion has to overwrite.
    crt.columnOdds[column] = 99;
  }
  return crt;
}

// Column `column` of `crt` holds what column `from` of a numbered table held,
// with the column odds that the conversion gave that column first; a `from`
// past the table means a cleared column.
void expectColumnFrom(const CrtRecord& crt, size_t column, size_t from) {
  SCOPED_TRACE("column " + std::to_string(column));
  // Sources past the last column have nothing to move in, so zeros are expected.
  const bool cleared = from >= kCrtOddsLevels;
  const std::array<uint8_t, kCrtRows> attacker = cleared ? std::array<uint8_t, kCrtRows>{}
                                                         : numberedCrt(0, 0).attackerResults[from];
  const std::array<uint8_t, kCrtRows> defender = cleared ? std::array<uint8_t, kCrtRows>{}
                                                         : numberedCrt(0, 0).defenderResults[from];
  EXPECT_EQ(crt.attackerResults[column], attacker);
  EXPECT_EQ(crt.defenderResults[column], defender);
  EXPECT_EQ(crt.overrunThreshold[column], cleared ? 0 : from + 21);
  EXPECT_EQ(crt.retreatLikelihood[column], cleared ? 0 : from + 41);
  // Odds are assigned before the move and travel with their column: source column 2 brings odds 4,
  // wherever it lands.
  EXPECT_EQ(crt.columnOdds[column], cleared ? 0 : from + 2);
}

TEST_F(RuleTableFixupsTest, CrtColumnsMoveDownToTheFirstOddsColumn) {
  struct Case {
    uint8_t firstOddsColumn;
    size_t shift;  // columns moved down
  };
  // The shift is the first odds column less 1, and 0 stays 0. With 13 only the last column
  // survives, in column 0; with 200 every source lies past the table and all columns are cleared.
  const std::vector<Case> cases = {{0, 0}, {1, 0}, {3, 2}, {13, 12}, {200, 199}};
  for (const Case& c : cases) {
    SCOPED_TRACE("first odds column " + std::to_string(c.firstOddsColumn));
    gameDatabase().crts = {numberedCrt(c.firstOddsColumn, 0)};
    fixupCrtData();
    const CrtRecord& crt = gameDatabase().crts[0];
    EXPECT_EQ(crt.firstOddsColumn, 0);
    EXPECT_EQ(crt.tacticalShift, 2);
    for (size_t column = 0; column < kCrtOddsLevels; ++column) expectColumnFrom(crt, column, column + c.shift);
  }
}

TEST_F(RuleTableFixupsTest, FirstOddsColumnThreeEndsWithOddsFourToFourteenAndTwoEmptyColumns) {
  gameDatabase().crts = {numberedCrt(3, 0)};
  fixupCrtData();
  const CrtRecord& crt = gameDatabase().crts[0];
  // Columns 2 to 12 move to 0 to 10 and bring odds 4 to 14, which leaves columns 11 and 12 empty.
  const CrtOddsBytes expectedOdds = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 0};
  EXPECT_EQ(crt.columnOdds, expectedOdds);
  EXPECT_EQ(crt.attackerResults[11], (std::array<uint8_t, kCrtRows>{}));
  EXPECT_EQ(crt.defenderResults[12], (std::array<uint8_t, kCrtRows>{}));
}

TEST_F(RuleTableFixupsTest, CrtTableTypeBecomesZeroOrOneInEveryTable) {
  const std::vector<std::pair<uint8_t, uint8_t>> cases = {{0, 0}, {1, 1}, {2, 1}, {255, 1}};
  gameDatabase().crts.clear();
  for (const auto& [stored, expected] : cases) gameDatabase().crts.push_back(numberedCrt(0, stored));
  // One call converts all four tables.
  fixupCrtData();
  for (size_t i = 0; i < cases.size(); ++i) {
    // The int conversion prints the number; a uint8_t would be streamed as a character.
    EXPECT_EQ(gameDatabase().crts[i].tableType, cases[i].second) << "stored " << int{cases[i].first};
  }
}

TEST_F(RuleTableFixupsTest, TerrainTakesItsCombatTablesFromTheSideTwoFields) {
  for (size_t type = 0; type < kTerrainTypeCount; ++type) {
    TerrainTypeRecord& terrain = gameDatabase().terrainTypes[type];
    // Good and bad values start at 1 and 50, so for 30 types the ranges do not meet, and 200 and
    // 201 mark fields that were not replaced.
    terrain.crtGoodSide2 = static_cast<uint8_t>(type + 1);
    terrain.crtBadSide2 = static_cast<uint8_t>(type + 50);
    terrain.crtGood = 200;
    terrain.crtBad = 201;
  }
  fixupTerrainData();
  for (size_t type = 0; type < kTerrainTypeCount; ++type) {
    const TerrainTypeRecord& terrain = gameDatabase().terrainTypes[type];
    EXPECT_EQ(terrain.crtGood, type + 1) << type;
    EXPECT_EQ(terrain.crtBad, type + 50) << type;
    // The source field is copied, not moved.
    EXPECT_EQ(terrain.crtGoodSide2, type + 1) << type;
  }
}

}  // namespace
