/*
 * Checks the arrival markers that markArrivalHexes puts on the map for units still to come and for
 * reinforcement entries. The tests change units, entries, hex control or the turn, call it with
 * false to mark, and read the marker field of the hex. Units supply a marker for side and delay;
 * an entry on the same hex can replace it with a closed marker or clear it. Calling it with true
 * removes the markers and sets no new ones.
 */
#include "rules/map/marks/arrival_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/map/derived_state_fixture.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace {

using ArrivalMarksTest = DerivedStateTest;

constexpr int kAxisUnit = kit::kSmallUnitCorpsCombat;                                // at (4, 4)
constexpr int kAlliedUnit = kit::kSmallAlliedUnitOffset + kit::kSmallUnitCorpsCombat;  // at (7, 4)
constexpr uint8_t kByAirDrop = 4;

// The scenario's entries: West Road at (1, 4) for side 1, East Road at (10, 5) for side 2.
ReinforcementRecord& westEntry() { return gameDatabase().reinforcements[0]; }
ReinforcementRecord& eastEntry() { return gameDatabase().reinforcements[1]; }

// The result of hexAt is used without a check, so the position must lie on the map.
uint16_t arrivalMarkerAt(int column, int row) {
  return hexField(*hexAt(gameDatabase().hexMap, column, row), kArrivalMarker);
}

}  // namespace

// Markers 1 to 4 belong to side 2 and 6 to 9 to side 1, by turns to wait, with 4 standing for four
// or more. Side 1 in five turns gives 5 + 4 = 9. The arrival turn counts from the current turn: on
// turn 10 of 12, a wait of 2 is turn 12 and gives 5 + 2 = 7, while a wait of 3 is past the end and
// gives none. A wait above 60 gives none either, even in a scenario of 79 turns.
TEST_F(ArrivalMarksTest, TheMarkerShowsTheSideAndHowSoonAUnitArrives) {
  struct Case {
    std::string name;
    int unit;
    uint8_t arrivalTurn;
    int16_t turn;
    uint8_t turnCount;
    uint8_t arrivalStatus;
    uint8_t alertStatus;
    uint16_t marker;
  };
  const std::vector<Case> cases = {
      {"side 2 next turn", kAlliedUnit, 1, 0, 12, 0, 0, 1},
      {"side 2 in three turns", kAlliedUnit, 3, 0, 12, 0, 0, 3},
      {"side 2 in four turns", kAlliedUnit, 4, 0, 12, 0, 0, 4},
      {"side 2 in five turns", kAlliedUnit, 5, 0, 12, 0, 0, 4},
      {"side 2 in sixty turns", kAlliedUnit, 60, 0, 79, 0, 0, 4},
      {"side 2 in sixty-one turns", kAlliedUnit, 61, 0, 79, 0, 0, 0},
      {"side 1 next turn", kAxisUnit, 1, 0, 12, 0, 0, 6},
      {"side 1 in five turns", kAxisUnit, 5, 0, 12, 0, 0, 9},
      {"on the last turn", kAxisUnit, 2, 10, 12, 0, 0, 7},
      {"after the last turn", kAxisUnit, 3, 10, 12, 0, 0, 0},
      {"by air drop", kAxisUnit, 1, 0, 12, kByAirDrop, 0, 0},
      {"held for an OMA", kAxisUnit, 1, 0, 12, 0, 2, 0},
      {"deactivated", kAxisUnit, 1, 0, 12, 0, 1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnitRecord& arriving = unit(c.unit);
    arriving.arrivalTurn = c.arrivalTurn;
    arriving.arrivalStatus = c.arrivalStatus;
    arriving.alertStatus = c.alertStatus;
    gameState().turn = c.turn;
    activeScenario().turnCount = c.turnCount;
    markArrivalHexes(false);
    EXPECT_EQ(arrivalMarkerAt(arriving.column, arriving.row), c.marker);
    // The scenario is not rebuilt between cases, so a unit left waiting would still be marked
    // while the other one is tested.
    arriving.arrivalTurn = 0;
  }
}

TEST_F(ArrivalMarksTest, AWithdrawnOrUnplacedUnitGetsNoMarker) {
  UnitRecord& arriving = unit(kAxisUnit);
  arriving.arrivalTurn = 1;
  arriving.withdrawn = 1;
  markArrivalHexes(false);
  EXPECT_EQ(arrivalMarkerAt(4, 4), kNoArrivalMarker);

  arriving.withdrawn = 0;
  // Column 0 counts as not placed, even though the map has a hex at (0, 4).
  arriving.column = 0;
  markArrivalHexes(false);
  EXPECT_EQ(arrivalMarkerAt(0, 4), kNoArrivalMarker);
}

// Within one side the shorter wait stays, whichever unit is listed first. In the two cases with
// both sides, the marker of the unit listed later stays: 8 over side 2's 1, and 4 over side 1's 8.
TEST_F(ArrivalMarksTest, TheNearerArrivalWinsAndSide1CoversSide2) {
  struct Case {
    std::string name;
    int first;
    uint8_t firstTurns;
    int second;
    uint8_t secondTurns;
    uint16_t marker;
  };
  const std::vector<Case> cases = {
      {"nearer after further", kAxisUnit, 3, kAxisUnit + 1, 1, 6},
      {"further after nearer", kAxisUnit, 1, kAxisUnit + 1, 3, 6},
      {"side 1 after side 2", kAlliedUnit, 1, kAxisUnit, 3, 8},
      {"side 2 after a further side 1", kAxisUnit, 3, kAlliedUnit, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case cuts the unit list down to two, so the full list has to be back before the indexes
    // are used again.
    kit::buildSmallScenario();
    // List order decides which unit comes first.
    std::vector<UnitRecord>& units = gameDatabase().units;
    // Copies, because the list they come from is replaced below.
    UnitRecord first = units[static_cast<size_t>(c.first)];
    UnitRecord second = units[static_cast<size_t>(c.second)];
    first.arrivalTurn = c.firstTurns;
    second.arrivalTurn = c.secondTurns;
    first.column = second.column = 3;
    first.row = second.row = 3;
    units = {first, second};
    markArrivalHexes(false);
    EXPECT_EQ(arrivalMarkerAt(3, 3), c.marker);
  }
}

TEST_F(ArrivalMarksTest, AClosedEntryShowsTheClosedMarkerOfItsSide) {
  setControl(8, 4, kControlSide1);  // East Road's objective hex is lost
  setControl(3, 5, kControlSide2);  // an enemy hex within West Road's range of 2
  markArrivalHexes(false);
  // East Road is closed by its objective and West Road by its range; the marker tells the side but
  // not the reason.
  EXPECT_EQ(arrivalMarkerAt(10, 5), kSide2ClosedEntryMarker);
  EXPECT_EQ(arrivalMarkerAt(1, 4), kSide1ClosedEntryMarker);
}

// Picture mode 0 shows the entry to both sides, 1 to its own side while that side moves, and 2 to
// nobody. A hidden entry also removes the unit's marker 1 from the hex, so the result is 0 and not
// the marker of the arrival.
TEST_F(ArrivalMarksTest, AnEntryHiddenFromTheSideToMoveClearsItsHex) {
  struct Case {
    std::string name;
    uint8_t pictureMode;
    int16_t sideToMove;
    bool closed;
    uint16_t marker;
  };
  // A side 2 unit arrives next turn on East Road's hex.
  const std::vector<Case> cases = {
      {"shown to all", 0, kSideAxis, false, 1},
      {"shown to all, closed", 0, kSideAxis, true, kSide2ClosedEntryMarker},
      {"own side only, its side moves", 1, kSideAllied, true, kSide2ClosedEntryMarker},
      {"own side only, the other side moves", 1, kSideAxis, true, 0},
      {"never shown", 2, kSideAllied, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnitRecord& arriving = unit(kAlliedUnit);
    arriving.column = eastEntry().column;
    arriving.row = eastEntry().row;
    arriving.arrivalTurn = 1;
    eastEntry().pictureMode = c.pictureMode;
    gameState().sideToMove = c.sideToMove;
    // Control is written in both directions, since a hex lost in one case would keep the entry
    // closed in the next.
    setControl(8, 4, c.closed ? kControlSide1 : kControlSide2);
    markArrivalHexes(false);
    EXPECT_EQ(arrivalMarkerAt(10, 5), c.marker);
  }
}

TEST_F(ArrivalMarksTest, AnEntryOfNoCountryOrOffTheMapIsLeftAlone) {
  // Mode 2 would clear the hex if the entry belonged to a country. Without one it is passed over,
  // and the unit's marker remains: 5 + 2 turns = 7.
  westEntry().country = kNoCountry;
  westEntry().pictureMode = 2;
  // The lost objective would call for a closed marker, but at column 250 there is no hex to put it
  // on.
  eastEntry().column = 250;
  setControl(8, 4, kControlSide1);
  UnitRecord& arriving = unit(kAxisUnit);
  arriving.column = westEntry().column;
  arriving.row = westEntry().row;
  arriving.arrivalTurn = 2;
  markArrivalHexes(false);
  EXPECT_EQ(arrivalMarkerAt(1, 4), 7);
}

TEST_F(ArrivalMarksTest, ClearOnlyRemovesEveryMarker) {
  // Gives the clearing call a marker to remove.
  unit(kAxisUnit).arrivalTurn = 1;
  markArrivalHexes(false);
  markArrivalHexes(true);
  EXPECT_EQ(countHexes([](const HexCell& hex) { return hexField(hex, kArrivalMarker) != kNoArrivalMarker; }), 0);
}
