#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/autoplay_game.h"
#include "autoplay/game_quality.h"

namespace vostrel::autoplay {

// What vostrel-autoplay is asked to play.
struct AutoplayCommandLine {
  std::string gameFolder;
  std::string scenario;
  std::string resumeSave;
  uint32_t seed = 1;
  int sideTurns = 200;
  GameSetup setup;
  // One game per seed of the range, measured instead of one game printed.
  std::optional<SeedRange> quality;
  // This many games of the computer's configurations in turn (many_games.h); 0 none.
  uint32_t manyGames = 0;
};

// The most side turns one run may be asked for, and the most test games (the
// result saves are numbered 01 to 99).
inline constexpr uint32_t kMaxSideTurns = 1000;
inline constexpr uint32_t kMaxTestGames = 99;
inline constexpr uint32_t kMaxManyGames = 100000;

// The arguments after the program's name: GAME_FOLDER first, then options in
// pairs (--seed, --scenario, --side-turns, --resume, --computer, --passive,
// --level, --test-games, --quality, --many-games). Empty when they do not
// follow that form: an unknown option or value, an option twice, a side both
// computer-played and passive, test games without the computer on both sides
// or with a resume, a quality measure with a seed, a resume or test games,
// many games with any option but --scenario and --side-turns.
// Without --side-turns, test games get 200 side turns each.
std::optional<AutoplayCommandLine> parseAutoplayCommandLine(const std::vector<std::string>& arguments);

}  // namespace vostrel::autoplay
