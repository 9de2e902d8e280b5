/*
 * Ends a person's turn in two ways: endTurnWithAutoSave saves and passes the move, while
 * endTurnFromMainScreen first asks if something is left undone. While the question stands, no save
 * is made and the same side keeps the move. Recorders collect the saves and prompts, and the
 * shared turn-end fixture supplies a small map with the Axis to move.
 */
#include "game/turns/human_turn_end.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "game/panels/unit_finder/unit_finder_state.h"
#include "rules/map/display_switches.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "turn_end_fixture.h"

namespace vostrel::test {
namespace {

using HumanTurnEndTest = TurnEndTest;

TEST_F(HumanTurnEndTest, AnEmailGameKeepsNoAutomaticSave) {
  struct Case {
    bool emailGame;
    std::vector<SavesAsked::Save> saves;
  };
  const Case cases[] = {
      {false, {{"autoSaveGame", 0, true}, {"TempSave", 3, true}}},
      {true, {{"TempSave", 3, true}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.emailGame);
    SavesAsked saves;
    gameSettings().playModeWords[kPlayModeEmailGame] = test.emailGame ? 1 : 0;
    // The second case starts from the state the first one left, with the other side to move, so
    // the mover is read anew.
    const int16_t mover = gameState().sideToMove;
    endTurnWithAutoSave();
    EXPECT_EQ(saves.saves, test.saves);
    EXPECT_NE(gameState().sideToMove, mover);
  }
}

TEST_F(HumanTurnEndTest, TheHexMarkersShowAgainAndTheUnitsToActAreCountedAfresh) {
  mapMarkFlags().hexMarkersHidden = 1;
  unitsToActCache() = {.country = 0, .turn = 1, .count = 4};
  endTurnWithAutoSave();
  EXPECT_EQ(mapMarkFlags().hexMarkersHidden, 0);
  // Country -1 marks the cache as holding no count, so the stale 4 cannot be used again.
  EXPECT_EQ(unitsToActCache().country, -1);
}

TEST_F(HumanTurnEndTest, TheButtonAsksFirstWhileSomethingIsLeftUndone) {
  struct Case {
    const char* name;
    std::function<void()> leaveUndone;
    bool asks;
  };
  const std::vector<Case> cases{
      {"nothing left", [] {}, false},
      {"a transport still to place",
       [] {
         CountryRecord& axis = gameDatabase().countries[0];
         axis.assetCounts[kAssetTransport] = 1;
         // The item sits in slot 2 although the count is 1: the slot's state makes it available,
         // and the count does not say which slot.
         axis.assetSlots[kAssetTransport][2] = kAssetSlotAvailable;
       },
       true},
      {"a unit waiting at its OMA",
       [] {
         UnitRecord& waiting = unit(0);
         waiting.omaIndex = 3;
         waiting.onMap = 0;
       },
       true},
      {"a unit that may dig in",
       [] {
         setDisplayOption(SWITCH_ENTRENCH_ALL, 1);
         unit(0).canAct = 2;
         setHexField(cell(2, 2), supplyLevelField(0), 1);
       },
       true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Run by hand for each case, with TearDown at the end of the loop, so that what one case
    // leaves undone does not reach the next.
    SetUp();
    SavesAsked saves;
    EndTurnPromptsAsked prompts;
    test.leaveUndone();

    endTurnFromMainScreen();

    EXPECT_EQ(prompts.kinds, test.asks ? std::vector<int16_t>{3} : std::vector<int16_t>{});
    EXPECT_EQ(saves.saves.empty(), test.asks);
    EXPECT_EQ(gameState().sideToMove, test.asks ? 1 : 2);
    TearDown();
  }
}

TEST_F(HumanTurnEndTest, TheButtonDropsTheSelectionKeepsTheTurnEndStateAndClosesTheFinder) {
  EndTurnPromptsAsked prompts;
  // An item left to place makes the button ask, so the turn does not pass and the Axis is still to
  // move in the second case. The selection, the saved state and the finder are therefore dealt
  // with even when the turn goes on.
  gameDatabase().countries[0].assetCounts[kAssetMinefield] = 1;
  gameDatabase().countries[0].assetSlots[kAssetMinefield][0] = kAssetSlotAvailable;
  struct Case {
    int16_t finderOpen;
    int closes;
  };
  for (const Case& test : {Case{1, 1}, Case{0, 0}}) {
    SCOPED_TRACE(test.finderOpen);
    selectStackAt(2, 2, 0);
    session.turnEndSaves = 0;
    panels.unitFinderCloses = 0;
    unitFinderState().unitFinderOpen = test.finderOpen;

    endTurnFromMainScreen();

    EXPECT_EQ(selectedStack().selected, 0);
    EXPECT_EQ(session.turnEndSaves, 1);
    EXPECT_EQ(panels.unitFinderCloses, test.closes);
  }
}

}  // namespace
}  // namespace vostrel::test
