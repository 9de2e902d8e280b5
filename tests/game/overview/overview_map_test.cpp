#include "game/overview/overview_map.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "game/view/map_viewport.h"
#include "gfx/system/graphics_system.h"
#include "rules/map/display_switches.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/orders/replay/replay_state.h"
#include "support/graphics/graphics_fixture.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {
namespace {

constexpr uint32_t kMapColour = 0x208040;
constexpr uint32_t kPanelColour = 0x404080;
constexpr uint32_t kKey = 0xFF00FF;

// A 100 x 60 map whose whole-map picture (3008 x 1936) is one colour, on a
// side panel of another colour, with no scenario loaded: the overview draws,
// but clicks and scrolls do not move the view.
class OverviewMapTest : public test::GraphicsTest {
protected:
  OverviewMapTest() {
    resetGameGlobals();
    resetOverviewMapState();
    clearDisplaySwitches();
    activeScenario().mapColumns = 100;
    activeScenario().mapRows = 60;
    activeScenario().playEndColumn = 100;
    activeScenario().playEndRow = 60;
    gameDatabase().hexMap.assign(100, std::vector<HexCell>(60));
    for (auto& column : gameDatabase().hexMap) {
      for (HexCell& cell : column) setTopUnit(cell, kNoIndex);
    }
  }
  ~OverviewMapTest() override {
    resetGameGlobals();
    resetOverviewMapState();
    clearDisplaySwitches();
  }

  bool ready() {
    std::vector<PictureDefinition> pictures(20, test::blankPicture(8, 8));
    pictures[10] = test::blankPicture(1024, 768);  // 11
    pictures[11] = test::blankPicture(1024, 768);  // 12
    pictures[15] = test::blankPicture(3008, 1936);  // 16
    pictures[16] = test::blankPicture(576, 460);    // 17
    pictures[19] = test::blankPicture(159, 106);    // 20
    if (!start(pictures, {}, 40'000'000)) return false;
    initUiColours();
    paint(11, 0, 0, 1024, 768, kPanelColour);
    paint(12, 0, 0, 1024, 768, kKey);
    paint(16, 0, 0, 3008, 1936, kMapColour);
    return true;
  }

  uint16_t overviewAt(int32_t x, int32_t y) const { return pixelAt(20, x, y); }

  struct Point {
    int32_t x = -1;
    int32_t y = -1;
  };
  // A point of the overview picture that stands for the hex.
  static Point pointOfHex(int16_t column, int16_t row) {
    for (int32_t y = 0; y < 106; ++y) {
      for (int32_t x = 0; x < 159; ++x) {
        int16_t c = 0;
        int16_t r = 0;
        int32_t columns = 0;
        int32_t rows = 0;
        overviewPixelToHex(x - overviewMapState().marginX, y - overviewMapState().marginY, c, r, columns, rows);
        if (c == column && r == row) return {x, y};
      }
    }
    ADD_FAILURE() << "no point shows hex " << column << ", " << row;
    return {};
  }
  uint16_t screenWorkAt(int32_t x, int32_t y) const { return pixelAt(12, x, y); }

  // Puts a unit of `side` on the hex as its top unit.
  static int16_t placeUnit(int16_t column, int16_t row, uint8_t side, uint8_t sighting) {
    UnitRecord unit;
    unit.side = side;
    unit.sighting = sighting;
    gameDatabase().units.push_back(unit);
    const auto index = static_cast<int16_t>(gameDatabase().units.size() - 1);
    setTopUnit(gameDatabase().hexMap[static_cast<size_t>(column)][static_cast<size_t>(row)], index);
    return index;
  }
};

// The scale is a 32-bit float (3008 / 159), the sizes divided in double:
// 158 x 102, centred with no side margin and two rows above and below.
TEST_F(OverviewMapTest, AHundredBySixtyMapIsDrawnAHundredAndFiftyEightByAHundredAndTwo) {
  ASSERT_TRUE(ready());
  drawOverviewMap(0, 0);
  EXPECT_EQ(overviewMapState().marginX, 0);
  EXPECT_EQ(overviewMapState().marginY, 2);
  const struct {
    int32_t x;
    int32_t y;
    uint32_t colour;
  } points[] = {
      {0, 2, kMapColour},     {157, 2, kMapColour},     {158, 50, kPanelColour}, {157, 103, kMapColour},
      {50, 1, kPanelColour},  {50, 104, kPanelColour},  {0, 0, kPanelColour},
  };
  for (const auto& point : points) {
    EXPECT_EQ(overviewAt(point.x, point.y), pixel(point.colour)) << point.x << ", " << point.y;
  }
}

TEST_F(OverviewMapTest, HexesAndPointsOfTheScaledArea) {
  ASSERT_TRUE(ready());
  drawOverviewMap(0, 0);
  struct ToPixel {
    int16_t column;
    int16_t row;
    int32_t x;
    int32_t y;
  };
  // W' = 159, H' = 102; the percentage is taken first; the far edges are held inside.
  const std::vector<ToPixel> toPixel{{50, 30, 79, 51}, {0, 0, 0, 0}, {99, 59, 157, 99}, {100, 60, 158, 101}};
  for (const ToPixel& c : toPixel) {
    int32_t x = -1;
    int32_t y = -1;
    int32_t columns = 0;
    int32_t rows = 0;
    hexToOverviewPixel(c.column, c.row, x, y, columns, rows);
    EXPECT_EQ(x, c.x) << c.column << ", " << c.row;
    EXPECT_EQ(y, c.y) << c.column << ", " << c.row;
    EXPECT_EQ(columns, 100);
    EXPECT_EQ(rows, 60);
  }
  struct ToHex {
    int32_t x;
    int32_t y;
    int16_t column;
    int16_t row;
  };
  // Column 49 is odd; column 0 is even, and stands half a hex lower.
  for (const ToHex& c : std::vector<ToHex>{{79, 51, 49, 30}, {-5, -5, 0, 0}, {158, 101, 99, 59}}) {
    int16_t column = -1;
    int16_t row = -1;
    int32_t columns = 0;
    int32_t rows = 0;
    overviewPixelToHex(c.x, c.y, column, row, columns, rows);
    EXPECT_EQ(column, c.column) << c.x << ", " << c.y;
    EXPECT_EQ(row, c.row) << c.x << ", " << c.y;
  }
}

// A map without rows or columns places nothing and divides by nothing.
TEST_F(OverviewMapTest, AnEmptyMapDrawsOnlyThePanel) {
  ASSERT_TRUE(ready());
  activeScenario().mapColumns = 0;
  activeScenario().mapRows = 0;
  drawOverviewMap(0, 1);
  EXPECT_EQ(overviewAt(79, 53), pixel(kPanelColour));
  int32_t x = -1;
  int32_t y = -1;
  int32_t columns = -1;
  int32_t rows = -1;
  hexToOverviewPixel(5, 5, x, y, columns, rows);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  drawOverviewViewBox(-1, -1, 0);
  EXPECT_EQ(overviewMapState().lastBox.x, -1);
}

TEST_F(OverviewMapTest, DotsShowOnlyWithTheirSwitches) {
  ASSERT_TRUE(ready());
  placeUnit(50, 30, 2, kSightingSeen);  // the Allied side
  placeUnit(20, 10, 1, kSightingSeen);  // the Axis side
  // Held by the Axis and bordering an Allied hex.
  setHexField(gameDatabase().hexMap[70][40], kControl, kControlSide1);
  setHexField(gameDatabase().hexMap[70][41], kControl, kControlSide2);
  gameState().sideToMove = 1;
  drawOverviewMap(0, 0);
  const Point allied = pointOfHex(50, 30);
  const Point axis = pointOfHex(20, 10);
  const Point front = pointOfHex(70, 40);
  struct Case {
    std::string name;
    int16_t units;
    int16_t frontLine;
    uint32_t allied;
    uint32_t axis;
    uint32_t front;
  };
  const std::vector<Case> cases{
      {"both off: the plain scaled map", 0, 0, kMapColour, kMapColour, kMapColour},
      {"units", 1, 0, 0xFFFF00, 0x00FFFF, kMapColour},
      {"front line", 0, 1, kMapColour, kMapColour, 0xFF0000},
      {"both", 1, 1, 0xFFFF00, 0x00FFFF, 0xFF0000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setDisplayOption(SWITCH_STRAT_UNITS, c.units);
    setDisplayOption(SWITCH_STRAT_FRONT_LINE, c.frontLine);
    drawOverviewMap(0, 0);
    EXPECT_EQ(overviewAt(allied.x, allied.y), pixel(c.allied));
    EXPECT_EQ(overviewAt(axis.x, axis.y), pixel(c.axis));
    EXPECT_EQ(overviewAt(front.x, front.y), pixel(c.front));
    EXPECT_EQ(overviewAt(10, 80), pixel(kMapColour));  // an empty, uncontrolled hex
  }
  // The operation highlight ignores both switches and darkens every hex
  // outside an operation (none is edited here) to 3/8.
  drawOverviewMap(4, 0);
  EXPECT_EQ(overviewAt(allied.x, allied.y), pixel(0x083018));
  EXPECT_EQ(overviewAt(50, 1), pixel(kPanelColour));  // the margin keeps the panel
}

TEST_F(OverviewMapTest, TheWatchingPlayerSeesTheirOwnUnitsAndSightedEnemies) {
  ASSERT_TRUE(ready());
  struct Case {
    std::string name;
    uint8_t side;
    uint8_t sighting;
    int16_t sideToMove;
    int16_t computerLevel;  // of the unit's side
    int16_t alwaysVisible;  // of the unit's side
    int16_t replay;
    int16_t shown;
  };
  const std::vector<Case> cases{
      {"own unit, hidden level", 1, kSightingHidden, 1, 0, 0, 0, 1},
      {"own unit, seen", 1, kSightingSeen, 1, 0, 0, 0, 1},
      {"hidden enemy", 2, kSightingHidden, 1, 0, 0, 0, 0},
      {"partly seen enemy", 2, kSightingPartlySeen, 1, 0, 0, 0, 1},
      {"hidden enemy of a side always visible", 2, kSightingHidden, 1, 0, 1, 0, 1},
      {"hidden computer unit", 2, kSightingHidden, 2, 3, 0, 0, 0},
      {"seen computer unit", 2, kSightingSeen, 1, 3, 0, 0, 1},
      {"replay: the hidden mover", 2, kSightingHidden, 2, 0, 0, 1, 0},
      {"replay: the watcher's own hidden unit", 1, kSightingHidden, 2, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gameDatabase().units.clear();
    gameState().sideToMove = c.sideToMove;
    gameState().sideOptions[c.side][kOptionComputerLevel] = c.computerLevel;
    gameState().sideOptions[c.side][kOptionAlwaysVisible] = c.alwaysVisible;
    replayState().replayActive = c.replay;
    const int16_t unit = placeUnit(5, 5, c.side, c.sighting);
    EXPECT_EQ(isUnitShownOnOverview(unit), c.shown);
    gameState().sideOptions[c.side] = {};
  }
  replayState().replayActive = 0;
  EXPECT_EQ(isUnitShownOnOverview(-1), 0);
  EXPECT_EQ(isUnitShownOnOverview(400), 0);
}

// Layout 0 shows 27 x 19 hexes: a box of 27 x 159 / 100 by 19 x 102 / 60,
// black, with a white copy a pixel right and down, in the screen's work
// picture at the box (860, 66) plus the margins (0, 2).
TEST_F(OverviewMapTest, TheViewBoxIsErasedBeforeItIsDrawnElsewhere) {
  ASSERT_TRUE(ready());
  drawOverviewMap(0, 0);
  setViewOrigin(0, 0);
  drawOverviewViewBox(-1, -1, 0);
  const OverviewBox first = overviewMapState().lastBox;
  EXPECT_EQ(first.x, 860);
  EXPECT_EQ(first.y, 68);
  EXPECT_EQ(first.width, 42);
  EXPECT_EQ(first.height, 32);
  EXPECT_EQ(screenWorkAt(860, 68), pixel(0x000000));
  EXPECT_EQ(screenWorkAt(901, 80), pixel(0x000000));
  EXPECT_EQ(screenWorkAt(902, 80), pixel(0xFFFFFF));
  EXPECT_EQ(screenWorkAt(880, 100), pixel(0xFFFFFF));

  // (20, 10) lies at (20 x 159 / 100, 16 x 102 / 100) of the map area.
  setViewOrigin(20, 10);
  drawOverviewViewBox(-1, -1, 0);
  for (const auto& [x, y] : {std::pair{860, 68}, {901, 80}, {902, 80}, {880, 100}}) {
    EXPECT_EQ(screenWorkAt(x, y), pixel(kKey)) << x << ", " << y;
  }
  EXPECT_EQ(screenWorkAt(891, 84), pixel(0x000000));
  EXPECT_EQ(overviewMapState().lastBox.x, 891);

  // The same box again draws nothing; erasing forgets it.
  paint(12, 891, 84, 1, 1, 0x123456);
  drawOverviewViewBox(20, 10, 0);
  EXPECT_EQ(screenWorkAt(891, 84), pixel(0x123456));
  drawOverviewViewBox(20, 10, 1);
  EXPECT_EQ(screenWorkAt(891, 90), pixel(kKey));
  EXPECT_EQ(overviewMapState().lastBox.x, -1);
}

// The arrow's tip is on the hex's point, its body towards the map's middle;
// from then on the overview shows no view box.
TEST_F(OverviewMapTest, TheEditorsArrowReplacesTheViewBox) {
  ASSERT_TRUE(ready());
  drawOverviewMap(0, 0);
  paint(17, 536, 1, 18, 14, 0x102030);   // tip top left
  paint(17, 555, 16, 18, 14, 0x302010);  // tip bottom right
  setViewOrigin(0, 0);
  drawOverviewViewBox(-1, -1, 0);
  // (90, 50): 143, 84 of the area, so the arrow's corner is 18 left and 14 up.
  markOverviewHex(90, 50);
  EXPECT_EQ(screenWorkAt(860 + 143 - 18, 68 + 84 - 14), pixel(0x302010));
  EXPECT_EQ(screenWorkAt(860 + 143 - 1, 68 + 84 - 1), pixel(0x302010));
  EXPECT_EQ(screenWorkAt(860 + 143, 68 + 84), pixel(kKey));
  EXPECT_EQ(screenWorkAt(860, 68), pixel(kKey));  // the view box went with the clearing
  // (10, 5): 15, 8 of the area, the arrow starting there.
  markOverviewHex(10, 5);
  EXPECT_EQ(screenWorkAt(860 + 15, 68 + 8), pixel(0x102030));
  EXPECT_EQ(screenWorkAt(860 + 143 - 18, 68 + 84 - 14), pixel(kKey));
  EXPECT_EQ(overviewMapState().viewBoxEnabled, 0);
  setViewOrigin(0, 0);
  drawOverviewViewBox(-1, -1, 0);
  EXPECT_EQ(screenWorkAt(860, 68), pixel(kKey));
}

}  // namespace
}  // namespace vostrel
