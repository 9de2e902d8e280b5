/*
 * Checks the value overlay, which writes or marks one kind of information on a hex, chosen by an
 * option. Each test puts values into the cell at (2, 2), the unit records or a scripted computer
 * opponent, draws the overlay, and rebuilds the expected result step by step in a reference hex
 * for comparison. Kinds 0 to 2, 5, 6, 8 and 9 are text, 3 and 4 show the computer's attack and
 * fire matrices, and 10 shows the targets of the selected artillery unit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hexes/overlays/overlay_test_fixture.h"
#include "game/hexes/value_overlays/hex_value_overlay.h"
#include "rules/battles/resolution/combat_table_texts.h"
#include "rules/map/movement/move_cost_grid.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel::hex_value_overlay_test {
namespace {

constexpr uint32_t kBrightGreen = 0x00FF00;
constexpr uint32_t kOlive = 0xC0C000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kYellow = 0xFFFF00;
constexpr uint32_t kBlack = 0x000000;

class HexValueOverlayTest : public test::HexOverlayTest {
protected:
  // Two options work together: one turns the overlay on, the other says which kind. Both stay set
  // until changed, so a test that needs a bare hex must draw it before calling this.
  void showOverlay(int16_t kind) {
    setDisplayOption(SWITCH_VALUE_OVERLAY, 1);
    setDisplayOption(SWITCH_VALUE_OVERLAY_KIND, kind);
  }
  void drawOverlay() {
    DisplayLock lock(&graphics_);
    drawHexValueOverlay(2, 2, kSurface, kHexX, kHexY);
  }
  // Marks on sheet 19 are blended into the ground at a level, so the reference must use the same
  // level to match.
  void referenceBlend(int32_t sourceX, int32_t sourceY, int32_t level) {
    ASSERT_TRUE(graphics_.qvgsBlendHex(19, sourceX, sourceY, kSurface, kReferenceX, kHexY, level));
  }
  // Here x and y are offsets inside the reference hex, while the source position is absolute in
  // the picture.
  void referenceCopy(int32_t picture, int32_t sourceX, int32_t sourceY, int32_t w, int32_t h, int32_t x, int32_t y) {
    ASSERT_TRUE(graphics_.qvgsTrans(picture, sourceX, sourceY, w, h, kSurface, kReferenceX + x, kHexY + y));
  }
};

// Compares each kind with the same hex drawn without an overlay. The range mark, enemy distance
// and shared text are filled in first so that kinds 5, 8 and 9 have something to show, which
// proves that kind 7's silence is not caused by missing data.
TEST_F(HexValueOverlayTest, Kind7AddsNothingWhereOtherKindsShowTheHexsValues) {
  struct Case {
    int16_t kind;
    bool changesHex;
  };
  const std::vector<Case> cases = {{7, false}, {5, true}, {8, true}, {9, true}};
  setHexField(cell(), kHqRangeMark, 5);
  setHexField(cell(), kNearestEnemyDistance, 6);
  sharedTextBuffer() = "42";
  clearSurface();
  drawContents();
  // This baseline must be taken before the loop, since the first showOverlay() turns the option on
  // for good.
  std::vector<uint16_t> without;
  for (int32_t y = 0; y < 32; ++y) {
    for (int32_t x = 0; x < 38; ++x) without.push_back(pixelAt(kSurface, kHexX + x, kHexY + y));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    showOverlay(c.kind);
    clearSurface();
    drawContents();
    std::vector<uint16_t> with;
    for (int32_t y = 0; y < 32; ++y) {
      for (int32_t x = 0; x < 38; ++x) with.push_back(pixelAt(kSurface, kHexX + x, kHexY + y));
    }
    EXPECT_EQ(with != without, c.changesHex);
  }
}

// Kind 2 shows the range mark less one, even for 0, which gives "-1". Kinds 5 and 6 show it
// unchanged and kind 8 shows the enemy distance; the rows where kind 6 or 8 has a value of 0 write
// nothing.
TEST_F(HexValueOverlayTest, TextKindsWriteTheirValueInTheirColour) {
  struct Line {
    std::string text;
    int32_t y;
    uint32_t secondRgb;
  };
  struct Case {
    const char* name;
    int16_t kind;
    uint16_t rangeWork;      // word 21's low byte
    uint16_t enemyDistance;  // word 24's low byte
    std::vector<Line> lines;
  };
  // The two empty rows give the other field a value, 3 or 4, so reading the wrong field would
  // leave a number on the hex.
  const std::vector<Case> cases = {
      {"spent points", 0, 0, 0, {{describeMoveCell(2, 2, 3), 10, kBrightGreen}}},
      {"step costs on two lines", 1, 0, 0,
       {{describeMoveCell(2, 2, 1), 6, kOlive}, {describeMoveCell(2, 2, 2), 18, kOlive}}},
      {"range work less one", 2, 5, 0, {{"4", 10, kWhite}}},
      {"range work 0 shows -1", 2, 0, 0, {{"-1", 10, kWhite}}},
      {"range work", 5, 7, 0, {{"7", 10, kBrightGreen}}},
      {"range work again", 6, 12, 0, {{"12", 10, kBrightGreen}}},
      {"no range work", 6, 0, 3, {}},
      {"enemy distance", 8, 0, 9, {{"9", 10, kBrightGreen}}},
      {"no enemy distance", 8, 4, 0, {}},
      {"the shared text", 9, 0, 0, {{"AB", 10, kBrightGreen}}},
  };
  sharedTextBuffer() = "AB";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    showOverlay(c.kind);
    clearSurface();
    setHexField(cell(), kHqRangeMark, c.rangeWork);
    setHexField(cell(), kNearestEnemyDistance, c.enemyDistance);
    // If the overlay read the whole word instead of its low byte, this 77 would change the
    // distance shown.
    setHexField(cell(), kPenaltyValueS1, 77);  // the other byte of word 24
    drawOverlay();
    for (const Line& line : c.lines) referenceText(line.text.c_str(), 19, line.y, line.secondRgb, 3, false);
    EXPECT_TRUE(hexMatchesReference());
  }
}

// An artillery unit of side 1 at (1, 1), selected, aims at the hex (2, 2).
class FireRangeOverlayTest : public HexValueOverlayTest {
protected:
  void SetUp() override {
    HexValueOverlayTest::SetUp();
    build({{.side = 1, .country = 0, .unitType = kUnitTypeArtillery, .column = 1, .row = 1},
           {.side = 2, .country = 1, .column = 2, .row = 2}});
    gameDatabase().units[0].ifAttackRating = 4;
    // Unit 0 is the gun built above. The selection, the target mark on the cell and kind 10 are
    // all needed before anything shows; the tests then take single conditions away.
    selectedStack().movingUnits[0] = 0;
    setFireOverlayUnit(3, 0);
    setHexField(cell(), kBombardTarget, 1);
    showOverlay(10);
    // Marker cells are 38 by 32, sixteen to a row: cell 40 is column 8, row 2, so it starts at (8
    // * 38, 2 * 32) = (304, 64).
    fill(19, 0x2040E0, 304, 64, 38, 32);   // cell 40
    fill(19, 0xE0A020, 304, 128, 38, 32);  // cell 72
    fill(19, 0x20E0A0, 342, 128, 38, 32);  // cell 73
    // Three small pips, told apart by colour: the first stands for a bombardment that hit, the
    // second for one that did not, the third for one still allowed.
    fill(17, 0xE00000, 422, 232, 4, 4);
    fill(17, 0x00E000, 427, 232, 4, 4);
    fill(17, 0x0000E0, 432, 232, 4, 4);
  }
  // The limit is read for the current turn from the country of the firing unit, which is country 0
  // here.
  void setLimit(uint8_t limit) { gameDatabase().countries[0].turnTable[gameState().turn][12] = limit; }
};

// Pips run in the order hits, other bombardments, remaining ones. With 1 hit, 2 bombardments and a
// limit of 3 that is one of each: 1, 2 - 1 and 3 - 2.
TEST_F(FireRangeOverlayTest, TargetsShowTheirMarkAndAPipPerBombardmentAllowed) {
  struct Case {
    const char* name;
    bool strongPoint;
    uint16_t hits;
    uint16_t bombardments;
    uint8_t limit;
    bool naval;
    int32_t cellX;
    int32_t cellY;
    int32_t level;
    std::vector<int32_t> pipSourcesX;
  };
  // Once the bombardments reach the limit, the mark changes to cell 40 at level 2; a limit of 0 is
  // reached from the start. A gun on a naval lane keeps the ordinary mark but shows no pips.
  const std::vector<Case> cases = {
      {"units", false, 1, 2, 3, false, 304, 128, 10, {422, 427, 432}},
      {"a strong point", true, 0, 0, 2, false, 342, 128, 10, {432, 432}},
      {"the limit reached", false, 1, 2, 2, false, 304, 64, 2, {422, 427}},
      {"a limit of 0", false, 0, 0, 0, false, 304, 64, 2, {}},
      {"a gun on a naval lane", false, 0, 1, 2, true, 304, 128, 10, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearSurface();
    // Index 0 is a real strong point, so its absence has to be written as kNoIndex and not as 0.
    setStrongPoint(cell(), c.strongPoint ? 0 : kNoIndex);
    setHexField(cell(), kUnitHitCount, c.hits);
    setHexField(cell(), kBombardCount, c.bombardments);
    gameDatabase().units[0].onNavalLane = c.naval ? 1 : 0;
    setLimit(c.limit);
    drawOverlay();
    referenceBlend(c.cellX, c.cellY, c.level);
    for (size_t pip = 0; pip < c.pipSourcesX.size(); ++pip) {
      // Pips are 6 columns apart, so three of them start at columns 8, 14 and 20 of the hex.
      referenceCopy(17, c.pipSourcesX[pip], 232, 4, 4, 8 + 6 * static_cast<int32_t>(pip), 1);
    }
    EXPECT_TRUE(hexMatchesReference());
  }
}

// Each row breaks exactly one condition and leaves the others in order, so an untouched hex can be
// put down to that condition.
TEST_F(FireRangeOverlayTest, NothingShowsWhereTheUnitCannotFireOrTheViewForbidsIt) {
  struct Case {
    const char* name;
    bool target;
    int16_t computerMoving;
    int16_t eliminatedView;
    bool selected;
  };
  const std::vector<Case> cases = {
      {"not a marked target", false, 0, 0, true},
      {"the computer moving", true, 1, 0, true},
      {"the eliminated units shown", true, 0, 1, true},
      {"no unit selected", true, 0, 0, false},
  };
  // The limit of 2 leaves bombardments open, so the limit cannot be what changes the result.
  setLimit(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScriptedComputerOpponent computer;
    computer.moving = c.computerMoving;
    mainScreenState().eliminatedUnitsViewOn = c.eliminatedView;
    selectedStack().movingUnits[0] = c.selected ? 0 : -1;
    setHexField(cell(), kBombardTarget, c.target ? 1 : 0);
    clearSurface();
    drawOverlay();
    EXPECT_TRUE(hexUntouched());
  }
}

// The computer's attack matrix aims at the enemy unit in the hex.
class AttackMatrixOverlayTest : public HexValueOverlayTest {
protected:
  void SetUp() override {
    HexValueOverlayTest::SetUp();
    build({{.side = 2, .country = 1, .column = 2, .row = 2}});
    showOverlay(3);
    // Cells 56 to 58 are the washes for poor, fair and good odds, in that order.
    fill(19, 0xA02020, 304, 96, 38, 32);  // cell 56
    fill(19, 0x20A020, 342, 96, 38, 32);  // cell 57
    fill(19, 0x2020A0, 380, 96, 38, 32);  // cell 58
    // Every face gets its own colour in both dice columns, so a wrong face or a swapped die shows
    // up. The faces lie 13 rows apart, starting at row 517.
    for (int face = 1; face <= 6; ++face) {
      fill(48, 0x101010 * static_cast<uint32_t>(face), 153, (face - 1) * 13 + 517, 12, 12);
      fill(48, 0x0A0A30 * static_cast<uint32_t>(face), 179, (face - 1) * 13 + 517, 12, 12);
    }
  }
  test::ScriptedComputerOpponent computer_;
};

// The odds pick the wash: 1 to 3 the first cell, 4 to 7 the second, 8 and 9 the third in these
// rows. What is known of the target then decides whether the odds text and dice appear or just a
// question mark; the wash stays the same either way.
TEST_F(AttackMatrixOverlayTest, TheOddsMarkTextAndDiceFollowTheEntryAndWhatIsKnownOfTheTarget) {
  struct Case {
    const char* name;
    uint8_t odds;
    uint16_t word1;
    uint8_t sighting;
    uint8_t unknownType;
    int32_t cellX;
    bool question;  // "?" in place of the odds text, and no dice
    uint32_t lettersRgb;
    uint32_t edgesRgb;
    int firstFace;  // 0: none
    int secondFace;
  };
  // The word packs the dice as three bits each, the first from bit 3 and the second from bit 6: 2
  // * 8 + 6 * 64 = 400. A face of 0 means no die.
  const uint16_t faces2and6 = (2 << 3) | (6 << 6);
  // Bit 9 recolours the text without changing the wash. A target not fully seen turns the edges
  // grey, while one of unknown type keeps the colours of its odds.
  const std::vector<Case> cases = {
      {"poor odds, white on their red wash", 2, faces2and6, 0, 0, 304, false, kWhite, kBlack, 2, 6},
      {"fair odds", 4, 1 << 3, 0, 0, 342, false, kBlack, kOlive, 1, 0},
      {"good odds", 8, 0, 0, 0, 380, false, kBlack, kYellow, 0, 0},
      {"bit 9 turns the colour bright green", 7, (1 << 9) | (3 << 6), 0, 0, 342, false, kBlack, kBrightGreen, 0, 3},
      {"bit 9 on poor odds", 3, 1 << 9, 0, 0, 304, false, kBlack, kBrightGreen, 0, 0},
      {"a partly seen target", 9, faces2and6, 1, 0, 380, true, kBlack, kGrey, 0, 0},
      {"a hidden target", 1, faces2and6, 2, 0, 304, true, kBlack, kGrey, 0, 0},
      {"a unit of unknown type", 5, faces2and6, 0, 1, 342, true, kBlack, kOlive, 0, 0},
      {"a unit of unknown type at poor odds", 2, faces2and6, 0, 1, 304, true, kWhite, kBlack, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gameDatabase().units[0].sighting = c.sighting;
    gameDatabase().units[0].unknownTypeActive = c.unknownType;
    computer_.attackMatrix[{2, 2}] = {0, c.odds, c.word1};
    clearSurface();
    drawOverlay();
    // The reference is built in the order wash, dice, text, so that the text ends on top where
    // they meet.
    referenceBlend(c.cellX, 96, 6);
    if (c.firstFace != 0) referenceCopy(48, 153, (c.firstFace - 1) * 13 + 517, 12, 12, 7, 19);
    if (c.secondFace != 0) referenceCopy(48, 179, (c.secondFace - 1) * 13 + 517, 12, 12, 19, 19);
    const std::string text = c.question ? "?" : std::string(getCrtResultText(0, c.odds));
    referenceText(text.c_str(), 19, 10, c.edgesRgb, 3, true, c.lettersRgb);
    EXPECT_TRUE(hexMatchesReference());
  }
}

// The surface is not cleared between the two parts, because the first must leave it untouched. The
// entry added for the second has good odds and would show without the eliminated view.
TEST_F(AttackMatrixOverlayTest, AHexWithoutAnEntryOrUnderTheEliminatedViewShowsNothing) {
  clearSurface();
  drawOverlay();
  EXPECT_TRUE(hexUntouched()) << "no entry";
  computer_.attackMatrix[{2, 2}] = {0, 8, 0};
  mainScreenState().eliminatedUnitsViewOn = 1;
  drawOverlay();
  EXPECT_TRUE(hexUntouched()) << "eliminated units shown";
}

// The computer's fire matrix aims at the enemy unit in the hex.
class FireMatrixOverlayTest : public HexValueOverlayTest {
protected:
  void SetUp() override {
    HexValueOverlayTest::SetUp();
    build({{.side = 2, .country = 1, .column = 2, .row = 2}});
    showOverlay(4);
  }
  test::ScriptedComputerOpponent computer_;
};

// The entry's first value picks the row, the second is a count and the third a cost. A count gives
// two small symbols, a cost one large symbol, and neither gives one small symbol; the sighting
// moves the source to another column.
TEST_F(FireMatrixOverlayTest, TheSymbolComesFromTheColumnOfWhatIsKnownAndTheRowOfItsValue) {
  struct Place {
    int32_t x;
    int32_t y;
  };
  struct Case {
    const char* name;
    FireTargetView entry;
    uint8_t sighting;
    int32_t picture;
    int32_t sourceX;
    int32_t sourceY;
    int32_t width;
    int32_t height;
    std::vector<Place> places;
  };
  // Small rows are 19 apart, so value 2 is at 330 + 19 = 349; large rows are 27 apart, so value 3
  // is at 441 + 2 * 27 = 495. A value of 0 shows nothing, even with a count and a cost present.
  const std::vector<Case> cases = {
      {"a count of 1: the first small row twice", {1, 1, 0}, 0, 30, 355, 330, 16, 18, {{3, 3}, {14, 11}}},
      {"a target not fully seen", {1, 2, 0}, 1, 30, 406, 330, 16, 18, {{3, 3}, {14, 11}}},
      {"a cost: the large sheet", {1, 0, 4}, 0, 48, 435, 441, 23, 26, {{5, 3}}},
      {"a cost, the target not fully seen", {3, 0, 4}, 1, 48, 459, 495, 23, 26, {{5, 3}}},
      {"neither: one small symbol", {2, 0, 0}, 0, 30, 355, 349, 16, 18, {{8, 7}}},
      {"value 0", {0, 1, 1}, 0, 30, 355, 330, 16, 18, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gameDatabase().units[0].sighting = c.sighting;
    computer_.fireMatrix[{2, 2}] = c.entry;
    // Both sheets are wiped for each case, so only the expected symbol has colour and one taken
    // from an earlier case's place cannot pass.
    fill(30, kKeyRgb);
    fill(48, kKeyRgb);
    fill(c.picture, 0x30C0F0, c.sourceX, c.sourceY, c.width, c.height);
    clearSurface();
    drawOverlay();
    for (const Place& place : c.places) {
      referenceCopy(c.picture, c.sourceX, c.sourceY, c.width, c.height, place.x, place.y);
    }
    EXPECT_TRUE(hexMatchesReference());
  }
}

}  // namespace
}  // namespace vostrel::hex_value_overlay_test
