/*
 * Composes the transport page for a chosen turn and compares its amounts, movement points and
 * symbols with expected values. The tests set the current country's transport flags and turn table
 * in the shared game state, and composeFor() then names the turn and builds the page. columnsOf()
 * turns the page into six strings of text and colour, so one comparison covers the three rows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "screens/info_popup/info_pages.h"
#include "screens/info_popup/turn/asset_page_fixture.h"

namespace vostrel::test {
namespace transport_page_test {
namespace {

// Trucks, trains and ships stand at y 62, 101 and 140.
class TransportPageTest : public AssetPageTest {
protected:
  static InfoPage composeFor(int16_t turn) {
    InfoPopupState& state = infoPopupState();
    state.shownTurn = turn;
    InfoPage page;
    composeTransportPage(state, page);
    return page;
  }

  // Available and movement points of each row.
  static std::vector<std::string> columnsOf(const InfoPage& page) {
    // The order is amount then movement points, row by row: entries 0 and 1 are trucks, 2 and 3
    // trains, 4 and 5 ships.
    std::vector<std::string> texts;
    for (int32_t y : {62, 101, 140}) {
      texts.push_back(textWithColourAt(page, 176, y));
      texts.push_back(textWithColourAt(page, 352, y));
    }
    return texts;
  }
};

TEST_F(TransportPageTest, AmountsAndMovementPointsOfTheKindsTheCountryHas) {
  // A kind the country lacks shows a red star in both columns, while a kind it has with an amount
  // of 0 shows "-". Ships show a star for movement points even when the country has them.
  struct Case {
    const char* name;
    uint8_t trucks, trains, ships;
    std::vector<std::string> texts;
  };
  // Country 0 moves 2 points by road and 6 by rail.
  const std::vector<Case> cases{
      {"all three", 1, 1, 1, {"4 in white", "2 in cyan", "- in cyan", "6 in cyan", "1 in white", "* in red"}},
      {"no trains", 1, 0, 1, {"4 in white", "2 in cyan", "* in red", "* in red", "1 in white", "* in red"}},
      {"none", 0, 0, 0, {"* in red", "* in red", "* in red", "* in red", "* in red", "* in red"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CountryRecord& country = currentCountry();
    country.hasTrucks = test.trucks;
    country.hasTrains = test.trains;
    country.hasShips = test.ships;
    // The amounts are the same in every case, so the differences between the cases come from the
    // flags alone.
    country.turnTable[7][kTurnEntryTrucks] = 4;
    country.turnTable[7][kTurnEntryTrains] = 0;
    country.turnTable[7][kTurnEntryShips] = 1;
    EXPECT_EQ(columnsOf(composeFor(7)), test.texts);
  }
}

// Movement points do not depend on the turn, so the trucks keep their 2 beside the hidden amount.
// The trains, which the country lacks, show stars and not "?".
TEST_F(TransportPageTest, AnUndisclosedTurnHidesOnlyTheAmounts) {
  CountryRecord& country = currentCountry();
  country.hasTrucks = 1;
  country.hasShips = 1;
  country.turnTable[kCurrentTurn + 2][kTurnEntryTrucks] = 4;
  useRandomWeather();
  EXPECT_EQ(
      columnsOf(composeFor(kCurrentTurn + 2)),
      (std::vector<std::string>{"? in light red", "2 in cyan", "* in red", "* in red", "? in light red", "* in red"}));
  // The next turn is still disclosed; its trucks entry was not filled in, so it reads "-".
  EXPECT_EQ(columnsOf(composeFor(kCurrentTurn + 1))[0], "- in cyan");
}

TEST_F(TransportPageTest, ACountryIndexNamingNoCountryHasNoTransport) {
  gameState().currentCountry = 12;
  EXPECT_EQ(columnsOf(composeFor(kCurrentTurn)), std::vector<std::string>(6, "* in red"));
}

TEST_F(TransportPageTest, EachKindsSymbolFromTheCountrysPicture) {
  const InfoPage page = composeFor(kCurrentTurn);
  std::vector<std::vector<int32_t>> symbols;
  for (const InfoItem* item : infoItemsOfKind(page, InfoItemKind::countrySheetCell))
    symbols.push_back({item->x, item->y, item->a, item->b, item->c, item->width, item->height});
  // Each symbol stands 9 pixels above its row's text, for example 53 against 62. The fifth number
  // moves by 28 from kind to kind, one more than the cell height of 27.
  EXPECT_EQ(symbols, (std::vector<std::vector<int32_t>>{
                         {29, 53, 0, 1, 57, 41, 27}, {29, 92, 0, 1, 85, 41, 27}, {29, 131, 0, 1, 113, 41, 27}}));
}

}  // namespace
}  // namespace transport_page_test
}  // namespace vostrel::test
