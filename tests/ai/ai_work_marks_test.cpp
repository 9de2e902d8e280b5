/*
 * Checks the computer player's working marks on units and formations: they hold until
 * forgetAiWorkMarks, follow the size of the database, and keep nothing for an index outside it.
 */
#include "ai/ai_work_marks.h"

#include <gtest/gtest.h>

#include "data/game_database.h"

namespace vostrel {
namespace {

class AiWorkMarksTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    // Valid units are 0 to 2 and valid formations 0 and 1; the tests below count on these bounds.
    gameDatabase().units.resize(3);
    gameDatabase().formations.resize(2);
    forgetAiWorkMarks();
  }
  void TearDown() override { resetGameGlobals(); }
};

TEST_F(AiWorkMarksTest, MarksStayWithTheirUnitUntilForgotten) {
  aiUnitMarks(2).aiFinished = 1;
  aiFormationMarks(1).aiOrder = 4;
  EXPECT_EQ(aiUnitMarks(2).aiFinished, 1);
  EXPECT_EQ(aiUnitMarks(1).aiFinished, 0);
  EXPECT_EQ(aiFormationMarks(1).aiOrder, 4);
  forgetAiWorkMarks();
  EXPECT_EQ(aiUnitMarks(2).aiFinished, 0);
  EXPECT_EQ(aiFormationMarks(1).aiOrder, 0);
}

TEST_F(AiWorkMarksTest, AnIndexOutsideTheDataSetKeepsNothing) {
  // Below the range, just past its end, and far past it.
  for (const int unit : {-1, 3, 40000}) {
    aiUnitMarks(unit).cardCommitted = 1;
    EXPECT_EQ(aiUnitMarks(unit).cardCommitted, 0) << unit;
  }
  aiFormationMarks(2).aiHandled = 1;
  EXPECT_EQ(aiFormationMarks(2).aiHandled, 0);
}

TEST_F(AiWorkMarksTest, UnitsAddedLaterGetMarksOnDemand) {
  // Index 5 was outside the range when SetUp cleared the marks.
  gameDatabase().units.resize(6);
  aiUnitMarks(5).fAiLeave = 1;
  EXPECT_EQ(aiUnitMarks(5).fAiLeave, 1);
}

}  // namespace
}  // namespace vostrel
