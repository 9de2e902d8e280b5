#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "autoplay/autoplay_command_line.h"

namespace vostrel::autoplay {
namespace {

TEST(AutoplayCommandLine, TheSidesAreGivenToTheComputerTheScriptOrNobody) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    SideControl axis;
    SideControl allied;
    int16_t level;
    int testGames;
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
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->gameFolder, "game");
    EXPECT_EQ(line->setup.axis, test.axis);
    EXPECT_EQ(line->setup.allied, test.allied);
    EXPECT_EQ(line->setup.computerLevel, test.level);
    EXPECT_EQ(line->setup.testGames, test.testGames);
    EXPECT_EQ(line->sideTurns, test.sideTurns);
  }
}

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
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_FALSE(parseAutoplayCommandLine(test.arguments).has_value());
  }
}

}  // namespace
}  // namespace vostrel::autoplay
