/*
 * Takes the last order back and compares units, map hexes and the turn script with copies made
 * beforehand. A snapshot must be taken before its order runs; undoLastOrder then restores the
 * units and leaves what lies outside them to the undo of that kind of order. Stack moves,
 * placements, unit orders and pontoons are covered, as are cases where nothing may be undone: a
 * dropped snapshot, another side turn or a bombardment. Most tests also assert that the order had
 * an effect, since an undo of nothing would pass.
 */
#include "rules/orders/undo/undo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/battles/bombard_fixture.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/bridges/bridge_orders.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/movement/stack_move_fixture.h"
#include "rules/map/movement/stack_move_order.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/undo/placement_undo.h"
#include "rules/orders/undo/stack_move_undo.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/orders/undo/unit_order_undo.h"
#include "rules/placements/placement_orders.h"
#include "rules/placements/placement_panel.h"
#include "rules/units/orders/entrenchment_orders.h"
#include "rules/units/orders/garrison_release.h"
#include "rules/units/steps/step_replacement.h"
#include "rules/units/orders/transport_boarding.h"
#include "rules/units/steps/unit_steps.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace {

// Rows 0 to 4 were taken by side 2 earlier in the turn, so side 1 takes them
// back without making its move final; rows 5 to 8 belong to side 1.
const std::vector<std::string> kTakenBySide2North{"333333333", "333333333", "333333333", "333333333", "333333333",
                                                  "111111111", "111111111", "111111111", "111111111"};

// Words 0 to 4 of every hex, column by column.
using HexHeads = std::vector<std::vector<UndoHexHead>>;

// Returns a copy indexed by column, row and word, so it keeps its values while the map changes and
// can be compared as a whole.
HexHeads hexHeadsOfTheMap() {
  HexHeads heads;
  for (const std::vector<HexCell>& column : gameDatabase().hexMap) {
    std::vector<UndoHexHead>& columnHeads = heads.emplace_back();
    for (const HexCell& cell : column) {
      // Only the leading words are compared, as these are what a snapshot holds of a hex.
      std::copy_n(cell.words.begin(), kUndoHexHeadWords, columnHeads.emplace_back().begin());
    }
  }
  return heads;
}

class UndoTest : public StackMoveTest {
protected:
  // The two units at (4, 6) move together two hexes north to (4, 4).
  static void moveTheStackNorth() {
    // Both units get the same group and target so that selecting the hex picks them up as one
    // moving stack.
    unit(0).stackGroup = 1;
    unit(1).stackGroup = 1;
    for (UnitRecord& record : gameDatabase().units) {
      record.moveTargetColumn = 4;
      record.moveTargetRow = 4;
    }
    selectStackAt(4, 6, -1);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(selectedStack().movingUnits, (std::array<int16_t, 4>{0, 1, -1, -1}));
    ASSERT_EQ(orderStackMove(true), 1);
    // The order only starts the move; the units stand at (4, 4) once the walk has been run to its
    // end.
    walkToTheEnd();
  }
};

TEST_F(UndoTest, AMoveThatTookHexesGivesThemBackAndReturnsEveryMover) {
  buildMap({{.column = 4, .row = 6}, {.column = 4, .row = 6}}, kTakenBySide2North);
  // The snapshot keeps the view's origin from before the move, and the undo is expected to scroll
  // back to (2, 3).
  view.viewOrigin = {2, 3};
  const UnitRecord firstBefore = unit(0);
  const UnitRecord secondBefore = unit(1);
  const HexHeads before = hexHeadsOfTheMap();
  moveTheStackNorth();
  ASSERT_EQ(isUndoAvailable(), 1);
  // Row 4 was held by side 2 through an earlier capture, so entering it changes its control, and
  // that is what the undo must reverse.
  ASSERT_EQ(hexField(cell(4, 4), kControl), kControlTakenBySide1);
  ASSERT_EQ(unit(0).row, 4);
  ASSERT_EQ(unit(1).row, 4);
  // A hex side 1 held before the move is not the undo's to write: what it
  // holds when the undo comes stays.
  cell(4, 5).words[4] = 0x5A5A;
  // Dropped so that only requests made by the undo remain.
  view.requests.clear();

  undoLastOrder();

  HexHeads after = hexHeadsOfTheMap();
  // Word 4 of (4, 5) was changed by the test on purpose, so it is set back in the copy before the
  // maps are compared; the live value is checked on its own.
  after[4][5][4] = before[4][5][4];
  EXPECT_EQ(after, before);
  EXPECT_EQ(cell(4, 5).words[4], 0x5A5A);
  EXPECT_EQ(unit(0).column, firstBefore.column);
  EXPECT_EQ(unit(0).row, firstBefore.row);
  EXPECT_EQ(unit(0).operationPoints, firstBefore.operationPoints);
  EXPECT_EQ(unit(1).row, secondBefore.row);
  EXPECT_EQ(unit(1).operationPoints, secondBefore.operationPoints);
  EXPECT_EQ(unit(1).movedThisTurn, secondBefore.movedThisTurn);
  EXPECT_EQ(listedUnitCount(cell(4, 6)), 2);
  // The units must also leave the target's stack list, not just get their old coordinates back, or
  // (4, 4) would still list them.
  EXPECT_EQ(topUnit(cell(4, 4)), kNoIndex);
  EXPECT_EQ(view.scrolledTo, (std::vector<RecordingMapView::Hex>{{2, 3}}));
  EXPECT_EQ(selectedStack().selected, 1);
  // The selection returns to the start hex, so the player can order the stack again at once.
  EXPECT_EQ(selectedStack().startRow, 6);
  EXPECT_EQ(isUndoAvailable(), 0);
  // Unlike dropping a snapshot, which keeps the kind, an undo resets it.
  EXPECT_EQ(undoSnapshotKind(), kUndoNone);
  EXPECT_EQ(screen.controlMarkClears, 1);
  EXPECT_TRUE(view.mapWindowRedraws.empty()) << "the player's own turn redraws through its requests";
}

TEST_F(UndoTest, AnotherCountrysViewIsNeitherScrolledNorGivenTheSelection) {
  buildMap({{.column = 4, .row = 6}, {.column = 4, .row = 6}}, kTakenBySide2North);
  moveTheStackNorth();
  // With another country selected and a computer turn open, the units still go back, but the view
  // and the selection are left alone.
  gameState().selectedCountry = 1;
  computer.turnOpen = 1;

  undoLastOrder();

  EXPECT_EQ(unit(1).row, 6);
  EXPECT_TRUE(view.scrolledTo.empty());
  EXPECT_EQ(selectedStack().selected, 0);
  // The map window is redrawn directly here, whereas the player's own turn uses view requests.
  EXPECT_EQ(view.mapWindowRedraws, std::vector<int32_t>{-19});
}

TEST_F(UndoTest, WithNothingHeldOnlyTheMarksAndTheKindAreReset) {
  buildMap({{.column = 4, .row = 6}, {.column = 4, .row = 6}}, kTakenBySide2North);
  moveTheStackNorth();
  dropUndoSnapshot();
  // Dropping the snapshot has already cleared the marks, so one is set again to show that the undo
  // clears it even with nothing held.
  unit(1).undoMark = 1;
  const HexHeads moved = hexHeadsOfTheMap();

  undoLastOrder();

  EXPECT_EQ(unit(1).row, 4);
  EXPECT_EQ(hexHeadsOfTheMap(), moved);
  EXPECT_EQ(unit(1).undoMark, 0);
  EXPECT_EQ(undoSnapshotKind(), kUndoNone);
  EXPECT_EQ(screen.controlMarkClears, 1);
}

// Serves both as the index into the country's asset slots and as the asset chosen for placement.
constexpr int16_t kMinefieldKind = 2;
constexpr int16_t kAvailable = 1;

// Country 0 of side 1 lays minefields on the 9 x 9 map.
class PlacementUndoTest : public StackMoveTest {
protected:
  void SetUp() override {
    StackMoveTest::SetUp();
    buildMap({{.column = 1, .row = 1}});
    // Two minefields are available, so one is still there for the second placement whatever the
    // first leaves behind.
    countryRecord(0)->assetSlots[kMinefieldKind] = {kAvailable, kAvailable, 0, 0};
    gameState().placementAsset = kMinefieldKind;
    // The panel state is shared, so it is reset here and again in TearDown.
    placementPanel() = PlacementPanelState{};
  }
  void TearDown() override {
    placementPanel() = PlacementPanelState{};
    StackMoveTest::TearDown();
  }

  static constexpr PlacementOrderBody kMinefield{3, 5, 1, kMinefieldKind, 0};

  // Holds copies, so an earlier outcome does not change when the country or the map does later.
  struct Outcome {
    CountryRecord country;
    HexHeads heads;
  };
  static Outcome outcome() { return {*countryRecord(0), hexHeadsOfTheMap()}; }
};

TEST_F(PlacementUndoTest, UndoingAPlacementCancelsItAsTheCancelOrderDoes) {
  const Outcome start = outcome();
  // This first round places and cancels without an undo, and its result is what the undo must
  // match. The untouched start is not used for that, because cancelling need not lead back to it
  // exactly.
  executePlacement(kMinefield, true, false);
  executeCancelPlacement(kMinefield);
  const Outcome cancelled = outcome();

  takePlacementUndoSnapshot(kMinefield);
  executePlacement(kMinefield, true, false);
  // Shows that the second placement took effect, so the undo has something to cancel.
  ASSERT_NE(outcome().country.assetSlots, start.country.assetSlots);
  // The request looked for at the end must come from the undo, not from the placement.
  view.requests.clear();
  undoLastOrder();

  EXPECT_EQ(outcome().country.assetSlots, cancelled.country.assetSlots);
  EXPECT_EQ(outcome().country.assetTargets, cancelled.country.assetTargets);
  EXPECT_EQ(outcome().heads, cancelled.heads);
  EXPECT_EQ(isUndoAvailable(), 0);
  EXPECT_NE(std::find(view.requests.begin(), view.requests.end(), RecordingMapView::Request{13, 2}),
            view.requests.end());
}

// One unit order taken back: the unit returns to its copy and the order's
// own undo gives back what lies outside the unit record.
struct UnitOrderUndoCase {
  const char* name;
  void (*takeSnapshot)(const UnitOrderBody&);
  // A std::function rather than a plain pointer, so that an order with extra arguments, such as
  // loading transport, can be wrapped in a lambda.
  std::function<void(const UnitOrderBody&)> execute;
  int16_t value;
  int16_t transportKind;
  // What the order changes besides the unit's record, or in it.
  std::function<int()> effect;
};

// Unit 0 of country 0 stands at (4, 6) with one of its two steps lost; a
// strong point at (5, 5) holds it as its garrison.
class UnitOrderUndoTest : public StackMoveTest, public ::testing::WithParamInterface<UnitOrderUndoCase> {
protected:
  void SetUp() override {
    StackMoveTest::SetUp();
    buildMap({{.column = 4, .row = 6}});
    UnitRecord& soldier = unit(0);
    // Step 0 is on top and step 1 is lost, which gives the replacement order a step to restore,
    // paid for from the infantry pool of 2.
    soldier.topStepIndex = 0;
    soldier.stepStates[1] = kStepLost;
    soldier.replacementClass = kInfantryReplacementClass;
    CountryRecord& country = *countryRecord(0);
    country.infantryPool = 2;
    // Three trucks for turn 1, so that loading has transport to draw on.
    country.turnTable[1][kTurnEntryTrucks] = 3;
    StrongPointRecord garrison;
    garrison.side = 1;
    garrison.column = 5;
    garrison.row = 5;
    // Makes unit 0 the garrison, which the release order needs.
    garrison.garrisonUnit = 0;
    // The list is filled before the hex refers to it, since setStrongPoint is given index 0.
    gameDatabase().strongPoints = {garrison};
    setStrongPoint(cell(5, 5), 0);
  }
};

TEST_P(UnitOrderUndoTest, TheUnitEqualsItsCopyAndTheOrdersEffectIsGone) {
  const UnitOrderUndoCase& test = GetParam();
  UnitOrderBody body;
  body.column = 4;
  body.row = 6;
  body.unitIndex = 0;
  body.value = test.value;
  body.transportKind = test.transportKind;
  // A copy of the whole record, so any field the undo forgets makes the comparison fail.
  const UnitRecord before = unit(0);
  const int effectBefore = test.effect();

  test.takeSnapshot(body);
  test.execute(body);
  // Without this check an order that was refused would pass, as the state would already equal the
  // copy.
  ASSERT_NE(test.effect(), effectBefore) << "the order did nothing to take back";
  undoLastOrder();

  EXPECT_EQ(unit(0), before);
  // The unit's copy alone does not bring back pool, trucks, hex marker or strong point; those
  // depend on the undo of that order.
  EXPECT_EQ(test.effect(), effectBefore);
  EXPECT_EQ(isUndoAvailable(), 0);
  EXPECT_EQ(undoSnapshotKind(), kUndoNone);
}

// Replacing a step, loading, a delay detachment and a release are measured outside the unit's
// record. Digging in and building a fort are measured by the entrenchment class within it. Only
// the replacement needs a value and only the load a transport kind; the others leave both at 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UnitOrderUndoTest,
    ::testing::Values(
        UnitOrderUndoCase{"ReplaceStep", takeReplaceStepUndoSnapshot, executeReplaceStep, 1, 0,
                          [] { return int{countryRecord(0)->infantryPool}; }},
        UnitOrderUndoCase{"LoadTransport", takeLoadTransportUndoSnapshot,
                          [](const UnitOrderBody& body) { executeLoadTransport(body, true, false); }, 0, 1,
                          [] { return int{countryRecord(0)->turnTable[1][kTurnEntryTrucks]}; }},
        UnitOrderUndoCase{"DelayDetachment", takeDelayDetachmentUndoSnapshot, executeDelayDetachment, 0, 0,
                          [] { return int{hexField(*hexAt(gameDatabase().hexMap, 4, 6), kMarkerLevel)}; }},
        UnitOrderUndoCase{"DigIn", takeDigInUndoSnapshot, executeDigIn, 0, 0,
                          [] { return int{gameDatabase().units[0].entrenchClass}; }},
        UnitOrderUndoCase{"CreateFort", takeCreateFortUndoSnapshot, executeCreateFort, 0, 0,
                          [] { return int{gameDatabase().units[0].entrenchClass}; }},
        UnitOrderUndoCase{"ReleaseUnit", takeReleaseUnitUndoSnapshot, executeReleaseUnit, 0, 0,
                          [] { return int{gameDatabase().strongPoints[0].destroyed}; }}),
    [](const ::testing::TestParamInfo<UnitOrderUndoCase>& info) { return std::string(info.param.name); });

// Side 1 records its turn while unit 0 at (4, 6) lays a pontoon across its
// northern hexside; the script already holds an earlier order.
class PontoonUndoTest : public StackMoveTest {
protected:
  void SetUp() override {
    StackMoveTest::SetUp();
    buildMap({{.column = 4, .row = 6}, {.column = 2, .row = 2}});
    // The script's path is built from the program folder, so this has to be set before the first
    // record is appended.
    folders().programFolder = temp.path().string();
    temp.makeFolder("ReplayGame");
    turnScriptState().recording = 1;
    // This order is only appended, not executed. It becomes record 0 and must survive the undo of
    // the pontoon that follows it.
    record(kOrderReleaseUnit, UnitOrderBody{.column = 2, .row = 2, .unitIndex = 1, .value = 12});
  }

  // What the order pipeline does with an executed order on a recording turn.
  static void record(int16_t code, const UnitOrderBody& body) {
    appendTurnScript(orderMessage(code, body), kUnitOrderBodyBytes);
  }

  std::string script() const { return readWholeFile(temp.path() / "ReplayGame" / "BuildScript.dat"); }

  TempFolder temp;
};

TEST_F(PontoonUndoTest, UndoingALaidPontoonRestoresBothBanksAndTakesItsRecordBack) {
  const UnitOrderBody pontoon{.column = 4, .row = 6, .unitIndex = 0, .hexside = 0, .value = kLayPontoonValue};
  int16_t farColumn = 4;
  int16_t farRow = 6;
  // A nonzero result shows that there is a hex across side 0 of (4, 6), so the pontoon has a far
  // bank to change.
  ASSERT_NE(stepHex(farColumn, farRow, 0, 1), 0);
  const HexHeads banksBefore = hexHeadsOfTheMap();
  const UnitRecord layerBefore = unit(0);
  const std::string scriptBefore = script();

  // The snapshot comes first: it needs the banks and the unit as they were and the number of the
  // record about to be written. The record is appended only once the order has been executed.
  takeLayPontoonUndoSnapshot(pontoon);
  executeLayPontoon(pontoon);
  record(kOrderLayPontoon, pontoon);
  // Both checks make sure that the map and the script really changed before they are compared
  // again.
  ASSERT_NE(hexHeadsOfTheMap(), banksBefore);
  ASSERT_GT(script().size(), scriptBefore.size());

  undoLastOrder();

  EXPECT_EQ(hexHeadsOfTheMap(), banksBefore);
  EXPECT_EQ(unit(0), layerBefore);
  EXPECT_EQ(script(), scriptBefore);
  // Only the release from SetUp is left, and the count has gone down with the file.
  EXPECT_EQ(turnScriptState().recordCount, 1);
}

TEST_F(PontoonUndoTest, ARecordAppendedAfterThePontoonKeepsTheScriptWhole) {
  const UnitOrderBody pontoon{.column = 4, .row = 6, .unitIndex = 0, .hexside = 0, .value = kLayPontoonValue};
  takeLayPontoonUndoSnapshot(pontoon);
  executeLayPontoon(pontoon);
  record(kOrderLayPontoon, pontoon);
  // A later record now follows the pontoon's, so the pontoon's is no longer last and may not be
  // cut.
  record(kOrderReleaseUnit, UnitOrderBody{.column = 2, .row = 2, .unitIndex = 1, .value = 12});
  const std::string scriptBefore = script();

  undoLastOrder();

  // The pontoon itself is still taken back; only the script stays as it was.
  EXPECT_EQ(unit(0).pontoonLaid, 0);
  EXPECT_EQ(script(), scriptBefore);
  // Release, pontoon and the second release.
  EXPECT_EQ(turnScriptState().recordCount, 3);
}

// A side turn other than the one the pontoon was laid in: the next side's,
// or the same side's in another game turn.
struct OtherSideTurn {
  const char* name;
  int16_t sideToMove;
  int16_t turn;
};

class OtherSideTurnUndoTest : public PontoonUndoTest, public ::testing::WithParamInterface<OtherSideTurn> {};

// The snapshot belongs to the side and turn it was taken in. Once either differs it counts as
// unavailable, and trying to undo it drops it without touching map, unit or script.
TEST_P(OtherSideTurnUndoTest, AnOrderOfAnotherSideTurnIsDroppedNotUndone) {
  const UnitOrderBody pontoon{.column = 4, .row = 6, .unitIndex = 0, .hexside = 0, .value = kLayPontoonValue};
  takeLayPontoonUndoSnapshot(pontoon);
  executeLayPontoon(pontoon);
  record(kOrderLayPontoon, pontoon);
  GameState& state = gameState();
  // A copy, not a reference, so the side and turn of the laying can be put back later.
  const GameState laidIn = state;
  state.sideToMove = GetParam().sideToMove;
  state.turn = GetParam().turn;
  // Taken after the pontoon was laid, because this is the state that must stay.
  const HexHeads banksLaid = hexHeadsOfTheMap();
  const UnitRecord layerLaid = unit(0);
  const std::string scriptLaid = script();

  EXPECT_EQ(isUndoAvailable(), 0);
  undoLastOrder();

  EXPECT_EQ(hexHeadsOfTheMap(), banksLaid);
  EXPECT_EQ(unit(0), layerLaid);
  EXPECT_EQ(script(), scriptLaid);
  EXPECT_EQ(turnScriptState().recordCount, 2);
  EXPECT_EQ(undoSnapshotKind(), kUndoNone);
  // Going back to the original side turn tells a dropped snapshot from one that was merely out of
  // turn: the latter would be available again here.
  state.sideToMove = laidIn.sideToMove;
  state.turn = laidIn.turn;
  EXPECT_EQ(isUndoAvailable(), 0) << "the refused snapshot is dropped";
}

// Each case changes just one of the two values from side 1 and turn 1, so both are shown to matter
// on their own.
INSTANTIATE_TEST_SUITE_P(SideTurns, OtherSideTurnUndoTest,
                         ::testing::Values(OtherSideTurn{"OtherSide", 2, 1}, OtherSideTurn{"NextGameTurn", 1, 2}),
                         [](const ::testing::TestParamInfo<OtherSideTurn>& info) {
                           return std::string(info.param.name);
                         });

using BombardUndoTest = BombardTest;

TEST_F(BombardUndoTest, AfterABombardmentEvenThePrecedingMoveStaysDone) {
  StackMoveRecord gunMove;
  gunMove.movingUnits = {kGun, -1, -1, -1};
  gunMove.startCol = 2;
  gunMove.startRow = 3;
  gunMove.route[0] = 1;
  gunMove.routeStepsUsable = 1;
  // The move is only snapshotted, not carried out, so there is an undo for the bombardment to
  // drop.
  takeStackMoveUndoSnapshot(gunMove);
  ASSERT_EQ(isUndoAvailable(), 1);
  // Differs from the saved copy, so an undo that still went through would change the gun and be
  // noticed.
  unit(kGun).operationPoints = 3;  // what the move spent
  // Fixes the dice so that the bombardment runs the same way every time.
  seedNextTwoDice(3, 6);
  setupBombardment(kLoneCol, kLoneRow, kGun);
  EXPECT_EQ(isUndoAvailable(), 0);
  // Copied after the bombardment, since its results, and the move before it, are what must stay.
  const UnitRecord gunAfter = unit(kGun);
  const HexHeads headsAfter = hexHeadsOfTheMap();

  undoLastOrder();

  EXPECT_EQ(unit(kGun), gunAfter);
  EXPECT_EQ(hexHeadsOfTheMap(), headsAfter);
}

}  // namespace
}  // namespace vostrel::test
