/*
 * Checks the tint that drawContents() lays over a hex while the plan marks are switched on and a
 * unit of a computer side is selected. The link runs from the selected unit to its formation, then
 * to an operation in the side's block, and then to that operation's area hexes, so SetUp() joins
 * all of these. The tests change one condition at a time, redraw and read the pixel at the hex
 * centre.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "ai/overlays/plan_overlays.h"
#include "data/records/ai/ai_operation_record.h"
#include "game/hexes/overlays/overlay_test_fixture.h"
#include "rules/map/marks/map_mark_flags.h"

namespace vostrel {
namespace {

constexpr uint32_t kPlanMarkCyan = 0x00FFFF;
constexpr uint32_t kPlanMarkRed = 0xFF0000;
constexpr uint32_t kPlanMarkBlack = 0x000000;

// The hex (2, 2) drawn with the computer's plan shown by the map key: an Axis
// unit at (4, 4), selected, whose formation's operation holds the hex.
class HexContentsPlanMarksTest : public test::HexSurfaceTest {
protected:
  void SetUp() override {
    startPictures(48, {{1, 400, 330}, {2, 700, 250}, {3, 700, 250}, {4, 600, 300}, {5, 600, 300},
                       {11, 1024, 768}, {13, 860, 40}, {17, 600, 450}, {18, 880, 660}, {19, 608, 512},
                       {23, 720, 160}, {31, 720, 320}, {48, 626, 420}});
    build({{.side = 1, .country = 0, .unitType = 5, .moveClass = 1, .column = 4, .row = 4, .steps = 1}});
    // Index 0 joins each step: unit 0 to formation 0, and formation 0 to operation 0 of side 1.
    // The lists receive copies of these locals, so a test changes the records through the global
    // lists.
    FormationRecord formation;
    formation.side = 1;
    formation.aiOperationIndex = 0;
    gameDatabase().formations = {formation};
    gameDatabase().units[0].formationIndex = 0;
    AiOperationRecord operation;
    operation.areaHexes = {{0, 2, 2}};
    gameGlobals().aiSideBlocks[1].operations = {operation};
    gameState().sideOptions[1][kOptionComputerLevel] = 1;
    selectedStack().units[0] = 0;
    selectedStack().movingUnits[0] = 0;
    selectedStack().selected = 1;
    mapMarkFlags().aiScriptMarksShown = 1;
  }
  void TearDown() override {
    mapMarkFlags() = MapMarkFlags{};
    hexContentsState() = {};
    resetSelectedStack();
  }

  // The ground with a quarter of `rgb` over it, in the display's five-bit steps.
  uint16_t tinted(uint32_t rgb) const {
    // Mixes five-bit channels with weights 4 and 12 out of 16, rounding down. Over a ground
    // channel of 16, a full 31 gives (124 + 192) >> 4 = 19, and black gives 192 >> 4 = 12.
    uint32_t result = 0;
    for (const int shift : {16, 8, 0}) {
      const uint32_t top = (rgb >> shift & 0xFF) >> 3;
      const uint32_t under = (kGroundRgb >> shift & 0xFF) >> 3;
      result |= ((top * 4 + under * 12) >> 4) << 3 << shift;
    }
    return pixel(result);
  }
  // Splits the packed pixels into 5, 6 and 5 bits and allows a difference of two in each. One
  // five-bit step of tinted() is two steps in the six-bit green.
  bool near(uint16_t actual, uint16_t expected) const {
    const auto channels = [](uint16_t value) {
      return std::array<int, 3>{value >> 11, value >> 5 & 0x3F, value & 0x1F};
    };
    const std::array<int, 3> a = channels(actual);
    const std::array<int, 3> e = channels(expected);
    for (size_t i = 0; i < 3; ++i) {
      if (std::abs(a[i] - e[i]) > 2) return false;
    }
    return true;
  }
  uint16_t hexCentre() const { return pixelAt(kSurface, kHexX + 19, kHexY + 16); }
};

TEST_F(HexContentsPlanMarksTest, WithTheKeyOnASelectedAxisUnitTintsItsArea) {
  const struct {
    const char* name;
    uint16_t control;
    bool inArea;
    uint32_t colour;
  } cases[] = {
      {"class 0 cyan", 1, true, kPlanMarkCyan},
      {"no control red", 0, true, kPlanMarkRed},
      {"outside black", 1, false, kPlanMarkBlack},
  };
  for (const auto& c : cases) {
    fill(kSurface, kGroundRgb);
    setHexField(cell(), kControl, c.control);
    // Moving the area's only hex to column 5 puts (2, 2) outside the operation, which tints it
    // black instead of leaving it plain.
    gameGlobals().aiSideBlocks[1].operations[0].areaHexes[0].column = c.inArea ? 2 : 5;
    drawContents();
    EXPECT_TRUE(near(hexCentre(), tinted(c.colour))) << c.name;
  }
}

TEST_F(HexContentsPlanMarksTest, APersonsUnitOrTheKeyOffDrawsNothing) {
  const struct {
    const char* name;
    int16_t computerLevel;
    int16_t keyOn;
  } cases[] = {{"a person's unit", 0, 1}, {"the key off", 1, 0}};
  for (const auto& c : cases) {
    fill(kSurface, kGroundRgb);
    gameState().sideOptions[1][kOptionComputerLevel] = c.computerLevel;
    mapMarkFlags().aiScriptMarksShown = c.keyOn;
    drawContents();
    // Compared exactly, without near(), because no blending may touch the ground here.
    EXPECT_EQ(hexCentre(), pixel(kGroundRgb)) << c.name;
  }
}

}  // namespace
}  // namespace vostrel
