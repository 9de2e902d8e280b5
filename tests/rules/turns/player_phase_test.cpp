#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/records/battle_record.h"
#include "rules/turns/side_turn/player_phase.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {
namespace {

// Side 2 to move, played by a person; a battle order changed the record.
class PlayerPhaseTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    resetBattleState();
    gameState().sideToMove = 2;
    battleState().battleChanged = 1;
  }
  void TearDown() override {
    resetBattleState();
    resetGameGlobals();
  }

  // The map window is redrawn whole and the screen presented, whatever opened.
  void expectRedrawnAndPresented() const {
    EXPECT_EQ(view.mapWindowRedraws, std::vector<int32_t>{-19});
    EXPECT_EQ(screen.screenInvalidations, 1);
  }

  RecordingMapView view;
  RecordingScreen screen;
  RecordingGamePanels panels;
  ScriptedComputerOpponent computer;
};

TEST_F(PlayerPhaseTest, APersonsSideGetsTheMainScreen) {
  endPlayerPhase();
  EXPECT_EQ(panels.screenSteps, (std::vector<std::string>{"screen mode 2", "main screen"}));
  EXPECT_EQ(computer.computerTurnStarts, 0);
  EXPECT_EQ(battleState().battleChanged, 0);
  expectRedrawnAndPresented();
}

TEST_F(PlayerPhaseTest, AComputerSideStartsItsTurn) {
  // Word 0 of the side's block is its computer level; the reset in SetUp leaves it to a person.
  gameState().sideOptions[2][0] = 3;
  endPlayerPhase();
  EXPECT_EQ(panels.screenSteps, (std::vector<std::string>{"screen mode 2"}));
  EXPECT_EQ(computer.computerTurnStarts, 1);
  EXPECT_EQ(battleState().battleChanged, 0);
  expectRedrawnAndPresented();
}

TEST_F(PlayerPhaseTest, SurrenderCapturesComeBeforeDropZones) {
  panels.surrenderCapturesPending = 1;
  panels.dropZonesPending = 1;
  endPlayerPhase();
  // Drop zones are pending as well, but their panel is not opened in the same call.
  EXPECT_EQ(panels.screenSteps, (std::vector<std::string>{"capture panel", "screen mode 4"}));
  EXPECT_EQ(battleState().battleChanged, 1);
  expectRedrawnAndPresented();
}

TEST_F(PlayerPhaseTest, DropZonesToPlaceOpenTheirPanelBeforePlay) {
  // The side is played by the computer, yet its turn must not start while drop zones are still to
  // be placed.
  gameState().sideOptions[2][0] = 1;
  panels.dropZonesPending = 1;
  endPlayerPhase();
  EXPECT_EQ(panels.screenSteps, (std::vector<std::string>{"drop-zone panel 0", "screen mode 3"}));
  EXPECT_EQ(computer.computerTurnStarts, 0);
  EXPECT_EQ(battleState().battleChanged, 1);
  expectRedrawnAndPresented();
}

}  // namespace
}  // namespace vostrel::test
