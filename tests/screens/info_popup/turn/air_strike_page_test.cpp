/*
 * Checks the air strike page from two sides: the items that composing it produces, and the pixels
 * of its rating badges once drawn. The first group sets strike fields, turn table and weather in
 * the game database, composes the page for a turn and looks up texts, cells and diagrams by their
 * exact place. It also tests the choice of the sample hex that the diagram shows. The drawing
 * group paints the badge source red and the page black, so that one pixel tells whether a badge
 * was copied.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "screens/info_popup/info_pages.h"
#include "screens/info_popup/turn/air_strike_page.h"
#include "screens/info_popup/turn/asset_page_fixture.h"
#include "screens/info_popup/window/info_page_drawing.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel::test {
namespace air_strike_page_test {
namespace {

// The first strike's row stands at y 90, its values at y 104.
constexpr int32_t kFirstValueY = 104;

class AirStrikePageTest : public AssetPageTest {
protected:
  // The page takes its turn from the shared pop-up state, so shownTurn has to be set before
  // composing. It stays set until the next call or the fixture's reset.
  static InfoPage composeFor(int16_t turn) {
    InfoPopupState& state = infoPopupState();
    state.shownTurn = turn;
    InfoPage page;
    composeAirStrikePage(state, page);
    return page;
  }

  // Side 2 opposes side 1, which buildAssetMap puts on the move, so this unit can be a target.
  static SmallMapUnit enemyAt(int column, int row) { return {.side = 2, .country = 2, .column = column, .row = row}; }
  // A unit of the side to move, which no strike aims at.
  static SmallMapUnit ownAt(int column, int row) { return {.side = 1, .country = 0, .column = column, .row = row}; }

  // The first strike with the rating 2 in good weather and 5 in bad.
  static void giveFirstStrike() {
    CountryRecord& country = currentCountry();
    country.airStrike1Active = 1;
    country.airStrike1RatingGood = 2;
    country.airStrike1RatingBad = 5;
  }

  // The defaulted equality lets whole lists of cells be compared, so the number and order of the
  // badges are checked along with their places.
  struct Cell {
    int32_t picture, cellX, cellY, width, height, x, y;
    bool operator==(const Cell&) const = default;
  };
  // The cells of the panel parts picture.
  static std::vector<Cell> cellsOf(const InfoPage& page) {
    std::vector<Cell> cells;
    for (const InfoItem* item : infoItemsOfKind(page, InfoItemKind::cell))
      if (item->a == 48) cells.push_back({item->a, item->b, item->c, item->width, item->height, item->x, item->y});
    return cells;
  }

  // Column and row must lie on the map, because the lookup's pointer is dereferenced at once.
  static HexCell& hex(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }
};

TEST_F(AirStrikePageTest, TheSampleHexPrefersAnInnerTargetToOneOnTheEdge) {
  struct Case {
    const char* name;
    std::vector<SmallMapUnit> units;
    bool found;
    int16_t column;
    int16_t row;
  };
  // Where an own unit is listed first, it takes unit index 0. The case without it leaves index 0
  // to the enemy at (2, 1), and that hex is passed over for (2, 3). Among inner targets the
  // smaller row wins within a column, (2, 1) over (2, 3), but the later column wins across
  // columns, (3, 1) over (1, 3).
  const std::vector<Case> cases{
      {"an inner target", {ownAt(5, 4), enemyAt(2, 2)}, true, 2, 2},
      {"a target on the edge alone", {ownAt(5, 4), enemyAt(0, 3)}, true, 0, 3},
      {"inner between edge targets", {ownAt(5, 4), enemyAt(0, 1), enemyAt(3, 2), enemyAt(5, 2)}, true, 3, 2},
      {"the first of a column", {ownAt(5, 4), enemyAt(2, 1), enemyAt(2, 3)}, true, 2, 1},
      {"a top-unit word of 0 goes on down the column", {enemyAt(2, 1), enemyAt(2, 3)}, true, 2, 3},
      {"a later column", {ownAt(5, 4), enemyAt(1, 3), enemyAt(3, 1)}, true, 3, 1},
      {"no target", {ownAt(5, 4)}, false, 0, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildAssetMap(test.units);
    giveFirstStrike();
    const AirStrikeSampleHex sample = chooseAirStrikeSampleHex(kAssetAirStrike1);
    EXPECT_EQ(sample.found, test.found);
    EXPECT_EQ(sample.column, test.column);
    EXPECT_EQ(sample.row, test.row);
  }
}

TEST_F(AirStrikePageTest, ChoosingTheSampleLeavesTheMapsTargetMarks) {
  buildAssetMap({ownAt(5, 4), enemyAt(2, 2)});
  giveFirstStrike();
  // Marks already on the map must survive the choice, and neither the chosen hex (2, 2) nor (3, 3)
  // may be left with a new one.
  setHexField(hex(4, 3), kValidTargetMark, 1);
  setHexField(hex(1, 1), kTargetHighlight, 1);

  const AirStrikeSampleHex sample = chooseAirStrikeSampleHex(kAssetAirStrike1);
  EXPECT_TRUE(sample.found);
  EXPECT_EQ(hexField(hex(4, 3), kValidTargetMark), 1);
  EXPECT_EQ(hexField(hex(1, 1), kTargetHighlight), 1);
  EXPECT_EQ(hexField(hex(2, 2), kValidTargetMark), 0);
  EXPECT_EQ(hexField(hex(3, 3), kTargetHighlight), 0);
}

TEST_F(AirStrikePageTest, AStrikesRowTellsItsNumberScatterRangeAndSafeZone) {
  buildAssetMap({ownAt(5, 2), enemyAt(2, 2)});
  giveFirstStrike();
  CountryRecord& country = currentCountry();
  // The scatter chance counts in steps of 5 percent, so 3 reads as 15%.
  country.airStrike1ScatterChance = 3;
  country.airStrike1Range = 4;
  country.airStrike1SafeZone = 1;
  country.turnTable[4][kTurnEntryAirStrike1] = 3;
  setWeather(4, 1, 1);

  const InfoPage page = composeFor(4);
  EXPECT_EQ(textWithColourAt(page, 35, 70), "Nordmark Bombers in text colour");
  EXPECT_EQ(textWithColourAt(page, 140, kFirstValueY), "3 in white");
  EXPECT_EQ(textWithColourAt(page, 220, kFirstValueY), "15% Chance in text colour");
  EXPECT_EQ(textWithColourAt(page, 332, kFirstValueY), "+4 Hexes in text colour");
  EXPECT_EQ(textWithColourAt(page, 332, 116), "1 Hex Safe Zone in light red");
  EXPECT_EQ(textWithColourAt(page, 306, 52), "Safe Zone in light red");
  // The second strike is not the country's: no row of it.
  EXPECT_EQ(findInfoText(page, "Nordmark Fighters"), nullptr);
  // The second strike's number would stand here, 84 below the first one's: 104 + 84 = 188.
  EXPECT_EQ(textAt(page, 140, 188), nullptr);

  const std::vector<const InfoItem*> diagrams = infoItemsOfKind(page, InfoItemKind::airStrikeDiagram);
  ASSERT_EQ(diagrams.size(), 1U);
  EXPECT_EQ(diagrams[0]->x, 430);
  EXPECT_EQ(diagrams[0]->y, 50);
  EXPECT_EQ(diagrams[0]->a, 2);
  EXPECT_EQ(diagrams[0]->b, 2);
  EXPECT_EQ(diagrams[0]->c, 1);  // a strike on its target hex alone
}

TEST_F(AirStrikePageTest, NoScatterNoRangeAndLongRanges) {
  struct Case {
    uint8_t scatter;
    uint8_t range;
    std::string scatterText;
    std::string rangeText;
  };
  const std::vector<Case> cases{
      {0, 0, "-", "-"},
      {1, 1, "5% Chance", "+1 Hex"},
      {2, 2, "10% Chance", "+2 Hexes"},
      {10, 90, "50% Chance", "+90 Hexes"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.scatterText);
    // The map is not rebuilt between cases. Each case overwrites both the scatter chance and the
    // range, so nothing carries over from the one before.
    CountryRecord& country = currentCountry();
    country.airStrike2Active = 1;
    country.airStrike2ScatterChance = test.scatter;
    country.airStrike2Range = test.range;
    const InfoPage page = composeFor(kCurrentTurn);
    EXPECT_EQ(textWithColourAt(page, 220, 188), test.scatterText + " in text colour");
    EXPECT_EQ(textWithColourAt(page, 332, 188), test.rangeText + " in text colour");
    // No turn table entry was set for this strike, so its number is a dash although the strike is
    // active.
    EXPECT_EQ(textWithColourAt(page, 140, 188), "- in white");
    EXPECT_EQ(textWithColourAt(page, 35, 154), "Nordmark Fighters in text colour");
  }
}

TEST_F(AirStrikePageTest, TheRatingBadgeFollowsTheShownTurnsWeather) {
  giveFirstStrike();
  setWeather(4, 1, 2);
  setWeather(5, 2, 1);
  // Turn 4 has weather 1 and takes the good rating 2, whose badge is cut at y 468. Turn 5 has
  // weather 2 and takes the bad rating 5, cut at y 549. The ground values run the other way round,
  // so a badge chosen by ground condition would fail here.
  EXPECT_EQ(cellsOf(composeFor(4)), (std::vector<Cell>{{48, 435, 468, 23, 26, 86, 91}}));
  EXPECT_EQ(cellsOf(composeFor(5)), (std::vector<Cell>{{48, 435, 549, 23, 26, 86, 91}}));

  // A double die repeats the same badge 27 higher, at y 64 instead of 91.
  currentCountry().airStrike1DoubleDie = 1;
  EXPECT_EQ(cellsOf(composeFor(5)),
            (std::vector<Cell>{{48, 435, 549, 23, 26, 86, 91}, {48, 435, 549, 23, 26, 86, 64}}));

  // A rating of 0 removes both badges, even with the double die still set.
  currentCountry().airStrike1RatingBad = 0;
  EXPECT_TRUE(cellsOf(composeFor(5)).empty());
}

TEST_F(AirStrikePageTest, AnUndisclosedTurnHidesTheNumberAndTheWeather) {
  giveFirstStrike();
  currentCountry().turnTable[kCurrentTurn + 2][kTurnEntryAirStrike1] = 2;
  setWeather(kCurrentTurn + 2, 2, 2);
  // This option is what hides the turn: with it off, the row test above reads the number of the
  // same turn 4 openly.
  useRandomWeather();
  const InfoPage page = composeFor(kCurrentTurn + 2);
  EXPECT_EQ(textWithColourAt(page, 140, kFirstValueY), "? in light red");
  // The stored weather 2 would call for the bad rating's badge at y 549. The good rating's badge
  // at 468 stands instead, so the page does not give the weather away.
  EXPECT_EQ(cellsOf(page), (std::vector<Cell>{{48, 435, 468, 23, 26, 86, 91}}));
}

TEST_F(AirStrikePageTest, NoTargetNoDiagram) {
  // The strike is active, but the only unit belongs to the side to move, so there is no sample hex
  // to draw.
  buildAssetMap({ownAt(5, 4)});
  giveFirstStrike();
  EXPECT_TRUE(infoItemsOfKind(composeFor(kCurrentTurn), InfoItemKind::airStrikeDiagram).empty());
}

// The page's badge drawn into a black picture 22 from a red panel parts
// picture of 460 x 500, which holds the badges of ratings 1 and 2 whole.
class AirStrikeBadgeDrawingTest : public GraphicsTest, public AssetPageWorld {
protected:
  void SetUp() override {
    resetInfoPopupState();
    buildAssetMap({});
    ASSERT_TRUE(start(blankPictures(48, {{22, 619, 298}, {48, 460, 500}})));
    // Picture 22 is what the page is drawn into and 48 is where the badges come from, so both are
    // needed before any painting.
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(22));
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(48));
    paintWhole(48, 0xFF0000);
  }
  void TearDown() override {
    resetInfoPopupState();
    resetGameGlobals();
  }

  // Whether the badge's place on the page shows the badge's colour.
  bool drawsBadgeOfRating(uint8_t rating) {
    // Blackening the page wipes the badge of an earlier call. Without this, red left over from
    // rating 2 would make a later rating look drawn.
    paintWhole(22, 0x000000);
    CountryRecord& country = currentCountry();
    country.airStrike1Active = 1;
    country.airStrike1RatingGood = rating;
    setWeather(kCurrentTurn, 1, 1);
    InfoPopupState& state = infoPopupState();
    state.shownTurn = kCurrentTurn;
    InfoPage composed;
    composeAirStrikePage(state, composed);
    // Only the panel parts cells are kept, so no text or diagram of the page can colour the pixel
    // that is read.
    InfoPage badges;
    for (const InfoItem* item : infoItemsOfKind(composed, InfoItemKind::cell))
      if (item->a == 48) badges.items.push_back(*item);
    {
      // The lock covers the drawing alone and ends with the block, before the pixel is read.
      const DisplayLock lock(&graphics_);
      drawInfoPage(graphics_, badges);
    }
    // The badge stands at (86, 91) and measures 23 x 26, so the offset (11, 13) hits its middle.
    return pixelAt(22, 86 + 11, 91 + 13) == pixel(0xFF0000);
  }
};

TEST_F(AirStrikeBadgeDrawingTest, ARatingWhoseBadgeLiesOutsideThePictureDrawsNone) {
  // Rating 2's cell ends at y 468 + 26 = 494, inside the picture's height of 500. Rating 5's would
  // already start at 549, below it, and higher ratings must likewise leave the page black.
  EXPECT_TRUE(drawsBadgeOfRating(2));
  EXPECT_FALSE(drawsBadgeOfRating(7));
  EXPECT_FALSE(drawsBadgeOfRating(255));
}

}  // namespace
}  // namespace air_strike_page_test
}  // namespace vostrel::test
