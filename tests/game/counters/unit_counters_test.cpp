#include "game/counters/unit_counters.h"

#include <gtest/gtest.h>

#include "game/counters/counter_sheet_fixture.h"
#include "game/counters/counter_sheets.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "gfx/colour_packing.h"
#include "rules/map/selection/selected_stack.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

// Cells of country 0's sheet, each painted in its own colour. The overlays
// are painted on one row only, so that the counter shows beneath them.
constexpr uint32_t kGenericRgb = 0x101080;
constexpr uint32_t kPicture12Rgb = 0xA02020;
constexpr uint32_t kSymbol12Rgb = 0x2020F0;
constexpr uint32_t kDugInRgb = 0xF0F000;
constexpr uint32_t kHeldRgb = 0x00F0F0;
constexpr uint32_t kSizeRgb = 0xF08000;
constexpr uint32_t kFortRgb = 0x8000F0;
constexpr uint32_t kWhiteRgb = 0xFFFFFF;

constexpr int32_t kX = 40;
constexpr int32_t kY = 40;

class UnitCounterTest : public CounterSheetTest {
protected:
  void SetUp() override {
    CounterSheetTest::SetUp();
    paint(kCountrySheet, 33, 1, 26, 26, kGenericRgb);
    paint(kCountrySheet, 33, 28, 26, 26, kPicture12Rgb);
    paint(kCountrySheet, 33 + 113, 28 + 15, 15, 11, kSymbol12Rgb);
    paint(kCountrySheet, 1, 1, 26, 1, kDugInRgb);
    paint(kCountrySheet, 1, 28 + 25, 26, 1, kHeldRgb);
    paint(kCountrySheet, 1, 119 + 6 * 3, 8, 5, kSizeRgb);
    paint(kCountrySheet, 1, 186, 30, 3, kFortRgb);
    paint(kCountrySheet, 1, 186, 3, 30, kFortRgb);
  }

  // A unit of picture 12 with a size marker, held, dug in.
  UnitRecord& markedUnit() {
    UnitRecord& unit = addUnit(12);
    unit.unitSize = 3;
    unit.arrivalStatus = 1;
    unit.entrenchClass = 1;
    return unit;
  }

  bool drawn(const UnitRecord& unit, int32_t number = -1, bool alt = false) {
    const DisplayLock lock(&graphics_);
    return drawUnitCounter(unit, kSurface, kX, kY, number, alt);
  }

  // Probes of a counter at (kX, kY) that no mark covers, and one per mark.
  uint16_t body() const { return at(kX + 24, kY + 10); }
  uint16_t symbol() const { return at(kX + 5, kY + 5); }
  uint16_t size() const { return at(kX + 20, kY + 21); }
  uint16_t held() const { return at(kX + 10, kY + 25); }
  uint16_t dugIn() const { return at(kX + 10, kY); }
};

// Picture p is block p / 10 (131 pixels apart from x = 33) and row p % 10
// (27 pixels apart from y = 1); block 0, row 0 and a block beyond the
// sheet's two show the blank counter.
TEST_F(UnitCounterTest, ACounterPictureIsCutFromItsBlockAndRow) {
  struct Case {
    uint8_t picture;
    int32_t cellX;  // -1: the blank counter
    int32_t cellY;
  };
  const Case cases[] = {{23, 164, 55}, {18, 33, 190}, {21, 164, 1}, {5, -1, 0}, {20, -1, 0}, {31, -1, 0}};
  uint32_t rgb = 0x30C030;
  for (const Case& test : cases) {
    if (test.cellX >= 0) paint(kCountrySheet, test.cellX, test.cellY, 26, 26, rgb);
    const uint32_t expected = test.cellX >= 0 ? rgb : kGenericRgb;
    EXPECT_TRUE(drawn(addUnit(test.picture))) << int{test.picture};
    EXPECT_EQ(at(kX, kY), pixel(expected)) << int{test.picture};
    EXPECT_EQ(at(kX + 25, kY + 25), pixel(expected)) << int{test.picture};
    rgb += 0x000808;
  }
}

TEST_F(UnitCounterTest, AUnitWithoutItsCountrysSheetOrPictureDrawsNothing) {
  UnitRecord& withoutSheet = markedUnit();
  withoutSheet.country = 1;
  EXPECT_FALSE(drawn(withoutSheet, 5));
  EXPECT_FALSE(drawn(addUnit(0), 5));
  UnitRecord& foreign = addUnit(12);
  foreign.country = 100;
  EXPECT_FALSE(drawn(foreign));
  EXPECT_FALSE(anyDrawn(kX - 2, kY - 2, 30, 30));
}

TEST_F(UnitCounterTest, MarksGoOnlyOnAKnownUnitThatIsNotAHeadquarters) {
  // A unit of a formation shows the formation's badge 7 in place of its type symbol.
  constexpr uint32_t kBadgeRgb = 0x44DD44;
  paint(kCountrySheet, 106, 219, 14, 13, kBadgeRgb);
  gameDatabase().formations.emplace_back().commandPatch = 7;
  struct Case {
    const char* name;
    uint8_t type;
    uint8_t formationKey;
    uint8_t generic;
    bool eliminatedView;
    uint8_t noMarks;
    bool alt;
    uint32_t bodyRgb;
    bool marks;
  };
  const Case cases[] = {
      {"known", kUnitTypeCombat, 0, 0, false, 0, false, kPicture12Rgb, true},
      {"known, of a formation", kUnitTypeCombat, 1, 0, false, 0, false, kPicture12Rgb, true},
      {"identity hidden", kUnitTypeCombat, 0, 1, false, 0, false, kGenericRgb, false},
      {"identity hidden, of a formation", kUnitTypeCombat, 1, 1, false, 0, false, kGenericRgb, false},
      {"hidden, eliminated view", kUnitTypeCombat, 0, 1, true, 0, false, kPicture12Rgb, true},
      {"headquarters", kUnitTypeHeadquarters, 1, 0, false, 0, false, kPicture12Rgb, false},
      {"no marks", kUnitTypeCombat, 0, 0, false, 1, false, kPicture12Rgb, false},
      {"alt", kUnitTypeCombat, 0, 0, false, 0, true, kGenericRgb, false},
  };
  for (const Case& test : cases) {
    paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kBackgroundRgb);
    UnitRecord& unit = markedUnit();
    unit.unitType = test.type;
    unit.formationKey = test.formationKey;
    unit.formationIndex = 0;
    unit.genericCounter = test.generic;
    unit.graphicSuppressed = test.noMarks;
    view_.eliminatedUnitsView = test.eliminatedView;
    ASSERT_TRUE(drawn(unit, -1, test.alt)) << test.name;
    EXPECT_EQ(body(), pixel(test.bodyRgb)) << test.name;
    const uint32_t markRgb = test.formationKey != 0 ? kBadgeRgb : kSymbol12Rgb;
    EXPECT_EQ(symbol() == pixel(markRgb), test.marks) << test.name;
    EXPECT_EQ(size() == pixel(kSizeRgb), test.marks) << test.name;
    EXPECT_EQ(held() == pixel(kHeldRgb), test.marks) << test.name;
    // The position class shows on every counter.
    EXPECT_EQ(dugIn(), pixel(kDugInRgb)) << test.name;
  }
}

TEST_F(UnitCounterTest, AFortFrameSurroundsTheCounterEvenAtTheSurfacesEdge) {
  UnitRecord& unit = addUnit(12);
  unit.entrenchClass = 2;
  ASSERT_TRUE(drawn(unit));
  EXPECT_EQ(at(kX + 10, kY - 2), pixel(kFortRgb));
  EXPECT_EQ(body(), pixel(kPicture12Rgb));

  // At the corner the frame is cut to the surface instead of failing.
  const DisplayLock lock(&graphics_);
  ASSERT_TRUE(drawUnitCounter(gameDatabase().units.back(), kSurface, 0, 0, -1, false));
  EXPECT_EQ(at(0, 10), pixel(kFortRgb));
  EXPECT_EQ(at(25, 10), pixel(kPicture12Rgb));
}

TEST_F(UnitCounterTest, ZeroIsDrawnAsANumberAndNegativeNumbersAreNot) {
  struct Case {
    int32_t number;
    bool shown;
  };
  for (const Case& test : {Case{0, true}, Case{12, true}, Case{-1, false}, Case{-7, false}}) {
    paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kBackgroundRgb);
    ASSERT_TRUE(drawn(addUnit(12), test.number)) << test.number;
    // The number stands centred at (13, 6) of the counter, white-edged.
    EXPECT_EQ(anyPixelOf(kX, kY, 26, 26, kWhiteRgb), test.shown) << test.number;
  }
}

TEST_F(UnitCounterTest, TheNumberStyleKeepsOrResetsItsValues) {
  setCounterNumberStyle(0, pixel(0x00FF00));
  ASSERT_TRUE(drawn(addUnit(12), 7));
  EXPECT_TRUE(anyPixelOf(kX, kY, 26, 26, 0x00FF00));
  setCounterNumberStyle(-1, pixel(0xFF0000));
  EXPECT_EQ(counterNumberStyle().font, 0);
  setCounterNumberStyle(3, -1);
  EXPECT_EQ(counterNumberStyle().edgeColour, pixel(0xFF0000));
  setCounterNumberStyle(-1, -1);
  EXPECT_EQ(counterNumberStyle().font, 1);
  EXPECT_EQ(counterNumberStyle().edgeColour, pixel(kWhiteRgb));
}

TEST_F(UnitCounterTest, TheTintedCounterHidesTheIdentityAndLeavesTheFortFrameOff) {
  UnitRecord& unit = markedUnit();
  unit.entrenchClass = 2;
  unit.genericCounter = 1;
  const DisplayLock lock(&graphics_);
  // Level 0 paints the counter flat; its hex (x, y) holds it at (x + 6, y + 4).
  ASSERT_TRUE(drawUnitCounterTinted(unit, kSurface, kX - 6, kY - 4, 0, 0x0000FF));
  EXPECT_EQ(body(), pixel(0xFF0000));
  EXPECT_EQ(at(kX + 10, kY - 2), background());

  unit.genericCounter = 0;
  unit.entrenchClass = 1;
  ASSERT_TRUE(drawUnitCounterTinted(unit, kSurface, 100, 100, 8, 0x000000));
  // Level 8 mixes half the composed counter and its marks with black.
  EXPECT_EQ(at(106 + 24, 104 + 10), pixel((kPicture12Rgb >> 1) & 0x7F7F7F));
  EXPECT_EQ(at(106 + 5, 104 + 5), pixel((kSymbol12Rgb >> 1) & 0x7F7F7F));
  EXPECT_EQ(at(106 + 10, 104), pixel((kDugInRgb >> 1) & 0x7F7F7F));
}

// The highlighted formation's units are tinted at level 6 toward yellow, its
// attached units toward blue or cyan by their attachment colour; six tenths
// of the colour over the counter's (0, 0, 16) in 5-bit components.
TEST_F(UnitCounterTest, AHighlightedFormationsUnitsAreTintedByTheirAttachment) {
  paint(kCountrySheet, 33, 28, 26, 26, 0x000080);
  gameDatabase().formations.resize(2);
  struct Case {
    const char* name;
    int16_t formation;
    uint8_t attachment;
    uint8_t attachmentColour;
    uint16_t bodyPixel;
  };
  const Case cases[] = {
      {"in the formation", 0, 0, 0, packRgb565(19, 19, 6)},
      {"attached", 0, 2, 0, packRgb565(0, 19, 25)},
      {"attached, coloured", 0, 2, 1, packRgb565(5, 5, 25)},
      {"another formation", 1, 0, 0, packRgb565(0, 0, 16)},
  };
  selectFormation(0);
  for (const Case& test : cases) {
    UnitRecord& unit = addUnit(12);
    unit.formationIndex = test.formation;
    unit.attachedToHq = test.attachment;
    unit.inHqRange = test.attachmentColour;
    ASSERT_TRUE(drawn(unit)) << test.name;
    EXPECT_EQ(body(), test.bodyPixel) << test.name;
  }
  selectFormation(-1);
}

// In a tinted hex, a unit of the selected lead unit's sub-group is outlined
// below its badge: red at (2, 15) of the counter over a black shadow at (3, 16).
TEST_F(UnitCounterTest, UnitsOfTheSelectedSubGroupAreOutlined) {
  gameDatabase().formations.emplace_back();
  UnitRecord& lead = addUnit(12);
  lead.subFormation = 2;
  selectedStack().movingUnits[0] = 0;
  struct Case {
    uint8_t subGroup;
    uint8_t leadType;
    bool outlined;
  };
  const Case cases[] = {{2, kUnitTypeCombat, true}, {3, kUnitTypeCombat, false}, {2, kUnitTypeHeadquarters, false}};
  for (const Case& test : cases) {
    gameDatabase().units[0].unitType = test.leadType;
    UnitRecord unit = gameDatabase().units[0];
    unit.unitType = kUnitTypeCombat;
    unit.formationKey = 1;
    unit.formationIndex = 0;
    unit.subFormation = test.subGroup;
    const DisplayLock lock(&graphics_);
    ASSERT_TRUE(drawUnitCounterHighlighted(unit, kSurface, kX - 6, kY - 4, 6, 0xFFFFFF));
    EXPECT_EQ(at(kX + 2, kY + 15) == pixel(0xFF0000), test.outlined) << int{test.subGroup};
    EXPECT_EQ(at(kX + 16, kY + 24) == pixel(0x000000), test.outlined) << int{test.subGroup};
  }
  resetSelectedStack();
}

}  // namespace
