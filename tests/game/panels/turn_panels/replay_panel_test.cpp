#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "game/screen/control_places.h"
#include "game/screen/main_screen_fixture.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/stack/hex_stack_panel.h"
#include "game/panels/turn_panels/replay_panel.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "game/view/map_window_redraw.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/display_switches.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/saved_game_services.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_map_view.h"
#include "ui/screen/screen_dispatch.h"

namespace vostrel::test {
namespace {

// Control 210 stands apart from the six buttons, whose ids run on from 363 to 368 so that a test
// can loop over them.
constexpr int16_t kReplayIds[] = {210, 363, 364, 365, 366, 367, 368};

TEST(ReplayPanelLayoutTest, TheOpeningLaysTheControlsOutForTheCurrentLayout) {
  // Buttons 363 to 367 keep a pitch of 40 in both layouts, starting at 828 in one and at 1078 in
  // the other; 368 sits above the last of them.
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
  // Saving is refused, while a load succeeds for the replay kind alone and touches no record, so
  // the game after a restart is still the demo battle.
  bool saveGameAs(const std::string&, int, bool) override { return false; }
  bool loadGame(const std::string&, int kind) override { return kind == kSaveKindReplay; }
};

// The demo battle with the replay panel open, over replay saves that leave
// the game as it stands.
class ReplayScreenTest : public MainScreenTest {
protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so without this check
    // the panel would be opened on a screen that was not set up.
    if (HasFatalFailure()) return;
    installSavedGames(&saves);
    replayState() = ReplayState{};
    clearDisplaySwitches();
    openReplayPanel();
    ASSERT_TRUE(isReplayPanelCurrent());
  }
  void TearDown() override {
    // The installed services are a member of this fixture, so they are taken out before the
    // fixture is destroyed.
    installSavedGames(nullptr);
    replayState() = ReplayState{};
    clearDisplaySwitches();
    MainScreenTest::TearDown();
  }

  // A replay of five orders, two of them fires or battles and one a battle.
  static ReplayState& activeReplay() {
    // Returns the one shared state, not a copy. Fields such as played, idle and mode keep what
    // they held, so a test sets those it depends on.
    ReplayState& replay = replayState();
    replay.replayActive = 1;
    replay.total = 5;
    replay.firesAndBattlesTotal = 2;
    replay.battlesTotal = 1;
    return replay;
  }

  KeptReplaySaves saves;
};

// The map view and the panels record what the replay asks of them.
class ReplayPanelTest : public ReplayScreenTest {
protected:
  RecordingMapView map;
  RecordingGamePanels panels;
  ScriptedComputerOpponent computer;
};

TEST_F(ReplayPanelTest, WithoutAReplayEveryControlIsHiddenTheOverviewIncluded) {
  for (const int16_t id : kReplayIds) EXPECT_EQ(replayControlState(id), kControlStateHidden) << id;
  // The first loop asks for the wished state; polling then has to carry that wish through to the
  // drawn state, which the second loop reads.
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
    // After the battle 3 of 5 orders are played, so 365 stays at 0, but fires and battles stand at
    // 2 of 2 and battles at 1 of 1, which puts 366 and 367 at 1. At the end 5 of 5 are played and
    // 365 joins them.
    ReplayState& replay = activeReplay();
    replay.played = test.played;
    replay.idle = test.idle;
    replay.firesAndBattlesPlayed = test.firesAndBattlesPlayed;
    replay.battlesPlayed = test.battlesPlayed;
    std::vector<int16_t> states;
    for (int16_t id = 363; id <= 368; ++id) states.push_back(replayControlState(id));
    EXPECT_EQ(states, test.states);
    // An id that is not one of the panel's controls must yield no wish, even with a replay active.
    EXPECT_EQ(replayControlState(3), kNoStateWish);
  }
}

TEST_F(ReplayPanelTest, RunButtonsSetTheReplayMode) {
  activeReplay();
  const std::pair<int16_t, int16_t> buttons[] = {{363, 1}, {365, 2}, {366, 3}, {367, 4}};
  for (const auto& [id, mode] : buttons) {
    SCOPED_TRACE(id);
    // Cleared on each pass so that the mode set by the previous button cannot satisfy the check.
    replayState().mode = 0;
    EXPECT_EQ(replayPanelEvent(id, 0), 2);
    EXPECT_EQ(replayState().mode, mode);
  }
  EXPECT_EQ(replayPanelEvent(210, 0), 0);
}

TEST_F(ReplayPanelTest, RestartGoesBackToTheFirstOrderWithTheLossesCleared) {
  ReplayState& replay = activeReplay();
  // The fields start away from zero, so the zeros expected below can come only from the restart.
  // The replay itself must stay active.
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
  // The button has to be drawn as normal first, or finding it hidden afterwards would prove
  // nothing.
  ASSERT_EQ(control(368).drawnState, kControlStateNormal);
  // The main screen takes the panel's place at once.
  EXPECT_EQ(replayPanelEvent(368, 0), 9);
  EXPECT_EQ(replayState().replayActive, 0);
  EXPECT_EQ(control(368).requestedState, kControlStateHidden);
  // The whole list is compared, so an extra step or the reverse order fails as well.
  EXPECT_EQ(panels.screenSteps, (std::vector<std::string>{"screen mode 2", "main screen"}));
}

// The replay ended for real: the game's own panels take what the rules ask.
class ReplayEndTest : public ReplayScreenTest {
protected:
  void TearDown() override {
    // The test hands the panels a stack move; it is withdrawn here so that it does not reach the
    // next test.
    setPanelStackMove(nullptr);
    ReplayScreenTest::TearDown();
  }

  // A unit of the side not to move, standing on the map.
  static int16_t otherSidesUnit() {
    // Takes the first match in list order and returns -1 if there is none; callers must check that
    // before using it as an index.
    const std::vector<UnitRecord>& units = gameDatabase().units;
    for (size_t index = 0; index < units.size(); ++index) {
      const UnitRecord& unit = units[index];
      if (unit.onMap != 0 && unit.column != 0 && unit.side != gameState().sideToMove) {
        return static_cast<int16_t>(index);
      }
    }
    return -1;
  }
};

TEST_F(ReplayEndTest, TheOpponentsStackAReplayedMoveShowedIsGoneFromTheSidePanelsOnceTheReplayEnds) {
  const int16_t mover = otherSidesUnit();
  ASSERT_NE(mover, -1);
  ReplayState& replay = activeReplay();
  replay.played = 1;
  replay.idle = 1;
  // A replayed move lifts its movers into the side panels as it starts.
  const UnitRecord& unit = gameDatabase().units[static_cast<size_t>(mover)];
  StackMoveRecord moved;
  moved.units[0] = mover;
  moved.movingUnits[0] = mover;
  moved.startCol = unit.column;
  moved.startRow = unit.row;
  moved.selected = 1;
  setPanelStackMove(&moved);

  EXPECT_EQ(replayPanelEvent(368, 0), 9);
  view_.tick(2);

  EXPECT_EQ(countStackUnits(panelRefreshState().stack.shown), 0);
  // Starts at 0 so that the -1 expected below shows that the call wrote to it.
  int16_t slot = 0;
  EXPECT_EQ(shownPanelUnit(slot), -1);
  EXPECT_EQ(slot, -1);
}

// A unit under a headquarters standing on the map, so that selecting it
// marks that headquarters' command range.
int16_t unitUnderAnHqOnTheMap() {
  const GameDatabase& database = gameDatabase();
  for (size_t index = 0; index < database.units.size(); ++index) {
    const UnitRecord& unit = database.units[index];
    const FormationRecord* formation = recordAt(database.formations, unit.formationIndex);
    // The formation is tested for null here because the next statement reads its headquarters
    // index.
    if (unit.unitType != kUnitTypeCombat || unit.onMap == 0 || unit.column == 0 || formation == nullptr) continue;
    const UnitRecord* hq = recordAt(database.units, formation->hqUnit);
    if (hq != nullptr && hq->onMap != 0 && hq->column != 0) return static_cast<int16_t>(index);
  }
  return -1;
}

int countHexesWith(HexField field) {
  int count = 0;
  for (const std::vector<HexCell>& column : gameDatabase().hexMap) {
    for (const HexCell& cell : column) count += hexField(cell, field) != 0 ? 1 : 0;
  }
  return count;
}

// A replayed order can pick a stack again, which marks its hex and its
// headquarters' command range; ending the replay leaves neither on the map,
// in the hexes nor on the screen.
TEST_F(ReplayEndTest, NoMarkOfASelectionStaysOnTheMapOnceTheReplayEnds) {
  const int16_t unit = unitUnderAnHqOnTheMap();
  ASSERT_NE(unit, -1);
  const UnitRecord& record = gameDatabase().units[static_cast<size_t>(unit)];
  ReplayState& replay = activeReplay();
  replay.played = 1;
  replay.idle = 1;
  selectStackAt(record.column, record.row, unit);
  view_.tick(2);
  // Both marks must be present before the replay ends, or the zero counts afterwards would pass
  // without anything having been cleared.
  ASSERT_GT(countHexesWith(kSelectedHexMark), 0);
  ASSERT_GT(countHexesWith(kInHqRangeMark), 0);

  EXPECT_EQ(replayPanelEvent(368, 0), 9);
  view_.tick(2);
  // Runs the cursor animation on for 30 steps, so a cursor that still believed in a selection
  // would have drawn itself before the pixels are compared.
  for (int tick = 0; tick < 30; ++tick) animateSelectedHexCursor(1);

  EXPECT_EQ(countHexesWith(kSelectedHexMark), 0);
  EXPECT_EQ(countHexesWith(kInHqRangeMark), 0);
  EXPECT_EQ(hexContentsState().hexSelected, 0);
  const auto& pixels = view_.graphics().qvgsGetPictureSurface(kScreenBackgroundPicture)->pixels;
  // The surface is held by reference and the redraw below writes into it, so the pixels must be
  // copied first.
  const std::vector<uint16_t> shown(pixels.begin(), pixels.end());
  redrawMapWindow(kRedrawAllHexes, 0);
  EXPECT_TRUE(std::equal(shown.begin(), shown.end(), pixels.begin(), pixels.end())) << "the screen shows what a fresh drawing of the map shows";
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
