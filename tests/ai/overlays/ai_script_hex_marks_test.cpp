/*
 * Draws a computer side's plan marks for one hex onto a small target picture and reads the pixels
 * back. SetUp paints the plan picture whole in the key colour and arranges a selected unit, its
 * formation and an operation; a test then changes that state or paints single overlays into the
 * plan picture. Each draw starts from a plain grey target, so what differs from grey at a probed
 * point comes from that one call. The tests cover the tint, the conditions under which nothing is
 * drawn, and the order in which overlays and icons lie over each other.
 */
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "ai/overlays/plan_overlays.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/selection/selected_stack.h"
#include "support/games/small_map_builder.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel {
namespace {

constexpr int32_t kTarget = 20;
constexpr int32_t kPlanPicture = 48;
constexpr int32_t kX = 40;
constexpr int32_t kY = 30;
// Grey, so that a black tint shows as well as a coloured one: a quarter of black takes a channel
// from 64 to 48, a quarter of full brightness takes it to 104.
constexpr uint32_t kTargetRgb = 0x404040;
constexpr uint32_t kKeyRgb = 0xFF00FF;

// The hexes of the selected formation's operation on the 8 x 8 map: row 1
// holds classes 0 to 3 at columns 1 to 4 and column 5 lies outside the area;
// (6, 6) is in the area but held by no side.
constexpr int kAreaRow = 1;
constexpr int kOutsideColumn = 5;
constexpr int kUncontrolledColumn = 6;
constexpr int kUncontrolledRow = 6;
constexpr int kMarkerColumn = 7;
constexpr int kMarkerRow = 7;

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
};

// `colour` laid over `under` with a quarter of the weight, in the display's
// five-bit steps.
Rgb quarterTint(uint32_t colour, uint32_t under) {
  // Works in sixteenths, 4 for the tint and 12 for the ground, rounding down. For 0xFF over 0x40
  // the five-bit values are 31 and 8: (124 + 96) >> 4 is 13, which shifted back gives 104.
  const auto channel = [&](int shift) {
    const int top = static_cast<int>(colour >> shift & 0xFF) >> 3;
    const int below = static_cast<int>(under >> shift & 0xFF) >> 3;
    return ((top * 4 + below * 12) >> 4) << 3;
  };
  return {channel(16), channel(8), channel(0)};
}

Rgb asRgb(uint32_t colour) {
  return {static_cast<int>(colour >> 16 & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
          static_cast<int>(colour & 0xFF)};
}

::testing::AssertionResult near(const Rgb& actual, const Rgb& expected) {
  // One five-bit step, enough to absorb the rounding of 16-bit pixels. It must stay below 16, the
  // gap between the bare target (64) and its black tint (48), or the tests could no longer tell
  // the two apart.
  constexpr int kTolerance = 8;
  if (std::abs(actual.red - expected.red) <= kTolerance && std::abs(actual.green - expected.green) <= kTolerance &&
      std::abs(actual.blue - expected.blue) <= kTolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got (" << actual.red << ", " << actual.green << ", " << actual.blue
                                       << "), expected (" << expected.red << ", " << expected.green << ", "
                                       << expected.blue << ")";
}

class AiScriptHexMarksTest : public test::GraphicsTest {
protected:
  void SetUp() override {
    // The plan picture must hold every source box used below: the overlays reach x 610 and y 414,
    // the icons x 624.
    ASSERT_TRUE(start(test::blankPictures(kPlanPicture, {{kTarget, 160, 120}, {kPlanPicture, 626, 420}})));
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(kTarget));
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(kPlanPicture));
    // Key pixels are not copied, so an overlay or icon that a test has not painted leaves the
    // target as it was.
    paintWhole(kPlanPicture, kKeyRgb);
    arrangePlan();
  }

  // An Axis unit of the computer, selected, whose formation has an operation.
  void arrangePlan() {
    // Also called again in the middle of a test, to undo the change a case made to the selection,
    // the unit, the formation or the computer level.
    test::SmallMapLayout layout;
    layout.columns = 8;
    layout.rows = 8;
    layout.playArea = {0, 8, 0, 8};
    // One string a row, one character a column: the single 0 is column 6 of row 6, the hex at
    // kUncontrolledColumn and kUncontrolledRow.
    layout.controlRows = {"11111111", "11111111", "11111111", "11111111",
                          "11111111", "11111111", "11111101", "11111111"};
    layout.units = {{.side = 1, .country = 0, .unitType = 5, .moveClass = 1, .column = 2, .row = 2, .steps = 1}};
    test::buildSmallMap(layout);

    FormationRecord formation;
    formation.side = 1;
    formation.aiOperationIndex = 1;
    gameDatabase().formations = {formation};
    gameDatabase().units[0].formationIndex = 0;

    AiOperationRecord operation;
    operation.areaHexes = {{0, 1, kAreaRow},
                           {kHexClassPrimary, 2, kAreaRow},
                           {kHexClassSecondary, 3, kAreaRow},
                           {kHexClassTertiary, 4, kAreaRow},
                           {kHexClassPrimary, kUncontrolledColumn, kUncontrolledRow},
                           {0, kMarkerColumn, kMarkerRow}};
    // The formation's operation is the side's second; the first is another's.
    gameGlobals().aiSideBlocks[1].operations = {AiOperationRecord{}, operation};
    // This level is what makes the unit the computer's; at 0 the same unit counts as a person's
    // and no plan is drawn.
    gameState().sideOptions[1][kOptionComputerLevel] = 1;
    selectedStack().units[0] = 0;
    selectedStack().movingUnits[0] = 0;
    selectedStack().selected = 1;
  }

  void TearDown() override {
    resetSelectedStack();
    resetGameGlobals();
  }

  // Relies on the hex at (7, 7) being the last one listed in arrangePlan; an area hex added after
  // it would be changed in its place. It reaches into the stored operation, since the local one
  // there was only copied from.
  AiAreaHex& markerHex() { return gameGlobals().aiSideBlocks[1].operations[1].areaHexes.back(); }

  void draw(int column, int row) {
    // Wipes what an earlier draw left, so that cases in a loop do not build on each other.
    paint(kTarget, 0, 0, 160, 120, kTargetRgb);
    // Held only until draw returns, so the pixels are read after the lock is gone.
    DisplayLock lock(&graphics_);
    drawAiScriptHexMarks(column, row, kTarget, kX, kY);
  }

  Rgb rgbAt(int32_t x, int32_t y) const {
    const uint16_t value = pixelAt(kTarget, x, y);
    return {red565To8(value), green565To8(value), blue16To8(value)};
  }
  // The middle of the hex's box of 38 by 32 pixels, where the tint and every hex-shaped overlay
  // show.
  Rgb centre() const { return rgbAt(kX + 19, kY + 16); }
};

TEST_F(AiScriptHexMarksTest, AComputerUnitsPlanTintsEachHexByItsClassControlAndArea) {
  const struct {
    const char* name;
    int column;
    int row;
    uint32_t colour;
  } cases[] = {
      {"class 0 cyan", 1, kAreaRow, 0x00FFFF},
      {"class 1 green", 2, kAreaRow, 0x00C000},
      {"class 2 yellow", 3, kAreaRow, 0xFFFF00},
      {"class 3 red", 4, kAreaRow, 0xFF0000},
      {"outside the area black", kOutsideColumn, kAreaRow, 0x000000},
      {"no control red, even in the area", kUncontrolledColumn, kUncontrolledRow, 0xFF0000},
  };
  for (const auto& c : cases) {
    draw(c.column, c.row);
    EXPECT_TRUE(near(centre(), quarterTint(c.colour, kTargetRgb))) << c.name;
    // The tint keeps to the hex: the box's corner stays as it was.
    EXPECT_TRUE(near(rgbAt(kX, kY), asRgb(kTargetRgb))) << c.name;
  }
}

TEST_F(AiScriptHexMarksTest, NothingIsDrawnWithoutAComputerUnitWhoseFormationHasAnOperation) {
  const struct {
    const char* name;
    void (*arrange)();
  } cases[] = {
      {"a person's unit", [] { gameState().sideOptions[1][kOptionComputerLevel] = 0; }},
      {"no selection", [] { resetSelectedStack(); }},
      {"a unit without formation", [] { gameDatabase().units[0].formationIndex = -1; }},
      {"a formation index past the list", [] { gameDatabase().units[0].formationIndex = 4; }},
      {"a formation without operation", [] { gameDatabase().formations[0].aiOperationIndex = -1; }},
      {"an operation index past the list", [] { gameDatabase().formations[0].aiOperationIndex = 2; }},
  };
  for (const auto& c : cases) {
    arrangePlan();
    c.arrange();
    // Two columns, because a plan drawn by mistake would show differently in each: cyan inside the
    // area, black outside it.
    for (const int column : {1, kOutsideColumn}) {
      draw(column, kAreaRow);
      EXPECT_TRUE(near(centre(), asRgb(kTargetRgb))) << c.name << ", column " << column;
    }
  }
}

TEST_F(AiScriptHexMarksTest, AHexOffTheMapDrawsNothing) {
  // Column 8 is the first past the map's edge. Unlike a map hex outside the area, which turns
  // black, these keep the bare target colour.
  for (const int column : {-1, 8, 300}) {
    draw(column, kAreaRow);
    EXPECT_TRUE(near(centre(), asRgb(kTargetRgb))) << column;
  }
}

// Each hex-shaped overlay painted whole in a colour of its own: the last one
// drawn shows in the middle of the hex.
TEST_F(AiScriptHexMarksTest, TheOverlaysOfClassNoGoAndDefenceLieOneOverTheOtherInTurn) {
  const struct {
    int32_t x, y;
    uint32_t rgb;
  } overlays[] = {{572, 207, 0x208040}, {572, 242, 0x402080}, {572, 277, 0x804020}, {572, 347, 0x6060A0},
                  {572, 382, 0xA06060}, {531, 241, 0x60A060}, {532, 207, 0xC0C0C0}};
  // The source boxes do not overlap, so each keeps its own colour: the one at y 207, for example,
  // ends before 239 and the next in that column starts at 242.
  for (const auto& overlay : overlays) paint(kPlanPicture, overlay.x, overlay.y, 38, 32, overlay.rgb);
  const struct {
    const char* name;
    AiAreaHexFlags flags;
    uint32_t expected;
  } cases[] = {
      {"class 1", kHexClassPrimary, 0x208040},
      {"class 2", kHexClassSecondary, 0x402080},
      {"class 3", kHexClassTertiary, 0x804020},
      {"class 3 marked no-go keeps its class", kHexClassTertiary | kNoGoArea, 0x804020},
      {"class 0 no-go", kNoGoArea, 0x6060A0},
      {"key defensive over the class", kHexClassPrimary | kKeyDefensiveHex, 0xA06060},
      {"vital over key", kKeyDefensiveHex | kVitalDefensiveHex, 0x60A060},
      {"main line last", kHexClassSecondary | kKeyDefensiveHex | kVitalDefensiveHex | kMainLineOfResistance,
       0xC0C0C0},
  };
  for (const auto& c : cases) {
    markerHex().flags = c.flags;
    draw(kMarkerColumn, kMarkerRow);
    EXPECT_TRUE(near(centre(), asRgb(c.expected))) << c.name;
  }
  // The overlays are still painted in the plan picture, so seeing only the cyan tint shows that
  // none of them was copied.
  markerHex().flags = 0;
  draw(kMarkerColumn, kMarkerRow);
  EXPECT_TRUE(near(centre(), quarterTint(0x00FFFF, kTargetRgb))) << "class 0 alone has no overlay";
}

TEST_F(AiScriptHexMarksTest, EachMarkerIconIsCopiedToItsPlaceInTheHex) {
  const struct {
    const char* name;
    AiAreaHexFlags flag;
    int32_t sourceY;
    int32_t dx, dy;
  } icons[] = {
      {"hq park", kHqPark, 206, 8, 0},
      {"sub-standard park", kSubStandardPark, 215, 8, 8},
      {"artillery park", kArtilleryPark, 224, 8, 16},
      {"anti-aircraft area", kAaDeploymentArea, 233, 8, 24},
      {"bridge action", kBridgeActionHere, 242, 19, 0},
      {"pontoon deployment", kPontoonDeployment, 251, 19, 8},
      {"exit", kExitUnitsHere, 269, 19, 24},
      {"political park", kPoliticalPark, 260, 19, 16},
  };
  const uint32_t iconRgb = 0xF8FC00;
  for (const auto& icon : icons) {
    // Removes the icon of the case before, so that an icon copied from the wrong source row would
    // come out empty and fail.
    paintWhole(kPlanPicture, kKeyRgb);
    paint(kPlanPicture, 613, icon.sourceY, 11, 8, iconRgb);
    // A key pixel of the icon leaves the hex below it.
    paint(kPlanPicture, 613, icon.sourceY, 1, 1, kKeyRgb);
    markerHex().flags = icon.flag;
    draw(kMarkerColumn, kMarkerRow);
    // The marker hex has no class in these cases, so around the icon and through its key pixel the
    // cyan tint must show.
    const Rgb under = quarterTint(0x00FFFF, kTargetRgb);
    // The last pixel of the 11 by 8 icon; together with the point just right of it, checked below,
    // it pins the width that is copied.
    EXPECT_TRUE(near(rgbAt(kX + icon.dx + 10, kY + icon.dy + 7), asRgb(iconRgb))) << icon.name;
    EXPECT_TRUE(near(rgbAt(kX + icon.dx + 5, kY + icon.dy + 3), asRgb(iconRgb))) << icon.name;
    EXPECT_TRUE(near(rgbAt(kX + icon.dx, kY + icon.dy), under)) << icon.name << " keyed corner";
    EXPECT_TRUE(near(rgbAt(kX + icon.dx + 11, kY + icon.dy + 3), under)) << icon.name << " right of the icon";
  }
}

TEST_F(AiScriptHexMarksTest, IconsLieOverTheClassOverlayAndUnderTheDefenceOverlays) {
  paint(kPlanPicture, 572, 207, 38, 32, 0x208040);
  paint(kPlanPicture, 572, 382, 38, 32, 0xA06060);
  paint(kPlanPicture, 613, 206, 11, 8, 0xF8FC00);
  markerHex().flags = kHexClassPrimary | kHqPark;
  draw(kMarkerColumn, kMarkerRow);
  // The HQ park icon covers x 8 to 18 and y 0 to 7 of the box, so (13, 4) lies well inside it, and
  // the two overlays cover that point too.
  EXPECT_TRUE(near(rgbAt(kX + 13, kY + 4), asRgb(0xF8FC00)));
  markerHex().flags = kHexClassPrimary | kHqPark | kKeyDefensiveHex;
  draw(kMarkerColumn, kMarkerRow);
  EXPECT_TRUE(near(rgbAt(kX + 13, kY + 4), asRgb(0xA06060)));
}

}  // namespace
}  // namespace vostrel
