/*
 * Checks the popup that shows a bombardment's dice over the map, and the marks on the hexes
 * involved, by painting blank pictures in telltale colours and reading pixels back. A test fills a
 * BombardRecord, show() hands it to the popup, and ticks count the popup down until it clears its
 * layer. Popup, replay, view and layout state are globals, so the main fixture sets them before a
 * test and resets them afterwards. The last test repeats the lifetime check on the loaded demo
 * battle.
 */
#include "game/view/die_roll_popup.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"
#include "game/screen/main_screen.h"
#include "game/view/die_roll_popup_state.h"
#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "loading/scenario_loading.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/replay/replay_state.h"
#include "support/games/demo_view_fixture.h"
#include "support/games/small_map_builder.h"
#include "support/graphics/graphics_fixture.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel::test {
namespace {

// Picture numbers count from 1, and SetUp creates 48 of them, so a higher number here needs a
// larger set there.
constexpr int32_t kScreenBackground = 11;
constexpr int32_t kScreenWork = 12;
constexpr int32_t kMarkerSheet = 19;
constexpr int32_t kTarget = 20;
constexpr int32_t kRouteArrows = 23;
constexpr int32_t kPartsSheet = 30;
constexpr int32_t kArrowWork = 46;
constexpr int32_t kPanelSheet = 48;

// Checks compare 16-bit pixels, so these colours must still differ from one another after pixel()
// has converted them.
constexpr uint32_t kKeyRgb = 0xF800F8;
constexpr uint32_t kBoxRgb = 0x608060;
constexpr uint32_t kElsewhereRgb = 0x2040F8;
constexpr uint32_t kArrowRgb = 0x00FC00;
constexpr uint32_t kYellowRgb = 0xF8FC00;

// Digit cells of picture 30 in a colour of their own for each column and value.
uint32_t digit(int32_t column, int32_t value) {
  const uint32_t columnIndex = column == 372 ? 0 : column == 389 ? 1 : 2;
  // Steps of 8 in red keep neighbouring digits distinct in five bits. For column 423 and value 3,
  // (2 * 8 + 3) * 8 = 152 gives 0x984008; the largest used, (2 * 8 + 6) * 8 = 176, still fits the
  // red byte.
  return (8 * (columnIndex * 8 + static_cast<uint32_t>(value))) << 16 | 0x4008;
}

// Side 1 fires, and the aimed hex is also the hex of entry 0, so the fire has not drifted unless a
// test overwrites that entry. No target unit is set here; tests that need a hit assign one. A die
// of 0 stands for a die that was not rolled and draws nothing.
BombardRecord bombardment(int16_t column, int16_t row, int16_t toHit, int16_t die1, int16_t die2) {
  BombardRecord record;
  record.firingSide = 1;
  record.targetCol = column;
  record.targetRow = row;
  record.targets[0] = {.col = column, .row = row, .toHit = toHit, .die1 = die1, .die2 = die2};
  return record;
}

// The popup over a 60 x 40 map in layout 0 with the view origin at (10, 5);
// no scenario is loaded, so the map view is not active and only a replay
// keeps a popup counting.
class DieRollPopupTest : public GraphicsTest {
protected:
  void SetUp() override {
    const std::vector<SizedPicture> sizes = {
        {kScreenBackground, 1024, 768}, {kScreenWork, 1024, 768}, {kMarkerSheet, 608, 64},
        {kTarget, 160, 120},            {kRouteArrows, 360, 160}, {kPartsSheet, 460, 450},
        {kArrowWork, 40, 40},           {kPanelSheet, 320, 410}};
    ASSERT_TRUE(start(blankPictures(48, sizes), {}, 12'000'000));
    for (int32_t picture = 1; picture <= 48; ++picture) ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
    // Blank pictures are black; the layers and the arrow sheet are key where nothing is drawn.
    for (const int32_t picture : {kScreenBackground, kScreenWork, kRouteArrows}) paintWhole(picture, kKeyRgb);
    // The popup's background cell, 105 x 40, in one flat colour so that its edges can be found on
    // the layer.
    paint(kPanelSheet, 205, 364, 105, 40, kBoxRgb);
    for (const int32_t column : {372, 389, 423}) {
      for (int32_t value = 1; value <= 6; ++value) {
        // Value v starts at y = (v - 1) * 19 + 330, so value 6 covers rows 425 to 442 of the 450
        // in the sheet.
        paint(kPartsSheet, column, (value - 1) * 19 + 330, 16, 18, digit(column, value));
      }
    }
    SmallMapLayout layout;
    // Order matters: the marks tests refer to these as unit 0, of the firing side, and unit 1, of
    // the other side.
    layout.units = {{.side = 1, .column = 5, .row = 4}, {.side = 2, .column = 6, .row = 5}};
    buildSmallMap(layout);
    // With this word cleared the map view counts as inactive, and replayActive, set below, is what
    // keeps a popup counting. Tests that switch the replay off rely on this.
    resetScenarioLoadedWord();
    // Set after the small map is built, so that the view origin (10, 5) and targets as far out as
    // column 43 lie within the map's size.
    activeScenario().mapColumns = 60;
    activeScenario().mapRows = 40;
    displayLayout = kDisplayLayout1024x768;
    mapViewState() = MapView{};
    setViewOrigin(10, 5);
    dieRollPopupState() = DieRollPopupState{};
    panelRefreshState() = PanelRefreshState{};
    replayState().replayActive = 1;
  }
  void TearDown() override {
    dieRollPopupState() = DieRollPopupState{};
    panelRefreshState() = PanelRefreshState{};
    replayState() = ReplayState{};
    currentOrderState() = CurrentOrderState{};
    mapViewState() = MapView{};
    // The placement test changes the layout, and a failed check could leave it changed for the
    // tests that follow.
    displayLayout = kDisplayLayout1024x768;
    resetGameGlobals();
  }

  // The lock ends with this call, so the ticks and pixel reads that follow run without it.
  void show(const BombardRecord& record) {
    const DisplayLock lock(&graphics_);
    showDieRollPopup(record);
  }
  uint16_t screenPixel(int32_t x, int32_t y) const { return pixelAt(kScreenWork, x, y); }
};

// The expected places fit x = 30 * (column - 10) - 15 and y = 32 * (row - 5) - 35, plus 16 for an
// even column, held inside the window. Target (12, 8) gives 60 - 15 = 45 and 96 - 35 + 16 = 77.
// Target (11, 6) would give y = -3 and stops at 0; target (35, 22) would give x = 735 and stops at
// 711.
TEST_F(DieRollPopupTest, ThePopupStandsUpAndLeftOfTheTargetInsideTheMapWindow) {
  struct Case {
    int32_t layout;
    int16_t column;
    int16_t row;
    int32_t x;
    int32_t y;
  };
  const std::vector<Case> cases{
      {kDisplayLayout1024x768, 12, 8, 45, 77},                                              // even column: 16 lower
      {kDisplayLayout1024x768, 13, 8, 75, 61},     {kDisplayLayout1024x768, 11, 6, 15, 0},  // the top edge
      {kDisplayLayout1024x768, 35, 22, 711, 509},   // the right edge: 817 - 1 - 105
      {kDisplayLayout1280x1024, 43, 22, 953, 509},  // 1059 - 1 - 105
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "target " << test.column << ", " << test.row);
    displayLayout = test.layout;
    // Starts each case without a popup, so that the countdown of 150 comes from this show and not
    // from the one before.
    dieRollPopupState() = DieRollPopupState{};
    show(bombardment(test.column, test.row, 4, 2, 0));
    int16_t column = 0;
    int16_t row = 0;
    getViewOrigin(column, row);
    // Showing a popup must not scroll the view, even for a target near the window's edge.
    EXPECT_EQ(column, 10);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(dieRollPopupState().x, test.x);
    EXPECT_EQ(dieRollPopupState().y, test.y);
    EXPECT_EQ(dieRollPopupState().countdown, 150);
  }
  displayLayout = kDisplayLayout1024x768;
  dieRollPopupState() = DieRollPopupState{};
  show(bombardment(12, 8, 4, 2, 0));
  // The 105 x 40 background lands at (45, 77).
  EXPECT_EQ(screenPixel(45, 78), pixel(kBoxRgb));
  // The last pixel of the box: 45 + 105 - 1 = 149 and 77 + 40 - 1 = 116. The three checks below it
  // step one pixel outside.
  EXPECT_EQ(screenPixel(149, 116), pixel(kBoxRgb));
  EXPECT_EQ(screenPixel(44, 78), pixel(kKeyRgb));
  EXPECT_EQ(screenPixel(150, 116), pixel(kKeyRgb));
  EXPECT_EQ(screenPixel(149, 117), pixel(kKeyRgb));
  // The screen background under the box shows through at half strength.
  paint(kScreenBackground, 45, 77, 105, 40, 0x000000);
  // Until now the background under the box was key colour and the box kept its full colour. Over
  // black each channel is halved: 0x60 becomes 0x30 and 0x80 becomes 0x40.
  show(bombardment(12, 8, 4, 2, 0));
  EXPECT_EQ(screenPixel(45, 78), pixel(0x304030));
}

// Column 372 holds the digits of dice that reached the number, 423 those that fell short, and 389
// the number itself. Reaching it exactly is enough: 4 against 4 comes from 372, while 3 against 4
// comes from 423. The second die of 0 in the first case leaves the box colour where a digit would
// stand.
TEST_F(DieRollPopupTest, EachDieComesFromTheColumnOfWhetherItReachedTheNumberNeeded) {
  struct Case {
    int16_t toHit;
    int16_t die1;
    int16_t die2;
    uint32_t first;
    uint32_t second;
  };
  const std::vector<Case> cases{
      {4, 4, 0, digit(372, 4), kBoxRgb},
      {4, 3, 5, digit(423, 3), digit(372, 5)},
      {2, 6, 1, digit(372, 6), digit(423, 1)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.toHit << ": " << test.die1 << ", " << test.die2);
    show(bombardment(12, 8, test.toHit, test.die1, test.die2));
    // At (45, 77): the number needed at (+71, +20), the dice at (+71, +1) and (+88, +1).
    EXPECT_EQ(screenPixel(45 + 71 + 1, 77 + 20 + 1), pixel(digit(389, test.toHit)));
    EXPECT_EQ(screenPixel(45 + 71 + 1, 77 + 1 + 1), pixel(test.first));
    EXPECT_EQ(screenPixel(45 + 88 + 1, 77 + 1 + 1), pixel(test.second));
  }
}

TEST_F(DieRollPopupTest, TheCountdownClearsTheMapLayerAndAsksForTheWholeMapAfter150Ticks) {
  show(bombardment(12, 8, 4, 2, 0));
  // A patch far outside the box, which ends at (149, 116). Its disappearance shows that the end of
  // the countdown clears more of the layer than the popup's own rectangle.
  paint(kScreenWork, 500, 400, 4, 4, kElsewhereRgb);
  // One tick short of the end: the countdown stands at 1, the box is still drawn and no redraw has
  // been asked for.
  for (int tick = 0; tick < 149; ++tick) tickDieRollPopup();
  EXPECT_EQ(dieRollPopupState().shown, 1);
  EXPECT_EQ(pendingRedrawRequest(13), 0);
  EXPECT_EQ(screenPixel(46, 78), pixel(kBoxRgb));
  tickDieRollPopup();
  EXPECT_EQ(dieRollPopupState().shown, 0);
  EXPECT_EQ(pendingRedrawRequest(13), 2);
  EXPECT_EQ(screenPixel(46, 78), pixel(kKeyRgb));
  EXPECT_EQ(screenPixel(501, 401), pixel(kKeyRgb));
  // The map window ends at (817, 623); the layer beyond it is left alone.
  paint(kScreenWork, 900, 700, 2, 2, kElsewhereRgb);
  EXPECT_EQ(screenPixel(900, 700), pixel(kElsewhereRgb));
}

// Erasing removes pixels but leaves shown and countdown alone, so the popup keeps its remaining
// time. At y = 0 the erase does nothing, and the pixels stay until the 150th tick clears the
// layer.
TEST_F(DieRollPopupTest, ErasingTakesTheBoxOffButAPopupOnTheTopEdgeStaysUntilItsCountdownEnds) {
  show(bombardment(12, 8, 4, 2, 0));
  eraseDieRollPopup();
  EXPECT_EQ(screenPixel(46, 78), pixel(kKeyRgb));
  EXPECT_EQ(dieRollPopupState().shown, 1);
  EXPECT_EQ(dieRollPopupState().countdown, 150);

  dieRollPopupState() = DieRollPopupState{};
  show(bombardment(11, 6, 4, 2, 0));  // at (15, 0)
  eraseDieRollPopup();
  EXPECT_EQ(screenPixel(16, 1), pixel(kBoxRgb));
  for (int tick = 0; tick < 150; ++tick) tickDieRollPopup();
  EXPECT_EQ(screenPixel(16, 1), pixel(kKeyRgb));
}

TEST_F(DieRollPopupTest, ScrollingTheViewErasesThePopup) {
  show(bombardment(12, 8, 4, 2, 0));
  // One column to the right is enough to take the box off the layer; the countdown is untouched
  // because no tick has run.
  scrollViewTo(11, 5, -1);
  EXPECT_EQ(screenPixel(46, 78), pixel(kKeyRgb));
  EXPECT_EQ(dieRollPopupState().countdown, 150);
}

TEST_F(DieRollPopupTest, ASecondBombardmentClearsTheWholeLayerAndStartsAgain) {
  show(bombardment(12, 8, 4, 2, 0));
  paint(kScreenWork, 500, 400, 4, 4, kElsewhereRgb);
  for (int tick = 0; tick < 40; ++tick) tickDieRollPopup();
  EXPECT_EQ(dieRollPopupState().countdown, 110);
  // The new box starts at (285, 205), so it covers neither the patch at (500, 400) nor the old box
  // at (45, 77). Both can turn to key colour only through the clearing.
  show(bombardment(20, 12, 4, 2, 0));
  EXPECT_EQ(dieRollPopupState().countdown, 150);
  EXPECT_EQ(screenPixel(501, 401), pixel(kKeyRgb));
  EXPECT_EQ(screenPixel(46, 78), pixel(kKeyRgb));
}

// Without a replay or an active map view the first tick zeroes the state at once, whatever was
// left of the countdown. The box's pixels remain and no map redraw is requested, unlike at a
// normal end.
TEST_F(DieRollPopupTest, OffTheMapThePopupIsDroppedAtTheNextTickWithoutErasing) {
  replayState().replayActive = 0;
  show(bombardment(12, 8, 4, 2, 0));
  tickDieRollPopup();
  EXPECT_EQ(dieRollPopupState().shown, 0);
  EXPECT_EQ(dieRollPopupState().countdown, 0);
  EXPECT_EQ(screenPixel(46, 78), pixel(kBoxRgb));
  EXPECT_EQ(pendingRedrawRequest(13), 0);
}

// Adds a marker sheet and one route arrow to the popup's pictures. The replay is off, so the marks
// come from the record given to show(); these tests do not tick, since a tick in this state would
// drop the popup and its marks with it.
class BombardMarksTest : public DieRollPopupTest {
protected:
  void SetUp() override {
    DieRollPopupTest::SetUp();
    replayState().replayActive = 0;
    // Marker cells 16-20: the second row of 38 x 32 cells.
    for (int32_t cell = 16; cell <= 20; ++cell) paint(kMarkerSheet, (cell - 16) * 38, 32, 38, 32, cellRgb(cell));
    // Arrow cell 22 (NE) at x (21 / 5) * 30 + 180, y (21 % 5) * 32: a block in its middle.
    paint(kRouteArrows, 300 + 10, 32 + 10, 10, 10, kArrowRgb);
  }
  // The cell number goes into red in steps of 8, so cell 16 is 0x808000 and cell 17 is 0x888000,
  // and a wrong cell shows up as a wrong colour.
  static uint32_t cellRgb(int32_t cell) { return static_cast<uint32_t>(cell * 8) << 16 | 0x8000; }

  // Draws the hex's marks at (40, 40) of the target.
  void drawMarks(int16_t column, int16_t row) {
    // Wipes what an earlier call drew, so that a hex without a mark reads back as this grey.
    paint(kTarget, 0, 0, 160, 120, 0x202020);
    const DisplayLock lock(&graphics_);
    drawBombardMarks(column, row, kTarget, 40, 40);
  }
  // Five pixels in from the left, clear of the arrow and its outline, which would otherwise hide
  // the mark's colour.
  uint16_t markPixel() const { return pixelAt(kTarget, 40 + 5, 40 + 16); }
  // The arrow's block lands 3 right and 1 up of its place in the work corner (12, 12).
  uint16_t arrowPixel() const { return pixelAt(kTarget, 40 + 3 + 12, 40 - 1 + 12); }
  // One pixel left of the arrow's block and three rows down its edge, where the yellow outline
  // runs.
  uint16_t outlinePixel() const { return pixelAt(kTarget, 40 + 3 + 11, 40 - 1 + 15); }
};

TEST_F(BombardMarksTest, EachHexOfTheShownBombardmentGetsItsMark) {
  // Aimed at (4, 4); the fire drifted to (5, 4), north-east of it, and hit unit 0 there.
  BombardRecord record = bombardment(4, 4, 4, 5, 0);
  record.targets[0] = {.col = 5, .row = 4, .toHit = 4, .die1 = 5, .target = 0};
  record.targets[1] = {.col = 4, .row = 4, .toHit = 4, .die1 = 1};
  record.targets[2] = {.col = 6, .row = 5, .toHit = 4, .die1 = 6, .target = 1};
  // Flag 2 wins over the rest of the entry: unit 1 and a die of 6 against 4 would otherwise look
  // like a hit.
  record.targets[3] = {.flags = 2, .col = 2, .row = 2, .toHit = 4, .die1 = 6, .target = 1};
  show(record);
  struct Case {
    int16_t column;
    int16_t row;
    int32_t cell;  // -1 none
    bool arrow;
  };
  const std::vector<Case> cases{
      {4, 4, 16, true},                      // aimed, nothing there: points to where the fire went
      {5, 4, 20, false},                     // the firing side's own unit was hit
      {6, 5, 19, false}, {2, 2, 18, false},  // the entry's flag says nothing was there
      {3, 3, -1, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.column << ", " << test.row);
    drawMarks(test.column, test.row);
    if (test.cell < 0) {
      EXPECT_EQ(markPixel(), pixel(0x202020));
    } else {
      EXPECT_EQ(markPixel(), pixel(cellRgb(test.cell)));
    }
    EXPECT_EQ(arrowPixel() == pixel(kArrowRgb), test.arrow);
    EXPECT_EQ(outlinePixel() == pixel(kYellowRgb), test.arrow);
  }
}

TEST_F(BombardMarksTest, TheAimedHexHitItselfShowsTheHitCellWithoutArrow) {
  BombardRecord record = bombardment(4, 4, 4, 5, 0);
  // Unit 1 belongs to the side under fire. With the hit in the aimed hex itself there is no drift
  // for an arrow to show.
  record.targets[0].target = 1;
  show(record);
  drawMarks(4, 4);
  EXPECT_EQ(markPixel(), pixel(cellRgb(17)));
  EXPECT_NE(arrowPixel(), pixel(kArrowRgb));
}

TEST_F(BombardMarksTest, DuringAReplayTheMarksFollowTheLastBombardment) {
  show(bombardment(4, 4, 4, 5, 0));
  replayState().replayActive = 1;
  // The popup still holds (4, 4), so a mark at (3, 3) and none at (4, 4) proves which record is
  // read during a replay.
  currentOrderState().lastBombard = bombardment(3, 3, 4, 5, 0);
  drawMarks(4, 4);
  EXPECT_EQ(markPixel(), pixel(0x202020));
  drawMarks(3, 3);
  EXPECT_EQ(markPixel(), pixel(cellRgb(16)));
}

TEST_F(BombardMarksTest, NoPopupNoMarks) {
  show(bombardment(4, 4, 4, 5, 0));
  // The record stays in the state; clearing shown alone must be enough to suppress the marks.
  dieRollPopupState().shown = 0;
  drawMarks(4, 4);
  EXPECT_EQ(markPixel(), pixel(0x202020));
}

// On the demo battle's map the popup lives while the main screen or the
// computer's turn shows the map, and goes at once otherwise.
TEST(DieRollPopupOnTheMapTest, ThePopupStaysOnlyWhileTheMapIsWatched) {
  DemoView view;
  ASSERT_TRUE(view.ready()) << view.failure();
  // The main screen would also keep the popup alive, so it must not be current if computer.moving
  // is to decide the outcome.
  ASSERT_FALSE(isMainScreenCurrent());
  ScriptedComputerOpponent computer;
  dieRollPopupState() = DieRollPopupState{};
  setViewOrigin(0, 0);
  {
    const DisplayLock lock(&view.graphics());
    showDieRollPopup(bombardment(4, 4, 4, 2, 0));
  }
  computer.moving = 1;
  tickDieRollPopup();
  EXPECT_EQ(dieRollPopupState().shown, 1);
  EXPECT_EQ(dieRollPopupState().countdown, 149);
  const int32_t x = dieRollPopupState().x;
  const int32_t y = dieRollPopupState().y;
  // A mark of the test's own in the box, whatever the kit's background is.
  ASSERT_TRUE(view.graphics().qvgsFillRectRgb(12, x + 2, y + 2, 2, 2, 0x20, 0x40, 0xF8));
  // Read back after the fill, since the colour stored in a 16-bit picture can differ from the one
  // asked for.
  ColourTriple before{};
  ASSERT_TRUE(view.graphics().qvgsGetPixelColor(12, x + 2, y + 2, before));
  // Another screen over the map, the computer not moving: dropped, its pixels left.
  computer.moving = 0;
  tickDieRollPopup();
  EXPECT_EQ(dieRollPopupState().shown, 0);
  ColourTriple after{};
  ASSERT_TRUE(view.graphics().qvgsGetPixelColor(12, x + 2, y + 2, after));
  EXPECT_EQ(after.red, before.red);
  EXPECT_EQ(after.green, before.green);
  EXPECT_EQ(after.blue, before.blue);
  dieRollPopupState() = DieRollPopupState{};
}

}  // namespace
}  // namespace vostrel::test
