/*
 * Flips the plan overlay switches by kind and checks both the switches and the redraws that the
 * recording view receives. The valid kinds are 1 to 5; a toggle asks for a redraw whenever the map
 * is shown, even if its kind is not valid. The last two tests cover the script group line and the
 * clearing of the objectives' target marks.
 */
#include <gtest/gtest.h>

#include "ai/overlays/plan_overlays.h"
#include "data/game_database.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel {
namespace {

class PlanOverlaySwitchesTest : public ::testing::Test {
protected:
  // The switches live outside the fixture and outlast a test, so they are cleared on both sides of
  // it.
  void SetUp() override { clearAiPlanOverlays(); }
  void TearDown() override {
    clearAiPlanOverlays();
    resetGameGlobals();
  }

  test::RecordingMapView view_;
};

TEST_F(PlanOverlaySwitchesTest, EachKindFlipsItsOwnSwitchAndRedrawsTheShownMap) {
  view_.setMapShown(1);
  toggleAiPlanOverlay(2);
  EXPECT_EQ(isAiPlanOverlayOn(2), 1);
  for (const int16_t other : {1, 3, 4, 5}) EXPECT_EQ(isAiPlanOverlayOn(other), 0) << other;
  toggleAiPlanOverlay(5);
  EXPECT_EQ(isAiPlanOverlayOn(5), 1);
  toggleAiPlanOverlay(2);
  EXPECT_EQ(isAiPlanOverlayOn(2), 0);
  EXPECT_EQ(isAiPlanOverlayOn(5), 1);
  // One redraw for each of the three toggles, the one that switched kind 2 off again included.
  EXPECT_EQ(view_.mapWindowRedraws, (std::vector<int32_t>{-19, -19, -19}));
}

TEST_F(PlanOverlaySwitchesTest, KindsOutsideOneToFiveChangeNothingButStillRedrawTheShownMap) {
  view_.setMapShown(1);
  // Kind 1 is on beforehand, so the test would also notice a bad kind that cleared a valid switch.
  toggleAiPlanOverlay(1);
  for (const int16_t kind : {6, 0, -1, 32767}) {
    toggleAiPlanOverlay(kind);
    EXPECT_EQ(isAiPlanOverlayOn(kind), 0) << kind;
  }
  EXPECT_EQ(isAiPlanOverlayOn(1), 1);
  for (const int16_t kind : {2, 3, 4, 5}) EXPECT_EQ(isAiPlanOverlayOn(kind), 0) << kind;
  // The toggle of kind 1 and the four invalid ones.
  EXPECT_EQ(view_.mapWindowRedraws.size(), 5u);
}

TEST_F(PlanOverlaySwitchesTest, AHiddenMapIsNotRedrawnButTheSwitchStillFlips) {
  view_.setMapShown(0);
  toggleAiPlanOverlay(2);
  EXPECT_EQ(isAiPlanOverlayOn(2), 1);
  EXPECT_TRUE(view_.mapWindowRedraws.empty());
}

TEST_F(PlanOverlaySwitchesTest, ClearingTurnsEverySwitchOff) {
  // Relies on SetUp having cleared the switches: a toggle would turn off one that was already on.
  for (int16_t kind = 1; kind <= 5; ++kind) toggleAiPlanOverlay(kind);
  clearAiPlanOverlays();
  for (int16_t kind = 1; kind <= 5; ++kind) EXPECT_EQ(isAiPlanOverlayOn(kind), 0) << kind;
}

TEST_F(PlanOverlaySwitchesTest, TheScriptGroupLineIsAlwaysEmpty) {
  for (const int16_t show : {0, 1, -1}) EXPECT_EQ(describeAiScriptGroup(show), "") << show;
}

TEST_F(PlanOverlaySwitchesTest, ResettingTheCardMarksClearsOnlyTheTargetByteOfEveryObjective) {
  gameDatabase().objectives.resize(3);
  for (ObjectiveRecord& objective : gameDatabase().objectives) {
    // The target byte and the fields beside it all start non-zero, so clearing too little or too
    // much shows.
    objective.aiTarget = 7;
    objective.aaActive = 1;
    objective.reserved3[0] = 9;
  }
  resetScriptCardMarks();
  for (const ObjectiveRecord& objective : gameDatabase().objectives) {
    EXPECT_EQ(objective.aiTarget, 0);
    EXPECT_EQ(objective.aaActive, 1);
    EXPECT_EQ(objective.reserved3[0], 9);
  }
}

}  // namespace
}  // namespace vostrel
