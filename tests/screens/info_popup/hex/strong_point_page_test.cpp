/*
 * Checks the info popup page of a strong point: its texts, icons, step bar and garrison panel. The
 * fixture puts one strong point at the hex shown, a test changes fields of that record, and
 * strongPointPage then composes the page anew from the database. Many expected positions depend on
 * each other: a garrison moves the text column to the left, a line that does not apply gives its
 * height to the next one, and the step bar moves with the number of steps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "hex_tab_page_fixture.h"
#include "screens/info_popup/info_pages.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel::test {
namespace {

// Tables 1 "Open" and 2 "Fortress", and a strong point of the Axis at
// (2, 2) with one intact step of strength 3.
void addStrongPointAtAnchor() {
  GameDatabase& database = gameDatabase();
  // Records name a table by a number from 1, so crts[0] is table 1 and crts[1] is table 2.
  database.crts.assign(2, CrtRecord{});
  database.crts[0].name = "Open";
  database.crts[1].name = "Fortress";
  StrongPointRecord strongPoint;
  strongPoint.side = kSideAxis;
  strongPoint.country = 0;
  strongPoint.column = 2;
  strongPoint.row = 2;
  strongPoint.stepStates = {1, 0, 0, 0};
  strongPoint.stepDefence = {3, 0, 0, 0};
  database.strongPoints.push_back(strongPoint);
}

StrongPointRecord& strongPointAtAnchor() { return gameDatabase().strongPoints[0]; }

InfoPage strongPointPage() {
  InfoPage page;
  composeStrongPointPage(infoPopupState(), 0, page);
  return page;
}

// Puts a cell in the order sheet, column and row on the sheet, width, height, then x and y on the
// page, so that one comparison covers all of it.
std::vector<int32_t> cellOf(const InfoItem& item) {
  return {item.a, item.b, item.c, item.width, item.height, item.x, item.y};
}

class StrongPointPageTest : public HexTabPageTest {
protected:
  void SetUp() override {
    // The base fixture comes first, since the strong point is added to the database it prepares.
    HexTabPageTest::SetUp();
    addStrongPointAtAnchor();
  }
};

TEST_F(StrongPointPageTest, TableLineNamesTheTableOfTheGround) {
  struct Case {
    bool goodGround;
    uint8_t goodTable;
    uint8_t badTable;
    const char* text;
  };
  // Good ground reads combatCrt and bad ground combatCrt2. The two differ in each case, so reading
  // the wrong one gives another text. 0 means no table, while 3 and 200 lie past the two tables
  // and give the error text.
  const Case cases[] = {
      {true, 2, 1, "CRT: Fortress"},   {false, 2, 1, "CRT: Open"},         {true, 0, 1, "No CRT defined"},
      {true, 3, 1, "** CRT error **"}, {false, 1, 200, "** CRT error **"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.text);
    gameState().conditions = one.goodGround ? 1 : 2;
    strongPointAtAnchor().combatCrt = one.goodTable;
    strongPointAtAnchor().combatCrt2 = one.badTable;
    // Without a garrison the texts stand at 110; the supply lines' 50
    // pixels come first whether or not it supplies.
    EXPECT_TRUE(infoTextAt(strongPointPage(), one.text, 110, 61));
  }
}

TEST_F(StrongPointPageTest, LinesFollowOneAnotherUnderTheSupply) {
  UnitRecord& garrison = addUnitAtAnchor();
  garrison.column = 3;
  garrison.row = 4;
  StrongPointRecord& strongPoint = strongPointAtAnchor();
  // Unit 0 is the garrison. It moves the texts from x 110 to x 65, brings in the unit panel, and
  // its own hex (3, 4) fills the release line.
  strongPoint.garrisonUnit = 0;
  strongPoint.supplySource = 2;
  strongPoint.combatCrt = 1;
  strongPoint.autoRepair = 1;
  // Three steps are set and the fourth is 0, which gives neither a number nor room in the bar.
  strongPoint.stepStates = {1, 1, 2, 0};
  strongPoint.stepDefence = {3, 2, 1, 0};
  strongPoint.victoryPoints = 5;
  strongPoint.dfDefense = 2;
  gameState().conditions = 1;
  const InfoPage page = strongPointPage();

  EXPECT_TRUE(infoTextAt(page, "(2, 2)", 10, 18));
  EXPECT_TRUE(infoTextAt(page, "Supplies this Hex", 110, 24));
  EXPECT_TRUE(infoTextAt(page, "CRT: Open", 65, 61));
  EXPECT_TRUE(infoTextAt(page, "Auto repair in 1 turn", 65, 86));
  // The lines from the table downwards are 25 apart: 61, 86, 111, and then the step bar at 136.
  EXPECT_TRUE(infoTextAt(page, "Released in (3, 4)", 65, 111));
  EXPECT_TRUE(infoTextAt(page, "5 VP's", 65, 179));
  EXPECT_TRUE(infoTextAt(page, "Direct defense", 65, 209));

  const std::vector<const InfoItem*> cells = infoItemsOfKind(page, InfoItemKind::cell);
  // The order is that of composing: the two supply icons, the step bar, then the icon of the
  // defence level.
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cellOf(*cells[0]), (std::vector<int32_t>{17, 611, 38, 36, 36, 59, 11}));
  EXPECT_EQ(cellOf(*cells[1]), (std::vector<int32_t>{17, 606, 267, 26, 26, 250, 16}));
  // Three steps there: the bar 54 pixels on.
  EXPECT_EQ(cellOf(*cells[2]), (std::vector<int32_t>{48, 162, 660, 146, 27, 119, 136}));
  // The row on the sheet is 311 + 19 * 2 = 349 for defence level 2.
  EXPECT_EQ(cellOf(*cells[3]), (std::vector<int32_t>{30, 389, 349, 16, 18, 150, 206}));

  const std::vector<const InfoItem*> steps = infoItemsOfKind(page, InfoItemKind::strongPointSteps);
  ASSERT_EQ(steps.size(), 1u);
  // The steps start at the text column, x 65, and the bar above begins 18 pixels further per step:
  // 65 + 3 * 18 = 119.
  EXPECT_EQ((std::vector<int32_t>{steps[0]->a, steps[0]->x, steps[0]->y}), (std::vector<int32_t>{0, 65, 136}));
  const std::vector<const InfoItem*> panels = infoItemsOfKind(page, InfoItemKind::unitInfoPanel);
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_EQ((std::vector<int32_t>{panels[0]->a, panels[0]->x, panels[0]->y}), (std::vector<int32_t>{0, 280, 52}));

  struct Strength {
    const char* text;
    int32_t x;
    InfoRgb colour;
  };
  // The numbers are 28 apart, the first 48 pixels into the bar: 119 + 48 = 167. The step in state
  // 2 is written in dark grey, those in state 1 in the usual colour.
  for (const Strength& one : {Strength{"3", 167, kInfoTextColour}, Strength{"2", 195, kInfoTextColour},
                              Strength{"1", 223, InfoRgb{64, 64, 64}}}) {
    SCOPED_TRACE(one.text);
    // An assertion and not an expectation, because the next line dereferences the text it finds.
    ASSERT_TRUE(infoTextAt(page, one.text, one.x, 142));
    const InfoItem& item = *findInfoText(page, one.text);
    EXPECT_EQ(item.colour, one.colour);
    EXPECT_EQ(item.font, 5);
    EXPECT_EQ(item.align, InfoAlign::right);
    EXPECT_TRUE(item.shadow);
  }
}

TEST_F(StrongPointPageTest, PlainStrongPointLeavesOutItsEmptyLines) {
  StrongPointRecord& strongPoint = strongPointAtAnchor();
  strongPoint.autoRepair = 2;
  // A garrison index past the units counts as no garrison, so the texts stay at x 110 and no panel
  // is drawn.
  strongPoint.garrisonUnit = 4;  // names no unit
  const InfoPage page = strongPointPage();
  EXPECT_EQ(findInfoText(page, "Supplies this Hex"), nullptr);
  EXPECT_TRUE(infoTextAt(page, "Auto repair in 2 turns", 110, 86));
  EXPECT_TRUE(infoItemsOfKind(page, InfoItemKind::unitInfoPanel).empty());
  // One step: the bar of a strong point that does not supply, 18 on.
  const std::vector<const InfoItem*> cells = infoItemsOfKind(page, InfoItemKind::cell);
  // With no supply and no defence level, the step bar is the one cell left.
  ASSERT_EQ(cells.size(), 1u);
  // The bar stands at y 111 because the release line is absent, and at x 110 + 18 = 128. Its sheet
  // row is 718, against 660 for the supplying strong point above.
  EXPECT_EQ(cellOf(*cells[0]), (std::vector<int32_t>{48, 162, 718, 146, 27, 128, 111}));
  EXPECT_TRUE(infoTextAt(page, "3", 176, 117));
  EXPECT_EQ(findInfoText(page, "Direct defense"), nullptr);
  // Looks for the bare letters in the text of each item, so victory points of any number would be
  // caught.
  for (const InfoItem& item : page.items) EXPECT_EQ(item.text.find("VP"), std::string::npos);
}

// The level picks its icon from the battle parts, 19 rows apart; a level
// past the icons the sheet holds is left to the drawing, which draws a
// data-picked cell only when the sheet holds it whole.
TEST_F(StrongPointPageTest, TheDefenceLevelPicksItsIconFromTheBattleParts) {
  // 255 gives row 311 + 19 * 255 = 5156. The page passes it on unclamped and relies on wholeCell
  // to have the drawing check it.
  for (const uint8_t level : {1, 2, 255}) {
    SCOPED_TRACE(int{level});
    strongPointAtAnchor().dfDefense = level;
    const InfoPage page = strongPointPage();
    ASSERT_NE(findInfoText(page, "Direct defense"), nullptr);
    const InfoItem* icon = nullptr;
    for (const InfoItem* cell : infoItemsOfKind(page, InfoItemKind::cell)) {
      // Sheet 30 tells this icon from the step bar, which is a cell of sheet 48.
      if (cell->a == 30) icon = cell;
    }
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->b, 389);
    EXPECT_EQ(icon->c, 311 + 19 * level);
    EXPECT_TRUE(icon->wholeCell);
  }
}

}  // namespace
}  // namespace vostrel::test
