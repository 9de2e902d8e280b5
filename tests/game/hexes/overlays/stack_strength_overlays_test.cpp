/*
 * Checks the strength labels a stack's hex shows for defence and attack, first as computed values
 * (text, quality code, flags) and then as pixels of the painted label. A table row describes its
 * units as StackUnit values; place() puts them at (2, 2) and fills in their records together with
 * the country bonuses and terrain codes, and only then is a strength computed or a label painted.
 * In the pixel tests each cell of the label sheet is one flat colour, so a single pixel tells
 * which cell was copied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hexes/painter_test_fixture.h"
#include "data/records/game_state.h"
#include "game/hexes/overlays/stack_strengths.h"

namespace vostrel {
namespace {

// One unit of the stack at (2, 2), held by side 1 whose turn it is.
struct StackUnit {
  uint8_t type = kUnitTypeCombat;
  uint8_t defence = 1;
  uint8_t attack = 1;
  // The cases use three levels: 0 gives neither right, 1 lets a combat unit dig in without adding
  // to the attack, and 2 is needed for its attack to count.
  uint8_t ready = 0;  // canAct
  uint8_t entrenched = 0;
  bool unknown = false;
  uint8_t quality = 2;      // troop quality, 3 elite
  uint8_t antiTank = 0;     // the anti-tank quality code
  uint8_t tankAttack = 0;   // the tank-attack quality code
};

class StackStrengthOverlayTest : public test::OverlayPainterTest {
protected:
  // Sets up the whole stack anew, bonuses and terrain codes included. A test that wants other
  // terrain codes must therefore write them after this call, or they are overwritten.
  void place(const std::vector<StackUnit>& stack) {
    std::vector<test::SmallMapUnit> units;
    for (const StackUnit& unit : stack) units.push_back({.side = 1, .unitType = unit.type, .column = 2, .row = 2});
    build(units);
    // Units are built in the order of the stack, so record i belongs to stack[i]. The strengths
    // are written after build() because the rows handed to it carry only side, type and position.
    for (size_t i = 0; i < stack.size(); ++i) {
      UnitRecord& unit = gameDatabase().units[i];
      unit.stepDefence[0] = stack[i].defence;
      unit.stepAttack[0] = stack[i].attack;
      unit.canAct = stack[i].ready;
      unit.entrenchClass = stack[i].entrenched;
      unit.unknownTypeActive = stack[i].unknown ? 1 : 0;
      unit.troopQuality = stack[i].quality;
      unit.antiTankShock = stack[i].antiTank;
      unit.tankAttack = stack[i].tankAttack;
    }
    CountryRecord& country = gameDatabase().countries[0];
    // Both bonuses are percentages added to a unit's own defence: a strength of 4 becomes 4 + 2 =
    // 6 when dug in and 4 + 4 = 8 in a fort.
    country.dugInStrengthBonus = 50;
    country.fortStrengthBonus = 100;
    TerrainTypeRecord& clear = gameDatabase().terrainTypes[1];
    // The two values differ so that the resulting quality code shows which one the ground
    // condition picked: 1 on good ground, 3 on bad.
    clear.antiTankGood = 1;
    clear.antiTankBad = 3;
  }
  void paintDefence() {
    DisplayLock lock(&graphics_);
    paintStackDefenceOverlay(2, 2, kHexX, kHexY, kSurface);
  }
  void paintAttack() {
    DisplayLock lock(&graphics_);
    paintAttackStrengthOverlay(2, 2, kHexX, kHexY, kSurface);
  }
  // A pixel of the label, which lands at (x + 1, y + 8) of the hex.
  uint16_t labelPixel(int32_t dx, int32_t dy) const { return hexPixel(1 + dx, 8 + dy); }
  // Counts over the full 36 by 16 label, because where exactly the glyph pixels fall depends on
  // the font. The tests only ask whether a text colour occurs at all.
  int labelPixelsOf(uint32_t rgb) const {
    int count = 0;
    for (int32_t dy = 0; dy < 16; ++dy) {
      for (int32_t dx = 0; dx < 36; ++dx) count += labelPixel(dx, dy) == pixel(rgb) ? 1 : 0;
    }
    return count;
  }
};

// The terrain's code is the starting quality and a known unit's higher code replaces it. An
// unknown unit adds nothing to the sum but leaves a trace in the text: a plus behind a known part
// above 0, or a lone question mark when that part is 0.
TEST_F(StackStrengthOverlayTest, DefenceSumsTheStackAndDoubtsUnknownStrengths) {
  struct Case {
    const char* name;
    std::vector<StackUnit> stack;
    int ground;
    std::string text;
    int quality;
    bool entrenched;
    bool elite;
    bool mayDigIn;
  };
  // Worked rows: the entrenched pair gives 6 + 8 = 14; units of 3 and an unknown 5 give "3+",
  // never 8; terrain code 1 with unit codes 3 and 2 gives quality 3.
  const std::vector<Case> cases = {
      {"known units add up", {{.defence = 3}, {.defence = 2}}, 1, "5", 1, false, false, false},
      {"dug in + 50 %, fort + 100 %",
       {{.defence = 4, .entrenched = 1}, {.defence = 4, .entrenched = 2}},
       1, "14", 1, true, false, false},
      {"an unknown unit leaves the known part with a plus",
       {{.defence = 3}, {.defence = 5, .unknown = true}}, 1, "3+", 1, false, false, false},
      {"only unknown strengths", {{.defence = 5, .unknown = true}}, 1, "?", 1, false, false, false},
      {"an unknown unit beside a known one of no strength",
       {{.defence = 0}, {.defence = 5, .unknown = true}}, 1, "?", 1, false, false, false},
      {"the best anti-tank code of the known units",
       {{.defence = 1, .antiTank = 3}, {.defence = 1, .antiTank = 2}}, 1, "2", 3, false, false, false},
      {"bad ground starts from the terrain's other value", {{.defence = 1}}, 2, "1", 3, false, false, false},
      {"a ready unit may dig in; an elite one marks the stack",
       {{.defence = 2, .ready = 1, .quality = 3}}, 1, "2", 1, false, true, true},
      {"a headquarters never digs in", {{.type = kUnitTypeHeadquarters, .defence = 2, .ready = 1}}, 1, "2", 1,
       false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    place(c.stack);
    // The condition decides which terrain code stackDefence() starts from, so it has to be set
    // before that call.
    setGroundCondition(gameState(), c.ground);
    const StackDefence defence = stackDefence(cell());
    EXPECT_EQ(stackDefenceText(defence), c.text);
    EXPECT_EQ(defence.quality, c.quality);
    EXPECT_EQ(defence.entrenched, c.entrenched);
    EXPECT_EQ(defence.elite, c.elite);
    EXPECT_EQ(defence.mayDigIn, c.mayDigIn);
  }
}

// Unlike defence, a single unknown unit among those that count turns the whole attack text into a
// question mark. Units that do not count are ignored for quality and elite as well as for the sum.
TEST_F(StackStrengthOverlayTest, AttackSumsOnlyReadyCombatUnits) {
  struct Case {
    const char* name;
    std::vector<StackUnit> stack;
    std::string text;
    int quality;
    bool elite;
  };
  // In the second row the unit with ready 1 is elite and has code 4, yet the result is "2", 0 and
  // not elite: only the last unit counts. In the last row the higher of the codes 2 and 4 wins.
  const std::vector<Case> cases = {
      {"ready combat units add up", {{.attack = 4, .ready = 2}, {.attack = 3, .ready = 2}}, "7", 0, false},
      {"a unit without attack supply and an artillery unit do not count",
       {{.attack = 4, .ready = 1, .quality = 3, .tankAttack = 4},
        {.type = kUnitTypeArtillery, .attack = 5, .ready = 2},
        {.attack = 2, .ready = 2}},
       "2", 0, false},
      {"an unknown strength", {{.attack = 4, .ready = 2}, {.attack = 3, .ready = 2, .unknown = true}}, "?", 0,
       false},
      {"the best tank-attack code; an elite unit",
       {{.attack = 1, .ready = 2, .tankAttack = 2}, {.attack = 1, .ready = 2, .quality = 3, .tankAttack = 4}}, "2",
       4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    place(c.stack);
    const StackAttack attack = stackAttack(cell());
    EXPECT_EQ(stackAttackText(attack), c.text);
    EXPECT_EQ(attack.quality, c.quality);
    EXPECT_EQ(attack.elite, c.elite);
  }
}

// Entrenched and elite choose the background independently, which gives four cells; the dig-in
// icon and the quality symbol are laid over it.
TEST_F(StackStrengthOverlayTest, DefenceLabelTakesItsBackgroundIconAndSymbolFromTheLabelSheet) {
  struct Case {
    const char* name;
    StackUnit unit;
    uint32_t background;
    bool icon;
  };
  constexpr uint32_t kElite = 0x102030;
  constexpr uint32_t kPlain = 0x203040;
  constexpr uint32_t kEliteEntrenched = 0x304050;
  constexpr uint32_t kPlainEntrenched = 0x405060;
  constexpr uint32_t kIcon = 0x506070;
  constexpr uint32_t kSymbol = 0x607080;
  paint(kLabelSheet, 472, 683, 36, 16, kElite);
  paint(kLabelSheet, 472, 700, 36, 16, kPlain);
  // The entrenched backgrounds lie 34 rows below their plain counterparts, for elite and ordinary
  // stacks alike.
  paint(kLabelSheet, 472, 683 + 34, 36, 16, kEliteEntrenched);
  paint(kLabelSheet, 472, 700 + 34, 36, 16, kPlainEntrenched);
  paint(kLabelSheet, 437, 209, 14, 14, kIcon);
  // Symbols are stacked upwards, 13 rows per quality code: code 2 starts at row 531 - 26 = 505.
  // Defence symbols start at column 255, attack symbols at 239.
  paint(kLabelSheet, 255, 531 - 13 * 2, 15, 12, kSymbol);
  const std::vector<Case> cases = {
      {"plain", {}, kPlain, false},
      {"elite", {.quality = 3}, kElite, false},
      {"entrenched", {.entrenched = 1}, kPlainEntrenched, false},
      {"elite and entrenched", {.entrenched = 2, .quality = 3}, kEliteEntrenched, false},
      {"may dig in", {.ready = 1}, kPlain, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    place({c.unit});
    // place() has just written 1 here. The unit's own code is 0, so this 2 becomes the quality and
    // selects the symbol painted above.
    gameDatabase().terrainTypes[1].antiTankGood = 2;
    clearSurface();
    paintDefence();
    // Two opposite corners show that the background covers the full 36 by 16 area and that neither
    // the icon nor the symbol reaches there.
    EXPECT_EQ(labelPixel(0, 15), pixel(c.background));
    EXPECT_EQ(labelPixel(35, 0), pixel(c.background));
    EXPECT_EQ(labelPixel(2, 14), pixel(c.icon ? kIcon : c.background));
    EXPECT_EQ(labelPixel(16, 4), pixel(kSymbol));  // quality 2, from the terrain
    // One pixel left of and above the label's corner at (1, 8), the ground must remain.
    EXPECT_EQ(hexPixel(0, 7), pixel(kGroundRgb));
  }
}

// The second text colour tells a reader how far to rely on the number: yellow for "7+", white for
// a plain "7" and also for "?", where no known part exists.
TEST_F(StackStrengthOverlayTest, DefenceTextShadowIsYellowOnlyForAPartlyKnownTotal) {
  struct Case {
    const char* name;
    std::vector<StackUnit> stack;
    bool yellow;
  };
  const std::vector<Case> cases = {
      {"known", {{.defence = 7}}, false},
      {"partly known", {{.defence = 7}, {.defence = 2, .unknown = true}}, true},
      {"unknown", {{.defence = 2, .unknown = true}}, false},
  };
  // A background unlike black, white and yellow keeps the pixel counts below to the text alone.
  paint(kLabelSheet, 472, 700, 36, 16, 0x203040);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    place(c.stack);
    clearSurface();
    paintDefence();
    EXPECT_EQ(labelPixelsOf(0xFFFF00) > 0, c.yellow);
    EXPECT_EQ(labelPixelsOf(0xFFFFFF) > 0, !c.yellow);
    EXPECT_GT(labelPixelsOf(0x000000), 0);
  }
}

// The painter does two things, a green tint over the hex and the label on top, so the test probes
// one pixel above the label and two inside it.
TEST_F(StackStrengthOverlayTest, AttackTintsTheHexGreenUnderItsLabel) {
  struct Case {
    const char* name;
    StackUnit unit;
    uint32_t background;
  };
  constexpr uint32_t kElite = 0x102030;
  constexpr uint32_t kPlain = 0x203040;
  constexpr uint32_t kSymbol = 0x607080;
  paint(kLabelSheet, 472, 649, 36, 16, kElite);
  paint(kLabelSheet, 472, 666, 36, 16, kPlain);
  // Code 3 lies at row 531 - 39 = 492, in the attack column of the symbols.
  paint(kLabelSheet, 239, 531 - 13 * 3, 15, 12, kSymbol);
  const std::vector<Case> cases = {
      {"plain", {.ready = 2, .tankAttack = 3}, kPlain},
      {"elite", {.ready = 2, .quality = 3, .tankAttack = 3}, kElite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    place({c.unit});
    clearSurface();
    // The same tint applied to the reference hex gives the expected colour, so no blended value
    // has to be written down here.
    ASSERT_TRUE(graphics_.qvgsTintHex(kSurface, kReferenceX, kHexY, kSurface, kReferenceX, kHexY, 8, 0x00C000));
    paintAttack();
    // Row 3 lies above the label, which begins at row 8. The second check makes sure the tint
    // changed the ground, as two untinted hexes would also match.
    EXPECT_EQ(hexPixel(19, 3), pixelAt(kSurface, kReferenceX + 19, kHexY + 3));
    EXPECT_NE(hexPixel(19, 3), pixel(kGroundRgb));
    EXPECT_EQ(labelPixel(0, 15), pixel(c.background));
    EXPECT_EQ(labelPixel(16, 4), pixel(kSymbol));
  }
}

}  // namespace
}  // namespace vostrel
