#include "game/panels/redraw_requests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "game/panels/panel_refresh_state.h"
#include "game/panels/stack/shown_stack.h"
#include "game/view/map_viewport.h"
#include "rules/computer_opponent_services.h"
#include "rules/records/stack_move_record.h"

namespace vostrel {
namespace {

// Each test starts from the state of a fresh run, with the map not shown.
class RedrawRequestsTest : public ::testing::Test {
protected:
  RedrawRequestsTest() { reset(); }
  ~RedrawRequestsTest() override { reset(); }

  static void reset() {
    panelRefreshState() = {};
    setMapShown(0);
  }

  static std::array<int16_t, 16> pendingWords() {
    std::array<int16_t, 16> words{};
    for (int16_t id = 1; id <= 16; ++id) words[id - 1] = pendingRedrawRequest(id);
    return words;
  }
};

struct RequestSequenceCase {
  std::string name;
  int16_t id;
  std::vector<int16_t> values;  // requested in this order before any refresh
  int16_t pending;
};

// Id 13 keeps the larger value, every other id the last one, so that a 0
// withdraws an earlier request (request 9 then draws no view box).
TEST_F(RedrawRequestsTest, KeepsTheLastValueExceptTheMapWindowsLargest) {
  const std::vector<RequestSequenceCase> cases = {
      {"whole map then dirty hexes", 13, {2, 1}, 2},
      {"dirty hexes then whole map", 13, {1, 2}, 2},
      {"whole map then withdrawn", 13, {2, 0}, 2},
      {"view box then withdrawn", 9, {1, 0}, 0},
      {"top bar then withdrawn", 6, {1, 0}, 0},
      {"hex view panel forced then plain", 5, {1, 0, 1, 0, 1}, 1},
      {"unread word", 1, {4, 3}, 3},
      {"overview map", 16, {1}, 1},
  };
  for (const RequestSequenceCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    reset();
    for (const int16_t value : testCase.values) requestPanelRedraw(testCase.id, value);
    std::array<int16_t, 16> expected{};
    expected[testCase.id - 1] = testCase.pending;
    EXPECT_EQ(pendingWords(), expected);
  }
}

TEST_F(RedrawRequestsTest, IgnoresIdsOutside1To16) {
  for (const int16_t id : {0, 17, -1, -13, 32767}) {
    SCOPED_TRACE(id);
    requestPanelRedraw(id, 2);
    EXPECT_EQ(pendingRedrawRequest(id), 0);
  }
  EXPECT_EQ(pendingWords(), (std::array<int16_t, 16>{}));
}

class MovingComputer : public AbsentComputerOpponent {
public:
  MovingComputer() { installComputerOpponent(this); }
  ~MovingComputer() override { installComputerOpponent(nullptr); }
  MovingComputer(const MovingComputer&) = delete;
  MovingComputer& operator=(const MovingComputer&) = delete;
  int16_t isComputerMoving() const override { return 1; }
};

// The hex view panel is asked for only while the computer is not moving.
TEST_F(RedrawRequestsTest, RequestsEveryPanelAndTheWholeMap) {
  //                                         1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16
  const std::array<int16_t, 16> humanTurn = {0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 2, 0, 0, 1};
  const std::array<int16_t, 16> computerTurn = {0, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1, 2, 0, 0, 1};

  requestAllPanelsRedraw();
  EXPECT_EQ(pendingWords(), humanTurn);

  reset();
  {
    const MovingComputer computer;
    requestAllPanelsRedraw();
  }
  EXPECT_EQ(pendingWords(), computerTurn);
}

// Modes 1 and 4 serve nothing: every request stays pending until a mode that
// serves it runs. The play mode clears request 14 even without the map, and
// serves the panels that need no map on the screen: the replacement button
// (4), the hex view panel (5), the top bar (6), the overview's view box (9),
// the stack panel's slots (12) and the battle panel (15). The placement panel
// (2) and the transport counts (3) wait for the main screen, not open here.
TEST_F(RedrawRequestsTest, IdleAndCaptureModesLeaveEveryRequestPending) {
  struct ModeCase {
    int16_t mode;
    bool servesPlayRequests;
  };
  const std::vector<ModeCase> cases = {{1, false}, {4, false}, {2, true}};
  std::array<int16_t, 16> requested{};
  for (int16_t id = 1; id <= 16; ++id) requested[id - 1] = id == 13 ? 2 : 1;

  for (const ModeCase& testCase : cases) {
    SCOPED_TRACE(testCase.mode);
    reset();
    for (int16_t id = 1; id <= 16; ++id) requestPanelRedraw(id, requested[id - 1]);
    setGameScreenMode(testCase.mode);
    refreshGamePanels();
    refreshGamePanels();
    std::array<int16_t, 16> expected = requested;
    if (testCase.servesPlayRequests) {
      for (const int16_t id : {4, 5, 6, 9, 12, 14, 15}) expected[id - 1] = 0;
    }
    EXPECT_EQ(pendingWords(), expected);
  }
}

// The top bar is drawn in play, under the drop-zone panel, in the computer's
// turn and in the editor hub; a replay leaves its request pending.
TEST_F(RedrawRequestsTest, TheTopBarIsServedInItsFourModes) {
  for (const int16_t mode : {2, 3, 5, 6, 7}) {
    SCOPED_TRACE(mode);
    reset();
    requestPanelRedraw(6, 1);
    setGameScreenMode(mode);
    refreshGamePanels();
    EXPECT_EQ(pendingRedrawRequest(6), mode == 5 ? 1 : 0);
  }
}

StackMoveRecord stackInHex(std::array<int16_t, 4> units, int16_t column, int16_t row) {
  StackMoveRecord record;
  record.units = units;
  record.startCol = column;
  record.startRow = row;
  return record;
}

// Without a stack the panels show the empty record: its 302 bytes 0 but for
// the four unit slots, the four moving slots and the strong point, all -1.
TEST_F(RedrawRequestsTest, NoStackShowsTheEmptyRecord) {
  StackMoveRecord full = stackInHex({3, 4, 5, 6}, 7, 8);
  full.movingUnits = {3, -1, 5, -1};
  full.strongPoint = 2;
  full.country = 1;
  full.stackFlags = 0x1234;
  full.route.fill(9);
  full.remainingOps = 40;
  setPanelStackMove(&full);
  EXPECT_EQ(panelRefreshState().stack.shown, full);

  setPanelStackMove(nullptr);
  std::array<uint8_t, 302> bytes{};
  std::memcpy(bytes.data(), &panelRefreshState().stack.shown, bytes.size());
  std::array<uint8_t, 302> expected{};
  std::fill(expected.begin(), expected.begin() + 18, uint8_t{0xFF});  // 4 + 4 slots and the strong point
  EXPECT_EQ(bytes, expected);
}

struct StackChangeCase {
  std::string name;
  void (*change)(StackMoveRecord&);
  bool unitsChanged;
  bool hexChanged;
};

TEST_F(RedrawRequestsTest, ComparesTheShownStackWithTheOneLastDrawn) {
  const std::vector<StackChangeCase> cases = {
      {"nothing", [](StackMoveRecord&) {}, false, false},
      {"only the moving set", [](StackMoveRecord& r) { r.movingUnits[1] = r.units[1]; }, true, false},
      {"a unit", [](StackMoveRecord& r) { r.units[3] = 12; }, true, false},
      {"the strong point", [](StackMoveRecord& r) { r.strongPoint = 0; }, true, false},
      {"another column", [](StackMoveRecord& r) { ++r.startCol; }, false, true},
      {"another row", [](StackMoveRecord& r) { --r.startRow; }, false, true},
      {"the route and totals", [](StackMoveRecord& r) {
         r.route[0] = 3;
         r.attackTotal = 5;
         r.remainingOps = 1;
       }, false, false},
  };
  for (const StackChangeCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    ShownStack stack;
    stack.lastDrawn = stackInHex({10, 11, -1, -1}, 4, 6);
    stack.shown = stack.lastDrawn;
    testCase.change(stack.shown);
    EXPECT_EQ(haveShownUnitsChanged(stack), testCase.unitsChanged);
    EXPECT_EQ(hasShownHexChanged(stack), testCase.hexChanged);
  }
}

// The play refresh remembers the stack it showed; the modes that serve no
// panels leave the last drawn copy as it was.
TEST_F(RedrawRequestsTest, ThePlayRefreshRemembersTheStackShown) {
  const StackMoveRecord shown = stackInHex({1, 2, -1, -1}, 5, 5);
  for (const int16_t mode : {1, 4, 2}) {
    SCOPED_TRACE(mode);
    reset();
    setPanelStackMove(&shown);
    setGameScreenMode(mode);
    refreshGamePanels();
    const ShownStack& stack = panelRefreshState().stack;
    EXPECT_EQ(stack.lastDrawn == shown, mode == 2);
    EXPECT_EQ(hasShownHexChanged(stack), mode != 2);
  }
}

}  // namespace
}  // namespace vostrel
