#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "game/panels/placement/placement_cursor_frames.h"
#include "game/panels/placement/placement_panel_view.h"
#include "game/panels/unit_finder/unit_finder_state.h"
#include "gfx/system/ready_graphics.h"
#include "rules/placements/placement_panel.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel::test {
namespace {

constexpr int32_t kCursorPicture = 1;
constexpr int32_t kWorkPicture = 12;
constexpr int32_t kCountryOnePicture = 37;
constexpr int32_t kPanelParts = 48;
// The panel's corner in the 1024 x 768 layout.
constexpr int32_t kPanelX = 148;
constexpr int32_t kPanelY = 626;

constexpr uint32_t kKey = 0xFF00FF;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kYellow = 0xFFFF00;

// Blank pictures for the panel: the work picture, country 1's picture, the
// panel parts and the cursors. Country 1 is current, has its picture, and
// turn 2 is played in good weather.
class PlacementDrawingTest : public GraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(start(blankPictures(kPanelParts, {{kCursorPicture, 400, 340},
                                                  {kWorkPicture, 1024, 768},
                                                  {kCountryOnePicture, 400, 200},
                                                  {kPanelParts, 480, 560}})));
    for (int32_t picture : {kCursorPicture, kWorkPicture, kCountryOnePicture, kPanelParts}) {
      ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
    }
    resetGameGlobals();
    placementPanel() = {};
    for (auto& row : placementPanel().slotLook) row.fill(kLookNone);
    placementPanelView() = {};
    gameState().currentCountry = 1;
    gameState().turn = 2;
    setAirCondition(gameState(), 1);
    country().countryPictureLoaded = 1;
    country().side = 1;
  }
  void TearDown() override {
    setUnitFinderOpen(0);
    placementPanel() = {};
    placementPanelView() = {};
    resetGameGlobals();
  }

  static CountryRecord& country() { return gameDatabase().countries[1]; }

  bool isAt(int32_t picture, int32_t x, int32_t y, uint32_t rgb) const { return pixelAt(picture, x, y) == pixel(rgb); }

  // Whether a w x h rectangle of the work picture, from the panel's corner,
  // is `rgb` at its four corners.
  bool panelRectIs(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t rgb) const {
    return isAt(kWorkPicture, kPanelX + x, kPanelY + y, rgb) && isAt(kWorkPicture, kPanelX + x + w - 1, kPanelY + y, rgb) &&
           isAt(kWorkPicture, kPanelX + x, kPanelY + y + h - 1, rgb) &&
           isAt(kWorkPicture, kPanelX + x + w - 1, kPanelY + y + h - 1, rgb);
  }

  void drawFrame(int16_t overdraw) {
    const DisplayLock lock(&graphics_);
    drawPlacementPanelFrame(overdraw);
  }
};

// Each look is the cell under the one before, one pixel apart, at the
// button's place in the panel.
TEST_F(PlacementDrawingTest, AButtonShowsTheCellOfItsLookAtItsPlace) {
  struct Case {
    const char* name;
    int row;
    int slot;
    int16_t look;
    int32_t cellX, cellY, width, height;
    int32_t x, y;
  };
  const std::vector<Case> cases{
      {"air interdiction, lowest slot, available", 0, 0, 0, 190, 1, 27, 22, 17, 89},
      {"minefield, slot 2, placed", 2, 2, 2, 246, 1 + 2 * 23, 27, 22, 97, 33},
      {"second air strike, top slot, selected", 5, 3, 1, 330, 24, 27, 22, 254, 5},
      {"infantry pool, chosen", 6, 1, 1, 190, 70 + 21, 33, 20, 321, 60},
      {"trucks, available", 7, 2, 0, 316, 70, 28, 20, 384, 60},
      {"ships, plain", 7, 0, 3, 258, 70 + 3 * 21, 28, 20, 384, 6},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    paintWhole(kCountryOnePicture, kKey);
    paint(kCountryOnePicture, test.cellX, test.cellY, test.width, test.height, kGreen);
    placementPanel() = {};
    for (auto& row : placementPanel().slotLook) row.fill(kLookNone);
    placementPanel().slotLook[static_cast<size_t>(test.row)][static_cast<size_t>(test.slot)] = test.look;
    placementPanel().slotShown[static_cast<size_t>(test.row)][static_cast<size_t>(test.slot)] = 1;
    paintWhole(kWorkPicture, kBlue);
    drawFrame(0);
    EXPECT_TRUE(panelRectIs(test.x, test.y, test.width, test.height, kGreen));
    EXPECT_TRUE(isAt(kWorkPicture, kPanelX + test.x + test.width, kPanelY + test.y, kKey)) << "right of the button";

    // A country without its picture shows no buttons.
    country().countryPictureLoaded = 0;
    drawFrame(0);
    EXPECT_TRUE(panelRectIs(test.x, test.y, test.width, test.height, kKey));
    country().countryPictureLoaded = 1;
  }
}

// The badge of the strike's rating in the turn's weather, from the panel
// parts, over the strike's buttons; twice when the strike's rules say so.
TEST_F(PlacementDrawingTest, AStrikeShowsTheBadgeOfItsRating) {
  paint(kPanelParts, 435, 441, 23, 26, kRed);    // rating 1
  paint(kPanelParts, 435, 495, 23, 26, kYellow);  // rating 3
  struct Case {
    const char* name;
    int strike;
    uint8_t good, bad, doubled, perTurn;
    int weather;
    uint32_t badge;  // kKey: no badge
    bool second;
  };
  const std::vector<Case> cases{
      {"rating 1", 1, 1, 0, 0, 1, 1, kRed, false},
      {"rating 3", 1, 3, 0, 0, 1, 1, kYellow, false},
      {"bad weather takes the bad rating", 1, 1, 3, 0, 1, 2, kYellow, false},
      {"grounded in bad weather", 1, 3, 0, 0, 1, 2, kKey, false},
      {"none this turn", 1, 1, 1, 0, 0, 1, kKey, false},
      {"doubled", 1, 1, 0, 1, 1, 1, kRed, true},
      {"second strike", 2, 3, 0, 1, 1, 1, kYellow, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CountryRecord& rules = country();
    rules = CountryRecord{};
    rules.countryPictureLoaded = 1;
    rules.side = 1;
    const bool first = test.strike == 1;
    (first ? rules.airStrike1RatingGood : rules.airStrike2RatingGood) = test.good;
    (first ? rules.airStrike1RatingBad : rules.airStrike2RatingBad) = test.bad;
    (first ? rules.airStrike1DoubleDie : rules.airStrike2DoubleDie) = test.doubled;
    rules.turnTable[2][first ? kTurnEntryAirStrike1 : kTurnEntryAirStrike2] = test.perTurn;
    setAirCondition(gameState(), test.weather);
    paintWhole(kWorkPicture, kBlue);
    drawFrame(0);
    const int32_t x = first ? 222 : 282;
    const uint32_t secondBadge = test.second ? test.badge : kKey;
    EXPECT_TRUE(panelRectIs(x, 86, 23, 26, test.badge));
    EXPECT_TRUE(panelRectIs(x, 59, 23, 26, secondBadge));
    EXPECT_TRUE(panelRectIs(first ? 282 : 222, 86, 23, 26, kKey)) << "the other strike";
  }
}

// Clearing leaves the part the open unit finder covers, and only the
// overdraw of a change leaves the rest as it is.
TEST_F(PlacementDrawingTest, ClearingTheFrameSparesTheUnitFinder) {
  struct Case {
    const char* name;
    int16_t finderOpen;
    int16_t overdraw;
    uint32_t underFinder, assets, corner, caption, buttonsOfTheCorner;
  };
  const std::vector<Case> cases{
      {"closed", 0, 0, kKey, kKey, kKey, kKey, kBlue},
      {"open", 1, 0, kBlue, kKey, kKey, kKey, kBlue},
      {"overdraw", 0, 1, kBlue, kBlue, kBlue, kBlue, kBlue},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    setUnitFinderOpen(test.finderOpen);
    paintWhole(kWorkPicture, kBlue);
    drawFrame(test.overdraw);
    EXPECT_TRUE(panelRectIs(0, 0, 186, 115, test.underFinder));
    EXPECT_TRUE(panelRectIs(186, 0, 127, 115, test.assets));
    EXPECT_TRUE(panelRectIs(313, 0, 127, 84, test.corner));
    EXPECT_TRUE(panelRectIs(0, 115, 440, 26, test.caption));
    EXPECT_TRUE(panelRectIs(314, 84, 126, 31, test.buttonsOfTheCorner));
  }
}

// Each of the pointer's eight frames gets the symbol in its upper two rows
// under the frame's outline; the row outline goes over the lower rows.
TEST_F(PlacementDrawingTest, ThePlacingPointerFramesCarryTheAssetSymbol) {
  paintWhole(kCountryOnePicture, kKey);
  paint(kCountryOnePicture, 124, 156, 40, 34, kGreen);
  paintWhole(kCursorPicture, kBlue);
  paint(kCursorPicture, 332, 43, 41, 36, kKey);
  paint(kCursorPicture, 332 + 20, 43, 1, 1, kRed);  // the frame outline's one pixel
  paint(kCursorPicture, 0, 294, 329, 36, kKey);
  paint(kCursorPicture, 5, 294 + 6, 1, 1, kYellow);  // the row outline's one pixel

  {
    const DisplayLock lock(&graphics_);
    buildPlacementCursorFrames(1, {124, 156});
  }
  for (int32_t frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE(frame);
    const int32_t x = frame * 41;
    EXPECT_TRUE(isAt(kCursorPicture, x + 1, 44, kGreen));
    EXPECT_TRUE(isAt(kCursorPicture, x + 40, 77, kGreen));
    EXPECT_TRUE(isAt(kCursorPicture, x + 1, 81, kGreen));
    EXPECT_TRUE(isAt(kCursorPicture, x + 40, 114, kGreen));
    EXPECT_TRUE(isAt(kCursorPicture, x + 20, 43, kRed));
    EXPECT_TRUE(isAt(kCursorPicture, x, 44, kBlue)) << "left of the symbol";
    EXPECT_TRUE(isAt(kCursorPicture, x + 1, 118, kBlue)) << "no symbol in the lowest row";
  }
  EXPECT_TRUE(isAt(kCursorPicture, 5, 86, kYellow));
  EXPECT_TRUE(isAt(kCursorPicture, 5, 123, kYellow));
  EXPECT_TRUE(isAt(kCursorPicture, 6, 86, kGreen)) << "the row outline is keyed";
}

}  // namespace
}  // namespace vostrel::test
