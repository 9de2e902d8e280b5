/*
 * Checks how terrain types are divided among the picker's sub-pages, which neighbours and default
 * names they get, how river and cliff hexes are counted, and what the terrain pop-up lists hold.
 * The list tests change the global database, run the fill function and then read the shared lists,
 * so a fill has to follow the change it should show. The hexside tests start from a map without
 * features or holders, lay a few by hand and count them.
 */
#include "editor/map/terrain/terrain_groups.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/game_database.h"
#include "editor/map/terrain/terrain_value_lists.h"
#include "editor/editor_scenario_fixture.h"

namespace vostrel::test {
namespace {

using TerrainGroupsTest = EditorScenarioTest;

TEST_F(TerrainGroupsTest, EachTypeBelongsToItsOwnSubPageAndTypesZeroAndTwentyNineToNone) {
  struct Case {
    int16_t type;
    int16_t subPage;  // -1: none
  };
  // The numbers of a sub-page need not be contiguous: 28 belongs with 16 and 17, and 27 with 18 to
  // 20.
  const Case cases[] = {{0, -1}, {1, 0},  {15, 0}, {16, 1}, {17, 1}, {28, 1}, {18, 2},
                        {19, 2}, {20, 2}, {27, 2}, {21, 3}, {26, 3}, {29, -1}};
  for (const Case& c : cases) {
    for (int16_t subPage = 0; subPage < kTerrainSubPageCount; ++subPage) {
      EXPECT_EQ(isTerrainOnSubPage(subPage, c.type), subPage == c.subPage) << c.type << " on " << subPage;
    }
    // Number 4 accepts the listed types without distinction, even 0 and 29, which none of the
    // sub-pages in the loop takes.
    EXPECT_TRUE(isTerrainOnSubPage(4, c.type));
  }
}

TEST_F(TerrainGroupsTest, NeighboursAreTheNearestTypesOfTheSubPage) {
  struct Case {
    int16_t subPage;
    int16_t type;
    int16_t next;
    int16_t previous;
  };
  // The given type need not be on the sub-page: 5 on sub-page 1 has 16 as next and nothing before
  // it. Numbers of other sub-pages are skipped, so 17 is followed by 28. Type 1 has no previous
  // type, because 0 belongs to no sub-page.
  const Case cases[] = {
      {0, 0, 1, -1},   {0, 1, 2, -1},   {0, 15, -1, 14}, {1, 5, 16, -1},
      {1, 17, 28, 16}, {2, 21, 27, 20}, {2, 18, 19, -1}, {3, 16, 21, -1},
  };
  for (const Case& c : cases) {
    const TerrainNeighbours neighbours = findNeighbourTerrainTypes(c.subPage, c.type);
    EXPECT_EQ(neighbours.next, c.next) << c.type << " on " << c.subPage;
    EXPECT_EQ(neighbours.previous, c.previous) << c.type << " on " << c.subPage;
  }
}

TEST_F(TerrainGroupsTest, PickerSlotsShowTheSubPagesTypesInPickerOrder) {
  // Type 0 has a picker slot here although it counts as a member of no sub-page.
  EXPECT_EQ(terrainPickerSlotTypes(0)[0], 0);
  EXPECT_EQ(terrainPickerSlotTypes(0)[15], 15);
  const auto rivers = terrainPickerSlotTypes(1);
  EXPECT_EQ((std::array<int16_t, 4>{rivers[0], rivers[1], rivers[2], rivers[3]}),
            (std::array<int16_t, 4>{16, 17, 28, -1}));
  const auto roads = terrainPickerSlotTypes(2);
  // Picker order differs from number order: 27 comes before 18. A slot past the last type holds
  // -1.
  EXPECT_EQ((std::array<int16_t, 5>{roads[0], roads[1], roads[2], roads[3], roads[4]}),
            (std::array<int16_t, 5>{27, 18, 19, 20, -1}));
  const auto lanes = terrainPickerSlotTypes(3);
  EXPECT_EQ(lanes[0], 21);
  EXPECT_EQ(lanes[5], 26);
  EXPECT_EQ(lanes[6], -1);
  EXPECT_EQ(lanes[15], -1);
}

TEST_F(TerrainGroupsTest, UnnamedRiversCliffsRoadsAndRailwayTakeTheirDefaultNamesOthersKeepTheirs) {
  auto& types = gameDatabase().terrainTypes;
  // An empty name is what marks a type as unnamed, so all are cleared first and only type 19 has a
  // name to keep. Types 5 and 21 stay empty because ordinary terrain and lanes get no default
  // here.
  for (TerrainTypeRecord& type : types) type.name.clear();
  types[19].name = "Autobahn";
  setDefaultLinearTerrainNames();
  EXPECT_EQ(types[16].name, "Minor River");
  EXPECT_EQ(types[17].name, "Major River");
  EXPECT_EQ(types[28].name, "Cliff Side");
  EXPECT_EQ(types[27].name, "Lesser Road");
  EXPECT_EQ(types[18].name, "Minor Road");
  EXPECT_EQ(types[19].name, "Autobahn");
  EXPECT_EQ(types[20].name, "Railroad");
  EXPECT_EQ(types[5].name, "");
  EXPECT_EQ(types[21].name, "");
}

// Every hexside of the map cleared and every hex unheld, then the features laid.
class TerrainHexsideCountTest : public EditorScenarioTest {
protected:
  void SetUp() override {
    // The base fixture goes first, since the clearing and the play area below work on the map and
    // scenario in the database.
    EditorScenarioTest::SetUp();
    for (auto& column : gameDatabase().hexMap) {
      for (HexCell& cell : column) {
        for (int direction = 0; direction < kHexsideCount; ++direction) cell.words[kHexsidesWord + direction] = 0;
        setHexField(cell, kControl, kControlNone);
      }
    }
    rect = playRect(activeScenario());
  }

  HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

  void lay(int column, int row, int direction, uint16_t bit, uint16_t control) {
    HexCell& hex = cell(column, row);
    // The side's bits are added to those already laid, while the holder is replaced, so the last
    // call for a hex decides who holds it.
    hex.words[kHexsidesWord + direction] |= bit;
    setHexField(hex, kControl, control);
  }

  ScenarioRect rect;
};

TEST_F(TerrainHexsideCountTest, HeldHexesOfThePlayAreaCountOncePerFeature) {
  const int column = rect.firstColumn + 1;
  const int row = rect.firstRow + 1;
  // The hexes below reach two columns to the right. They must lie inside the play area, or a
  // missing count could come from their place instead of their holder.
  ASSERT_LT(column + 2, rect.endColumn);
  ASSERT_LT(row + 2, rect.endRow);
  // A minor river seen from both of its hexes, one of them with a second river side.
  lay(column, row, 0, kMinorRiver, kControlSide1);
  // This second river side adds nothing: the hex counts once, and its neighbour across the first
  // side once more, which makes 2.
  lay(column, row, 1, kMinorRiver, kControlSide1);
  lay(column, row + 1, 3, kMinorRiver, kControlSide2);
  // A major river beside a hex that no side holds.
  lay(column + 2, row, 2, kMajorRiver | kCliff, kControlNone);
  // Only this side of the major river is held, so the count is 1. The cliff lies on the unheld hex
  // alone and counts 0.
  lay(column + 2, row + 1, 4, kMajorRiver, kControlSide1);
  const HexsideFeatureCounts counts = countRiverAndCliffHexes();
  EXPECT_EQ(counts.minorRivers, 2);
  EXPECT_EQ(counts.majorRivers, 1);
  EXPECT_EQ(counts.cliffs, 0);
}

TEST_F(TerrainHexsideCountTest, HexesOutsideThePlayAreaAreNotCounted) {
  // The hex laid below is one column left of the play area, so a first column of 0 would give the
  // column index -1. It is held and has a cliff, which leaves its place as the only reason not to
  // count it.
  ASSERT_GT(rect.firstColumn, 0) << "the small scenario's play area starts at the map's edge";
  lay(rect.firstColumn - 1, rect.firstRow, 0, kCliff, kControlSide1);
  EXPECT_EQ(countRiverAndCliffHexes().cliffs, 0);
}

// The value lists.

int16_t terrainListLength(const PopupMenuItem* items) {
  // The end marker itself is not counted. A list without one would be read past its end.
  int16_t length = 0;
  while (items[length].type != kPopupListEnd) ++length;
  return length;
}

CrtRecord terrainSideTable(uint8_t side, const std::string& name) {
  CrtRecord table;
  // This byte says who may use the table: 1 the Axis, 2 the Allies, 0 both and 3 neither, as the
  // lists below show.
  table.reserved1 = side;
  table.name = name;
  return table;
}

TEST_F(TerrainGroupsTest, EachSidesTableListTakesTheTablesItMayUseNumberedByTheirPlace) {
  gameDatabase().crts = {terrainSideTable(2, "Allied Only"), terrainSideTable(1, "Axis Only"),
                         terrainSideTable(0, "Both Sides Table Name Long"), terrainSideTable(3, "Nobody")};
  fillTerrainTableLists();
  const PopupMenuItem* axis = terrainValueLists().axisTables;
  const PopupMenuItem* allied = terrainValueLists().alliedTables;
  // One row for no table and 26 for tables, whether or not they are filled.
  ASSERT_EQ(terrainListLength(axis), 27);
  ASSERT_EQ(terrainListLength(allied), 27);
  EXPECT_STREQ(axis[0].text, "No CRT defined  ");
  EXPECT_EQ(axis[0].id, 0);
  EXPECT_STREQ(axis[1].text, "Axis Only");
  // The id is the table's place among all tables counted from 1, not its row: "Axis Only" is the
  // second table, so row 1 has id 2.
  EXPECT_EQ(axis[1].id, 2);
  // The text is cut to 19 characters.
  EXPECT_STREQ(axis[2].text, "Both Sides Table Na");
  EXPECT_EQ(axis[2].id, 3);
  EXPECT_STREQ(axis[3].text, "");
  // A row without a table has an empty text and its own row number as id.
  EXPECT_EQ(axis[3].id, 3);
  EXPECT_EQ(axis[26].id, 26);
  EXPECT_STREQ(allied[1].text, "Allied Only");
  EXPECT_EQ(allied[1].id, 1);
  EXPECT_EQ(allied[2].id, 3);
  EXPECT_STREQ(allied[3].text, "");
}

TEST_F(TerrainGroupsTest, ASideWithMoreThanTwentySixTablesListsTheFirstTwentySix) {
  gameDatabase().crts.clear();
  for (int table = 0; table < 30; ++table)
    gameDatabase().crts.push_back(terrainSideTable(1, "T" + std::to_string(table)));
  fillTerrainTableLists();
  const PopupMenuItem* axis = terrainValueLists().axisTables;
  ASSERT_EQ(terrainListLength(axis), 27);
  // Rows 1 to 26 take T0 to T25; T26 to T29 find no room. All the tables belong to the Axis, so
  // the Allied rows stay empty.
  EXPECT_STREQ(axis[26].text, "T25");
  EXPECT_EQ(axis[26].id, 26);
  EXPECT_STREQ(terrainValueLists().alliedTables[1].text, "");
}

TEST_F(TerrainGroupsTest, LaneOwnersAreTheSidesThenTheCountriesCutToEighteenCharacters) {
  SideRulesBlock& rules = gameDatabase().sideRules;
  rules.axisName = "Achsenmaechte";
  rules.alliedName = "United Nations Command Forces";
  for (size_t country = 0; country < rules.countryNames.size(); ++country)
    rules.countryNames[country] = "C" + std::to_string(country);
  fillLaneOwnerList();
  const PopupMenuItem* owners = terrainValueLists().laneOwner;
  // One row for no owner, two for the sides and seven for the countries C0 to C6.
  ASSERT_EQ(terrainListLength(owners), 10);
  EXPECT_STREQ(owners[0].text, "-");
  EXPECT_STREQ(owners[1].text, "Achsenmaechte");
  EXPECT_STREQ(owners[2].text, "United Nations Com");
  EXPECT_STREQ(owners[3].text, "C0");
  EXPECT_STREQ(owners[9].text, "C6");
  EXPECT_EQ(owners[9].id, 9);
}

}  // namespace
}  // namespace vostrel::test
