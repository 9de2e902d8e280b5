/*
 * Checks the interdiction page, a table with four kinds of placement as rows and amount, penalty,
 * range and radius as columns. Each test sets country fields, side penalties, turn table or
 * weather in the shared game data, composes the page for a turn and reads the cells back as text
 * with colour. Red stars stand for what does not apply or may not be used, and a light red
 * question mark for an amount not yet disclosed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "screens/info_popup/info_pages.h"
#include "screens/info_popup/turn/asset_page_fixture.h"

namespace vostrel::test {
namespace interdiction_page_test {
namespace {

// Rows: air interdiction (y 61), ground interdiction (107), strong points
// (153), minefields (199); their values stand 10 lower.
constexpr int32_t kAirY = 71;
// The rows are 46 apart: 71, 117, 163 and 209.
constexpr int32_t kGroundY = 117;
constexpr int32_t kStrongPointY = 163;
constexpr int32_t kMinefieldY = 209;

class InterdictionPageTest : public AssetPageTest {
protected:
  // The turn reaches the page through the shared pop-up state, so it is set there before
  // composing.
  static InfoPage composeFor(int16_t turn) {
    InfoPopupState& state = infoPopupState();
    state.shownTurn = turn;
    InfoPage page;
    composeInterdictionPage(state, page);
    return page;
  }

  // The four columns from left to right are amount, penalty, range and radius, so index 1 of the
  // result is the penalty and index 3 the radius. A cell without text comes back as "(none)",
  // which keeps the indexes in place.
  static std::vector<std::string> rowAt(const InfoPage& page, int32_t y) {
    std::vector<std::string> row;
    for (int32_t x : {132, 220, 308, 396}) row.push_back(textWithColourAt(page, x, y));
    return row;
  }

  // A strong point that is still to be placed on the given turn. Its placementCounted flag is left
  // at its default, which the amounts test expects to be 0.
  static StrongPointRecord strongPointDue(uint8_t country, uint8_t turn) {
    StrongPointRecord point;
    point.country = country;
    point.placedLater = 1;
    point.placeOnTurn = turn;
    return point;
  }
};

TEST_F(InterdictionPageTest, AKindTheCountryMayNotUseShowsFourRedStars) {
  struct Case {
    const char* name;
    // A pointer to member lets one loop set a different refusal flag of the country in each case.
    uint8_t CountryRecord::*refusal;
    int32_t y;
  };
  const std::vector<Case> cases{
      {"air interdiction", &CountryRecord::noAirInterdiction, kAirY},
      {"ground interdiction", &CountryRecord::noGroundInterdiction, kGroundY},
      {"strong points", &CountryRecord::noStrongPoints, kStrongPointY},
      {"minefields", &CountryRecord::noMinefields, kMinefieldY},
  };
  const std::vector<std::string> stars(4, "* in red");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Rebuilding the map gives each case a fresh start, so that the flag refused in the case
    // before does not linger.
    buildAssetMap({});
    // Every entry of the turn gets an amount, so the stars must come from the refusal and not from
    // an empty entry.
    currentCountry().turnTable[kCurrentTurn].fill(3);
    currentCountry().*test.refusal = 1;
    const InfoPage page = composeFor(kCurrentTurn);
    EXPECT_EQ(rowAt(page, test.y), stars);
    for (int32_t other : {kAirY, kGroundY, kStrongPointY, kMinefieldY}) {
      if (other != test.y) {
        // The whole row is compared because single stars are normal: strong points show them for
        // penalty and radius even when allowed.
        EXPECT_NE(rowAt(page, other), stars) << other;
      }
    }
  }
}

TEST_F(InterdictionPageTest, RangesReachAheadOfTheFrontOrBehindIt) {
  struct Case {
    const char* name;
    uint8_t range;
    std::vector<std::string> ranges;  // air, ground, strong points, minefields
  };
  // The stored distance is unsigned, and the row decides the sign: 2 reads "+2 Hexes" for the two
  // interdictions but "-2 Hexes" for strong points and minefields. At 0 all four read alike.
  const std::vector<Case> cases{
      {"to the front",
       0,
       {"To Front Line in cyan", "To Front Line in cyan", "To Front Line in cyan", "To Front Line in cyan"}},
      {"one hex", 1, {"+1 Hex in cyan", "+1 Hex in cyan", "-1 Hex in cyan", "-1 Hex in cyan"}},
      {"two hexes", 2, {"+2 Hexes in cyan", "+2 Hexes in cyan", "-2 Hexes in cyan", "-2 Hexes in cyan"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CountryRecord& country = currentCountry();
    country.airInterdictDistance = test.range;
    // The ground interdiction row takes its range from the partisan distance, and its radius below
    // from the partisan radius.
    country.partisanDistance = test.range;
    country.strongPointDistance = test.range;
    country.minefieldDistance = test.range;
    const InfoPage page = composeFor(kCurrentTurn);
    EXPECT_EQ((std::vector<std::string>{textWithColourAt(page, 308, kAirY), textWithColourAt(page, 308, kGroundY),
                                        textWithColourAt(page, 308, kStrongPointY),
                                        textWithColourAt(page, 308, kMinefieldY)}),
              test.ranges);
  }
}

TEST_F(InterdictionPageTest, PenaltiesAndRadiiFollowTheShownTurnsWeather) {
  SideRecord& axis = gameDatabase().sideRules.axisRules;
  // In each pair the first number is the full penalty and the second the reduced one, shown in
  // brackets: {3, 1} reads "3 [ 1 ]". The mine penalty is a single number and gets no brackets.
  axis.goodAirPenalty = {3, 1};
  axis.badAirPenalty = {6, 4};
  axis.groundPenalty = {5, 2};
  axis.minePenalty = 7;
  CountryRecord& country = currentCountry();
  country.airInterdictRadiusGood = 3;
  country.airInterdictRadiusBad = 1;
  country.partisanRadius = 2;
  // Weather and ground are set opposite to each other on the two turns, so a page that went by the
  // ground condition would pick the wrong penalties and radii.
  setWeather(4, 1, 2);
  setWeather(5, 2, 1);

  const InfoPage fair = composeFor(4);
  EXPECT_EQ(rowAt(fair, kAirY)[1], "3 [ 1 ] in cyan");
  EXPECT_EQ(rowAt(fair, kAirY)[3], "3 Hexes in cyan");
  EXPECT_EQ(rowAt(fair, kGroundY)[1], "5 [ 2 ] in cyan");
  EXPECT_EQ(rowAt(fair, kGroundY)[3], "2 Hexes in cyan");
  EXPECT_EQ(rowAt(fair, kMinefieldY)[1], "7 in cyan");
  EXPECT_EQ(rowAt(fair, kMinefieldY)[3], "* in red");
  // A strong point has neither a penalty nor a radius.
  EXPECT_EQ(rowAt(fair, kStrongPointY)[1], "* in red");
  EXPECT_EQ(rowAt(fair, kStrongPointY)[3], "* in red");

  const InfoPage bad = composeFor(5);
  EXPECT_EQ(rowAt(bad, kAirY)[1], "6 [ 4 ] in cyan");
  EXPECT_EQ(rowAt(bad, kAirY)[3], "1 Hex in cyan");
  // The ground radius has no good and bad versions, so it stays at 2 in both weathers.
  EXPECT_EQ(rowAt(bad, kGroundY)[3], "2 Hexes in cyan");

  // The other side's penalties apply when it moves.
  gameDatabase().sideRules.alliedRules.groundPenalty = {9, 8};
  gameState().sideToMove = 2;
  EXPECT_EQ(rowAt(composeFor(4), kGroundY)[1], "9 [ 8 ] in cyan");
}

TEST_F(InterdictionPageTest, TheAmountsOfTheShownTurn) {
  CountryRecord& country = currentCountry();
  country.turnTable[6][kTurnEntryAirInterdiction] = 2;
  country.turnTable[6][kTurnEntryGroundInterdiction] = 0;
  country.turnTable[6][kTurnEntryMinefields] = 4;
  std::vector<StrongPointRecord>& points = gameDatabase().strongPoints;
  // Two of the four count for the page: the third belongs to country 1 and the fourth is due on
  // turn 7.
  points = {strongPointDue(0, 6), strongPointDue(0, 6), strongPointDue(1, 6), strongPointDue(0, 7)};
  points[3].placementCounted = 1;

  const InfoPage page = composeFor(6);
  EXPECT_EQ(textWithColourAt(page, 132, kAirY), "2 in white");
  // An amount of 0 changes the colour as well as the text: a cyan dash in place of a white number.
  EXPECT_EQ(textWithColourAt(page, 132, kGroundY), "- in cyan");
  EXPECT_EQ(textWithColourAt(page, 132, kStrongPointY), "2 in white");
  EXPECT_EQ(textWithColourAt(page, 132, kMinefieldY), "4 in white");
  // Counting for the page leaves the placement's own count as it was.
  EXPECT_EQ(points[0].placementCounted, 0);
  EXPECT_EQ(points[3].placementCounted, 1);
}

TEST_F(InterdictionPageTest, AnUndisclosedTurnHidesItsAmountsAndWeather) {
  CountryRecord& country = currentCountry();
  country.turnTable[kCurrentTurn + 1].fill(3);
  country.turnTable[kCurrentTurn + 2].fill(3);
  country.airInterdictRadiusGood = 3;
  country.airInterdictRadiusBad = 1;
  // Weather 2 would select the bad radius of 1, so the 3 expected below shows that the stored
  // weather was not used.
  setWeather(kCurrentTurn + 2, 2, 2);
  useRandomWeather();

  const InfoPage page = composeFor(kCurrentTurn + 2);
  for (int32_t y : {kAirY, kGroundY, kStrongPointY, kMinefieldY})
    EXPECT_EQ(textWithColourAt(page, 132, y), "? in light red") << y;
  // Nothing tells the weather: the good-weather radius stands.
  EXPECT_EQ(rowAt(page, kAirY)[3], "3 Hexes in cyan");
  // The loop that follows would pass on a page without banners, so this first makes sure that a
  // question mark stands somewhere.
  ASSERT_NE(findInfoText(page, "?"), nullptr);
  for (const InfoItem* banner : infoItemsOfKind(page, InfoItemKind::sideBanner)) EXPECT_EQ(banner->text, "?");

  // Even with random weather on, the turn right after the current one still shows its amount.
  // Hiding is tested two turns ahead.
  EXPECT_EQ(textWithColourAt(composeFor(kCurrentTurn + 1), 132, kAirY), "3 in white");
}

TEST_F(InterdictionPageTest, ACountryIndexNamingNoCountryMayUseNothing) {
  // An index that names no country gives the same stars as a country refused all four kinds, and
  // composing must cope with it below zero as well as past the end.
  for (int16_t country : {-1, 7, 300}) {
    SCOPED_TRACE(country);
    gameState().currentCountry = country;
    const InfoPage page = composeFor(kCurrentTurn);
    for (int32_t y : {kAirY, kGroundY, kStrongPointY, kMinefieldY})
      EXPECT_EQ(rowAt(page, y), std::vector<std::string>(4, "* in red"));
  }
}

TEST_F(InterdictionPageTest, EachRowShowsItsKindsPictureAndTheHeadersStand) {
  // Refusing minefields shows that a row keeps its picture even when its values are stars.
  currentCountry().noMinefields = 1;
  const InfoPage page = composeFor(kCurrentTurn);
  std::vector<std::vector<int32_t>> pictures;
  for (const InfoItem* item : infoItemsOfKind(page, InfoItemKind::placementPicture))
    pictures.push_back({item->x, item->y, item->a, item->b});
  // Each picture stands 7 below the top of its row, as in 61 + 7 = 68. The last numbers do not
  // rise with the rows: strong points take 274 and the minefields below them 246.
  EXPECT_EQ(pictures, (std::vector<std::vector<int32_t>>{
                          {35, 68, 0, 190}, {35, 114, 0, 218}, {35, 160, 0, 274}, {35, 206, 0, 246}}));
  for (const auto& [x, y, text] : std::vector<std::tuple<int32_t, int32_t, std::string>>{{132, 12, "Available"},
                                                                                         {220, 12, "Penalty"},
                                                                                         {308, 12, "Range"},
                                                                                         {396, 12, "Radius"},
                                                                                         {220, 31, "Full [Red'd]"},
                                                                                         {308, 31, "from Front"},
                                                                                         {396, 31, "Affected"}}) {
    const InfoItem* item = textAt(page, x, y);
    // The lookup goes by exact position and gives null when nothing stands there, so this has to
    // stop the test before the item is read.
    ASSERT_NE(item, nullptr) << text;
    EXPECT_EQ(item->text, text);
    EXPECT_EQ(item->align, InfoAlign::centre);
  }
}

}  // namespace
}  // namespace interdiction_page_test
}  // namespace vostrel::test
