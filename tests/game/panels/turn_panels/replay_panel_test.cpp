#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/screen/control_places.h"
#include "game/screen/main_screen_fixture.h"
#include "game/panels/turn_panels/replay_panel.h"
#include "rules/map/display_switches.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/saved_game_services.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_map_view.h"
#include "ui/screen/screen_dispatch.h"

namespace vostrel::test {
namespace {

constexpr int16_t kReplayIds[] = {210, 363, 364, 365, 366, 367, 368};

TEST(ReplayPanelLayoutTest, TheOpeningLaysTheControlsOutForTheCurrentLayout) {
  const std::vector<ControlPlace> places = {
      {210, 860, 66, 1109, 66, 159, 106},  {363, 828, 298, 1078, 460, 27, 27}, {364, 868, 298, 1118, 460, 27, 27},
      {365, 908, 298, 1158, 460, 27, 27},  {366, 948, 298, 1198, 460, 27, 27}, {367, 988, 298, 1238, 460, 27, 27},
      {368, 989, 269, 1238, 431, 16, 14},
  };
  expectControlPlacesInBothLayouts(places, openReplayPanel, isReplayPanelCurrent, false);
}

// Replay saves that load without changing the game, so that a restart finds
// its start save.
class KeptReplaySaves : public SavedGameServices {
public:
  bool saveGameAs(const std::string&, int, bool) override { return false; }
  bool loadGame(const std::string&, int kind) override { return kind == kSaveKindReplay; }
};

// The demo battle with the replay panel open; the map view and the panels
// record what the replay asks of them.
class ReplayPanelTest : public MainScreenTest {
protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    if (HasFatalFailure()) return;
    installSavedGames(&saves);
    replayState() = ReplayState{};
    clearDisplaySwitches();
    openReplayPanel();
    ASSERT_TRUE(isReplayPanelCurrent());
  }
  void TearDown() override {
    installSavedGames(nullptr);
    replayState() = ReplayState{};
    clearDisplaySwitches();
    MainScreenTest::TearDown();
  }

  // A replay of five orders, two of them fires or battles and one a battle.
  static ReplayState& activeReplay() {
    ReplayState& replay = replayState();
    replay.replayActive = 1;
    replay.total = 5;
    replay.firesAndBattlesTotal = 2;
    replay.battlesTotal = 1;
    return replay;
  }

  RecordingMapView map;
  RecordingGamePanels panels;
  ScriptedComputerOpponent computer;
  KeptReplaySaves saves;
};

TEST_F(ReplayPanelTest, WithoutAReplayEveryControlIsHiddenTheOverviewIncluded) {
  for (const int16_t id : kReplayIds) EXPECT_EQ(replayControlState(id), kControlStateHidden) << id;
  pollControlStates();
  for (const int16_t id : kReplayIds) EXPECT_EQ(control(id).drawnState, kControlStateHidden) << id;
}

TEST_F(ReplayPanelTest, TheButtonsFollowWhereTheReplayStands) {
  const struct {
    const char* name;
    int16_t played;
    int16_t idle;
    int16_t firesAndBattlesPlayed;
    int16_t battlesPlayed;
    std::vector<int16_t> states;  // 363 to 368
  } cases[] = {
      {"before the first order", 0, 0, 0, 0, {0, 1, 0, 0, 0, 0}},
      {"running", 2, 0, 1, 0, {0, 1, 0, 0, 0, 1}},
      {"paused after the battle", 3, 1, 2, 1, {0, 0, 0, 1, 1, 0}},
      {"paused at the end", 5, 1, 2, 1, {0, 0, 1, 1, 1, 0}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ReplayState& replay = activeReplay();
    replay.played = test.played;
    replay.idle = test.idle;
    replay.firesAndBattlesPlayed = test.firesAndBattlesPlayed;
    replay.battlesPlayed = test.battlesPlayed;
    std::vector<int16_t> states;
    for (int16_t id = 363; id <= 368; ++id) states.push_back(replayControlState(id));
    EXPECT_EQ(states, test.states);
    EXPECT_EQ(replayControlState(3), kNoStateWish);
  }
}

TEST_F(ReplayPanelTest, RunButtonsSetTheReplayMode) {
  activeReplay();
  const std::pair<int16_t, int16_t> buttons[] = {{363, 1}, {365, 2}, {366, 3}, {367, 4}};
  for (const auto& [id, mode] : buttons) {
    SCOPED_TRACE(id);
    replayState().mode = 0;
    EXPECT_EQ(replayPanelEvent(id, 0), 2);
    EXPECT_EQ(replayState().mode, mode);
  }
  EXPECT_EQ(replayPanelEvent(210, 0), 0);
}

TEST_F(ReplayPanelTest, RestartGoesBackToTheFirstOrderWithTheLossesCleared) {
  ReplayState& replay = activeReplay();
  replay.played = 3;
  replay.mode = 1;
  replay.stepsLost = 4;
  replay.unitsEliminated = 1;
  EXPECT_EQ(replayPanelEvent(364, 0), 2);
  EXPECT_EQ(replay.replayActive, 1);
  EXPECT_EQ(replay.played, 0);
  EXPECT_EQ(replay.mode, 0);
  EXPECT_EQ(replay.stepsLost, 0);
  EXPECT_EQ(replay.unitsEliminated, 0);
}

TEST_F(ReplayPanelTest, TheEndButtonEndsTheReplayAndHidesItself) {
  activeReplay();
  pollControlStates();
  ASSERT_EQ(control(368).drawnState, kControlStateNormal);
  // The main screen takes the panel's place at once.
  EXPECT_EQ(replayPanelEvent(368, 0), 9);
  EXPECT_EQ(replayState().replayActive, 0);
  EXPECT_EQ(control(368).requestedState, kControlStateHidden);
  EXPECT_EQ(panels.screenSteps, (std::vector<std::string>{"screen mode 2", "main screen"}));
}

TEST(ReplayButtonTest, TheComputersAttackOverlayGoesBeforeTheReplay) {
  RecordingMapView map;
  ScriptedComputerOpponent computer;
  for (const int16_t overlay : {0, 1}) {
    SCOPED_TRACE(overlay);
    clearDisplaySwitches();
    replayState() = ReplayState{};
    computer.aiAttackMarkClears = 0;
    setDisplayOption(SWITCH_VALUE_OVERLAY, overlay);
    replayOpponentTurn();
    EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY), 0);
    EXPECT_EQ(computer.aiAttackMarkClears, overlay);
  }
  clearDisplaySwitches();
}

}  // namespace
}  // namespace vostrel::test
