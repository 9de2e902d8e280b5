/*
 * Checks the operations that look up a control by id in the current screen's table and change its
 * states, flags, position or picture cell. The tests keep the table in their own vector, make it
 * current, call an operation and read the records back from that vector. An answer of 1 means a
 * control was changed and 0 that none was, except that clearing marks also answers 0. The flag
 * bits seen here are 0x0001 hover, 0x0008 redraw, 0x0010 dimmed and 0x0100 marked.
 */
#include "ui/screen/screen_controls/control_state_ops.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screen_table_fixture.h"

namespace vostrel::control_state_ops_test {
namespace {

using test::makeCurrentScreen;
using test::screenControl;
using test::controlTable;

constexpr int16_t kButton = 40;

// Starts without a current screen, so each test can build its own table or run with none.
class ControlStateScreenTest : public test::ScreenTableTest {};

class ControlStateOpsTest : public test::ScreenTableTest {
protected:
  void SetUp() override {
    ScreenTableTest::SetUp();
    // Two controls share one id, so a test can see that an operation stops at the first and leaves
    // the twin alone.
    table_ = controlTable({screenControl(kControlPictureButton, kButton, 100, 100, 20, 20),
                          screenControl(kControlPictureButton, kButton, 200, 100, 20, 20)});
    // The operations work on the records of this vector, so it must stay alive and must not be
    // resized while it is current.
    makeCurrentScreen(table_);
  }

  // controlTable puts two records ahead of the given controls, so the first given one is at index
  // 2.
  ControlRecord& button() { return table_[2]; }
  ControlRecord& twin() { return table_[3]; }

  std::vector<ControlRecord> table_;
};

TEST_F(ControlStateScreenTest, EveryOperationAnswersZeroWithoutAScreen) {
  // This control has the id used below and is a status text, so any operation that reached the
  // table would leave a trace in it.
  std::vector<ControlRecord> table = controlTable({screenControl(kControlStatusText, kButton, 1, 1, 10, 10)});
  const std::vector<std::function<int16_t()>> operations = {
      [] { return setControlState(kButton, 1, 1, 1, 1); },  [] { return changeControlState(kButton, 1, 1, 1, 1); },
      [] { return hideControl(kButton); },                  [] { return markControlDirty(kButton); },
      [] { return highlightControl(kButton); },             [] { return setControlMarked(kButton, 0); },
      [] { return moveControl(kButton, 5, 5, 1); },         [] { return setControlPictureCell(kButton, 5, 5, 1); },
  };
  for (const auto& operation : operations) EXPECT_EQ(operation(), 0);
  markStatusTextsDirty();
  // The table is not current: nothing in it changed.
  EXPECT_EQ(table[2].flags, 0);
  EXPECT_EQ(table[2].requestedState, 0);
  EXPECT_EQ(table[2].x, 1);
}

TEST_F(ControlStateOpsTest, AnUnknownIdChangesNothing) {
  EXPECT_EQ(setControlState(77, 1, 1, 1, 1), 0);
  EXPECT_EQ(hideControl(77), 0);
  EXPECT_EQ(moveControl(77, 1, 1, 1), 0);
  EXPECT_EQ(setControlMarked(77, 0), 0);
  // The records ahead of the two buttons are checked as well, so a stray write anywhere in the
  // table shows.
  for (const ControlRecord& control : table_) EXPECT_EQ(control.flags, 0);
}

TEST_F(ControlStateOpsTest, SetControlStateAppliesItsArgumentsToTheFirstControlWithTheId) {
  struct Case {
    const char* name;
    int16_t state, redraw, dimmed, setDrawn;
    uint16_t flagsBefore;
    int16_t requested, drawn;
    uint16_t flagsAfter;
  };
  // A dimmed argument of 0 actively clears 0x0010: flags 0x0110 become 0x0100. A state of -1 means
  // no wish, and then setDrawn has nothing to copy, so both states stay 0 while the redraw bit is
  // still set.
  const std::vector<Case> cases = {
      {"state only", 1, 0, 0, 0, 0, 1, 0, 0},
      {"drawn too", 3, 0, 0, 1, 0, 3, 3, 0},
      {"redraw and dimmed", 0, 1, 1, 0, 0, 0, 0, 0x0008 | 0x0010},
      {"dimmed cleared, others kept", 2, 0, 0, 0, 0x0010 | 0x0100, 2, 0, 0x0100},
      {"no state wish keeps the states", -1, 1, 0, 1, 0, 0, 0, 0x0008},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilding the record drops the states and flags left by the row before.
    button() = screenControl(kControlPictureButton, kButton, 100, 100, 20, 20);
    button().flags = c.flagsBefore;
    EXPECT_EQ(setControlState(kButton, c.state, c.redraw, c.dimmed, c.setDrawn), 1);
    EXPECT_EQ(button().requestedState, c.requested);
    EXPECT_EQ(button().drawnState, c.drawn);
    EXPECT_EQ(button().flags, c.flagsAfter);
    EXPECT_EQ(twin().flags, 0);
    EXPECT_EQ(twin().requestedState, 0);
  }
}

TEST_F(ControlStateOpsTest, ChangingToTheDrawnStateChangesNothingNotEvenTheRedrawBit) {
  // Both states are 1, so asking for 1 again is no change. The call answers 0, the same answer as
  // for an unknown id, and even the dimmed argument of 0 does not clear 0x0010.
  button().drawnState = 1;
  button().requestedState = 1;
  button().flags = 0x0010;
  EXPECT_EQ(changeControlState(kButton, 1, 1, 0, 1), 0);
  EXPECT_EQ(button().flags, 0x0010);
  EXPECT_EQ(button().requestedState, 1);

  // setControlState with the same state always applies its flags.
  EXPECT_EQ(setControlState(kButton, 1, 1, 0, 1), 1);
  // Here the dimmed bit is cleared and the redraw bit set, although the state is the same as
  // before.
  EXPECT_EQ(button().flags, 0x0008);

  EXPECT_EQ(changeControlState(kButton, 3, 1, 1, 0), 1);
  EXPECT_EQ(button().requestedState, 3);
  // With setDrawn at 0 only the requested state moves. The drawn state lags behind at 1.
  EXPECT_EQ(button().drawnState, 1);
  EXPECT_EQ(button().flags, 0x0008 | 0x0010);
}

TEST_F(ControlStateOpsTest, HidingTakesBothStatesAndTheHoverButDrawsNothing) {
  // The hover bit must go and the mark must stay, so 0x0101 becomes 0x0100.
  button().flags = 0x0001 | 0x0100;
  EXPECT_EQ(hideControl(kButton), 1);
  EXPECT_EQ(button().requestedState, 2);
  EXPECT_EQ(button().drawnState, 2);
  // No redraw is asked: the control's pixels stay until the screen draws over them.
  EXPECT_EQ(button().flags, 0x0100);
}

TEST_F(ControlStateOpsTest, TheFlagSettersSetTheirBits) {
  struct Case {
    const char* name;
    std::function<int16_t()> operation;
    int16_t result;
    uint16_t flags;
  };
  // The last argument of moveControl and setControlPictureCell asks for the redraw; with 0 the
  // position changes but no bit is set. For setControlMarked the second argument works the other
  // way round: 0 sets the mark.
  const std::vector<Case> cases = {
      {"dirty", [] { return markControlDirty(kButton); }, 1, 0x0008},
      {"highlight", [] { return highlightControl(kButton); }, 1, 0x0001 | 0x0008},
      {"marked", [] { return setControlMarked(kButton, 0); }, 1, 0x0100},
      {"moved quietly", [] { return moveControl(kButton, 7, 9, 0); }, 1, 0},
      {"moved", [] { return moveControl(kButton, 7, 9, 1); }, 1, 0x0008},
      {"picture cell", [] { return setControlPictureCell(kButton, 61, 1, 1); }, 1, 0x0008},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the flags are reset between rows. Position and cell carry over, which lets the checks
    // after the loop read them.
    button().flags = 0;
    EXPECT_EQ(c.operation(), c.result);
    EXPECT_EQ(button().flags, c.flags);
    EXPECT_EQ(twin().flags, 0);
  }
  EXPECT_EQ(button().x, 7);
  EXPECT_EQ(button().y, 9);
  EXPECT_EQ(button().cellX, 61);
  EXPECT_EQ(button().cellY, 1);
}

TEST_F(ControlStateOpsTest, ClearingAllMarksAnswersZero) {
  button().flags = 0x0100 | 0x0008;
  twin().flags = 0x0100;
  table_[0].flags = 0x0100;
  // With 1 as second argument the call clears the mark across the table, not just on the first
  // match, and keeps other bits: 0x0108 becomes 0x0008. Its 0 here does not mean failure.
  EXPECT_EQ(setControlMarked(kButton, 1), 0);
  EXPECT_EQ(button().flags, 0x0008);
  EXPECT_EQ(twin().flags, 0);
  EXPECT_EQ(table_[0].flags, 0);
}

TEST_F(ControlStateScreenTest, MarkingDirtyPassesOverTheScrollBar) {
  // The bar and the list share id 50 and the bar comes first, so a plain first-match lookup would
  // stop at the bar.
  std::vector<ControlRecord> table = controlTable({screenControl(kControlFileListScrollBar, 50, 600, 100, 20, 300),
                                                  screenControl(kControlFileList, 50, 100, 100, 486, 367)});
  makeCurrentScreen(table);
  EXPECT_EQ(markControlDirty(50), 1);
  EXPECT_EQ(table[2].flags, 0);
  EXPECT_EQ(table[3].flags, 0x0008);

  std::vector<ControlRecord> barOnly = controlTable({screenControl(kControlFileListScrollBar, 50, 600, 100, 20, 300)});
  makeCurrentScreen(barOnly);
  // With no other control of that id the search finds nothing to mark, and the answer is 0.
  EXPECT_EQ(markControlDirty(50), 0);
  EXPECT_EQ(barOnly[2].flags, 0);
}

TEST_F(ControlStateScreenTest, StatusTextsThatAreNotHiddenAreMarkedForDrawing) {
  std::vector<ControlRecord> table = controlTable({screenControl(kControlStatusText, 60, 10, 10, 100, 20),
                                                  screenControl(kControlStatusText, 61, 10, 40, 100, 20),
                                                  screenControl(kControlStaticText, 62, 10, 70, 100, 20),
                                                  screenControl(kControlStatusText, 63, 10, 100, 100, 20)});
  // Only the drawn state is set to 2, so it is the drawn state that decides whether a text is
  // hidden. State 1, disabled, does not keep a text from being marked.
  table[3].drawnState = 2;
  table[5].drawnState = 1;
  makeCurrentScreen(table);
  markStatusTextsDirty();
  EXPECT_EQ(table[2].flags, 0x0008);
  EXPECT_EQ(table[3].flags, 0);
  EXPECT_EQ(table[4].flags, 0);
  EXPECT_EQ(table[5].flags, 0x0008);
}

}  // namespace
}  // namespace vostrel::control_state_ops_test
