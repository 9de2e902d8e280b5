#include "game/hexes/ground/terrain_samples.h"

#include <gtest/gtest.h>

#include "editor/map/map_tools/map_tools_fixture.h"

using namespace vostrel;

namespace {

class TerrainSamplesTest : public test::MapToolsTest {};

// Terrain 2: a lone hex at (2, 2), then two pairs (5, 2)-(5, 3) and
// (7, 2)-(7, 3) that score the same. Terrain 3: the pair (3, 4)-(3, 5) that
// would score most is held by no side, so (2, 4) next to it wins. Terrain 4:
// a lone hex at (4, 1), then (5, 6), whose neighbour of its kind lies
// outside the play area (row 7) and does not count. Terrain 5 lies outside
// the play area only.
TEST_F(TerrainSamplesTest, TheFirstHeldHexWithMostNeighboursOfItsKind) {
  buildMap({"", "....4.....", "..2..2.2..", ".....2.2..", "3.33.....5", "...3......", "4....4....", "4....4...."},
           {"", "", "", "", "11100", "0000", "", ""});

  const TerrainSampleHexes samples = findTerrainSampleHexes();

  struct Expected {
    int terrain;
    bool found;
    int column;
    int row;
  };
  for (const Expected& e : {Expected{0, false, -1, -1}, Expected{2, true, 5, 2}, Expected{3, true, 2, 4},
                            Expected{4, true, 4, 1}, Expected{5, false, -1, -1}, Expected{6, false, -1, -1}}) {
    SCOPED_TRACE(e.terrain);
    const TerrainSampleHex& sample = samples[static_cast<size_t>(e.terrain)];
    EXPECT_EQ(sample.found, e.found);
    EXPECT_EQ(sample.column, e.column);
    EXPECT_EQ(sample.row, e.row);
  }
  EXPECT_TRUE(samples[1].found);
}

}  // namespace
