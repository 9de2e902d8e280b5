/*
 * Parses the demo's arguments and checks the folder, the sides the computer plays and the two
 * e-mail flags. Accepted rows expect the same folder wherever the options stand, before or after
 * it; refused rows expect an empty optional, even where a good folder is among the arguments.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "play_demo/demo_command_line.h"

namespace vostrel::play_demo {
namespace {

TEST(DemoCommandLine, TheFolderComesWithTheSideTheComputerPlays) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    // A set of bits: 1 is the Axis, 2 the Allies, so `both` gives 1 | 2 = 3, and 0 leaves both
    // sides to people.
    uint8_t computerSides;
    bool email;
    // Secure play is a kind of e-mail play: `--secure-email` alone sets `email` as well, so code
    // that asks about `email` covers both.
    bool secure;
  } cases[] = {
      {"people play both sides", {"build/game"}, 0, false, false},
      {"the computer plays the Axis", {"--computer", "axis", "build/game"}, 1, false, false},
      {"the computer plays the Allies, option last", {"build/game", "--computer", "allied"}, 2, false, false},
      {"the computer plays both sides", {"--computer", "both", "build/game"}, 3, false, false},
      {"two people play by e-mail", {"--email", "build/game"}, 0, true, false},
      {"two people play a secure e-mail game", {"build/game", "--secure-email"}, 0, true, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const std::optional<DemoCommandLine> line = parseDemoCommandLine(test.arguments);
    // The fields are read through the optional below, so an empty one has to stop the test here.
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->gameFolder, "build/game");
    EXPECT_EQ(line->computerSides, test.computerSides);
    EXPECT_EQ(line->email, test.email);
    EXPECT_EQ(line->secure, test.secure);
  }
}

// Side names must match exactly, capitals included. In `--computer axis` the second word is taken
// as the side, which leaves no folder. E-mail play excludes a computer side, and its plain and
// secure options exclude each other.
TEST(DemoCommandLine, ArgumentsOutsideTheUsageAreRefused) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
  } cases[] = {
      {"no folder", {}},
      {"an empty folder", {""}},
      {"two folders", {"one", "two"}},
      {"an unknown side", {"--computer", "soviet", "build/game"}},
      {"a side in capitals", {"--computer", "Axis", "build/game"}},
      {"no side after the option", {"build/game", "--computer"}},
      {"the option without a folder", {"--computer", "axis"}},
      {"the option twice", {"--computer", "axis", "--computer", "allied", "build/game"}},
      {"a request for help", {"--help"}},
      {"an unknown option before the folder", {"-x", "build/game"}},
      {"e-mail twice", {"--email", "--email", "build/game"}},
      {"e-mail against the computer", {"--email", "--computer", "axis", "build/game"}},
      {"plain and secure e-mail", {"--email", "--secure-email", "build/game"}},
      {"secure e-mail against the computer", {"--computer", "both", "--secure-email", "build/game"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_FALSE(parseDemoCommandLine(test.arguments).has_value());
  }
}

}  // namespace
}  // namespace vostrel::play_demo
