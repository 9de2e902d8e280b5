/*
 * Plays numbered games in a row, the number alone fixing the seed, the players and the level, so
 * that one game can be repeated without the others.
 */
#include "autoplay/many_games.h"

#include <array>

namespace vostrel::autoplay {

GameSetup manyGameSetup(uint32_t game) {
  static constexpr std::array<GameSetup, kManyGameSetupCount> kSetups{{
      {.axis = SideControl::computer, .allied = SideControl::script},
      {.axis = SideControl::script, .allied = SideControl::computer},
      {.axis = SideControl::passive, .allied = SideControl::computer},
      {.axis = SideControl::computer, .allied = SideControl::computer},
  }};
  // Game 0 is treated as game 1, since 0 - 1 would wrap to a huge index.
  const uint32_t index = game == 0 ? 0 : game - 1;
  GameSetup setup = kSetups[index % kManyGameSetupCount];
  // Game 6 has index 5: configuration 1 in round 1, so level 4. Game 9 has index 8 and starts
  // round 2 at level 1 again.
  setup.computerLevel = (index / kManyGameSetupCount) % 2 == 0 ? 1 : 4;
  return setup;
}

std::optional<ManyGamesTally> playManyGames(
    const std::string& gameFolder, const std::string& scenarioFolder, uint32_t games, int sideTurnLimit,
    std::string& failure,
    const std::function<void(uint32_t game, const GameSetup&, const GameOutcome&)>& eachGame) {
  ManyGamesTally tally;
  for (uint32_t game = 1; game <= games; ++game) {
    // A failed load drops the tally of the games already played.
    if (!loadDemoScenario(gameFolder, scenarioFolder, failure)) return std::nullopt;
    const GameSetup setup = manyGameSetup(game);
    const GameOutcome outcome = playWholeGame(game, {}, sideTurnLimit, setup);
    ++tally.games;
    tally.ended += outcome.finished ? 1 : 0;
    tally.hung += outcome.computerTurnHung ? 1 : 0;
    if (eachGame) eachGame(game, setup, outcome);
  }
  return tally;
}

}  // namespace vostrel::autoplay
