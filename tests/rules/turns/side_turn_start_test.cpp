/*
 * Checks what the start of a side's turn does to hexes, units, pending transports and the
 * conditions word. startSideTurn is run whole for its progress display and its combined effects,
 * while firstOmaUnitReady, loadPendingTransports and recoverUnitSteps are called directly to pin
 * down their own rules. The fixture starts on turn 2 with the Axis both first and to move, and the
 * tests change single fields from there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "kit/scenario_builder.h"
#include "rules/arrivals/unit_arrival_fields.h"
#include "rules/map/derived_state_fixture.h"
#include "rules/turns/side_turn/side_turn_start.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel::test {
namespace {

constexpr uint16_t kConditionBit6 = 0x0040;
constexpr uint16_t kConditionBit7 = 0x0080;

// The kit's small scenario at the start of the Axis turn, its units on the map.
class SideTurnStartTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    // Recovery passes over units that are off the map, so without this the unit tests below would
    // find nothing changed.
    for (UnitRecord& record : gameDatabase().units) record.onMap = 1;
    gameState().sideToMove = 1;
    gameState().firstSide = 1;
    gameState().turn = 2;
  }

  RecordingScreen screen;
  RecordingGamePanels panels;
};

struct ProgressCase {
  const char* name;
  int16_t turn;
  int16_t side;
  std::vector<int32_t> expected;
};

// WithParamInterface only adds the parameter to a fixture that already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class StartProgressTest : public SideTurnStartTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(StartProgressTest, ShowsTheProgressOfEachStage) {
  const ProgressCase& c = GetParam();
  gameState().turn = c.turn;
  gameState().sideToMove = c.side;
  startSideTurn();
  EXPECT_EQ(screen.progressBar, c.expected);
  EXPECT_EQ(panels.formationSelectionResets, 1);
}

// The step at 70 is shown only when the first side opens turn 1. The second side of that turn and
// the first side of turn 2 both go from 60 straight to 80.
INSTANTIATE_TEST_SUITE_P(
    Turns, StartProgressTest,
    ::testing::Values(ProgressCase{"OpeningSideOfTheGame", 1, 1, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
                      ProgressCase{"SecondSideOfTheFirstTurn", 1, 2, {0, 10, 20, 30, 40, 50, 60, 80, 90, 100}},
                      ProgressCase{"LaterTurn", 2, 1, {0, 10, 20, 30, 40, 50, 60, 80, 90, 100}}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

TEST_F(SideTurnStartTest, PreparesTheHexesAndUnitsOfTheMovingSide) {
  UnitRecord& combat = unit(kit::kSmallUnitDivisionCombat);
  combat.operationPoints = 0;
  combat.doneFlag = 1;
  // Recovery leads to state 1 from 14 here, just as it does from 4 in UnitRecoveryTest.
  combat.stepStates[1] = 14;
  HexCell& battleHex = cell(combat.column, combat.row);
  setHexField(battleHex, kBattleFoughtMark, 1);
  setHexField(battleHex, kHeavyResidueMark, 1);

  startSideTurn();

  EXPECT_EQ(combat.doneFlag, 0);
  EXPECT_NE(combat.operationPoints, 0);
  EXPECT_EQ(combat.stepStates[1], 1);
  EXPECT_EQ(hexField(battleHex, kBattleFoughtMark), 0);
  EXPECT_EQ(hexField(battleHex, kLightResidueMark), 1);
}

TEST_F(SideTurnStartTest, ConditionBitSixTellsWhetherTheFirstOmaUnitIsReady) {
  std::vector<UnitRecord>& units = gameDatabase().units;
  // Takes the kit's own units out of the question, so that only those added below can count.
  for (UnitRecord& record : units) record.omaIndex = 0;
  EXPECT_EQ(firstOmaUnitReady(), 0);

  // The Allied unit comes first in the list but belongs to the other side.
  units.insert(units.begin(), UnitRecord{});
  units[0].side = 2;
  units[0].omaIndex = 1;
  UnitRecord waiting;
  waiting.side = 1;
  waiting.omaIndex = 3;
  // This unit comes before the ready one in the list. The first match of the moving side decides
  // alone, so the answer stays 0 although a ready unit follows.
  waiting.arrivalTurn = 2;
  UnitRecord ready = waiting;
  ready.arrivalTurn = 0;
  units.push_back(waiting);
  units.push_back(ready);
  EXPECT_EQ(firstOmaUnitReady(), 0);

  // The list holds copies, so the change must be made in the list and not to the local record. The
  // last but one entry is the waiting unit.
  units[units.size() - 2].arrivalTurn = 0;
  EXPECT_EQ(firstOmaUnitReady(), 1);
}

TEST_F(SideTurnStartTest, StartingTheTurnSetsBitSixAndClearsBitSeven) {
  for (UnitRecord& record : gameDatabase().units) record.omaIndex = 0;
  unit(kit::kSmallUnitSupply).omaIndex = 2;
  // Bit 7 is set beforehand so that its clearing can be seen. The operands of the bitwise or are
  // widened to int, hence the cast back to the field's type.
  gameState().conditions = static_cast<int16_t>(gameState().conditions | kConditionBit7);
  startSideTurn();
  EXPECT_EQ(gameState().conditions & (kConditionBit6 | kConditionBit7), kConditionBit6);
}

struct PendingCase {
  uint8_t arrivalStatus;
  uint8_t expectedMode;
  uint8_t expectedPending;
};

class PendingTransportTest : public SideTurnStartTest, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(PendingTransportTest, BoardsTrainsAfterRailAndTrucksAfterRoad) {
  const PendingCase& c = GetParam();
  gameDatabase().countries[0].moveRail = 30;
  gameDatabase().countries[0].moveRoad = 15;
  UnitRecord& arrival = unit(kit::kSmallUnitDivisionCombat);
  arrival.arrivalStatus = c.arrivalStatus;
  transportPending(arrival) = 1;
  loadPendingTransports();
  EXPECT_EQ(arrival.transportMode, c.expectedMode);
  EXPECT_EQ(transportPending(arrival), c.expectedPending);
}

// Status 2 boards mode 2 and status 3 boards mode 1, and both lose the pending mark. Status 4
// boards nothing, so the mark stays at 1.
INSTANTIATE_TEST_SUITE_P(Arrivals, PendingTransportTest,
                         ::testing::Values(PendingCase{2, 2, 0}, PendingCase{3, 1, 0}, PendingCase{4, 0, 1}));

struct RecoveryCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*change)(UnitRecord&);
  bool recovers;
};

class UnitRecoveryTest : public SideTurnStartTest, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(UnitRecoveryTest, RecoversOnlyTheMovingSidesUnitsInPlay) {
  const RecoveryCase& c = GetParam();
  UnitRecord& damaged = unit(kit::kSmallUnitDivisionCombat);
  damaged.stepStates[1] = 4;
  c.change(damaged);
  recoverUnitSteps();
  EXPECT_EQ(damaged.stepStates[1], c.recovers ? 1 : 4);
}

// Each row after the first makes one change to a unit that would otherwise recover, so a failure
// points to a single rule. Neighbouring values differ: arrival status 11 prevents recovery but 10
// does not, and alert status 2 prevents it but 1 does not.
INSTANTIATE_TEST_SUITE_P(
    Eligibility, UnitRecoveryTest,
    ::testing::Values(RecoveryCase{"InPlay", [](UnitRecord&) {}, true},
                      RecoveryCase{"OtherSide", [](UnitRecord& u) { u.side = 2; }, false},
                      RecoveryCase{"OffTheMap", [](UnitRecord& u) { u.onMap = 0; }, false},
                      RecoveryCase{"NotPlaced", [](UnitRecord& u) { u.row = 0; }, false},
                      RecoveryCase{"Withdrawn", [](UnitRecord& u) { u.withdrawn = 1; }, false},
                      RecoveryCase{"StillToArrive", [](UnitRecord& u) { u.arrivalTurn = 1; }, false},
                      RecoveryCase{"TravellingToAnOma", [](UnitRecord& u) { u.arrivalStatus = 11; }, false},
                      RecoveryCase{"EmbarkedOnALane", [](UnitRecord& u) { u.arrivalStatus = 10; }, true},
                      RecoveryCase{"Deactivated", [](UnitRecord& u) { u.alertStatus = 1; }, true},
                      RecoveryCase{"HeldForAnOma", [](UnitRecord& u) { u.alertStatus = 2; }, false}),
    [](const ::testing::TestParamInfo<RecoveryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vostrel::test
