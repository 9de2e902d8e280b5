/*
 * Checks which hexes markOmaHexes marks for the OMAs of a side. The tests set up OMA records in
 * the game database, call it with a side and a clear flag, and read the number, side and position
 * flag from the hexes. The number on a hex is the record's index plus 1, so 0 can mean no OMA. A
 * call also removes marks left by earlier ones, which lets cases share a map.
 */
#include "rules/map/marks/oma_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/map/derived_state_fixture.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace {

class OmaMarksTest : public DerivedStateTest {
protected:
  // A side 1 OMA with one position at (column, row) and its active picture.
  static OmaRecord& placeAxisOma(int index, int column, int row) {
    OmaRecord& oma = gameDatabase().omas[kSideAxis][static_cast<size_t>(index)];
    // Clears what an earlier case left in the record. The returned reference is to the database
    // record itself, so later changes by the caller take effect.
    oma = OmaRecord{};
    oma.active = 1;
    oma.pictureActive = 1;
    oma.positionColumn[0] = static_cast<uint8_t>(column);
    oma.positionRow[0] = static_cast<uint8_t>(row);
    return oma;
  }
};

// Start and stop turns are inclusive, and 0 means no limit. On turn 5 a start of 5 or a stop of 5
// still marks the hex, while a start of 6 or a stop of 4 does not. Either of the two pictures is
// enough.
TEST_F(OmaMarksTest, AnOmaIsMarkedOnlyWhileItIsInForce) {
  struct Case {
    std::string name;
    uint8_t active;
    uint8_t pictureActive;
    uint8_t pictureNotWorking;
    uint8_t startTurn;
    uint8_t stopTurn;
    int16_t turn;
    bool marked;
  };
  const std::vector<Case> cases = {
      {"in force without limits", 1, 1, 0, 0, 0, 5, true},
      {"not active", 0, 1, 0, 0, 0, 5, false},
      {"without a picture", 1, 0, 0, 0, 0, 5, false},
      {"with the not-working picture", 1, 0, 1, 0, 0, 5, true},
      {"starting this turn", 1, 1, 0, 5, 0, 5, true},
      {"starting later", 1, 1, 0, 6, 0, 5, false},
      {"stopping this turn", 1, 1, 0, 0, 5, 5, true},
      {"stopped earlier", 1, 1, 0, 0, 4, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OmaRecord& oma = placeAxisOma(5, 2, 2);
    oma.active = c.active;
    oma.pictureActive = c.pictureActive;
    oma.pictureNotWorking = c.pictureNotWorking;
    oma.startTurn = c.startTurn;
    oma.stopTurn = c.stopTurn;
    gameState().turn = c.turn;
    markOmaHexes(kSideAxis, false);
    // Index 5 gives number 6.
    EXPECT_EQ(hexField(cell(2, 2), kOmaNumber), c.marked ? 6 : 0);
    EXPECT_EQ(hexField(cell(2, 2), kOmaSide1Mark), c.marked ? 1 : 0);
  }
}

TEST_F(OmaMarksTest, AHexSharedByTwoOmasKeepsTheLowerNumber) {
  // Index 7 would give number 8, but index 2 shares the hex and gives 3, so 3 stays and the
  // position flag comes from that OMA too.
  placeAxisOma(7, 3, 3).positionFlag[0] = 0;
  OmaRecord& lower = placeAxisOma(2, 9, 9);
  // Position 1 is left unset, so the gap must not end the search before position 2.
  lower.positionColumn[2] = 3;
  lower.positionRow[2] = 3;
  lower.positionFlag[2] = 1;
  markOmaHexes(kSideAxis, false);
  EXPECT_EQ(hexField(cell(3, 3), kOmaNumber), 3);
  EXPECT_EQ(hexField(cell(3, 3), kOmaPositionFlag), 1);
  EXPECT_EQ(hexField(cell(9, 9), kOmaNumber), 3);
}

TEST_F(OmaMarksTest, SideZeroMarksTheSideToMoveAndClearsTheOtherSidesMarks) {
  placeAxisOma(0, 2, 2);
  OmaRecord& allied = gameDatabase().omas[kSideAllied][0];  // at (10, 1)
  allied.pictureActive = 1;
  gameState().turn = 1;
  markOmaHexes(kSideAxis, false);
  EXPECT_EQ(hexField(cell(2, 2), kOmaNumber), 1);

  // Side 0 now stands for side 2, so side 1's mark has to go although its OMA is still in force.
  gameState().sideToMove = kSideAllied;
  markOmaHexes(0, false);
  EXPECT_EQ(hexField(cell(2, 2), kOmaNumber), 0);
  EXPECT_EQ(hexField(cell(10, 1), kOmaNumber), 1);
  EXPECT_EQ(hexField(cell(10, 1), kOmaSide1Mark), 0);

  markOmaHexes(0, true);
  EXPECT_EQ(hexField(cell(10, 1), kOmaNumber), 0);
}

TEST_F(OmaMarksTest, PositionsWithoutBothAColumnAndARowAreSkipped) {
  // Column 0 counts as no position even with a valid row, and column 250 below lies off the map.
  OmaRecord& oma = placeAxisOma(0, 0, 4);
  oma.positionColumn[1] = 250;
  oma.positionRow[1] = 4;
  markOmaHexes(kSideAxis, false);
  EXPECT_EQ(hexField(cell(0, 4), kOmaNumber), 0);
}

}  // namespace
