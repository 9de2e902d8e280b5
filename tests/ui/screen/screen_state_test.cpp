/*
 * Checks how openScreen and closeScreen change the one shared screenState(), how controls are
 * looked up by id in its table, and how the pointer hex and mode are kept. The callbacks are plain
 * functions without state of their own, so they note what they see in a global witness that the
 * tests read afterwards. Opening runs the draw callback first and stores the new state callback
 * after it. Closing returns 1 when a screen was open and 0 otherwise.
 */
#include "ui/screen/screen_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen_table_fixture.h"

namespace vostrel {
namespace {

using test::makeCurrentScreen;
using test::screenControl;
using test::controlTable;

// What the callbacks saw while the screen opened.
struct OpeningWitness {
  int draws = 0;
  // This flag and the next start at the opposite of what the test expects, so a draw that never
  // ran cannot pass.
  bool currentWhileDrawing = false;
  bool stateCallbackSetWhileDrawing = true;
  std::vector<int16_t> stateQuestions;
};
OpeningWitness witness;

ControlRecord* openedTable = nullptr;

void drawWitness() {
  ++witness.draws;
  witness.currentWhileDrawing = isCurrentScreen(openedTable) && screenState().active == 1;
  witness.stateCallbackSetWhileDrawing = screenState().state != nullptr;
}

int16_t stateWitness(int16_t id) {
  witness.stateQuestions.push_back(id);
  return kNoStateWish;
}

// The tests compare only its address.
int16_t eventWitness(int16_t, int16_t) { return 0; }

class ScreenControlLookupTest : public test::ScreenTableTest {};

class ScreenStateTest : public test::ScreenPictureTest {
protected:
  void SetUp() override {
    ScreenPictureTest::SetUp();
    // The witness is global and would otherwise carry the previous test's draws over.
    witness = OpeningWitness{};
  }

  void open(std::vector<ControlRecord>& table, int16_t clear) {
    // Set first, because drawWitness runs inside openScreen and compares the current table with
    // it.
    openedTable = table.data();
    openScreen(table.data(), 20, drawWitness, eventWitness, stateWitness, clear);
  }
};

TEST_F(ScreenStateTest, OpeningDrawsTheScreenBeforeTheStateCallbackIsStored) {
  // A previous screen's callback must not be asked about the new table.
  screenState().state = stateWitness;
  std::vector<ControlRecord> table = controlTable({});
  open(table, 1);

  EXPECT_EQ(witness.draws, 1);
  EXPECT_TRUE(witness.currentWhileDrawing);
  // The old callback must be gone before the draw and the new one stored after it, or the draw
  // would see a non-null pointer.
  EXPECT_FALSE(witness.stateCallbackSetWhileDrawing);
  EXPECT_TRUE(witness.stateQuestions.empty());
  const ScreenState& screen = screenState();
  EXPECT_EQ(screen.table, table.data());
  EXPECT_EQ(screen.buttonPicture, 20);
  EXPECT_EQ(screen.draw, &drawWitness);
  EXPECT_EQ(screen.event, &eventWitness);
  EXPECT_EQ(screen.state, &stateWitness);
}

TEST_F(ScreenStateTest, ClearOneStartsFromAnEmptyWorkPictureAndZeroKeepsIt) {
  struct Case {
    int16_t clear;
    bool emptied;
  };
  const uint16_t old = uiColours().colourBlue.packed;
  for (const Case& c : std::vector<Case>{{1, true}, {0, false}}) {
    SCOPED_TRACE(c.clear);
    // The screen of the previous round is still open, and each case must start from none.
    test::resetScreenFramework();
    fillWork(old);
    std::vector<ControlRecord> table = controlTable({});
    open(table, c.clear);
    EXPECT_EQ(work(500, 400), c.emptied ? key() : old);
    // The last pixel of the 1024 x 768 picture shows that clearing reaches the far corner.
    EXPECT_EQ(work(1023, 767), c.emptied ? key() : old);
  }
}

TEST_F(ScreenStateTest, ClosingForgetsTheScreenAndClearsTheWorkPicture) {
  EXPECT_EQ(closeScreen(), 0);

  std::vector<ControlRecord> table = controlTable({screenControl(kControlStaticText, 30, 100, 100, 50, 20)});
  open(table, 1);
  // Opening with clear 1 already left the key colour, so the picture is painted again to prove
  // that closing clears it.
  fillWork(uiColours().colourBlue.packed);
  EXPECT_EQ(closeScreen(), 1);

  const ScreenState& screen = screenState();
  EXPECT_EQ(screen.active, 0);
  EXPECT_EQ(screen.table, nullptr);
  EXPECT_EQ(screen.draw, nullptr);
  EXPECT_EQ(screen.event, nullptr);
  EXPECT_EQ(screen.state, nullptr);
  EXPECT_FALSE(isCurrentScreen(table.data()));
  EXPECT_EQ(findScreenControl(30), nullptr);
  EXPECT_EQ(work(500, 400), key());
  EXPECT_EQ(closeScreen(), 0);
}

TEST_F(ScreenControlLookupTest, FindingAControlTakesTheFirstWithTheIdOfTheOpenScreen) {
  std::vector<ControlRecord> table = controlTable({screenControl(kControlStaticText, 30, 10, 10, 10, 10),
                                                  screenControl(kControlStatusText, 30, 20, 20, 10, 10),
                                                  screenControl(kControlStaticText, 31, 30, 30, 10, 10)});
  EXPECT_EQ(findScreenControl(30), nullptr);
  EXPECT_FALSE(isCurrentScreen(table.data()));
  // With no screen open, not even a null table counts as current.
  EXPECT_FALSE(isCurrentScreen(nullptr));

  makeCurrentScreen(table);
  EXPECT_TRUE(isCurrentScreen(table.data()));
  // controlTable puts ids 4 and 3 at 0 and 1, so the two controls with id 30 stand at 2 and 3, and
  // the search stops at 2.
  EXPECT_EQ(findScreenControl(30), &table[2]);
  EXPECT_EQ(findScreenControl(31), &table[4]);
  EXPECT_EQ(findScreenControl(3), &table[1]);
  EXPECT_EQ(findScreenControl(99), nullptr);
  // The end record is not a control.
  EXPECT_EQ(findScreenControl(0), nullptr);
}

TEST_F(ScreenControlLookupTest, ThePointerHexTellsTheStateCallbackWhenOneIsSet) {
  setPointerHex(4, 7);
  int16_t column = 0;
  int16_t row = 0;
  getPointerHex(column, row);
  EXPECT_EQ(column, 4);
  EXPECT_EQ(row, 7);

  // Unlike ScreenStateTest, this fixture does not reset the witness.
  witness = OpeningWitness{};
  // No screen is opened here; a stored callback is enough for it to be told.
  screenState().state = stateWitness;
  setPointerHex(12, 3);
  getPointerHex(column, row);
  EXPECT_EQ(column, 12);
  EXPECT_EQ(row, 3);
  // One move asks exactly one question, with id -93.
  EXPECT_EQ(witness.stateQuestions, std::vector<int16_t>{-93});

  setPointerMode(5, 9);
  EXPECT_EQ(getPointerMode(), 5);
  EXPECT_EQ(getPointerModeValue(), 9);
}

}  // namespace
}  // namespace vostrel
