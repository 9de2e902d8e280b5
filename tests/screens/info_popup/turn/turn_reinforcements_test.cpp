/*
 * Tests addTurnReinforcements(), which draws a country's arriving units under a title with their
 * number and returns that number. Units are put into the shared unit list, and the function is
 * called with the country and how many turns ahead to look. The tests cover the limit on drawn
 * counters, their places, which units qualify, and the label that tells how a unit comes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "screens/info_popup/info_pages.h"
#include "turn_page_fixture.h"

namespace vostrel::test {
namespace {

class TurnReinforcementsTest : public TurnPageTest {
protected:
  // `count` units of country 0 at (2, 2) arriving in two turns.
  static void addArrivals(int count) {
    // Arrival turns count from the game turn, so 2 here matches the 2 passed to
    // addTurnReinforcements().
    for (int unit = 0; unit < count; ++unit) addUnit().arrivalTurn = 2;
  }
};

// The title moves up from y 90 to 70 once there are more than 12 arrivals. At 55 the drawn
// counters stop at 54, yet the printed number and the return value still say 55. With no arrivals
// the title stays and the number reads "-".
TEST_F(TurnReinforcementsTest, CountShowsEveryArrivalWhileAtMost54CountersAreDrawn) {
  struct Case {
    int arrivals;
    std::string count;
    int32_t titleY;
  };
  const Case cases[] = {
      {0, "-", 90}, {12, "+ 12", 90}, {13, "+ 13", 70}, {54, "+ 54", 70}, {55, "+ 55", 70},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.arrivals);
    // Units of the previous case would otherwise be counted again.
    gameDatabase().units.clear();
    addArrivals(one.arrivals);
    InfoPage page;
    EXPECT_EQ(addTurnReinforcements(page, 0, 2), one.arrivals);
    EXPECT_TRUE(turnPageTextAt(page, one.count, 56, one.titleY));
    EXPECT_TRUE(turnPageTextAt(page, "Reinforcements", 139, one.titleY, InfoAlign::centre));
    EXPECT_EQ(infoItemsOfKind(page, InfoItemKind::unitCounter).size(), static_cast<size_t>(std::min(one.arrivals, 54)));
  }
}

TEST_F(TurnReinforcementsTest, CountersFillRowsOf18From69By107) {
  addArrivals(55);
  InfoPage page;
  addTurnReinforcements(page, 0, 2);
  const std::vector<const InfoItem*> counters = infoItemsOfKind(page, InfoItemKind::unitCounter);
  // Stops the test here on a wrong size, since counter 53 is indexed below.
  ASSERT_EQ(counters.size(), 54u);
  struct Place {
    size_t counter;
    int32_t x;
    int32_t y;
  };
  // Columns are 29 pixels apart and rows 46. Counter 53 is column 17 of row 2: 69 + 17 * 29 = 562
  // and 107 + 2 * 46 = 199.
  for (const Place place : {Place{0, 69, 107}, Place{17, 562, 107}, Place{18, 69, 153}, Place{53, 562, 199}}) {
    EXPECT_EQ(counters[place.counter]->x, place.x) << place.counter;
    EXPECT_EQ(counters[place.counter]->y, place.y) << place.counter;
    EXPECT_EQ(counters[place.counter]->a, static_cast<int32_t>(place.counter));
  }
}

// Statuses 11 and 22 are the two ends of the range labelled "oma", and they count without a place
// on the map. The last four cases each differ from a counted unit in one respect.
TEST_F(TurnReinforcementsTest, CountsUnitsComingToAnOmaOrStandingOnAHexAndLabelsHowTheyCome) {
  struct Case {
    const char* what;
    bool placed;
    uint8_t arrivalStatus;
    uint8_t country;
    uint8_t arrivalTurn;
    uint8_t withdrawn;
    bool counted;
    const char* label;
  };
  const Case cases[] = {
      {"on a hex", true, 0, 0, 2, 0, true, nullptr},        {"to the first OMA", false, 11, 0, 2, 0, true, "oma"},
      {"to the last OMA", false, 22, 0, 2, 0, true, "oma"}, {"by air", true, 4, 0, 2, 0, true, "para"},
      {"nowhere", false, 0, 0, 2, 0, false, nullptr},       {"withdrawn", true, 0, 0, 2, 1, false, nullptr},
      {"another turn", true, 0, 0, 3, 0, false, nullptr},   {"another country", true, 0, 1, 2, 0, false, nullptr},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    gameDatabase().units.clear();
    UnitRecord& unit = addUnit(one.placed);
    unit.arrivalStatus = one.arrivalStatus;
    unit.country = one.country;
    unit.arrivalTurn = one.arrivalTurn;
    unit.withdrawn = one.withdrawn;
    InfoPage page;
    EXPECT_EQ(addTurnReinforcements(page, 0, 2), one.counted ? 1 : 0);
    const bool hasLabel = one.label != nullptr;
    // The two sides must agree, so a unit without an expected label fails if either text appears.
    EXPECT_EQ(findInfoText(page, "oma") != nullptr || findInfoText(page, "para") != nullptr, hasLabel);
    if (!hasLabel) continue;
    const InfoItem* label = findInfoText(page, one.label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x, 81);
    EXPECT_EQ(label->y, 134);
    EXPECT_EQ(label->font, 3);
    EXPECT_EQ(label->align, InfoAlign::centre);
    EXPECT_EQ(label->colour, std::string(one.label) == "oma" ? (InfoRgb{255, 255, 255}) : (InfoRgb{255, 255, 0}));
  }
}

// The unit's arrival turn equals the turn asked for, yet nothing is counted. Not even the title is
// drawn, unlike a later turn without arrivals.
TEST_F(TurnReinforcementsTest, TheCurrentTurnShowsNoArrivals) {
  addUnit().arrivalTurn = 0;
  InfoPage page;
  EXPECT_EQ(addTurnReinforcements(page, 0, 0), 0);
  EXPECT_TRUE(page.items.empty());
}

}  // namespace
}  // namespace vostrel::test
