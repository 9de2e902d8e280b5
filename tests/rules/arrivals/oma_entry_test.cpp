/*
 * Follows units waiting at an OMA until they enter the map, change to another OMA or have to stay.
 * The fixture gives one OMA a road, a rail and an off-map position, and a unit states its wish
 * through its entry choice. Where closing matters, updateOmaPositions runs first to set the
 * position flags and enterUnitsAtOmas then acts on the choices. Other tests cover how an entry hex
 * is classified, the countdown of units still travelling, and the limit of twelve arrivals.
 */
#include "rules/arrivals/oma_entry.h"

#include <gtest/gtest.h>

#include "rules/arrivals/arrivals_fixture.h"
#include "rules/arrivals/unit_arrival_fields.h"

using namespace vostrel;
using vostrel::test::ArrivalsTest;

namespace {

// OMA record 4 of the Axis, active, with a road position at (2, 2), a rail
// position at (1, 1) and a position off the map at (0, 6) on lane 3.
class OmaEntryTest : public ArrivalsTest {
protected:
  static constexpr int kOma = 4;

  // The base set-up has to come first: it builds the map and empties the OMA records, which would
  // undo what is filled in here.
  void SetUp() override {
    ArrivalsTest::SetUp();
    OmaRecord& oma = axisOma(kOma);
    oma.active = 1;
    oma.positionColumn = {2, 1, 0};
    oma.positionRow = {2, 1, 6};
    // 1 asks for a road and 2 for a railroad, so the hexes at those positions are given one below.
    oma.positionArrival = {1, 2, 0};
    setHexField(cell(2, 2), kMinorRoad, 1);
    setHexField(cell(1, 1), kRailroad, 1);
    setHexField(cell(0, 6), kTerrain, 0);
    setHexField(cell(0, 6), kControl, kControlNone);
    setHexField(cell(0, 6), laneFlagField(3), 1);
  }

  // A unit at the OMA that chose entry position `position`.
  static int unitChoosingPosition(int position) {
    const int index = addUnitAtOma(kOma);
    // 13, 14 and 15 stand for positions 0, 1 and 2. Lower numbers ask for a change of OMA, and 0
    // is no choice.
    omaEntryChoice(unit(index)) = static_cast<uint8_t>(13 + position);
    return index;
  }
};

TEST_F(OmaEntryTest, ClassifiesEachPositionByWhatItsHexCarries) {
  struct Case {
    const char* what;
    void (*change)();
    int16_t position;
    int16_t kind;
    int16_t lane;
  };
  // The kinds are 0 for no entry, 1 for road, 2 for rail and 3 for off the map. The lane result
  // counts from 0, so lane 3 is reported as 2, and -1 means none. A position off the map keeps
  // kind 3 even when it has no lane.
  const Case cases[] = {
      {"road", [] {}, 0, 1, -1},
      {"rail", [] {}, 1, 2, -1},
      {"off the map on lane 3", [] {}, 2, 3, 2},
      {"road arrival without a road", [] { setHexField(cell(2, 2), kMinorRoad, 0); }, 0, 0, -1},
      {"lesser road", [] { setHexField(cell(2, 2), kMinorRoad, 0), setHexField(cell(2, 2), kLesserRoad, 1); }, 0, 1,
       -1},
      {"off the map without a lane", [] { setHexField(cell(0, 6), laneFlagField(3), 0); }, 2, 3, -1},
      {"inactive", [] { axisOma(kOma).active = 0; }, 0, 0, -1},
  };
  for (const Case& test : cases) {
    // Only the OMA record and the hex fields that the cases alter are put back at the end of the
    // loop. A new case that changes anything else must have it restored there too.
    const OmaRecord kept = axisOma(kOma);
    test.change();
    // Starting from 99 shows that lane is written in each case, even when no entry is found.
    int16_t lane = 99;
    EXPECT_EQ(classifyOmaEntryHex(kSideAxis, kOma, test.position, lane), test.kind) << test.what;
    EXPECT_EQ(lane, test.lane) << test.what;
    axisOma(kOma) = kept;
    setHexField(cell(2, 2), kMinorRoad, 1);
    setHexField(cell(2, 2), kLesserRoad, 0);
    setHexField(cell(0, 6), laneFlagField(3), 1);
  }
  int16_t lane = 0;
  // Each call has one argument out of range, which gives kind 0.
  EXPECT_EQ(classifyOmaEntryHex(3, kOma, 0, lane), 0);
  EXPECT_EQ(classifyOmaEntryHex(kSideAxis, 12, 0, lane), 0);
  EXPECT_EQ(classifyOmaEntryHex(kSideAxis, kOma, 3, lane), 0);
}

TEST_F(OmaEntryTest, AnEnemyCombatUnitAtTheTerminateRangeClosesThePosition) {
  axisOma(kOma).terminateRange = 2;
  struct Case {
    int enemyRow;
    bool closed;
  };
  // The position is in row 2, so an enemy in row 4 is 2 hexes away and closes it, while one in row
  // 5 is 3 away and does not.
  for (const Case test : {Case{4, true}, Case{5, false}}) {
    gameDatabase().units.clear();
    addUnit(kSideAllied, 2, 2, test.enemyRow);
    const int arriving = unitChoosingPosition(0);
    // The OMA record is not reset between the cases, so the second run must also clear the flag
    // that the first one set.
    updateOmaPositions(kSideAxis);
    EXPECT_EQ(axisOma(kOma).positionFlag[0], test.closed ? 1 : 0) << test.enemyRow;
    enterUnitsAtOmas();
    EXPECT_EQ(unit(arriving).onMap, test.closed ? 0 : 1) << test.enemyRow;
    EXPECT_EQ(unit(arriving).omaIndex, test.closed ? kOma + 1 : 0) << test.enemyRow;
  }
}

TEST_F(OmaEntryTest, APositionTheSideDoesNotHoldIsClosed) {
  setControl(2, 2, kControlSide2);
  const int arriving = unitChoosingPosition(0);
  updateOmaPositions(kSideAxis);
  // Only position 0 closes. The off-map position lies on a hex of no side and stays open all the
  // same.
  EXPECT_EQ(axisOma(kOma).positionFlag, (std::array<uint8_t, 3>{1, 0, 0}));
  enterUnitsAtOmas();
  EXPECT_EQ(unit(arriving).onMap, 0);
}

TEST_F(OmaEntryTest, ARoadEntryBoardsTrucksWithTheCountrysRoadMovement) {
  for (const uint8_t moveRoad : {uint8_t{7}, uint8_t{0}}) {
    gameDatabase().units.clear();
    gameDatabase().countries[0].moveRoad = moveRoad;
    // One truck for turn 1, so that an entry drawing on it would leave 0.
    gameDatabase().countries[0].turnTable[1][4] = 1;
    const int arriving = unitChoosingPosition(0);
    enterUnitsAtOmas();
    const UnitRecord& entered = unit(arriving);
    EXPECT_EQ(entered.column, 2);
    EXPECT_EQ(entered.row, 2);
    EXPECT_EQ(entered.onMap, 1);
    EXPECT_EQ(entered.transportMode, 1);
    // A country whose road movement is 0 gets 20 instead.
    EXPECT_EQ(entered.operationPoints, moveRoad != 0 ? moveRoad : 20);
    EXPECT_EQ(entered.arrivedOnTransport, 1);
    EXPECT_EQ(omaEntryChoice(entered), 0);
    // Entering trucks are not taken from the country's trucks of the turn.
    EXPECT_EQ(gameDatabase().countries[0].turnTable[1][4], 1);
    // The unit must be in the hex's stack as well as carry the new coordinates.
    EXPECT_EQ(unitSlot(cell(2, 2), 0), arriving);
  }
}

TEST_F(OmaEntryTest, RailAndLaneEntries) {
  const int byRail = unitChoosingPosition(1);
  const int bySea = unitChoosingPosition(2);
  enterUnitsAtOmas();
  EXPECT_EQ(unit(byRail).transportMode, 2);
  EXPECT_EQ(unit(byRail).column, 1);
  EXPECT_EQ(unit(bySea).atSea, 1);
  // Lane 3 is stored counted from 0, as classifyOmaEntryHex reports it.
  EXPECT_EQ(unit(bySea).shipLane, 2);
  EXPECT_EQ(unit(bySea).arrivalStatus, 7);
  EXPECT_EQ(unit(bySea).transportMode, 0);
}

TEST_F(OmaEntryTest, AFullPositionKeepsTheUnitAtItsOma) {
  for (int friendly = 0; friendly < 3; ++friendly) addUnit(kSideAxis, 0, 2, 2);
  const int arriving = unitChoosingPosition(0);
  enterUnitsAtOmas();
  EXPECT_EQ(unit(arriving).onMap, 0);
  // The refused unit keeps its choice, so the wish still stands for a later attempt.
  EXPECT_EQ(omaEntryChoice(unit(arriving)), 13);
}

TEST_F(OmaEntryTest, AnOmaNumberChoiceMovesTheUnitToThatOmaWhileItHasRoom) {
  struct Case {
    uint8_t choice;
    uint8_t omaIndex;
  };
  // Choices 1 and 10 store the choice plus 2, giving omaIndex 3 and 12, while choice 12 stores 2,
  // which is record 1.
  for (const Case test : {Case{12, 2}, Case{1, 3}, Case{10, 12}}) {
    gameDatabase().units.clear();
    const int moving = addUnitAtOma(kOma);
    omaEntryChoice(unit(moving)) = test.choice;
    enterUnitsAtOmas();
    EXPECT_EQ(unit(moving).omaIndex, test.omaIndex) << int{test.choice};
    EXPECT_EQ(omaEntryChoice(unit(moving)), 0) << int{test.choice};
  }
}

TEST_F(OmaEntryTest, AnOmaWithTwelveArrivalsTakesNoMore) {
  for (int waiting = 0; waiting < 12; ++waiting) addUnitAtOma(1);
  const int moving = addUnitAtOma(kOma);
  omaEntryChoice(unit(moving)) = 12;
  enterUnitsAtOmas();
  EXPECT_EQ(unit(moving).omaIndex, kOma + 1);
  EXPECT_EQ(omaEntryChoice(unit(moving)), 12);
  int16_t count = 0;
  // The result tells whether there is room for another arrival; the count is filled in either way.
  EXPECT_FALSE(countOmaArrivalsNextTurn(kSideAxis, 1, count));
  EXPECT_EQ(count, 12);
  EXPECT_TRUE(countOmaArrivalsNextTurn(kSideAxis, kOma, count));
  EXPECT_EQ(count, 1);
}

TEST_F(OmaEntryTest, TravellingUnitsReachTheirOmaWhenTheCountdownEnds) {
  const int travelling = addUnit(kSideAxis, 0, 0, 0);
  UnitRecord& record = unit(travelling);
  record.onMap = 0;
  record.arrivalStatus = 13;
  record.arrivalTurn = 2;
  record.stepStates[0] = 3;
  // Two calls take the countdown from 2 to 0. On arrival status 13 becomes omaIndex 3, the status
  // is cleared and the step state goes from 3 back to 1.
  countDownOmaTravel();
  EXPECT_EQ(record.arrivalTurn, 1);
  EXPECT_EQ(record.omaIndex, 0);
  countDownOmaTravel();
  EXPECT_EQ(record.omaIndex, 3);
  EXPECT_EQ(record.arrivalStatus, 0);
  EXPECT_EQ(record.stepStates[0], 1);
}

TEST_F(OmaEntryTest, TheTallyCountsAtMostTwelveWaitingUnitsPerOma) {
  for (int waiting = 0; waiting < 13; ++waiting) addUnitAtOma(kOma);
  omaEntryChoice(unit(unitChoosingPosition(0))) = 14;
  addUnitAtOma(0);
  // Counting this Allied unit would raise the tally to 13.
  gameDatabase().units.back().side = kSideAllied;
  EXPECT_EQ(tallyOmaArrivals(), 12);
}

}  // namespace
