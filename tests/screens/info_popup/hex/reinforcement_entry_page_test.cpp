/*
 * Checks the info popup page that shows which units are still waiting to enter at a hex and what
 * is known about the entry hex itself. A test fills the game database or the popup state first,
 * then composes the page through entryPage and reads the items it holds. Composing has a second
 * result, the popup's grid of units, so the counter tests check that a counter drawn at a place
 * also has its unit in the matching slot. Units are told apart by their index, which follows the
 * order in which the test adds them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "hex_tab_page_fixture.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel::test {
namespace {

class ReinforcementEntryPageTest : public HexTabPageTest {
protected:
  // Takes a unit off the map and gives it a countdown in turns. The reference lets a caller change
  // one more field in the same statement, as with withdrawn below.
  static UnitRecord& addWaiting(uint8_t countdown) {
    UnitRecord& unit = addUnitAtAnchor();
    unit.onMap = 0;
    unit.arrivalTurn = countdown;
    return unit;
  }

  static InfoPage entryPage() {
    InfoPage page;
    composeReinforcementEntryPage(infoPopupState(), page);
    return page;
  }

  // Keeps the order of the page, so comparing the result checks the order of the rows as well as
  // their wording.
  static std::vector<std::string> texts(const InfoPage& page) {
    std::vector<std::string> all;
    for (const InfoItem& item : page.items) {
      if (item.kind == InfoItemKind::text) all.push_back(item.text);
    }
    return all;
  }
};

TEST_F(ReinforcementEntryPageTest, ShowsTheFirstFourOfFiveCountdowns) {
  // These become units 0 to 5. Sorted and without the repeated 2, the countdowns are 1, 2, 5, 6
  // and 9; the 9 would be a fifth row, so unit 2 is not drawn.
  for (const uint8_t countdown : {6, 2, 9, 1, 2, 5}) addWaiting(countdown);
  // Units 6 and 7 share countdown 1 with unit 3, so either of them slipping through would add a
  // counter to the first row.
  addWaiting(1).withdrawn = 1;
  addWaiting(1).alertStatus = 2;  // held back for an OMA
  addWaiting(61);
  const InfoPage page = entryPage();
  EXPECT_EQ(texts(page), (std::vector<std::string>{"+1", "+2", "+5", "+6"}));
  EXPECT_TRUE(infoTextAt(page, "+1", 60, 20));
  EXPECT_TRUE(infoTextAt(page, "+2", 60, 48));
  EXPECT_TRUE(infoTextAt(page, "+5", 60, 76));
  EXPECT_TRUE(infoTextAt(page, "+6", 60, 104));

  struct Counter {
    int32_t unit;
    int32_t x;
    int32_t y;
  };
  // A counter stands at x 101 + 27 * place and y 14 + 28 * row. Unit 4 is the second with
  // countdown 2, so it has place 1 in row 1: x 128, y 42.
  const std::vector<Counter> expected = {{3, 101, 14}, {1, 101, 42}, {4, 128, 42}, {5, 101, 70}, {0, 101, 98}};
  const std::vector<const InfoItem*> counters = infoItemsOfKind(page, InfoItemKind::unitCounter);
  // Stops the test on a wrong count, because the loop below indexes counters by the positions of
  // expected.
  ASSERT_EQ(counters.size(), expected.size());
  for (size_t at = 0; at < expected.size(); ++at) {
    EXPECT_EQ(counters[at]->a, expected[at].unit) << at;
    EXPECT_EQ(counters[at]->b, 0) << at;  // plain
    EXPECT_EQ(counters[at]->x, expected[at].x) << at;
    EXPECT_EQ(counters[at]->y, expected[at].y) << at;
  }
  // The grid holds them by row and place, four places a row; the rest
  // stay empty.
  const InfoPopupState& popup = infoPopupState();
  EXPECT_EQ(popup.gridActive, 1);
  // The slot is 4 * row + place: unit 4 in row 1, place 1 has slot 5, and unit 0 alone in row 3
  // has slot 12.
  const size_t slots[] = {0, 4, 5, 8, 12};
  std::vector<int16_t> expectedUnits(popup.grid.size(), -1);
  for (size_t at = 0; at < expected.size(); ++at) {
    const InfoGridEntry& entry = popup.grid[slots[at]];
    expectedUnits[slots[at]] = static_cast<int16_t>(expected[at].unit);
    EXPECT_EQ(entry.x, expected[at].x) << at;
    EXPECT_EQ(entry.y, expected[at].y) << at;
  }
  // Compares the whole grid, so a unit written to a wrong slot fails even when the five expected
  // slots are right.
  std::vector<int16_t> units;
  for (const InfoGridEntry& entry : popup.grid) units.push_back(entry.unit);
  EXPECT_EQ(units, expectedUnits);
}

TEST_F(ReinforcementEntryPageTest, UnitsDueAfterTheLastTurnAreNotListed) {
  // Turn 3 of 20: a countdown of 17 lands on the last turn, 18 after it.
  addWaiting(18);
  // This is unit 1, and 3 + 17 = 20 is still within the game, so its counter is the one expected
  // below.
  addWaiting(17);
  const InfoPage page = entryPage();
  EXPECT_EQ(texts(page), (std::vector<std::string>{"+17"}));
  const std::vector<const InfoItem*> counters = infoItemsOfKind(page, InfoItemKind::unitCounter);
  ASSERT_EQ(counters.size(), 1u);
  EXPECT_EQ(counters[0]->a, 1);
}

TEST_F(ReinforcementEntryPageTest, RowHoldsFourCountersAndTheGridStartsEmpty) {
  InfoPopupState& popup = infoPopupState();
  // Leftovers of an earlier page: slot 15 is the last place of the fourth row, which this page
  // does not fill, so it reads -1 only if composing clears the grid first.
  popup.grid[15] = {7, 1, 1};
  popup.hoveredUnit = 7;
  // All five share one countdown and therefore one row. The fifth is dropped, not wrapped into the
  // next row.
  for (int unit = 0; unit < 5; ++unit) addWaiting(2);
  const InfoPage page = entryPage();
  const std::vector<const InfoItem*> counters = infoItemsOfKind(page, InfoItemKind::unitCounter);
  ASSERT_EQ(counters.size(), 4u);
  // The fourth place: 101 + 3 * 27 = 182.
  EXPECT_EQ(counters[3]->x, 182);
  EXPECT_EQ(popup.grid[3].unit, 3);
  EXPECT_EQ(popup.grid[15].unit, -1);
  EXPECT_EQ(popup.hoveredUnit, -1);
}

TEST_F(ReinforcementEntryPageTest, EntryTellsWhenItClosesAndWhereItSends) {
  struct Case {
    uint8_t range;
    uint8_t delay;
    const char* closes;  // nullptr: no line
    const char* sendsTo;
  };
  const Case cases[] = {
      {0, 0, nullptr, "Goes to hex (4, 5)"},
      {1, 1, "Closes if enemy gets within 1 hex", "Goes to hex (4, 5) with 1 turn delay"},
      {3, 2, "Closes if enemy gets within 3 hexes", "Goes to hex (4, 5) with 2 turns delay"},
  };
  ObjectiveRecord bridge;
  bridge.name = "Old Bridge";
  bridge.column = 3;
  bridge.row = 4;
  // Added once, outside the loop. The entries refer to it by its coordinates (3, 4), and the page
  // finds the name from there.
  gameDatabase().objectives.push_back(bridge);
  for (const Case& one : cases) {
    // Converted to int because a uint8_t would be streamed as a character.
    SCOPED_TRACE(int{one.range});
    // Leaves one entry on the hex per case, so the lines can come from no other.
    gameDatabase().reinforcements.clear();
    ReinforcementRecord entry;
    entry.column = 2;
    entry.row = 2;
    entry.terminateRange = one.range;
    entry.jumpDelay = one.delay;
    entry.objectiveColumn = 3;
    entry.objectiveRow = 4;
    entry.alternateColumn = 4;
    entry.alternateRow = 5;
    gameDatabase().reinforcements.push_back(entry);
    const InfoPage page = entryPage();
    // A range of 0 means the entry does not close for a nearby enemy, so the wording that a 0
    // would give is looked for and must be absent.
    if (one.closes == nullptr)
      EXPECT_EQ(findInfoText(page, "Closes if enemy gets within 0 hexes"), nullptr);
    else
      EXPECT_TRUE(infoTextAt(page, one.closes, 60, 133));
    EXPECT_TRUE(infoTextAt(page, one.sendsTo, 60, 148));
    EXPECT_TRUE(infoTextAt(page, "Enemy occupation of", 329, 20));
    EXPECT_TRUE(infoTextAt(page, "Old Bridge", 329, 40));
    EXPECT_TRUE(infoTextAt(page, "closes hex", 329, 60));
    EXPECT_EQ(findInfoText(page, "Old Bridge")->align, InfoAlign::centre);
  }
}

TEST_F(ReinforcementEntryPageTest, EntryWithoutPlacesOrOfAnotherHexSaysNothing) {
  // Has a range that would give a closing line, but stands at (3, 2) and not at the hex shown, (2,
  // 2).
  ReinforcementRecord elsewhere;
  elsewhere.column = 3;
  elsewhere.row = 2;
  elsewhere.terminateRange = 2;
  gameDatabase().reinforcements.push_back(elsewhere);
  ReinforcementRecord bare;
  bare.column = 2;
  bare.row = 2;
  bare.objectiveColumn = 3;  // no objective stands there
  bare.objectiveRow = 3;
  bare.alternateColumn = 4;  // only one coordinate set
  gameDatabase().reinforcements.push_back(bare);
  const InfoPage page = entryPage();
  EXPECT_TRUE(page.items.empty());
  // The grid is switched on even when the page has nothing to list.
  EXPECT_EQ(infoPopupState().gridActive, 1);
}

}  // namespace
}  // namespace vostrel::test
