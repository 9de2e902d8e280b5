/*
 * Checks the steps of a strong point through its life: reading or rebuilding them, taking losses,
 * being destroyed and finding its garrison. The tests work on one bunker record in the shared game
 * database, and a state of 1 marks a present step. updateStrongPointSteps only reads when its flag
 * is false and fills the states anew when it is true. Losses turn present steps into damaged or
 * lost ones, and when none is left the bunker counts as destroyed.
 */
#include "rules/units/steps/strong_point_steps.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/map/geometry/object_indexes.h"
#include "rules/units/unit_rules_fixture.h"

using namespace vostrel;
using vostrel::test::UnitRulesTest;

namespace {

// The scenario's bunker, index 0, stands on (8, 4) with steps of defence 4 and 3.
constexpr int kBunker = 0;
constexpr int kBunkerColumn = 8;
constexpr int kBunkerRow = 4;

class StrongPointStepsTest : public UnitRulesTest {
protected:
  void SetUp() override {
    UnitRulesTest::SetUp();
    bunker().onMap = 1;
    setControl(kBunkerColumn, kBunkerRow, kControlSide2);
  }
  static StrongPointRecord& bunker() { return gameDatabase().strongPoints[kBunker]; }
};

TEST_F(StrongPointStepsTest, AMissingFirstStepDefenceReadsFour) {
  bunker().stepDefence = {0, 0, 0, 0};
  bunker().stepStates = {1, 0, 0, 0};
  EXPECT_EQ(updateStrongPointSteps(kBunker, false).defence, 4);
  // The states are emptied so that the rebuild has to fill them. It also stores the assumed
  // defence of 4, and only slot 0 becomes a step, since the other slots have no defence.
  bunker().stepStates = {};
  const StepValues rebuilt = updateStrongPointSteps(kBunker, true);
  EXPECT_TRUE(rebuilt.present);
  EXPECT_EQ(rebuilt.defence, 4);
  EXPECT_EQ(bunker().stepDefence, (StepBytes{4, 0, 0, 0}));
  EXPECT_EQ(bunker().stepStates, (StepBytes{1, 0, 0, 0}));
}

TEST_F(StrongPointStepsTest, ReadingTakesTheHighestPresentStep) {
  bunker().stepStates = {1, 2, 0, 0};
  EXPECT_EQ(updateStrongPointSteps(kBunker, false).defence, 4);
  // Lost (2) and damaged (15) steps both count as not present, so no defence is left to report.
  bunker().stepStates = {2, 15, 0, 0};
  const StepValues none = updateStrongPointSteps(kBunker, false);
  EXPECT_FALSE(none.present);
  EXPECT_EQ(none.defence, 0);
  EXPECT_FALSE(updateStrongPointSteps(1, false).present);
}

TEST_F(StrongPointStepsTest, RebuildingTakesStartLossesButKeepsOneStep) {
  bunker().stepStates = {};
  // Three losses against two steps would leave nothing. Slot 1 is taken as lost and slot 0 is
  // kept, so the bunker still starts with a defence of 4.
  bunker().startKias = 3;
  bunker().placeOnTurn = 4;
  EXPECT_EQ(updateStrongPointSteps(kBunker, true).defence, 4);
  EXPECT_EQ(bunker().stepStates, (StepBytes{1, 2, 0, 0}));
  EXPECT_EQ(bunker().topStepIndex, 0);
  EXPECT_EQ(bunker().placedLater, 1);
  EXPECT_EQ(bunker().destroyed, 0);
}

TEST_F(StrongPointStepsTest, LossesDamageOrDestroy) {
  // With a repair value of 3 the first lost step gets state 16, which is 13 + 3. The second loss
  // takes the last present step, and then the damaged one becomes a plain loss as well, giving {2,
  // 2}.
  bunker().autoRepair = 3;
  EXPECT_FALSE(applyStrongPointStepLosses(kBunker, 1, false));
  EXPECT_EQ(bunker().stepStates, (StepBytes{1, 16, 0, 0}));
  EXPECT_EQ(bunker().topStepIndex, 0);
  EXPECT_FALSE(applyStrongPointStepLosses(kBunker, 0, false));
  EXPECT_EQ(bunker().destroyed, 0);
  EXPECT_TRUE(applyStrongPointStepLosses(kBunker, 1, false));
  EXPECT_EQ(bunker().stepStates, (StepBytes{2, 2, 0, 0}));
  EXPECT_EQ(bunker().destroyed, 1);
}

TEST_F(StrongPointStepsTest, ATopStepIndexThatNamesNoSlotLosesNothing) {
  bunker().autoRepair = 3;
  for (const uint8_t top : {uint8_t{4}, uint8_t{24}, uint8_t{255}}) {
    SCOPED_TRACE(top);
    bunker().topStepIndex = top;
    // The whole list is compared, because a write past the four slots could land in another field
    // or another record.
    const std::vector<StrongPointRecord> before = gameDatabase().strongPoints;
    EXPECT_FALSE(applyStrongPointStepLosses(kBunker, 2, false));
    EXPECT_TRUE(gameDatabase().strongPoints == before);
  }
}

TEST_F(StrongPointStepsTest, DestroyAllDestroysWithoutLosses) {
  // The flag overrides the loss count, so 0 losses still destroy the bunker.
  EXPECT_TRUE(applyStrongPointStepLosses(kBunker, 0, true));
  EXPECT_EQ(bunker().stepStates, (StepBytes{2, 2, 0, 0}));
  EXPECT_EQ(bunker().destroyed, 1);
}

TEST_F(StrongPointStepsTest, DestroyingLosesTheStepsAndLogsTheKill) {
  bunker().stepDefence = {4, 3, 2, 0};
  // The present step and the damaged 15 both end as 2, the 5 that was already in the countdown
  // ends as 3, and the empty slot stays 0.
  bunker().stepStates = {1, 15, 5, 0};
  // The hex must name the bunker beforehand; otherwise finding kNoIndex afterwards would not show
  // that destroying it cleared the entry.
  recomputeHexStrongPointIndex(false);
  ASSERT_EQ(strongPoint(cell(kBunkerColumn, kBunkerRow)), kBunker);
  destroyStrongPoint(kBunker);
  EXPECT_EQ(bunker().stepStates, (StepBytes{2, 2, 3, 0}));
  EXPECT_EQ(bunker().onMap, 0);
  EXPECT_EQ(bunker().destroyed, 1);
  EXPECT_EQ(bunker().inactiveMark, 1);
  EXPECT_EQ(hexField(cell(kBunkerColumn, kBunkerRow), kRedraw), 1);
  EXPECT_EQ(strongPoint(cell(kBunkerColumn, kBunkerRow)), kNoIndex);
  ASSERT_EQ(gameDatabase().history.events.size(), 1u);
  const HistoryEvent& event = gameDatabase().history.events[0];
  EXPECT_EQ(event.eventType, kHistoryEventStrongPointDestroyed);
  EXPECT_EQ(event.column, kBunkerColumn);
  EXPECT_EQ(event.row, kBunkerRow);
  // For this event type the unitIndex field holds the strong point's index.
  EXPECT_EQ(event.unitIndex, kBunker);
  EXPECT_EQ(gameDatabase().history.strongPointKillCount, 1);
  EXPECT_EQ(sharedTextBuffer(), "SP killed at (8, 4)");
}

TEST_F(StrongPointStepsTest, RefreshFindsTheGarrisonFixedOnTheHex) {
  const int garrison = kit::kSmallAlliedUnitOffset + kit::kSmallUnitDivisionCombat;
  UnitRecord& fixed = unit(garrison);
  fixed.column = kBunkerColumn;
  fixed.row = kBunkerRow;
  fixed.arrivalStatus = 1;
  bunker().stepStates = {};
  refreshAllStrongPoints();
  EXPECT_EQ(bunker().garrisonUnit, garrison);
  EXPECT_EQ(bunker().stepStates, (StepBytes{1, 1, 0, 0}));
  // The unit stays on the bunker's hex, so losing the garrison can only come from the changed
  // arrival status.
  fixed.arrivalStatus = 0;
  refreshAllStrongPoints();
  EXPECT_EQ(bunker().garrisonUnit, -1);
}

TEST_F(StrongPointStepsTest, NoUnitIsFixedOnAHexWithoutColumnOrRow) {
  // Column 0 means off the map. The row and the status already match, so the search must reject
  // the column itself; with column 3 the same unit is found.
  unit(kCombat).column = 0;
  unit(kCombat).row = 4;
  unit(kCombat).arrivalStatus = 1;
  EXPECT_EQ(findUnitInStateOneAt(0, 4), -1);
  unit(kCombat).column = 3;
  EXPECT_EQ(findUnitInStateOneAt(3, 4), kCombat);
}

}  // namespace
