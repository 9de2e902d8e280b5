/*
 * The tests compare pixels. A test builds the map, sets the overlay state and marks directly
 * instead of starting the overlay, and has drawHexOverlay paint hex (2, 2). It then composes the
 * expected picture at the reference place with plain graphics calls and compares the two squares
 * of 40 x 40 pixels, or checks that the hex still shows bare ground. The surface must be cleared
 * before drawing, since that wipes both places, and the reference steps must follow the order in
 * which the overlay paints.
 */
#include <gtest/gtest.h>

#include <vector>

#include "overlay_test_fixture.h"
#include "game/hexes/ground/hex_ground.h"
#include "game/hexes/overlays/hex_overlays.h"

namespace vostrel {
namespace {

// A colour as the tints take it: 0xBBGGRR.
constexpr uint32_t tintOf(uint32_t red, uint32_t green, uint32_t blue) { return blue << 16 | green << 8 | red; }
// Red sits in the lowest byte, so cyan comes out as 0xFFFF00 and yellow as 0x00FFFF.
constexpr uint32_t kCyanTint = tintOf(0, 255, 255);
constexpr uint32_t kYellowTint = tintOf(255, 255, 0);
constexpr uint32_t kLightRedTint = tintOf(255, 64, 64);
constexpr uint32_t kBlackTint = tintOf(0, 0, 0);

// Three clearly different colours, so that a wrong marker cell or a missing symbol shows in the
// comparison.
constexpr uint32_t kCombatCellRgb = 0x2040E0;
constexpr uint32_t kNoCombatCellRgb = 0xE0E0E0;
constexpr uint32_t kSymbolRgb = 0x802000;

// The hex (2, 2) under an overlay that is on, marked unless a test says
// otherwise, and drawn by the map redraw's overlay pass.
class OverlayPaintingTest : public test::HexOverlayTest {
protected:
  void TearDown() override {
    hexOverlayState() = {};
    test::HexOverlayTest::TearDown();
  }
  // Sets the mode, the on flag and the hex's first mark. The second mark is left to the test that
  // needs it.
  void showOverlay(int16_t mode) {
    hexOverlayState() = {mode, 1};
    setHexField(cell(), kInfoOverlayPainted, 1);
  }
  void drawOverlay() {
    DisplayLock lock(&graphics_);
    drawHexOverlay(2, 2, kHexX, kHexY, kSurface);
  }
  // Tints the reference place onto itself, so a second call works on the result of the first; a
  // darkened hex needs its colour first and black afterwards.
  void referenceTint(int32_t level, uint32_t colour) {
    ASSERT_TRUE(graphics_.qvgsTintHex(kSurface, kReferenceX, kHexY, kSurface, kReferenceX, kHexY, level, colour));
  }
  // The marker sheet, picture 19, is 608 pixels wide, which makes 16 cells of 38 across.
  void referenceMarkerCell(int32_t number) {
    const CellOrigin origin = pictureCellOrigin(number, 16);
    ASSERT_TRUE(graphics_.qvgsCopyHexTransparent(19, origin.x, origin.y, kSurface, kReferenceX, kHexY));
  }
  // Cells 56 and 57 of the marker sheet and the strong point symbol.
  void paintCombatStackPictures() {
    // The fixture leaves these pictures blank in the key colour, so cells and symbol have to be
    // painted before a transparent copy shows anything.
    const CellOrigin combat = pictureCellOrigin(56, 16);
    const CellOrigin noCombat = pictureCellOrigin(57, 16);
    paint(19, combat.x, combat.y, 38, 32, kCombatCellRgb);
    paint(19, noCombat.x, noCombat.y, 38, 32, kNoCombatCellRgb);
    paint(17, 567, 157, 15, 12, kSymbolRgb);
  }
};

TEST_F(OverlayPaintingTest, SupportRangeTintsByWhatGivesTheCoverAndDarkensHexesWithoutRoadOrRailway) {
  struct Case {
    const char* name;
    uint8_t side;
    uint8_t supportAction;
    uint8_t suppliedThisTurn;
    bool secondMark;
    HexField way;
    uint32_t colour;
    bool darkened;
  };
  // A supplied anti-air unit of the side to move gives cyan whatever the second mark says.
  // Otherwise the second mark decides: light red with it, yellow without. A lesser road doesn't
  // count as a way here, so the last hex is darkened like one with no road at all.
  const std::vector<Case> cases = {
      {"a supplied anti-air unit stands here", 1, 2, 1, true, kMinorRoad, kCyanTint, false},
      {"and off the roads", 1, 2, 1, false, kNoHexField, kCyanTint, true},
      {"an unsupplied one: an objective's reach", 1, 2, 0, true, kRailroad, kLightRedTint, false},
      {"an anti-partisan unit: a unit's reach", 1, 3, 1, false, kMajorRoad, kYellowTint, false},
      {"the other side's anti-air unit", 2, 2, 1, false, kLesserRoad, kYellowTint, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build({{.side = c.side, .unitType = kUnitTypeSupport, .column = 2, .row = 2}});
    gameDatabase().units[0].supportAction = c.supportAction;
    gameDatabase().units[0].suppliedThisTurn = c.suppliedThisTurn;
    // With no supply carried, suppliedThisTurn alone decides whether the unit is supplied.
    gameDatabase().units[0].carriedSupply = 0;
    showOverlay(1);
    setHexField(cell(), kOverlayAttackMark, c.secondMark ? 1 : 0);
    setHexField(cell(), c.way, 1);
    clearSurface();
    drawOverlay();
    referenceTint(8, c.colour);
    if (c.darkened) referenceTint(10, kBlackTint);
    EXPECT_TRUE(hexMatchesReference());
  }
}

TEST_F(OverlayPaintingTest, CombatStacksTellStacksWithCombatUnitsFromOthersAndShowStrongPoints) {
  paintCombatStackPictures();
  struct Case {
    const char* name;
    uint8_t unitType;
    bool strongPoint;
    int32_t cell;
  };
  // A headquarters counts like a support unit: without a combat unit in the stack the hex gets
  // cell 57.
  for (const Case& c : {Case{"a combat unit", kUnitTypeCombat, false, 56},
                        Case{"a support unit only", kUnitTypeSupport, false, 57},
                        Case{"a combat unit in a strong point", kUnitTypeCombat, true, 56},
                        Case{"a headquarters in a strong point", kUnitTypeHeadquarters, true, 57}}) {
    SCOPED_TRACE(c.name);
    build({{.side = 1, .unitType = c.unitType, .column = 2, .row = 2}});
    // Index 0 puts a strong point on the hex and -1 means none.
    setStrongPoint(cell(), c.strongPoint ? 0 : -1);
    showOverlay(4);
    clearSurface();
    drawOverlay();
    referenceMarkerCell(c.cell);
    // Cell 57 also carries a "v", centred at 19, half the cell's width of 38. The strong point
    // symbol comes last and so lies over both.
    if (c.cell == 57) referenceText("v", 19, 10, 0x00C000, 3, true);
    if (c.strongPoint) {
      ASSERT_TRUE(graphics_.qvgsTrans(17, 567, 157, 15, 12, kSurface, kReferenceX + 12, kHexY + 10));
    }
    EXPECT_TRUE(hexMatchesReference());
  }
}

TEST_F(OverlayPaintingTest, OnlyAMarkedHexInsideTheScenarioAreaIsPaintedWhileAnOverlayIsOn) {
  // The pictures are painted so that an untouched hex means the overlay skipped it, not that it
  // copied blank cells.
  paintCombatStackPictures();
  struct Case {
    const char* name;
    int16_t mode;
    int16_t on;
    bool marked;
    uint8_t areaFirstColumn;
    bool painted;
  };
  // The first case is the one that paints; the others change one condition of it. A first column
  // of 3 puts hex column 2 outside the area, and mode 6 draws nothing even on a marked hex.
  for (const Case& c : {Case{"marked, overlay on", 4, 1, true, 0, true}, Case{"overlay off", 4, 0, true, 0, false},
                        Case{"hex not marked", 4, 1, false, 0, false},
                        Case{"hex left of the scenario area", 4, 1, true, 3, false},
                        Case{"no overlay of that number", 6, 1, true, 0, false}}) {
    SCOPED_TRACE(c.name);
    build({{.side = 1, .unitType = kUnitTypeCombat, .column = 2, .row = 2}});
    activeScenario().playFirstColumn = c.areaFirstColumn;
    hexOverlayState() = {c.mode, c.on};
    setHexField(cell(), kInfoOverlayPainted, c.marked ? 1 : 0);
    clearSurface();
    drawOverlay();
    EXPECT_EQ(hexUntouched(), !c.painted);
  }
}

// One scoring window of a side's table: first turn, last turn, points a turn.
struct Window {
  // Left at zero, a window yields no points, so a case names just the side it is about.
  uint8_t first = 0;
  uint8_t last = 0;
  uint8_t points = 0;
};

struct ObjectiveSetUp {
  Window axis{};
  Window allied{};
  uint8_t owner = 0;
  uint8_t captured = 0;
  uint8_t captureBonus = 0;  // of the first window
  int16_t turn = 1;
  int16_t lastTurn = 10;
  uint16_t townMarker = 2;
};

class ObjectivePointsOverlayTest : public OverlayPaintingTest {
protected:
  // Builds the map, places the objective and draws the overlay in one go, leaving the caller to
  // add the reference or check for bare ground. Just the first window of each side is filled.
  void placeObjective(const ObjectiveSetUp& setUp, uint16_t control) {
    build({});
    ObjectiveRecord objective;
    objective.column = 2;
    objective.row = 2;
    // The pair holds a pointer to the schedule, so the writes reach the objective itself, while
    // the window is a copy.
    for (auto [schedule, window] : {std::pair{&objective.axisSchedule, setUp.axis},
                                    std::pair{&objective.alliedSchedule, setUp.allied}}) {
      (*schedule)[0][0] = window.first;
      (*schedule)[1][0] = window.last;
      (*schedule)[2][0] = window.points;
    }
    objective.owner = setUp.owner;
    objective.captured = setUp.captured;
    objective.capturePoints[0] = setUp.captureBonus;
    gameDatabase().objectives = {objective};
    gameState().turn = setUp.turn;
    gameState().lastTurn = setUp.lastTurn;
    setHexField(cell(), kPlaceMarker, setUp.townMarker);
    setHexField(cell(), kControl, control);
    showOverlay(5);
    clearSurface();
    drawOverlay();
  }
};

TEST_F(ObjectivePointsOverlayTest, EachSideSeesThePointsItCanStillEarn) {
  struct Case {
    const char* name;
    ObjectiveSetUp setUp;
    uint16_t control;
    uint32_t colour;
    const char* axisText;
    const char* alliedText;
  };
  // Points run from the current turn to the earlier of the window's end and the last turn. In the
  // second case the Axis gets turns 2 to 4 at 3 points, 9, and the Allies 3 x 2 = 6 plus the bonus
  // of 7, 13. The first case makes 50 x 255 = 12750, too much for four digits. The bonus goes to
  // the side that doesn't own the objective and lapses once it is captured.
  const std::vector<Case> cases = {
      {"more than 9999 read Lots, none -", {.axis = {1, 50, 255}, .lastTurn = 50}, 1, kCyanTint, "Lots", "-"},
      {"the Allies' bonus for an Axis objective",
       {.axis = {2, 4, 3}, .allied = {1, 5, 2}, .owner = 1, .captureBonus = 7, .turn = 2, .lastTurn = 4},
       2, kYellowTint, "9", "13"},
      {"no bonus once captured",
       {.axis = {2, 4, 3}, .allied = {1, 5, 2}, .owner = 1, .captured = 1, .captureBonus = 7, .turn = 2,
        .lastTurn = 4},
       2, kYellowTint, "9", "6"},
      {"the Axis's bonus for an Allied objective",
       {.axis = {2, 4, 3}, .owner = 2, .captureBonus = 7, .turn = 2, .lastTurn = 4}, 1, kCyanTint, "16", "-"},
      {"only the turns to come; a hex taken by side 1 is not yet its",
       {.allied = {1, 10, 1}, .turn = 8, .lastTurn = 10}, 4, kYellowTint, "-", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    placeObjective(c.setUp, c.control);
    // The tint follows the hex's control value, cyan for 1 and yellow for 2 and 4, not the
    // objective's owner. The Axis figure stands above the Allied one.
    referenceTint(8, c.colour);
    referenceText(c.axisText, 19, 5, 0x000000, 3, false);
    referenceText(c.alliedText, 19, 17, 0x000000, 3, false);
    EXPECT_TRUE(hexMatchesReference());
  }
}

TEST_F(ObjectivePointsOverlayTest, NothingIsDrawnWithoutATownPointsOrTurnsLeft) {
  struct Case {
    const char* name;
    ObjectiveSetUp setUp;
  };
  // When neither side has points to come the hex stays bare, without tint or dashes; a dash needs
  // the other side to have some. In the third case turns remain, but the window closed on turn 5.
  for (const Case& c : {Case{"no town marker", {.axis = {1, 5, 2}, .townMarker = 0}},
                        Case{"past the last turn", {.axis = {1, 5, 2}, .turn = 6, .lastTurn = 5}},
                        Case{"no window left", {.axis = {1, 5, 2}, .turn = 6, .lastTurn = 9}},
                        Case{"points of nought", {.axis = {1, 5, 0}}}}) {
    SCOPED_TRACE(c.name);
    placeObjective(c.setUp, 1);
    EXPECT_TRUE(hexUntouched());
  }
  // The last case leaves the overlay on and the town marker in place, so removing the objectives
  // is the one change that matters here.
  gameDatabase().objectives.clear();
  clearSurface();
  drawOverlay();
  EXPECT_TRUE(hexUntouched()) << "a town without an objective";
}

}  // namespace
}  // namespace vostrel
