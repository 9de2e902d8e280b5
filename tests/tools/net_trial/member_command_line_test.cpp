/*
 * Checks the parser of the member's command line against two tables: argument lists it must
 * accept, with each field they should yield, and lists it must refuse by returning no value.
 */
#include "net_trial/member_command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vostrel::net_trial {
namespace {

// The first case shows the defaults: 100 orders, the name "Member" and no pause. Both kinds of
// pause fill the same two fields, so "--silent-for 12 --silent-after 5" gives pauseAfter 5 and
// pauseSeconds 12, whichever option comes first.
TEST(MemberCommandLine, TheAddressComesWithTheOrdersNameAndOnePause) {
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    int32_t orders;
    const char* name;
    MemberPause pause;
    int32_t pauseAfter;
    int32_t pauseSeconds;
  } cases[] = {
      {"nothing more", {"member", "127.0.0.1:47230"}, 100, "Member", MemberPause::none, 0, 0},
      {"orders and name", {"member", "127.0.0.1", "--name", "Mia", "--orders", "7"}, 7, "Mia", MemberPause::none, 0, 0},
      {"silent",
       {"member", "127.0.0.1", "--silent-for", "12", "--silent-after", "5"},
       100,
       "Member",
       MemberPause::silent,
       5,
       12},
      {"holding",
       {"member", "127.0.0.1", "--hold-after", "0", "--hold-for", "60"},
       100,
       "Member",
       MemberPause::holds,
       0,
       60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<MemberCommandLine> line = parseMemberCommandLine(c.arguments);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->address, c.arguments[1]);
    EXPECT_EQ(line->orders, c.orders);
    EXPECT_EQ(line->name, c.name);
    EXPECT_EQ(line->pause, c.pause);
    EXPECT_EQ(line->pauseAfter, c.pauseAfter);
    EXPECT_EQ(line->pauseSeconds, c.pauseSeconds);
  }
}

// A pause needs both its options, and they must be of the same kind: "--silent-after" with
// "--hold-for" is refused. Repeating an option is refused too, even with an equal value. A holding
// pause of 60 seconds passes above, while 61 seconds of silence fails here.
TEST(MemberCommandLine, ArgumentsOutsideTheUsageAreRefused) {
  const std::vector<std::vector<std::string>> refused = {
      {"member"},
      {"join", "127.0.0.1"},
      {"member", "127.0.0.1:notaport"},
      {"member", "127.0.0.1", "--orders"},
      {"member", "127.0.0.1", "--orders", "60001"},
      {"member", "127.0.0.1", "--orders", "5", "--orders", "5"},
      {"member", "127.0.0.1", "--name", std::string(32, 'n')},
      {"member", "127.0.0.1", "--silent-after", "5"},
      {"member", "127.0.0.1", "--hold-for", "5"},
      {"member", "127.0.0.1", "--silent-after", "5", "--hold-for", "5"},
      {"member", "127.0.0.1", "--silent-after", "5", "--silent-for", "61"},
      {"member", "127.0.0.1", "--stay", "x"},
  };
  for (const std::vector<std::string>& arguments : refused) {
    // These cases carry no description, so the arguments themselves identify a failing one.
    SCOPED_TRACE(testing::PrintToString(arguments));
    EXPECT_FALSE(parseMemberCommandLine(arguments).has_value());
  }
}

}  // namespace
}  // namespace vostrel::net_trial
