/*
 * Tests the ground of a single hex, from the painted map up through the grid, front line, markers,
 * bridges and shadings laid on it. Each test paints the source cells in colours of their own, sets
 * the hex's fields and the display switches, draws the hex and reads the pixel at its middle. That
 * pixel tells which cell was chosen and whether it was copied or blended. Tables of cases reuse
 * one map, so each case must overwrite or clear the state the one before it left.
 */
#include "game/hexes/ground/hex_ground.h"

#include <gtest/gtest.h>

#include "data/game_database.h"
#include "hex_ground_fixture.h"
#include "rules/map/display_switches.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/orders/replay/replay_state.h"

namespace vostrel::test {
namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kYellow = 0xFFFF00;
constexpr uint32_t kCyan = 0x00FFFF;
constexpr uint32_t kBlack = 0x000000;

// The column is the remainder and the row the quotient: cell 261 of 16 columns is column 5, row
// 16, so (190, 512). A column count of 0 must give the origin instead of a division by zero.
TEST(PictureCellOrigin, CountsCellsAlongRowsOf38By32) {
  struct Case {
    int32_t cell;
    int32_t columns;
    int32_t x;
    int32_t y;
  };
  for (const Case& test : {Case{0, 16, 0, 0}, Case{97, 16, 38, 192}, Case{53, 16, 190, 96}, Case{261, 16, 190, 512},
                           Case{7, 5, 76, 32}, Case{3, 0, 0, 0}}) {
    const CellOrigin origin = pictureCellOrigin(test.cell, test.columns);
    EXPECT_EQ(origin.x, test.x) << test.cell << " of " << test.columns;
    EXPECT_EQ(origin.y, test.y) << test.cell << " of " << test.columns;
  }
}

// Ground condition 1 takes side 2's sheet and condition 2 takes side 1's. The grid is switched on
// and its cell painted green to show that an off-map hex gets no grid. The cases step over the
// map's edge by one on the left, right, bottom and top.
TEST_F(HexGroundTest, AHexOffTheMapShowsOnlyTheBlankCellOfTheSheetTheGroundChooses) {
  paintSymbolCell(1, 104, kRed);
  paintSymbolCell(2, 104, kBlue);
  paintMarkerCell(0, kGreen);
  setDisplayOption(SWITCH_HEX_GRID, 1);
  struct Case {
    int column;
    int row;
    int ground;
    uint32_t expected;
  };
  for (const Case& test : {Case{-1, 3, 1, kBlue}, Case{-1, 3, 2, kRed}, Case{8, 3, 1, kBlue}, Case{2, 8, 1, kBlue},
                           Case{2, -1, 2, kRed}}) {
    setGroundCondition(gameState(), test.ground);
    draw(test.column, test.row);
    EXPECT_TRUE(near(centre(), test.expected)) << test.column << ", " << test.row;
    EXPECT_TRUE(near(rgbAt(kTarget, kX, kY), kTargetRgb)) << "the box's corner lies outside the hex";
  }
}

// Columns are 30 pixels apart and rows 32, with 16 added for even columns: hex (2, 1) starts at
// (60, 1 * 32 + 16) = (60, 48), hex (3, 1) at (90, 32).
TEST_F(HexGroundTest, AnEvenColumnIsCopiedFromSixteenPixelsLowerInTheMap) {
  struct Case {
    int column;
    int row;
    int32_t mapX;
    int32_t mapY;
  };
  for (const Case& test : {Case{2, 1, 60, 48}, Case{3, 1, 90, 32}, Case{0, 0, 0, 16}, Case{7, 7, 210, 224}}) {
    // The patch covers 17 to 20 across and 14 to 17 down in the hex's box, just around the middle
    // pixel (19, 16), so a source position wrong by a few pixels misses it.
    paint(kMapPicture, test.mapX + 17, test.mapY + 14, 4, 4, kRed);
    draw(test.column, test.row);
    EXPECT_TRUE(near(centre(), kRed)) << test.column << ", " << test.row;
    // The patch is painted out again so that it cannot be taken for the next case's patch.
    paint(kMapPicture, test.mapX + 17, test.mapY + 14, 4, 4, kGroundRgb);
  }
}

TEST_F(HexGroundTest, HexCopiesThatDoNotFitTheDestinationDrawNothing) {
  // The box is 38 wide: at -5 it sticks out on the left, and at 130 it would end at 168 on a
  // target 160 wide. The copy is refused as a whole, not clipped, so even the middle pixel, which
  // does lie on the target, keeps its colour.
  for (const int32_t x : {-5, 130}) {
    draw(3, 3, x, kY);
    EXPECT_EQ(graphics_.qvgsGetLastError(), 5024u) << x;
    EXPECT_TRUE(near(rgbAt(kTarget, x + 19, kY + 16), kTargetRgb)) << x;
  }
}

TEST_F(HexGroundTest, TheGridLiesOnlyOnTheScenarioArea) {
  paintMarkerCell(0, kGreen);
  // The end column is exclusive: 5 is the last column in play, and column 6 is on the map but gets
  // no grid.
  activeScenario().playEndColumn = 6;
  struct Case {
    int16_t grid;
    int column;
    uint32_t expected;
  };
  for (const Case& test : {Case{1, 3, kGreen}, Case{1, 6, kGroundRgb}, Case{0, 3, kGroundRgb}}) {
    setDisplayOption(SWITCH_HEX_GRID, test.grid);
    draw(test.column, 3);
    EXPECT_TRUE(near(centre(), test.expected)) << "grid " << test.grid << ", column " << test.column;
  }
}

// A hex of control 1 whose north neighbour is held by side 2 shows the edge
// pattern of mask 1 (offset 1, cell 97 at (38, 192)) in side 1's colour,
// blended at level 5; the side 2 hex, surrounded, shows all six edges (cell 96).
TEST_F(HexGroundTest, TheFrontLineShowsTheEdgesTowardOtherControlInTheHoldersColour) {
  // The black cells only give the shape. The drawing puts the holder's colour in their place, so
  // no black enters the expected blends.
  paint(kMarkerSheet, 38, 192, 38, 32, kBlack);
  paint(kMarkerSheet, 0, 192, 38, 32, kBlack);
  gameGlobals().axisColour = pixel(kRed);
  gameGlobals().alliedColour = pixel(kBlue);
  setDisplayOption(SWITCH_FRONT_LINE, 1);
  struct Case {
    const char* name;
    uint16_t northControl;
    int16_t frontLine;
    int row;
    uint32_t expected;
  };
  // Blended at level 5: 11/16 of the side colour over the ground.
  const uint32_t side1Edge = mixed(kRed, kGroundRgb, 11);
  const uint32_t side2Edge = mixed(kBlue, kGroundRgb, 11);
  // Control 3, a hex captured this turn, makes an edge for its side 1 neighbour but shows no line
  // of its own, although all its neighbours differ from it.
  for (const Case& test :
       {Case{"side 1 hex", 2, 1, 3, side1Edge}, Case{"side 2 hex", 2, 1, 2, side2Edge},
        Case{"switch off", 2, 0, 3, kGroundRgb}, Case{"next to a captured hex", 3, 1, 3, side1Edge},
        Case{"the captured hex", 3, 1, 2, kGroundRgb}, Case{"next to side 1", 1, 1, 3, kGroundRgb}}) {
    // Row 3 draws the side 1 hex below the changed one, row 2 the changed hex itself.
    setHexField(cellAt(3, 2), kControl, test.northControl);
    setDisplayOption(SWITCH_FRONT_LINE, test.frontLine);
    draw(3, test.row);
    EXPECT_TRUE(near(centre(), test.expected)) << test.name;
  }
}

TEST_F(HexGroundTest, MinefieldsComeFromTheSideSheetAndDetachmentsFromTheCountryPicture) {
  paintCountryCell(1, 248, 157, kGreen);
  paintCountryCell(1, 289, 157, kCyan);
  // The minefield of level 2 uses cell 402. Its neighbours 401 and 403 are yellow, so a cell
  // number wrong by one would show.
  for (const int32_t cell : {401, 403}) paintSymbolCell(1, cell, kYellow);
  paintSymbolCell(1, 402, kRed);
  paintSymbolCell(2, 402, kBlue);
  struct Case {
    const char* name;
    uint16_t detachment;
    uint16_t level;
    uint16_t side2;
    uint32_t expected;
  };
  // A minefield is blended at level 6: 10/16 of the cell over 6/16 of the ground.
  for (const Case& test : {Case{"detachment 1", 1, 1, 0, kGreen}, Case{"detachment 2", 1, 2, 0, kCyan},
                           Case{"detachment 3", 1, 3, 0, kCyan}, Case{"no level", 1, 0, 0, kGroundRgb},
                           Case{"side 1 minefield", 0, 2, 0, mixed(kRed, kGroundRgb, 10)},
                           Case{"side 2 minefield", 0, 2, 1, mixed(kBlue, kGroundRgb, 10)}}) {
    HexCell& cell = cellAt(3, 3);
    setHexField(cell, kMarkerIsDetachment, test.detachment);
    setHexField(cell, kMarkerLevel, test.level);
    // This field alone picks the minefield's sheet: country 1 belongs to side 2, yet the case with
    // 0 here shows side 1's cell.
    setHexField(cell, kMarkerSide, test.side2);
    setHexField(cell, kMarkerCountry, 1);
    draw(3, 3);
    EXPECT_TRUE(near(centre(), test.expected)) << test.name;
  }
}

TEST_F(HexGroundTest, HiddenMarkersHideMinefieldsAndDetachments) {
  paintSymbolCell(1, 402, kRed);
  setHexField(cellAt(3, 3), kMarkerLevel, 2);
  setDisplayOption(SWITCH_HIDE_MINES, 1);
  draw(3, 3);
  EXPECT_TRUE(near(centre(), kGroundRgb));
  // The first switch goes off again so that the flag is tested alone; either one is enough to hide
  // the marker.
  setDisplayOption(SWITCH_HIDE_MINES, 0);
  mapMarkFlags().hexMarkersHidden = 1;
  draw(3, 3);
  EXPECT_TRUE(near(centre(), kGroundRgb));
}

TEST_F(HexGroundTest, CapturedAndHexMarksPreferTheirHigherBit) {
  paintMarkerCell(10, kGreen);
  paintMarkerCell(11, kRed);
  paintMarkerCell(32, kBlue);
  paintMarkerCell(33, kYellow);
  struct Case {
    uint16_t word1;
    uint16_t word2;
    uint32_t expected;
  };
  // Bits 13 and 14 of word 1 choose cells 10 and 11, and with both set 11 wins. The other mark
  // spans two words: bit 15 of word 1 is its low bit, cell 33, and bit 0 of word 2 its high bit,
  // cell 32, which wins when both are set.
  for (const Case& test : {Case{1u << 13, 0, kGreen}, Case{1u << 14, 0, kRed}, Case{3u << 13, 0, kRed},
                           Case{0, 1, kBlue}, Case{1u << 15, 0, kYellow}, Case{1u << 15, 1, kBlue}}) {
    HexCell& cell = cellAt(3, 3);
    // The mask 0x1FFF keeps bits 0 to 12 as the map was built and clears the three mark bits of
    // the case before.
    cell.words[1] = static_cast<uint16_t>((cell.words[1] & 0x1FFF) | test.word1);
    cell.words[2] = test.word2;
    draw(3, 3);
    EXPECT_TRUE(near(centre(), test.expected)) << std::hex << test.word1 << " " << test.word2;
  }
}

TEST_F(HexGroundTest, BridgeCellsFaceTheSideTheyLieOn) {
  paintMarkerCell(28, kRed);
  paintMarkerCell(260, kGreen);
  paintMarkerCell(46, kBlue);
  paintMarkerCell(30, kYellow);
  paintMarkerCell(2, kCyan);
  struct Case {
    const char* name;
    int direction;
    // The side's word: bit 5 is a bridge, bit 6 blown, bit 10 hidden, bit 11 may blow and bit 13
    // beyond repair. Blown wins over intact when both are set, and its cells are copied at full
    // colour.
    uint16_t bits;
    uint32_t expected;
  };
  // Bridge marks are blended at level 8, half over the ground.
  for (const Case& test :
       {Case{"blown north", 0, 1u << 6, kRed}, Case{"unrepairable north-east", 1, 1u << 6 | 1u << 13, kGreen},
        Case{"intact south-east", 2, 1u << 5, mixed(kBlue, kGroundRgb, 8)},
        Case{"hidden", 2, 1u << 5 | 1u << 10, kGroundRgb}, Case{"blown south-east", 2, 1u << 5 | 1u << 6, kYellow},
        Case{"may blow south", 3, 1u << 11, mixed(kCyan, kGroundRgb, 8)}}) {
    HexCell& cell = cellAt(3, 3);
    // Words 8 to 13 hold the six sides in direction order. All are cleared because a bridge left
    // on another side would be drawn too.
    for (int side = 0; side < 6; ++side) cell.words[static_cast<size_t>(8 + side)] = 0;
    cell.words[static_cast<size_t>(8 + test.direction)] = test.bits;
    draw(3, 3);
    EXPECT_TRUE(near(centre(), test.expected)) << test.name;
  }
}

// Each side's cells 604-610 in a colour of their own.
uint32_t markerColour(int side, int32_t cell) {
  // Steps of 30 in green keep the cells further apart than the comparison's tolerance. Cells 609
  // and 610 give 270 and 300, which leave 14 and 44 in green; the carried 1 disappears in a full
  // red or in the low bits a pixel drops.
  const auto shade = static_cast<uint32_t>((cell - 600) * 30) << 8;
  return (side == 1 ? kRed : kBlue) | shade;
}

TEST_F(HexGroundTest, InterdictionAndLandingMarkersComeFromTheSheetOfTheSideWhoseBitIsSet) {
  for (const int side : {1, 2}) {
    for (int32_t cell = 604; cell <= 610; ++cell) paintSymbolCell(side, cell, markerColour(side, cell));
  }
  struct Case {
    uint16_t word2;
    uint16_t word3;
    uint16_t word7;
    int16_t hidePlacement;
    int side;  // 0: nothing drawn
    int32_t cell;
  };
  // With bit 6 of word 2 the cell is 610, and bit 14 beside it moves the choice from side 2's
  // sheet to side 1's. Cell 608, set through word 7, wins over bit 13 of word 2 and still shows
  // when placement markers are hidden, while the word 2 markers of the last case vanish.
  for (const Case& test : {
           Case{1u << 14 | 1u << 6, 0, 0, 0, 1, 610},
           Case{1u << 6, 0, 0, 0, 2, 610},
           Case{1u << 13 | 1u << 14, 0, 0, 0, 1, 607},
           Case{1u << 5, 0, 0, 0, 2, 607},
           Case{1u << 15, 0, 0, 0, 1, 606},
           Case{0, 1, 0, 0, 1, 609},
           Case{1u << 8, 0, 0, 0, 2, 609},
           Case{0, 0, 1u << 12, 0, 1, 608},
           Case{0, 0, 1u << 11, 0, 2, 608},
           Case{1u << 11, 0, 0, 0, 1, 605},
           Case{1u << 2, 0, 0, 0, 2, 604},
           Case{1u << 13, 0, 1u << 11, 0, 2, 608},
           Case{1u << 13, 0, 1u << 12, 1, 1, 608},
           Case{1u << 13 | 1u << 2, 0, 0, 1, 0, 0},
       }) {
    HexCell& cell = cellAt(3, 3);
    // Whole words are replaced, so no marker bit survives from the case before.
    cell.words[2] = test.word2;
    cell.words[3] = test.word3;
    cell.words[7] = test.word7;
    setDisplayOption(SWITCH_HIDE_PLACEMENT_MARKERS, test.hidePlacement);
    draw(3, 3);
    const uint32_t expected = test.side == 0 ? kGroundRgb : markerColour(test.side, test.cell);
    EXPECT_TRUE(near(centre(), expected))
        << std::hex << test.word2 << " " << test.word3 << " " << test.word7 << " hidden " << test.hidePlacement;
  }
}

// A marker needs both the hex's placement mark and a target entry of the country naming that hex.
// The two blocks after the loop take away one condition each: a kind with a marker, then the mark.
TEST_F(HexGroundTest, APlacedAssetShowsItsKindsCellOfItsCountrysPicture) {
  struct Case {
    int16_t kind;
    int32_t x;
    int32_t y;
  };
  const Case cases[] = {{0, 43, 157}, {1, 2, 157}, {2, 125, 157}, {3, 166, 157}, {4, 148, 85}, {5, 148, 120}};
  for (const Case& test : cases) paintCountryCell(0, test.x, test.y, markerColour(1, 604 + test.kind));
  setHexField(cellAt(4, 4), kPlacementMark, 1);
  CountryRecord& country = gameDatabase().countries[0];
  for (const Case& test : cases) {
    // All targets are emptied first, since an entry of an earlier kind at (4, 4) would compete
    // with the one under test.
    country.assetTargets = {};
    country.assetTargets[static_cast<size_t>(test.kind)][0] = {4, 4};
    draw(4, 4);
    EXPECT_TRUE(near(centre(), markerColour(1, 604 + test.kind))) << "kind " << test.kind;
  }
  country.assetTargets = {};
  country.assetTargets[6][0] = {4, 4};
  draw(4, 4);
  EXPECT_TRUE(near(centre(), kGroundRgb)) << "kind 6 has no marker";
  country.assetTargets = {};
  country.assetTargets[0][0] = {4, 4};
  setHexField(cellAt(4, 4), kPlacementMark, 0);
  draw(4, 4);
  EXPECT_TRUE(near(centre(), kGroundRgb)) << "not a placement target";
}

// Tinted at level 10: 10/16 of the ground stays under the colour.
TEST_F(HexGroundTest, SupplyShadingTintsByTheCurrentCountrysFieldAndMarksItsSource) {
  paintCountryCell(0, 107, 120, kYellow);
  paintCountryCell(0, 66, 120, kCyan);
  // Strong point 0 is a supply source. A case's index of -1 leaves the hex without a strong point.
  gameDatabase().strongPoints.push_back(StrongPointRecord{});
  gameDatabase().strongPoints[0].supplySource = 1;
  setDisplayOption(SWITCH_SUPPLY_SHADING, 1);
  struct Case {
    const char* name;
    uint16_t control;
    uint16_t supply;
    uint16_t hqSupply;
    int16_t strongPoint;
    uint32_t expected;
  };
  // The ground is the first argument here, so it keeps 10/16 and the tint gets 6/16. Yellow gives
  // (16 * 10 + 31 * 6) >> 4 = 21 in red and green, or 168, and 10 in blue, or 80.
  const uint32_t limited = mixed(kGroundRgb, kYellow, 10);
  const uint32_t full = mixed(kGroundRgb, 0x00C000, 10);
  const uint32_t none = mixed(kGroundRgb, kBlack, 10);
  // Supply 2 already counts as full. A source mark needs some supply, and the strong point's mark
  // wins over the headquarters' when both apply. A hex of control 0 is not tinted at all.
  for (const Case& test :
       {Case{"limited", 1, 1, 0, -1, limited}, Case{"full", 1, 3, 0, -1, full},
        Case{"high bit only", 2, 2, 0, -1, full}, Case{"none", 1, 0, 0, -1, none},
        Case{"headquarters", 1, 3, 1, -1, kCyan}, Case{"strong point", 1, 1, 1, 0, kYellow},
        Case{"none from a headquarters", 1, 0, 1, 0, none}, Case{"nobody's hex", 0, 3, 0, -1, kGroundRgb}}) {
    HexCell& cell = cellAt(3, 3);
    setHexField(cell, kControl, test.control);
    setHexField(cell, supplyLevelField(0), test.supply);
    // The other country's field is full in each case, so reading it by mistake would show the full
    // tint in the limited and unsupplied cases.
    setHexField(cell, supplyLevelField(1), 3);
    setHexField(cell, hqSupplyField(0), test.hqSupply);
    setStrongPoint(cell, test.strongPoint);
    draw(3, 3);
    EXPECT_TRUE(near(centre(), test.expected)) << test.name;
  }
}

// The move shading tints at level 8 (half), the selected hex at level 12 (3/4 of the ground left).
TEST_F(HexGroundTest, TheSelectedHexIsDarkenedByTheMoveShadingAndThenAgain) {
  struct Case {
    const char* name;
    int16_t moveShading;
    int16_t moveShadingOff;
    uint16_t selected;
    uint16_t strongPointOfSelection;
    uint32_t expected;
  };
  // The ground's 16 becomes 16 * 12 >> 4 = 12, or 96 per channel. With the move shading first it
  // goes from 16 to 8 to 6, or 48.
  const uint32_t selected = mixed(kGroundRgb, kBlack, 12);
  const uint32_t shadedThenSelected = mixed(mixed(kGroundRgb, kBlack, 8), kBlack, 12);
  // This case fixes the order of the two steps. Shading first leaves red at 16 and then 12, or 96;
  // selecting first would leave it at 14, or 112.
  const uint32_t purpleThenSelected = mixed(mixed(kGroundRgb, 0x800080, 8), kBlack, 12);
  for (const Case& test :
       {Case{"selected", 0, 0, 1, 0, selected}, Case{"selected, shaded", 1, 0, 1, 0, shadedThenSelected},
        Case{"strong point of the selection", 1, 0, 1, 1, purpleThenSelected},
        Case{"shading switched off", 1, 1, 1, 0, selected}, Case{"enterable, not selected", 1, 0, 0, 0, kGroundRgb}}) {
    setDisplayOption(SWITCH_MOVE_SHADING, test.moveShading);
    setDisplayOption(SWITCH_MOVE_SHADING_OFF, test.moveShadingOff);
    HexCell& cell = cellAt(3, 3);
    setHexField(cell, kSelectedHighlight, test.selected);
    setHexField(cell, kStrongPointHighlight, test.strongPointOfSelection);
    draw(3, 3);
    EXPECT_TRUE(near(centre(), test.expected)) << test.name;
  }
}

// The shadings show the player's own choices; a replay shows the map plain
// but for the selected hex.
TEST_F(HexGroundTest, AReplayShowsNeitherMoveNorSupplyShading) {
  setDisplayOption(SWITCH_MOVE_SHADING, 1);
  setDisplayOption(SWITCH_SUPPLY_SHADING, 1);
  HexCell& cell = cellAt(3, 3);
  setHexField(cell, kSelectedHighlight, 1);
  setHexField(cell, supplyLevelField(0), 1);
  // Without the replay both the move shading and the limited supply tint would apply to this hex.
  replayState().replayActive = 1;
  draw(3, 3);
  // The replay is ended before the check, so its state does not reach later tests.
  replayState() = ReplayState{};
  EXPECT_TRUE(near(centre(), mixed(kGroundRgb, kBlack, 12)));
}

TEST_F(HexGroundTest, TheBandBorderLiesWhereANeighbourOnTheAreaIsInAnotherBand) {
  paintMarkerCell(53, kRed);
  setDisplayOption(SWITCH_ZONE_BORDERS, 1);
  struct Case {
    const char* name;
    uint16_t control;
    uint16_t band;
    uint16_t bandAround;
    uint8_t areaEndColumn;
    uint32_t expected;
  };
  // Blended at level 6: 10/16 of the cell.
  for (const Case& test :
       {Case{"next to another band", 1, 1, 0, 8, mixed(kRed, kGroundRgb, 10)},
        Case{"inside its band", 1, 1, 1, 8, kGroundRgb}, Case{"no band", 1, 0, 1, 8, kGroundRgb},
        Case{"nobody's hex", 0, 1, 0, 8, kGroundRgb}, Case{"other band beyond the area", 1, 1, 2, 4, kGroundRgb}}) {
    // The map is split between columns 3 and 4, so hex (3, 3) meets the other band through its
    // north-east and south-east neighbours (4, 2) and (4, 3).
    for (int column = 0; column < 8; ++column) {
      for (int row = 0; row < 8; ++row)
        setHexField(cellAt(column, row), kSupplyZone, column < 4 ? test.band : test.bandAround);
    }
    setHexField(cellAt(3, 3), kControl, test.control);
    // An end column of 4 puts those two neighbours outside the area, and the difference in bands
    // no longer makes a border.
    activeScenario().playEndColumn = test.areaEndColumn;
    draw(3, 3);
    EXPECT_TRUE(near(centre(), test.expected)) << test.name;
  }
}

}  // namespace
}  // namespace vostrel::test
