/*
 * Checks the pass that gives each unheld hex the side held by most of its neighbours. Each case
 * lays a small map from characters, runs the pass once over all of it and looks at one hex. Side 1
 * is axis and side 2 allied; a tie or no held neighbour gives axis.
 */
#include "editor/map/map_tools/control_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/map/map_tools/map_tools_fixture.h"

using namespace vostrel;

namespace control_fill_test {

namespace {

constexpr HexField kSide = hexBits(1, 8, 3);

// A hex of the layout: its terrain character and side character.
struct LaidHex {
  int column;
  int row;
  char terrain;
  char side;
};

struct FillCase {
  const char* name;
  std::vector<LaidHex> hexes;  // every other hex has neither terrain nor side
  int column;
  int row;
  uint16_t sideAfter;
};

// (4, 3) has the neighbours (4, 2) north, (5, 3) north-east, (5, 4)
// south-east, (4, 4) south, (3, 4) south-west and (3, 3) north-west.
// Terrain type 2 is made a terrain no side holds.
class ControlFillTest : public test::MapToolsTest {
protected:
  static void lay(const std::vector<LaidHex>& hexes) {
    // The map has 8 rows of 10 columns, indexed row first; 'x' is a hex without terrain and '0'
    // one without a side.
    std::vector<std::string> terrain(8, std::string(10, 'x'));
    std::vector<std::string> sides(8, std::string(10, '0'));
    for (const LaidHex& hex : hexes) {
      terrain[static_cast<size_t>(hex.row)][static_cast<size_t>(hex.column)] = hex.terrain;
      sides[static_cast<size_t>(hex.row)][static_cast<size_t>(hex.column)] = hex.side;
    }
    buildMap(terrain, sides);
    gameDatabase().terrainTypes[2].noControl = 1;
  }
};

TEST_F(ControlFillTest, AnUnheldHexTakesTheSideOfMostNeighbours) {
  // The pass works in place. In the case of the hex filled earlier, (3, 3) first turns allied from
  // (4, 2), so (4, 3) then counts two allied against one axis; with the old sides it would be a
  // tie and go to axis.
  const std::vector<FillCase> cases = {
      {"allied, allied and axis neighbours: allied",
       {{4, 3, '.', '0'}, {4, 2, '.', '2'}, {3, 3, '.', '2'}, {3, 4, '.', '1'}},
       4,
       3,
       2},
      {"one axis and one allied neighbour: axis", {{4, 3, '.', '0'}, {3, 3, '.', '2'}, {3, 4, '.', '1'}}, 4, 3, 1},
      {"no held neighbour: axis", {{4, 3, '.', '0'}}, 4, 3, 1},
      {"taken ground counts for neither side",
       {{4, 3, '.', '0'}, {4, 2, '.', '3'}, {3, 3, '.', '4'}, {3, 4, '.', '2'}},
       4,
       3,
       2},
      {"a held neighbour without terrain counts for neither side",
       {{4, 3, '.', '0'}, {3, 3, '.', '1'}, {5, 3, 'x', '2'}, {5, 4, 'x', '2'}},
       4,
       3,
       1},
      {"a held hex keeps its side", {{4, 3, '.', '1'}, {4, 2, '.', '2'}, {3, 3, '.', '2'}}, 4, 3, 1},
      {"a hex without terrain loses its side", {{4, 3, 'x', '2'}}, 4, 3, 0},
      {"a hex of a terrain no side holds loses its side", {{4, 3, '2', '2'}, {3, 3, '.', '2'}}, 4, 3, 0},
      {"a hex filled earlier in the pass counts for the hexes after it",
       {{3, 3, '.', '0'}, {4, 2, '.', '2'}, {4, 3, '.', '0'}, {5, 3, '.', '1'}},
       4,
       3,
       2},
      {"a hex outside the play area is left alone", {{9, 3, '.', '0'}, {8, 3, '.', '2'}}, 9, 3, 0},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case builds its map anew, since the pass changes the hexes it fills.
    lay(c.hexes);

    fillHexControlFromNeighbours();

    EXPECT_EQ(hexField(cellAt(c.column, c.row), kSide), c.sideAfter);
  }
}

}  // namespace

}  // namespace control_fill_test
