/*
 * Turns lists of arguments into a TrialCommandLine and checks the outcome. Two tables drive a loop
 * each: accepted rows compare the parsed fields, refused rows ask just for an empty optional. The
 * parser gets the arguments from the verb on, with no program name in front. Without options the
 * result holds 100 orders, no stay, and a name that depends on the verb.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net_trial/trial_command_line.h"

namespace vostrel::net_trial {
namespace {

TEST(TrialCommandLine, TheVerbAndAddressComeWithTheOptions) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    bool host;
    int32_t orders;
    // Null means the name is to be taken from the arguments at index 3, so such a row must have
    // `--name` and its value right after the address.
    const char* playerName;
    bool stay;
  } cases[] = {
      {"hosting with nothing more", {"host", "127.0.0.1"}, true, 100, "Host", false},
      {"joining at a port", {"join", "127.0.0.1:28931"}, false, 100, "Guest", false},
      {"every option",
       {"join", "127.0.0.1:5000", "--stay", "--name", "Anna", "--orders", "500"},
       false,
       500,
       "Anna",
       true},
      {"no orders at all", {"host", "localhost:7", "--orders", "0"}, true, 0, "Host", false},
      {"the most orders", {"host", "127.0.0.1", "--orders", "60000"}, true, 60000, "Host", false},
      {"a name of 31 characters", {"host", "127.0.0.1", "--name", std::string(31, 'n')}, true, 100, nullptr, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const std::optional<TrialCommandLine> line = parseTrialCommandLine(test.arguments);
    // Keeps the reads below off an empty optional; a failure here ends the test, so the later rows
    // are not run.
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->host, test.host);
    // The address comes back as it was typed: one given without a port gains none here.
    EXPECT_EQ(line->address, test.arguments[1]);
    EXPECT_EQ(line->orders, test.orders);
    EXPECT_EQ(line->name, test.playerName != nullptr ? std::string(test.playerName) : test.arguments[3]);
    EXPECT_EQ(line->stay, test.stay);
  }
}

// A `hostile` line leaves `host` false just as `join` does, so `host` alone does not tell a
// joining player.
TEST(TrialCommandLine, StrangersTakeOnlyTheAddress) {
  const std::optional<TrialCommandLine> line = parseTrialCommandLine({"hostile", "127.0.0.1:28931"});
  ASSERT_TRUE(line.has_value());
  EXPECT_TRUE(line->hostile);
  EXPECT_FALSE(line->host);
  EXPECT_EQ(line->address, "127.0.0.1:28931");
}

// Several rows sit one step past an accepted one: 60000 orders pass and 60001 do not, a name of 31
// characters passes and one of 32 does not.
TEST(TrialCommandLine, ArgumentsOutsideTheUsageAreRefused) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
  } cases[] = {
      {"nothing", {}},
      {"no address", {"host"}},
      {"an unknown verb", {"serve", "127.0.0.1"}},
      {"the verb in capitals", {"HOST", "127.0.0.1"}},
      {"an empty address", {"join", ""}},
      {"a port that is no number", {"join", "127.0.0.1:port"}},
      {"a port past 65535", {"join", "127.0.0.1:70000"}},
      {"the address first", {"127.0.0.1", "host"}},
      {"orders without a count", {"host", "127.0.0.1", "--orders"}},
      {"a negative count", {"host", "127.0.0.1", "--orders", "-1"}},
      {"more orders than can be numbered", {"host", "127.0.0.1", "--orders", "60001"}},
      {"a count with trailing text", {"host", "127.0.0.1", "--orders", "5x"}},
      {"the count twice", {"host", "127.0.0.1", "--orders", "5", "--orders", "6"}},
      {"an empty name", {"host", "127.0.0.1", "--name", ""}},
      {"a name of 32 characters", {"host", "127.0.0.1", "--name", std::string(32, 'n')}},
      {"an unknown option", {"host", "127.0.0.1", "--help"}},
      {"a second address", {"host", "127.0.0.1", "127.0.0.2"}},
      {"strangers given orders", {"hostile", "127.0.0.1", "--orders", "5"}},
      {"strangers with no address", {"hostile"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_FALSE(parseTrialCommandLine(test.arguments).has_value());
  }
}

}  // namespace
}  // namespace vostrel::net_trial
