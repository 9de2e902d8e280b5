#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "autoplay/autoplay_game.h"

namespace vostrel::autoplay {

// Many games in a row, to show that every game of the computer ends: game n
// (from 1) is played with seed n, by the configuration n - 1 of
// kManyGameSetups taken in turn, at level 1 for the first round of four and 4
// for the next, and so on.

// The computer's four configurations: Axis against the script, Allies
// against the script, Allies against a side that gives no orders, and both.
inline constexpr int kManyGameSetupCount = 4;
GameSetup manyGameSetup(uint32_t game);

struct ManyGamesTally {
  int games = 0;
  int ended = 0;
  int hung = 0;
};

// Plays `games` games on the scenario as loadDemoScenario loads it, each
// loaded afresh and stopped after `sideTurnLimit` side turns; `eachGame` is given each game's number, setup and outcome.
// Empty, with the loader's message in `failure`, when the scenario does not load.
std::optional<ManyGamesTally> playManyGames(
    const std::string& gameFolder, const std::string& scenarioFolder, uint32_t games, int sideTurnLimit,
    std::string& failure,
    const std::function<void(uint32_t game, const GameSetup&, const GameOutcome&)>& eachGame = nullptr);

}  // namespace vostrel::autoplay
