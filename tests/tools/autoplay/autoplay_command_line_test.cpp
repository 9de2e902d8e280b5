/*
 * Checks how the autoplay tool's arguments become a game folder, a setup for the two sides and a
 * run mode, and how the setup of a numbered game is derived. The parser returns an empty optional
 * for arguments it refuses, so the accepting tests assert a value before reading it. Each test
 * walks a table of cases and puts the case's name or game number in the trace, which tells the
 * rows apart when one fails. Quality measures, test games and many games are separate modes, and
 * the refused rows pin down which options cannot be combined with them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "autoplay/autoplay_command_line.h"
#include "autoplay/many_games.h"

namespace vostrel::autoplay {
namespace {

// With only a folder given, the script plays both sides at level 1 for 200 side turns. The rows
// also give options in differing order, such as the level before the computer side it applies to.
TEST(AutoplayCommandLine, TheSidesAreGivenToTheComputerTheScriptOrNobody) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    SideControl axis;
    SideControl allied;
    int16_t level;
    int testGames;
    // The limit covers the whole run. Three test games without a limit get 3 * 200 = 600, but an
    // explicit 30 stays 30 for two games and is not multiplied.
    int sideTurns;
  } cases[] = {
      {"the script plays both", {"game"}, SideControl::script, SideControl::script, 1, 0, 200},
      {"the computer against a passive side",
       {"game", "--computer", "axis", "--passive", "allied"},
       SideControl::computer, SideControl::passive, 1, 0, 200},
      {"the computer against the script at its top level",
       {"game", "--level", "4", "--computer", "allied"},
       SideControl::script, SideControl::computer, 4, 0, 200},
      {"both passive", {"game", "--passive", "both"}, SideControl::passive, SideControl::passive, 1, 0, 200},
      {"test games take 200 side turns each",
       {"game", "--computer", "both", "--test-games", "3"},
       SideControl::computer, SideControl::computer, 1, 3, 600},
      {"test games with a limit of their own",
       {"game", "--test-games", "2", "--side-turns", "30", "--computer", "both"},
       SideControl::computer, SideControl::computer, 1, 2, 30},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const std::optional<AutoplayCommandLine> line = parseAutoplayCommandLine(test.arguments);
    // Reading an empty optional is undefined behaviour, so a refused row must end the test here.
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->gameFolder, "game");
    EXPECT_EQ(line->setup.axis, test.axis);
    EXPECT_EQ(line->setup.allied, test.allied);
    EXPECT_EQ(line->setup.computerLevel, test.level);
    EXPECT_EQ(line->setup.testGames, test.testGames);
    EXPECT_EQ(line->sideTurns, test.sideTurns);
  }
}

// Several rows sit just outside a limit: levels 0 and 5 around the accepted 1 and 4, and 1-10001,
// which spans 10,001 seeds. Others combine options that are accepted on their own, such as a
// quality measure with a seed.
TEST(AutoplayCommandLine, ArgumentsOutsideTheUsageAreRefused) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
  } cases[] = {
      {"no folder", {}},
      {"an option for a folder", {"--seed", "7"}},
      {"an option without its value", {"game", "--computer"}},
      {"an unknown side", {"game", "--computer", "soviet"}},
      {"a side both computer-played and passive", {"game", "--computer", "both", "--passive", "allied"}},
      {"an option twice", {"game", "--computer", "axis", "--computer", "allied"}},
      {"level 0", {"game", "--computer", "axis", "--level", "0"}},
      {"level 5", {"game", "--computer", "axis", "--level", "5"}},
      {"test games with one computer side", {"game", "--computer", "axis", "--test-games", "2"}},
      {"no test games", {"game", "--computer", "both", "--test-games", "0"}},
      {"more test games than result saves", {"game", "--computer", "both", "--test-games", "100"}},
      {"test games resumed", {"game", "--computer", "both", "--test-games", "2", "--resume", "TempSave"}},
      {"no side turns", {"game", "--side-turns", "0"}},
      {"a seed that is no number", {"game", "--seed", "7x"}},
      {"a quality measure of no seeds", {"game", "--quality", "0"}},
      {"a quality measure backwards", {"game", "--quality", "9-3"}},
      {"a quality measure with a half range", {"game", "--quality", "3-"}},
      {"a quality measure of more seeds than it takes", {"game", "--quality", "1-10001"}},
      {"a quality measure with a seed", {"game", "--quality", "5", "--seed", "2"}},
      {"a quality measure resumed", {"game", "--quality", "5", "--resume", "TempSave"}},
      {"a quality measure of test games", {"game", "--computer", "both", "--quality", "5", "--test-games", "2"}},
      {"no games", {"game", "--many-games", "0"}},
      {"many games with sides of their own", {"game", "--many-games", "8", "--computer", "axis"}},
      {"many games at a level of their own", {"game", "--many-games", "8", "--level", "2"}},
      {"many games with a seed", {"game", "--many-games", "8", "--seed", "2"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Only the refusal is visible here, not its reason. A new row should therefore be valid apart
    // from the one fault it names, or it would pass on account of another.
    EXPECT_FALSE(parseAutoplayCommandLine(test.arguments).has_value());
  }
}

// A single number N means seeds 1 to N, so 20 gives first 1 and last 20, while 7-9 keeps both ends
// and 0-0 is the single seed 0. Sides may be chosen along with a quality measure, and a scenario
// along with many games.
TEST(AutoplayCommandLine, AQualityMeasureTakesARangeOfSeedsAndManyGamesACount) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<SeedRange> seeds;
    uint32_t manyGames;
  } cases[] = {
      {"seeds 1 to N", {"game", "--quality", "20", "--computer", "allied"}, SeedRange{1, 20}, 0},
      {"a range", {"game", "--passive", "axis", "--quality", "7-9"}, SeedRange{7, 9}, 0},
      {"one seed", {"game", "--quality", "0-0"}, SeedRange{0, 0}, 0},
      {"many games on the cut", {"game", "--scenario", "Bridgehead", "--many-games", "50"}, std::nullopt, 50},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const std::optional<AutoplayCommandLine> line = parseAutoplayCommandLine(test.arguments);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->quality.has_value(), test.seeds.has_value());
    // A mismatch in the check above does not stop the test, so both optionals are tested before
    // their ends are compared.
    if (line->quality && test.seeds) {
      EXPECT_EQ(line->quality->first, test.seeds->first);
      EXPECT_EQ(line->quality->last, test.seeds->last);
    }
    // Zero means that many games were not asked for, which is what the quality rows expect.
    EXPECT_EQ(line->manyGames, test.manyGames);
  }
}

// Game n of many: the four configurations in turn, four games at level 1, then four at level 4.
TEST(ManyGames, EachGameTakesTheNextConfigurationAndEveryFourthRoundTheOtherLevel) {
  const struct {
    uint32_t game;
    SideControl axis;
    SideControl allied;
    int16_t level;
  } cases[] = {
      {1, SideControl::computer, SideControl::script, 1},   {2, SideControl::script, SideControl::computer, 1},
      {3, SideControl::passive, SideControl::computer, 1},  {4, SideControl::computer, SideControl::computer, 1},
      {5, SideControl::computer, SideControl::script, 4},   {8, SideControl::computer, SideControl::computer, 4},
      {9, SideControl::computer, SideControl::script, 1},   {1000, SideControl::computer, SideControl::computer, 4},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.game);
    // Games count from 1, so the expected values follow from the number less one: its remainder by
    // 4 picks the configuration, and an odd quotient by 4 means level 4. Game 8 gives 7, remainder
    // 3 and quotient 1, so the computer plays both sides at level 4. Game 9 gives remainder 0 and
    // quotient 2, back to the first configuration at level 1.
    const GameSetup setup = manyGameSetup(test.game);
    EXPECT_EQ(setup.axis, test.axis);
    EXPECT_EQ(setup.allied, test.allied);
    EXPECT_EQ(setup.computerLevel, test.level);
  }
}

}  // namespace
}  // namespace vostrel::autoplay
