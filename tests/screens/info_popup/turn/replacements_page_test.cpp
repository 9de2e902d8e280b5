/*
 * Composes the replacements page of the turn pop-up for country 0 and checks the texts it places.
 * Each test writes rates, pools, units or turn table entries into the shared game globals, calls
 * compose(), and looks texts up by wording and position. The globals are read at compose time, so
 * a change shows up only in a page composed after it. The fixture's base class rebuilds the game
 * before a test and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/game_database.h"
#include "screens/info_popup/info_pages.h"
#include "turn_page_fixture.h"

namespace vostrel::test {
namespace {

class ReplacementsPageTest : public TurnPageTest {
protected:
  InfoPage compose() {
    InfoPage page;
    composeReplacementsPage(infoPopupState(), page);
    return page;
  }
  // A combat unit with a lost step that its pool could refill now.
  static void addTaker(uint8_t replacementClass) {
    // The reference points into the unit list, so use it before another unit is added, which may
    // move the list.
    UnitRecord& unit = addUnit();
    unit.replacementClass = replacementClass;
    unit.replacementAllowed = 1;
    unit.canAct = 1;
    unit.suppliedThisTurn = 1;
    // The 2 marks the step a pool could refill. A unit with {1, 1, 0, 0} is not counted as a taker
    // further down.
    unit.stepStates = {1, 2, 0, 0};
  }
};

// The points still needed run up to the next multiple of the rate: with 12 points at rate 10 that
// is 20 - 12 = 8, with 25 it is 30 - 25 = 5. The received count picks between "No", singular and
// plural.
TEST_F(ReplacementsPageTest, ReplacementCountAndPointsStillNeededReadFromTheCountsAndRate) {
  struct Case {
    uint8_t received;
    uint8_t accumulated;
    std::string count;
    std::string next;
  };
  const Case cases[] = {
      {0, 0, "No Inf Replacements", "(+10 for next)"},
      {1, 12, "1 Inf Replacement", "(+8 for next)"},
      {2, 25, "2 Inf Replacements", "(+5 for next)"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.count);
    nordmark().pointsPerInfReplacement = 10;
    nordmark().infReplacementsReceived = one.received;
    nordmark().capturePointsAccumulated = one.accumulated;
    const InfoPage page = compose();
    EXPECT_TRUE(turnPageTextAt(page, one.count, 300, 164));
    EXPECT_TRUE(turnPageTextAt(page, one.next, 500, 164, InfoAlign::right));
    EXPECT_TRUE(turnPageTextAt(page, "Alert Replacement Status", 330, 38));
    // Without an armour rate the armour row names no replacements.
    EXPECT_EQ(findInfoText(page, "No Arm Replacements"), nullptr);
  }
}

// Both rows draw on the same accumulated points, here measured against the armour rate: the next
// multiple of 8 above 30 is 32, which leaves 2. The infantry count of 9 is set to show that a row
// without a rate stays silent even when replacements were received.
TEST_F(ReplacementsPageTest, ArmourRowUsesTheArmourRateAndTheSharedPoints) {
  nordmark().pointsPerArmReplacement = 8;
  nordmark().mechReplacementsReceived = 3;
  nordmark().infReplacementsReceived = 9;
  nordmark().capturePointsAccumulated = 30;
  const InfoPage page = compose();
  EXPECT_TRUE(turnPageTextAt(page, "3 Arm Replacements", 300, 104));
  EXPECT_TRUE(turnPageTextAt(page, "(+2 for next)", 500, 104, InfoAlign::right));
  EXPECT_EQ(findInfoText(page, "9 Inf Replacements"), nullptr);
}

TEST_F(ReplacementsPageTest, CountryWithoutRatesShowsNoReplacementStatus) {
  const InfoPage page = compose();
  // The title is still there, so the missing rows below do not come from an empty page.
  EXPECT_TRUE(turnPageTextAt(page, "Replacement Data", 235, 12, InfoAlign::right));
  EXPECT_EQ(findInfoText(page, "Alert Replacement Status"), nullptr);
  EXPECT_EQ(findInfoText(page, "No Inf Replacements"), nullptr);
  EXPECT_EQ(findInfoText(page, "No Arm Replacements"), nullptr);
}

// Two plain class 1 units and one of class 2 give the expected 2 and 1. Every later taker is
// spoiled in a single field, so dropping any one of those conditions from the count would raise
// the infantry figure to 3.
TEST_F(ReplacementsPageTest, CountsOnlyCombatUnitsInPlayThatAPoolCouldRefillNow) {
  nordmark().infantryPool = 4;
  nordmark().mechanizedPool = 4;
  addTaker(1);
  addTaker(1);
  addTaker(2);
  addTaker(1);
  gameDatabase().units.back().withdrawn = 1;
  addTaker(1);
  gameDatabase().units.back().arrivalTurn = 2;
  addTaker(1);
  gameDatabase().units.back().country = 1;
  addTaker(1);
  gameDatabase().units.back().onMap = 0;
  addTaker(1);
  gameDatabase().units.back().unitType = kUnitTypeSupport;
  addTaker(1);
  gameDatabase().units.back().stepStates = {1, 1, 0, 0};
  const InfoPage page = compose();
  EXPECT_TRUE(turnPageTextAt(page, "2 Units can take Inf replacements", 30, 190));
  EXPECT_TRUE(turnPageTextAt(page, "1 Unit can take Arm replacements", 30, 130));

  // The class 2 unit is unchanged; an empty pool alone takes it out of the count.
  nordmark().mechanizedPool = 0;
  EXPECT_TRUE(turnPageTextAt(compose(), "No units can take Arm replacements", 30, 130));
}

// The game stands on turn 3, so with random weather turn 4 is still told and turn 5 is not,
// although both hold the same points.
TEST_F(ReplacementsPageTest, TurnArrivalsAreKeptFromThePlayerBeyondTheNextRandomWeatherTurn) {
  nordmark().turnTable[4][0] = 6;  // infantry points
  nordmark().turnTable[5][0] = 6;
  nordmark().turnTable[4][1] = 2;  // armour points
  nordmark().turnTable[5][1] = 2;
  useRandomWeather();
  infoPopupState().shownTurn = 4;
  InfoPage page = compose();
  EXPECT_TRUE(turnPageTextAt(page, "+6", 115, 164, InfoAlign::right));
  EXPECT_TRUE(turnPageTextAt(page, "+2", 115, 104, InfoAlign::right));
  EXPECT_EQ(findInfoText(page, "?"), nullptr);

  infoPopupState().shownTurn = 5;
  page = compose();
  EXPECT_EQ(findInfoText(page, "+6"), nullptr);
  EXPECT_EQ(findInfoText(page, "+2"), nullptr);
  int32_t hiddenRows = 0;
  // Two rows show the same "?", so the items are walked instead of looking up one text. The x test
  // passes over a "?" elsewhere on the page.
  for (const InfoItem& item : page.items) {
    if (item.kind != InfoItemKind::text || item.text != "?" || item.x != 115) continue;
    EXPECT_TRUE(item.y == 104 || item.y == 164) << item.y;
    EXPECT_EQ(item.align, InfoAlign::right);
    EXPECT_EQ(item.colour, (InfoRgb{255, 64, 64}));
    ++hiddenRows;
  }
  // Without this count the loop would also pass on a page that has no "?" at all.
  EXPECT_EQ(hiddenRows, 2);
}

// A turn tab's value counts from 1, so tab 5 holds 1 and tab 12 holds 8.
TEST_F(ReplacementsPageTest, DrawsTheEightTurnTabs) {
  const InfoPage page = compose();
  for (int tab = 5; tab <= 12; ++tab) {
    EXPECT_EQ(infoPopupState().tabs[tab].kind, kTurnTab) << tab;
    EXPECT_EQ(infoPopupState().tabs[tab].value, tab - 4) << tab;
  }
}

TEST_F(ReplacementsPageTest, NoCurrentCountryLeavesTheCountryFiguresOut) {
  // -1 names no country, so the title and the flag, which need one, must be left out.
  gameState().currentCountry = -1;
  const InfoPage page = compose();
  EXPECT_EQ(findInfoText(page, "Replacement Data"), nullptr);
  EXPECT_TRUE(infoItemsOfKind(page, InfoItemKind::nationFlag).empty());
}

}  // namespace
}  // namespace vostrel::test
