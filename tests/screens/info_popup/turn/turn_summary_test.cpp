/*
 * Composes the summary of turn 6 while the game stands on turn 3, and checks its two forms. A turn
 * tab shows the turn's name, weather banners, arrivals and special attacks; a left tab shows one
 * event of that turn. Composing also rebuilds the left tabs in the shared pop-up state from drop
 * zones, surprise distances and country releases. Tests therefore fill the game data first,
 * compose, and then read both the page and the tabs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/game_database.h"
#include "screens/info_popup/info_pages.h"
#include "turn_page_fixture.h"

namespace vostrel::test {
namespace {

// The summary of turn 6, shown from its turn tab (tab 8) on game turn 3.
class TurnSummaryTest : public TurnPageTest {
protected:
  // The base SetUp writes its own tab and turn, so these values have to be set after it.
  void SetUp() override {
    TurnPageTest::SetUp();
    infoPopupState().currentTab = 8;
    infoPopupState().shownTurn = 6;
  }
  InfoPage compose() {
    InfoPage page;
    composeTurnSummary(infoPopupState(), page);
    return page;
  }
  // A drop zone of country 0 at (column, 3) due on `arrivalTurn`, with a
  // unit waiting to be dropped there unless `waiting` is off.
  static SupplySourceRecord& addDropZone(uint8_t arrivalTurn, bool waiting = true, uint8_t column = 3) {
    if (waiting) {
      UnitRecord& unit = addUnit(false);
      unit.column = column;
      unit.row = 3;
      unit.arrivalStatus = 4;
      // A unit's arrival turn counts from the game turn, 3 + 3 = 6, while the zone below stores
      // the turn number itself.
      unit.arrivalTurn = 3;
    }
    SupplySourceRecord zone;
    zone.kind = kSupplyKindDropZone;
    zone.country = 0;
    zone.arrivalTurn = arrivalTurn;
    zone.column = column;
    zone.row = 3;
    zone.name = "Gap";
    // The record is copied into the list, and the returned reference lets a test change it there.
    // Use it before another zone is added.
    gameDatabase().supplySources.push_back(zone);
    return gameDatabase().supplySources.back();
  }
  static void setSurpriseDistance(int side, uint8_t distance) {
    SideRulesBlock& rules = gameDatabase().sideRules;
    (side == kSideAxis ? rules.axisRules : rules.alliedRules).turnDistances[6][0] = distance;
  }
  static void expectLeftTab(int tab, int16_t kind, int16_t value) {
    EXPECT_EQ(infoPopupState().tabs[tab].kind, kind) << "tab " << tab;
    EXPECT_EQ(infoPopupState().tabs[tab].value, value) << "tab " << tab;
  }
};

// Every event here just misses turn 6: the zone is due on turn 5, the release on turn 7, and the
// surprise distance is 0. The stale tabs must be cleared too, or an earlier turn's events would
// remain selectable.
TEST_F(TurnSummaryTest, TurnWithoutDropsSurprisesOrReleasesLeavesTheLeftColumnEmptyAndInactive) {
  // What an earlier turn's summary left there.
  for (int tab = 0; tab < 5; ++tab) infoPopupState().tabs[tab] = {kCountryReleaseTab, 2};
  addDropZone(5);
  setSurpriseDistance(kSideAxis, 0);
  gameDatabase().countries[2].reservesActivateTurn = 7;
  const InfoPage page = compose();
  for (int tab = 0; tab < 5; ++tab) expectLeftTab(tab, kNoTab, 0);
  // The strip left of x 55 between y 46 and 243 belongs to the left tabs, so nothing may be drawn
  // in it.
  for (const InfoItem& item : page.items)
    EXPECT_FALSE(item.x < 55 && item.y >= 46 && item.y < 244) << "item at (" << item.x << ", " << item.y << ")";
  EXPECT_EQ(infoPopupState().tabs[5].kind, kTurnTab);
  EXPECT_EQ(infoPopupState().tabs[12].kind, kTurnTab);
}

// What a tab's value means depends on its kind: the zone's index in the supply source list for a
// drop, the distance for a surprise, the country's index for a release. Zones 0 and 4 qualify, so
// the drop tabs hold 0 and 4 and not 0 and 1.
TEST_F(TurnSummaryTest, LeftTabsListDropsThenSurprisesThenReleases) {
  addDropZone(6, true, 10);                // 0: due this turn
  addDropZone(6, false, 11);               // 1: no unit waits
  addDropZone(6, true, 12).activated = 1;  // 2: already landed
  addDropZone(6, true, 13).destroyed = 1;  // 3: removed
  addDropZone(0, true, 14);                // 4: any turn
  addDropZone(7, true, 15);                // 5: another turn
  // A unit of another country, or one already on the map, waits for none.
  UnitRecord& stranger = addUnit(false);
  // Column 11 is the zone without a waiting unit of its own, and the stranger differs from a
  // proper one just by its country.
  stranger.column = 11;
  stranger.row = 3;
  stranger.arrivalStatus = 4;
  stranger.arrivalTurn = 3;
  stranger.country = 1;
  setSurpriseDistance(kSideAxis, 3);
  setSurpriseDistance(kSideAllied, 0);
  gameDatabase().countries[2].reservesActivateTurn = 6;
  const InfoPage page = compose();
  expectLeftTab(0, kParadropTab, 0);
  expectLeftTab(1, kParadropTab, 4);
  expectLeftTab(2, kAxisSurpriseTab, 3);
  expectLeftTab(3, kCountryReleaseTab, 2);
  expectLeftTab(4, kNoTab, 0);
  const auto drops = infoItemsOfKind(page, InfoItemKind::sideSheetCell);
  // Guards the index below, and shows that the four rejected zones draw no symbol either.
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[0]->a, kSideAxis);
  EXPECT_EQ(drops[0]->b, 608);
}

// Six zones and a surprise compete for five places. The first five zones win, and tab 5 must still
// be a turn tab, so the list does not run over into the bottom row.
TEST_F(TurnSummaryTest, LeftColumnHoldsAtMostFiveTabs) {
  for (int zone = 0; zone < 6; ++zone) addDropZone(6);
  setSurpriseDistance(kSideAllied, 2);
  compose();
  for (int tab = 0; tab < 5; ++tab) expectLeftTab(tab, kParadropTab, static_cast<int16_t>(tab));
  EXPECT_EQ(infoPopupState().tabs[5].kind, kTurnTab);
}

// With one event of each sort, tabs 0 to 3 are the drop, the Axis surprise, the Allied surprise
// and the release. The distances 3 and 5 differ so that a mix-up of the two sides would show.
TEST_F(TurnSummaryTest, LeftTabShowsTheEventOfItsKind) {
  addDropZone(6);
  ObjectiveRecord place;
  place.name = "Kessel";
  // The objective shares the zone's hex (3, 3), which is how the arrival line gets the name
  // "Kessel".
  place.column = 3;
  place.row = 3;
  gameDatabase().objectives.push_back(place);
  setSurpriseDistance(kSideAxis, 3);
  setSurpriseDistance(kSideAllied, 5);
  gameDatabase().countries[2].reservesActivateTurn = 6;
  struct Case {
    int16_t tab;
    const char* line;
    int32_t y;
  };
  const Case cases[] = {
      {0, "Drop Zone 'Gap'", 50},
      {0, "will arrive in Kessel\n 0 (3, 3)", 80},
      {1, "Northern Pact Units are surprised.", 50},
      {1, "Units further than 3 hexes from", 70},
      {1, "the Southern League front line may not be able to move.", 90},
      {2, "Southern League Units are surprised.", 50},
      {2, "Units further than 5 hexes from", 70},
      {2, "the Northern Pact front line may not be able to move.", 90},
      {3, "Units from Westria will be released", 50},
      {3, "and be able to move normally", 70},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.line);
    infoPopupState().currentTab = one.tab;
    const InfoPage page = compose();
    EXPECT_TRUE(turnPageTextAt(page, one.line, 246, one.y, InfoAlign::centre));
    // An event page replaces the turn page, so the arrivals must be gone.
    EXPECT_EQ(findInfoText(page, "Reinforcements"), nullptr);
  }
}

TEST_F(TurnSummaryTest, DropZoneWithNoPlaceOnTheMapNamesNone) {
  addDropZone(6);
  infoPopupState().currentTab = 0;
  const InfoPage page = compose();
  EXPECT_TRUE(turnPageTextAt(page, "Drop Zone 'Gap'", 246, 50, InfoAlign::centre));
  // No objective stands on the zone's hex here. The search is for part of the line, so it would
  // catch any place name.
  for (const InfoItem& item : page.items) EXPECT_EQ(item.text.find("will arrive"), std::string::npos);
}

TEST_F(TurnSummaryTest, TitleIsTheTurnsOwnNameOrItsNumber) {
  EXPECT_TRUE(turnPageTextAt(compose(), "Turn Number 6", 90, 12));
  // The names are stored from index 0, so turn 6 has index 5.
  gameDatabase().gameStrings.turnTexts[5] = "The Breakout";
  EXPECT_TRUE(turnPageTextAt(compose(), "The Breakout", 90, 12));
}

TEST_F(TurnSummaryTest, TurnPageShowsTheTurnOfTheLastAndItsArrivals) {
  // Three turns after game turn 3 is turn 6, so this unit is the "+ 1" below.
  addUnit().arrivalTurn = 3;
  const InfoPage page = compose();
  const auto labels = infoItemsOfKind(page, InfoItemKind::countryLabel);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->text, "6 of 20");
  EXPECT_EQ(labels[0]->x, 55);
  EXPECT_EQ(labels[0]->y, 28);
  EXPECT_TRUE(turnPageTextAt(page, "+ 1", 56, 90));
  const auto banners = infoItemsOfKind(page, InfoItemKind::sideBanner);
  ASSERT_EQ(banners.size(), 2u);
  EXPECT_EQ(banners[0]->x, 133);
  EXPECT_EQ(banners[0]->y, 28);
  EXPECT_EQ(banners[1]->x, 133);
  EXPECT_EQ(banners[1]->y, 48);
}

// The allowance is read from the turn's own table row. Of the values tried, 0, 1 and 3 are spelled
// out, while 5 reads as "Unlimited".
TEST_F(TurnSummaryTest, SpecialAttacksOfTheTurnReadAsTheirAllowance) {
  nordmark().specialAttackActive = 1;
  struct Case {
    uint8_t attacks;
    const char* text;
  };
  for (const Case one : {Case{0, "No Attacks"}, Case{1, "1 Attack"}, Case{3, "3 Attacks"}, Case{5, "Unlimited"}}) {
    nordmark().turnTable[6][11] = one.attacks;
    const InfoPage page = compose();
    EXPECT_TRUE(turnPageTextAt(page, one.text, 485, 45));
    // The next line dereferences the lookup, so a missing text has to end the test here.
    ASSERT_NE(findInfoText(page, one.text), nullptr);
    EXPECT_EQ(findInfoText(page, one.text)->colour, (InfoRgb{255, 255, 255}));
    EXPECT_TRUE(turnPageTextAt(page, "Storm Assault", 480, 13));
  }
  // With random weather only the next turn's allowance is told.
  useRandomWeather();
  // Turn 6 is three turns ahead, so its allowance, still 5 from the last case, is hidden behind a
  // red "?".
  const InfoPage undisclosed = compose();
  EXPECT_TRUE(turnPageTextAt(undisclosed, "?", 485, 45));
  EXPECT_EQ(findInfoText(undisclosed, "?")->colour, (InfoRgb{255, 64, 64}));
  nordmark().turnTable[4][11] = 2;
  // The tab stays at 8; moving the shown turn to 4, the next one, is enough to disclose the
  // allowance.
  infoPopupState().shownTurn = 4;
  EXPECT_TRUE(turnPageTextAt(compose(), "2 Attacks", 485, 45));
}

// The table grants 2 attacks, but specialAttackActive was not set, so neither the number nor the
// title appears.
TEST_F(TurnSummaryTest, CountryWithoutSpecialAttacksShowsNone) {
  nordmark().turnTable[6][11] = 2;
  const InfoPage page = compose();
  EXPECT_EQ(findInfoText(page, "2 Attacks"), nullptr);
  EXPECT_EQ(findInfoText(page, "Storm Assault"), nullptr);
}

}  // namespace
}  // namespace vostrel::test
