/*
 * Checks the editor page for bridge rules: its list, its buttons and the dialog for one bridge.
 * The page keeps a working copy of the current bridge in its edit field, loads it on selection and
 * stores it back when another bridge is selected. Commands go through handleBridgeDataCommand,
 * while button states and map presses go through queryBridgeDataControlState. Page state and
 * bridge list are global, so the page state is reset around each test.
 */
#include "editor/places/bridges/bridge_data_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "editor/places/bridges/bridge_page_state.h"
#include "editor/editor_page_fixture.h"
#include "ui/screen/screen_dispatch.h"

namespace vostrel::test {
namespace {

// These are control ids. List slots follow from 79 on, so slot 1 is control 80.
constexpr int16_t kNext = 36;
constexpr int16_t kInsert = 38;
constexpr int16_t kCopy = 39;
constexpr int16_t kPaste = 40;
constexpr int16_t kDelete = 41;
constexpr int16_t kBlownBridges = 67;
constexpr int16_t kGoBack = 75;

class BridgeDataPageTest : public EditorPageTest {
protected:
  void SetUp() override {
    // The base fixture is set up first and taken down last, so the page state is reset while the
    // fixture still stands.
    EditorPageTest::SetUp();
    resetBridgePageState();
  }
  void TearDown() override {
    resetBridgePageState();
    EditorPageTest::TearDown();
  }

  static BridgeRecord bridgeAt(uint8_t column, uint8_t row, uint8_t column2, uint8_t row2, uint8_t blowChance) {
    BridgeRecord bridge;
    bridge.endColumn = column;
    bridge.endRow = row;
    bridge.endColumn2 = column2;
    bridge.endRow2 = row2;
    bridge.blowChance = blowChance;
    return bridge;
  }

  // Bridges told apart by their blowing chance 0, 1, 2, ...
  static void makeBridges(int count) {
    std::vector<BridgeRecord>& bridges = gameDatabase().bridges;
    bridges.clear();
    for (int index = 0; index < count; ++index) {
      // Each bridge has its own column, starting at 2, so none shares the column 0 of a newly
      // inserted bridge.
      bridges.push_back(bridgeAt(static_cast<uint8_t>(2 + index), 3, static_cast<uint8_t>(2 + index), 4,
                                 static_cast<uint8_t>(index)));
    }
  }

  static std::vector<int> blowChances() {
    std::vector<int> chances;
    for (const BridgeRecord& bridge : gameDatabase().bridges) chances.push_back(bridge.blowChance);
    return chances;
  }
};

TEST_F(BridgeDataPageTest, AnEmptyListSelectsNoBridgeAndShowsSixteenBlankSlots) {
  gameDatabase().bridges.clear();
  // A selection left over from a longer list; opening the page must replace it with -1.
  bridgePageState().current = 4;
  openBridgeDataPage(kBridgeDataScreen);
  const BridgePageState& state = bridgePageState();
  EXPECT_EQ(state.current, -1);
  EXPECT_EQ(state.edit, BridgeRecord{});
  for (int16_t slot = 0; slot < 16; ++slot) EXPECT_EQ(recordInListSlot(state.list, slot), -1) << slot;
  // Set directly here; the last test brings up the dialog with command 77 instead.
  bridgePageState().dialogShown = 1;
  EXPECT_EQ(queryBridgeDataControlState(36), 1);
  EXPECT_EQ(queryBridgeDataControlState(37), 1);
  EXPECT_EQ(queryBridgeDataControlState(79), 1);
}

TEST_F(BridgeDataPageTest, InsertLandsAfterTheCurrentBridge) {
  const struct {
    int count;
    int16_t current;
    int16_t inserted;
    std::vector<int> chances;  // the new bridge has the default 3
  } cases[] = {
      {1, 0, 1, {0, 3}},
      {5, 2, 3, {0, 1, 2, 3, 3, 4}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.count);
    makeBridges(test.count);
    selectBridge(test.current);
    EXPECT_EQ(handleBridgeDataCommand(kInsert, 0), 2);
    EXPECT_EQ(bridgePageState().current, test.inserted);
    EXPECT_EQ(blowChances(), test.chances);
    // The chances cannot tell the new bridge from the old one with chance 3, but the ends can: the
    // new one has column 0, the old one column 5.
    EXPECT_EQ(gameDatabase().bridges[static_cast<size_t>(test.inserted)].endColumn, 0);
  }
}

TEST_F(BridgeDataPageTest, PasteTakesTheRulesAndKeepsBothEnds) {
  gameDatabase().bridges = {bridgeAt(5, 4, 6, 4, 1), bridgeAt(2, 2, 3, 2, 5)};
  // Set before the selection, so that the working copy carries it as well.
  gameDatabase().bridges[0].cannotRepair = 1;
  selectBridge(0);
  handleBridgeDataCommand(kCopy, 0);
  handleBridgeDataCommand(kNext, 0);
  ASSERT_EQ(bridgePageState().current, 1);
  handleBridgeDataCommand(kPaste, 0);
  const BridgeRecord& pasted = gameDatabase().bridges[1];
  EXPECT_EQ(pasted.blowChance, 1);
  EXPECT_EQ(pasted.cannotRepair, 1);
  EXPECT_EQ(pasted.endColumn, 2);
  EXPECT_EQ(pasted.endRow, 2);
  EXPECT_EQ(pasted.endColumn2, 3);
  EXPECT_EQ(pasted.endRow2, 2);
  // The working copy must follow the paste, or storing it later would put the old rules back.
  EXPECT_EQ(bridgePageState().edit, pasted);
}

TEST_F(BridgeDataPageTest, DeletingTheLastBlownBridgeUnderTheFilterLeavesNoneSelected) {
  makeBridges(2);
  gameDatabase().bridges[1].startsBlown = 1;
  selectBridge(1);
  handleBridgeDataCommand(kBlownBridges, 0);
  ASSERT_EQ(bridgePageState().current, 1);
  handleBridgeDataCommand(kDelete, 0);
  // Bridge 0 is left but not blown at the start, so the filter lists nothing that could be
  // selected.
  EXPECT_EQ(bridgePageState().current, -1);
  ASSERT_EQ(gameDatabase().bridges.size(), 1u);
  const std::vector<BridgeRecord> left = gameDatabase().bridges;
  // With no current bridge the changed working copy belongs to no record, and Next must not store
  // it in the one that is left.
  bridgePageState().edit.blowChance = 6;
  handleBridgeDataCommand(kNext, 0);
  EXPECT_EQ(gameDatabase().bridges, left);
}

TEST_F(BridgeDataPageTest, APressOnABridgesSecondEndMakesItCurrent) {
  gameDatabase().bridges = {bridgeAt(2, 2, 3, 2, 1), bridgeAt(5, 4, 6, 4, 2)};
  selectBridge(0);
  bridgePageState().edit.blowChance = 4;  // stored by the press
  screenState().pointerColumn = 6;
  screenState().pointerRow = 4;
  // The press arrives as a state query for control -93, which takes the hex from the pointer
  // fields set just before.
  queryBridgeDataControlState(-93);
  EXPECT_EQ(bridgePageState().current, 1);
  EXPECT_EQ(gameDatabase().bridges[0].blowChance, 4);
  EXPECT_NE(hexField(gameDatabase().hexMap[6][4], kSelectedHighlight), 0);
}

TEST_F(BridgeDataPageTest, ABridgeBeyondTheMapIsListedWithoutFault) {
  gameDatabase().bridges = {bridgeAt(200, 200, 201, 200, 3)};
  selectBridge(0);
  // Neither selecting nor drawing may look up a map hex for column 200, yet the bridge keeps its
  // slot.
  drawBridgeList(-1);
  EXPECT_EQ(recordInListSlot(bridgePageState().list, 0), 0);
  EXPECT_EQ(bridgePageState().current, 0);
}

TEST_F(BridgeDataPageTest, OnlyGenerateTheFilterAndThePagingButtonsAreOffered) {
  for (const int16_t id : {65, 66, 68, 69, 70, 71, 72, 73, 74}) EXPECT_EQ(queryBridgeDataControlState(id), 1) << id;
  EXPECT_EQ(queryBridgeDataControlState(64), 0);
  EXPECT_EQ(queryBridgeDataControlState(77), 0);
  EXPECT_EQ(queryBridgeDataControlState(kBlownBridges), -1);
  EXPECT_EQ(handleBridgeDataCommand(96, 0), 0);
  EXPECT_EQ(handleBridgeDataCommand(kGoBack, 0), 9);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{6});
}

TEST_F(BridgeDataPageTest, TheOpenDialogKeepsAValueOutsideItsListUntilChanged) {
  makeBridges(3);
  gameDatabase().bridges[1].onCapture = 9;
  // Set without selectBridge, so opening the page has to load the working copy for bridge 1.
  bridgePageState().current = 1;
  openBridgeDataPage(kBridgeDataScreen);
  ASSERT_NE(screenState().table, nullptr);
  EXPECT_EQ(drawnState(kInsert), kControlStateHidden);
  EXPECT_EQ(handleBridgeDataCommand(77, 0), 2);
  // The drawn states change only with a poll, so it must come between the command and the checks.
  pollControlStates();
  EXPECT_EQ(drawnState(kInsert), kControlStateNormal);
  EXPECT_EQ(drawnState(-100), kControlStateNormal);
  EXPECT_EQ(drawnState(80), kControlStateDisabled) << "the current bridge's slot";
  // Next stores the working copy of bridge 1, and the 9 that its list cannot show must survive
  // that.
  handleBridgeDataCommand(kNext, 0);
  EXPECT_EQ(gameDatabase().bridges[1].onCapture, 9);
  EXPECT_EQ(bridgePageState().current, 2);
}

}  // namespace
}  // namespace vostrel::test
