#include <gtest/gtest.h>

#include <array>

#include "ai/ai_work_marks.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/ai_phase_fixture.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"

namespace vostrel::test {
namespace {

// Units 0 to 3 garrison strong points; 0 and 1 belong to the current
// formation, 1 is pinned by the supply rules, 2 belongs to another formation
// and 3 to the other side. Unit 4 of the current formation garrisons nothing.
class StrongPointReleaseTest : public AiPhaseTest {
protected:
  void SetUp() override {
    build({.units = {{.column = 1, .row = 1},
                     {.column = 2, .row = 1},
                     {.column = 3, .row = 1},
                     {.side = 2, .column = 4, .row = 1},
                     {.column = 5, .row = 1}}});
    for (const int garrison : {0, 1, 2, 3}) unit(garrison).arrivalStatus = 1;
    unit(1).pinned = 1;
    for (UnitRecord& record : gameDatabase().units) record.operationPoints = 0;
    for (int index = 0; index < 5; ++index) aiUnitMarks(index).aiFinished = 1;
  }

  void makeCurrent(uint8_t releaseOrder) {
    AiOperationRecord operation = defendOperation();
    operation.releaseOrder = releaseOrder;
    const int own = addFormation(addOperation(operation), 1, {0, 1, 4});
    addFormation(addOperation(operation), 2, {2});
    unit(3).formationIndex = static_cast<int16_t>(own);  // not of the side to move
    makeFormationOperationCurrent(own);
  }

  static std::array<uint8_t, 5> garrisons() {
    std::array<uint8_t, 5> result{};
    for (size_t index = 0; index < result.size(); ++index) result[index] = unit(static_cast<int>(index)).arrivalStatus;
    return result;
  }
};

TEST_F(StrongPointReleaseTest, AnOperationWithoutReleaseOrderFreesNobody) {
  makeCurrent(0);
  EXPECT_EQ(releaseStrongPointUnits(), 1);
  EXPECT_EQ(garrisons(), (std::array<uint8_t, 5>{1, 1, 1, 1, 0}));
  EXPECT_EQ(unit(0).operationPoints, 0);
  EXPECT_EQ(aiUnitMarks(0).aiFinished, 1);
}

TEST_F(StrongPointReleaseTest, AReleaseOrderFreesTheFormationsGarrisonsThatMayMove) {
  makeCurrent(1);
  turnScriptState().recording = 1;
  EXPECT_EQ(releaseStrongPointUnits(), 1);
  EXPECT_EQ(garrisons(), (std::array<uint8_t, 5>{0, 1, 1, 1, 0}));
  EXPECT_EQ(unit(0).operationPoints, 12);  // its full movement back
  EXPECT_EQ(aiUnitMarks(0).aiFinished, 0);
  EXPECT_EQ(aiUnitMarks(1).aiFinished, 1);
  EXPECT_EQ(aiUnitMarks(4).aiFinished, 1);
  // Applied directly: nothing was offered to the turn script.
  EXPECT_EQ(turnScriptState().recordCount, 0);
  EXPECT_EQ(turnScriptState().lastOfferNotRecorded, 0);
}

TEST_F(StrongPointReleaseTest, WithoutACurrentFormationUnitsOfNoFormationStay) {
  AiOperationRecord operation = defendOperation();
  operation.releaseOrder = 1;
  makeCardOperationCurrent(addOperation(operation));
  releaseStrongPointUnits();
  EXPECT_EQ(garrisons(), (std::array<uint8_t, 5>{1, 1, 1, 1, 0}));
}

}  // namespace
}  // namespace vostrel::test
