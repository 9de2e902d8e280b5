/*
 * Starts and ends a computer turn on a small map, then checks the pixels left on the work picture
 * and the screen steps reported on the way. SetUp paints the whole picture in one colour before
 * the turn opens, so a later pixel shows whether endComputerTurn touched that spot. The turn,
 * phase and script state is global, so it is reset both before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/driver/computer_turn_driver.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "data/records/game_state.h"
#include "rules/orders/replay/turn_script.h"
#include "support/games/small_map_builder.h"
#include "support/graphics/graphics_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {
namespace computer_turn_screen_test {
namespace {

constexpr int32_t kScreenWork = 12;
constexpr uint32_t kPanelRgb = 0x204060;
// Must differ from kPanelRgb, because the pixel checks tell a cleared spot from an untouched one
// by colour alone.
constexpr uint32_t kKeyRgb = 0xff00ff;

// The computer's turn over a screen whose work picture holds its panel.
class ComputerTurnScreenTest : public GraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(start(blankPictures(12, {{kScreenWork, 1024, 768}})));
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(kScreenWork));
    paintWhole(kScreenWork, kPanelRgb);
    SmallMapLayout layout;
    layout.units = {{.side = 1, .column = 2, .row = 2}};
    buildSmallMap(layout);
    folders().programFolder = folder_.path().string();
    gameState().sideToMove = 1;
    gameState().sideOptions[1][kOptionComputerLevel] = 1;
    aiTurnState() = AiTurnState{};
    resetAiPhaseState();
    turnScriptState() = TurnScriptState{};
  }
  void TearDown() override {
    aiTurnState() = AiTurnState{};
    resetAiPhaseState();
    turnScriptState() = TurnScriptState{};
    resetGameGlobals();
  }

  RecordingGamePanels panels_;
  RecordingMapView view_;
};

TEST_F(ComputerTurnScreenTest, LeavingTheTurnTakesItsPanelOffAndOpensTheMainScreen) {
  startComputerTurn();
  EXPECT_EQ(panels_.screenSteps, (std::vector<std::string>{"screen mode 6", "computer-turn panel"}));
  endComputerTurn(0, 0);
  {
    graphics_.qvgsLockDisplay(true);
    // The cleared area runs from (820, 210) to (1023, 409) inclusive, 204 by 200 pixels, and ends
    // at the right edge of the 1024-wide picture. The three pixels checked after these corners lie
    // one step left of, below and above it and must keep the panel colour.
    EXPECT_EQ(pixelAt(kScreenWork, 820, 210), pixel(kKeyRgb));
    EXPECT_EQ(pixelAt(kScreenWork, 1023, 409), pixel(kKeyRgb));
    EXPECT_EQ(pixelAt(kScreenWork, 819, 210), pixel(kPanelRgb));
    EXPECT_EQ(pixelAt(kScreenWork, 820, 410), pixel(kPanelRgb));
    EXPECT_EQ(pixelAt(kScreenWork, 820, 209), pixel(kPanelRgb));
    graphics_.qvgsLockDisplay(false);
  }
  EXPECT_EQ(panels_.screenSteps, (std::vector<std::string>{"screen mode 6", "computer-turn panel", "main screen",
                                                           "screen mode 2"}));
  EXPECT_EQ(isComputerTurnOpen(), 0);
  EXPECT_EQ(view_.allPanelsRedraws, 1);

  // Two steps from the start and two from the first end make four, and a second end must add none.
  endComputerTurn(0, 0);
  EXPECT_EQ(panels_.screenSteps.size(), 4u) << "a closed turn is not closed again";
}

TEST_F(ComputerTurnScreenTest, HandingOnKeepsTheScreenOfTheNextSide) {
  startComputerTurn();
  // With 1 as the first argument the turn ends without clearing the panel area or reporting
  // further screen steps.
  endComputerTurn(1, 0);
  graphics_.qvgsLockDisplay(true);
  EXPECT_EQ(pixelAt(kScreenWork, 820, 210), pixel(kPanelRgb));
  graphics_.qvgsLockDisplay(false);
  EXPECT_EQ(panels_.screenSteps, (std::vector<std::string>{"screen mode 6", "computer-turn panel"}));
}

}  // namespace
}  // namespace computer_turn_screen_test
}  // namespace vostrel::test
