/*
 * Tests the reinforcement points page and its random map twin through command numbers, checking
 * the stored cards, the filter, the text lines and the current card. Both pages edit the same card
 * list in the database but each has its own state, with a current index and an edit copy. Some
 * tests open a page in full; others mark the dialog as shown and select a card, which is enough to
 * fill the text lines. The state outlives a test, so the fixture resets it before and after.
 */
#include "editor/places/reinforcements/reinforcement_points_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/editor_page_fixture.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "gfx/system/ready_graphics.h"
#include "ui/screen/screen_dispatch.h"
#include "editor/places/reinforcements/card_chain.h"
#include "editor/places/reinforcements/reinforcement_page_state.h"

namespace vostrel::test {
namespace {

constexpr int16_t kArrivalNext = 36;
constexpr int16_t kArrivalCopy = 39;
constexpr int16_t kArrivalPaste = 40;
constexpr int16_t kArrivalMapLocation = 64;
constexpr int16_t kArrivalAxisOnly = 67;
constexpr int16_t kArrivalAlliedOnly = 68;

class ReinforcementPointsPageTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    resetReinforcementPages();
  }
  void TearDown() override {
    resetReinforcementPages();
    EditorPageTest::TearDown();
  }

  static ReinforcementRecord cardAt(uint8_t column, uint8_t row, uint8_t country) {
    ReinforcementRecord card;
    card.column = column;
    card.row = row;
    card.country = country;
    return card;
  }

  // The first country of the loaded battle on `side`.
  static uint8_t countryOfSide(uint8_t side) {
    for (uint8_t country = 0; country < kCountryCount; ++country) {
      if (gameDatabase().countries[country].side == side) return country;
    }
    // This records a failure without leaving the function, since a fatal assertion cannot be used
    // where a value is returned. The 0 only lets the test run on to its end.
    ADD_FAILURE() << "no country of side " << static_cast<int>(side);
    return 0;
  }

  static ReinforcementPageState& hubPage() { return reinforcementPointsPage().state; }
};

// Side 0 fits neither filter, so such a card is visible only while all cards are listed, yet its
// row takes the same colour as side 1. The Allied button replaces an Axis filter at once, and a
// second press on it returns to all cards.
TEST_F(ReinforcementPointsPageTest, ACardWithoutCountryIsListedUnderNeitherSideAndNamedStarStar) {
  ReinforcementRecord alternate = cardAt(3, 3, kNoCountry);
  ReinforcementRecord axis = cardAt(4, 4, countryOfSide(1));
  axis.alternateColumn = 3;
  axis.alternateRow = 3;
  gameDatabase().reinforcements = {alternate, axis};
  ReinforcementPageState& state = hubPage();
  EXPECT_EQ(cardSide(alternate), 0);
  GraphicsSystem* graphics = readyGraphicsSystem();
  ASSERT_NE(graphics, nullptr);
  EXPECT_EQ(listRowColour(*graphics, true, cardSide(alternate), false), listRowColour(*graphics, true, 1, false));
  EXPECT_TRUE(isCardListed(state, 0));
  handleReinforcementPointsCommand(kArrivalAxisOnly, 0);
  EXPECT_FALSE(isCardListed(state, 0));
  EXPECT_TRUE(isCardListed(state, 1));
  handleReinforcementPointsCommand(kArrivalAlliedOnly, 0);
  EXPECT_EQ(state.filter, CardFilter::kAlliedOnly);
  EXPECT_FALSE(isCardListed(state, 0));
  EXPECT_FALSE(isCardListed(state, 1));
  handleReinforcementPointsCommand(kArrivalAlliedOnly, 0);
  EXPECT_EQ(state.filter, CardFilter::kAll);

  state.dialogShown = 1;
  // Card 1 names (3, 3) as its alternate hex. The line resolves that hex to the card standing
  // there, index 0, and shows two asterisks because that card has no country.
  selectReinforcementCard(reinforcementPointsPage(), 1);
  EXPECT_EQ(std::string(state.alternateLine.data()), "Reinforcement Hex 0 (3, 3) [ ** ]");
}

// A paste carries the hex along with the other values and reaches the stored card at once. Card 1
// moves from (4, 4) to (3, 3), so two cards share the hex, which is allowed but shown in the error
// line with the count.
TEST_F(ReinforcementPointsPageTest, APasteOntoAnotherCardsHexIsReportedInTheErrorLine) {
  gameDatabase().reinforcements = {cardAt(3, 3, 0), cardAt(4, 4, 0)};
  ReinforcementPageState& state = hubPage();
  state.dialogShown = 1;
  selectReinforcementCard(reinforcementPointsPage(), 0);
  EXPECT_EQ(state.errorLine[0], '\0');
  handleReinforcementPointsCommand(kArrivalCopy, 0);
  handleReinforcementPointsCommand(kArrivalNext, 0);
  handleReinforcementPointsCommand(kArrivalPaste, 0);
  EXPECT_EQ(gameDatabase().reinforcements[1].column, 3);
  EXPECT_EQ(gameDatabase().reinforcements[1].row, 3);
  EXPECT_EQ(std::string(state.errorLine.data()), "Error: 2 Reinforcment Cards defined to this hex");
}

// The chain runs backwards, from a card to those that name its hex as their alternate. From card 0
// at (1, 1), card 1 is level 1, and card 2, which names (2, 2), is level 2. Card 0 names card 2's
// hex, so it would come next, but the search stops there instead of circling. No card, -1, gives
// an empty chain.
TEST_F(ReinforcementPointsPageTest, TheChainFollowsAlternatesLevelByLevelAndEndsACycle) {
  ReinforcementRecord first = cardAt(1, 1, 0);
  ReinforcementRecord second = cardAt(2, 2, 0);
  ReinforcementRecord third = cardAt(3, 3, 0);
  second.alternateColumn = 1;
  second.alternateRow = 1;
  third.alternateColumn = 2;
  third.alternateRow = 2;
  first.alternateColumn = 3;  // back to the third: a cycle
  first.alternateRow = 3;
  gameDatabase().reinforcements = {first, second, third};
  const std::vector<CardChainLink> chain = findCardChain(0);
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_EQ(chain[0].level, 1);
  EXPECT_EQ(chain[0].card, 1);
  EXPECT_EQ(chain[1].level, 2);
  EXPECT_EQ(chain[1].card, 2);
  EXPECT_TRUE(findCardChain(-1).empty());
}

TEST_F(ReinforcementPointsPageTest, APickFromTheTwinReturnsToItAndLandsOnItsCard) {
  gameDatabase().reinforcements = {cardAt(0, 0, kNoCountry)};
  openRandomMapDataPage(kRandomMapDataScreen);
  ASSERT_EQ(randomMapDataPage().state.current, 0);
  EXPECT_EQ(handleRandomMapDataCommand(kArrivalMapLocation, 0), 2);
  deliverMapLocation(7, 3);
  // The first request is for the picker and the second leads back to the page that asked, not to
  // the main one. The hex is in the card after that page opens again, and the main page's current
  // card stays at -1.
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{10, kRandomMapDataScreen}));
  openRandomMapDataPage(kRandomMapDataScreen);
  EXPECT_EQ(gameDatabase().reinforcements[0].column, 7);
  EXPECT_EQ(gameDatabase().reinforcements[0].row, 3);
  EXPECT_EQ(hubPage().current, -1);
}

TEST_F(ReinforcementPointsPageTest, TypedCoordinatesStopAtTheMapsLastColumnAndRow) {
  gameDatabase().reinforcements = {cardAt(2, 2, 0)};
  openReinforcementPointsPage(kReinforcementPointsScreen);
  const size_t columns = gameDatabase().hexMap.size();
  const size_t rows = gameDatabase().hexMap.front().size();
  int numberFields = 0;
  for (const ControlRecord& control : reinforcementPointsPage().controls) {
    if (control.kind != kControlNumberEntry) continue;
    ++numberFields;
    // The x position tells column fields from row fields. Counting six of them afterwards keeps
    // the loop from passing with no field checked, and catches a field that is added or moved.
    const bool column = control.x == 160;
    EXPECT_EQ(control.maximum, static_cast<int16_t>((column ? columns : rows) - 1));
  }
  EXPECT_EQ(numberFields, 6);
}

TEST_F(ReinforcementPointsPageTest, TheOpenDialogShowsTheCardAndKeepsAnUnknownCountry) {
  // 42 is a country the page does not know. Moving to the next card writes the edit copy back, and
  // the number must come through that unchanged.
  ReinforcementRecord odd = cardAt(5, 5, 42);
  ReinforcementRecord fallback = cardAt(6, 6, 0);
  // The second card falls back on (5, 5), the first card's hex, so the open dialog has a chain to
  // show for that hex.
  fallback.alternateColumn = 5;
  fallback.alternateRow = 5;
  gameDatabase().reinforcements = {odd, fallback};
  gameDatabase().units.at(0).column = 5;
  gameDatabase().units.at(0).row = 5;
  gameDatabase().units.at(0).arrivalTurn = 2;
  openReinforcementPointsPage(kReinforcementPointsScreen);
  ASSERT_NE(screenState().table, nullptr);
  EXPECT_EQ(handleReinforcementPointsCommand(77, 0), 2);
  pollControlStates();
  EXPECT_EQ(drawnState(38), kControlStateNormal);
  EXPECT_EQ(hubPage().chainColumn, 5);
  handleReinforcementPointsCommand(kArrivalNext, 0);
  EXPECT_EQ(gameDatabase().reinforcements[0].country, 42);
  EXPECT_EQ(hubPage().current, 1);
}

TEST_F(ReinforcementPointsPageTest, GeneratingKeepsTheCardOnTheCurrentHexCurrent) {
  for (UnitRecord& unit : gameDatabase().units) {
    unit.arrivalTurn = 0;
    unit.alertStatus = 0;
  }
  const uint8_t country = countryOfSide(1);
  UnitRecord& arriving = gameDatabase().units.at(0);
  arriving.country = country;
  arriving.column = 4;
  arriving.row = 4;
  arriving.arrivalTurn = 2;
  ReinforcementRecord locked = cardAt(9, 9, country);
  locked.locked = 1;
  // The unlocked card comes first and the locked one second, so generating swaps them: the locked
  // card is kept at index 0 and the rebuilt card for (4, 4) follows at 1. The current index must
  // move from 0 to 1 with the hex, or later edits would go into the locked card.
  gameDatabase().reinforcements = {cardAt(4, 4, country), locked};
  selectReinforcementCard(reinforcementPointsPage(), 0);
  handleReinforcementPointsCommand(66, 0);
  ASSERT_EQ(gameDatabase().reinforcements.size(), 2u);
  EXPECT_EQ(gameDatabase().reinforcements[0], locked);
  EXPECT_EQ(hubPage().current, 1);
  EXPECT_EQ(hubPage().edit.column, 4);
}

}  // namespace
}  // namespace vostrel::test
