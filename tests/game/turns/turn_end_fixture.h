#pragma once

#include <cstdint>

#include "data/game_database.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "game/screen/main_screen_events_fixture.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel::test {

// The small map in turn 1 of 5 with the Axis to move: an Axis unit at (2, 2)
// and an Allied one at (6, 6), country 0 Axis and country 1 Allied, and the
// hand-over words kept by a fresh front end.
class TurnEndTest : public MainScreenCommandsTest {
protected:
  void SetUp() override {
    MainScreenCommandsTest::SetUp();
    hexContentsState() = {};
    buildMap({{.side = 1, .country = 0, .column = 2, .row = 2}, {.side = 2, .country = 1, .column = 6, .row = 6}});
    setCountrySides({1, 2});
    gameState().lastTurn = 5;
    gameState().firstSide = 1;
    activeScenario().prepared = 1;
  }
  void TearDown() override {
    hexContentsState() = {};
    MainScreenCommandsTest::TearDown();
  }

  RecordingFrontEnd handOverWords;
};

}  // namespace vostrel::test
