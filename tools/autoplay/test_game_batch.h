#pragma once

#include "autoplay/autoplay_game.h"

namespace vostrel::autoplay {

// The computer's test games, begun as the game start begins them: the
// results, autosaves and result saves of an earlier batch are deleted, the
// start save each game restarts from is taken and test mode is switched on.
// Test mode ends with the batch, as it would with the program, so that a
// game played after it in the same process is a plain one. Nothing for 0 games.
class TestGameBatch {
public:
  explicit TestGameBatch(int games);
  ~TestGameBatch();
  TestGameBatch(const TestGameBatch&) = delete;
  TestGameBatch& operator=(const TestGameBatch&) = delete;

private:
  bool running_ = false;
};

// The test games of the batch under way that have ended.
int testGamesEnded();

// What they ended with.
TestGameTally testGameTally();

}  // namespace vostrel::autoplay
