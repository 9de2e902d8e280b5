/*
 * Checks classifyEmailFileName, which sorts an e-mail game by markers in its file name, returns a
 * code and raises the matching flags through pointers.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "loading/saved_games/saved_games.h"

namespace vostrel {
namespace {

TEST(EmailFileNames, TheNameTellsTheKindOfGameAndSetsItsFlags) {
  struct Case {
    const char* name;
    int16_t result;
    int16_t tournament, secureSetup, biddingSetup, bidReject;
  };
  // Upper and lower case count alike. A name with "-" or "?" gives 1 and an empty one 2;
  // "x_tournament?" still raises its tournament flag, so a flag alone does not mean the name was
  // accepted.
  const Case cases[] = {
      {"Kursk", 0, 0, 0, 0, 0},
      {"x_tournament", 3, 1, 0, 0, 0},
      {"X_TOURNAMENT", 3, 1, 0, 0, 0},
      {"x_tournament_secure_setup", 4, 1, 1, 0, 0},
      {"x_bidding_setup", 5, 0, 0, 1, 0},
      {"x_bidding_reject", 6, 0, 1, 0, 1},
      {"", 2, 0, 0, 0, 0},
      {"a-b", 1, 0, 0, 0, 0},
      {"x_tournament?", 1, 1, 0, 0, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Fresh zeros for each case, since the function does not clear flags left from the one before.
    int16_t tournament = 0;
    int16_t secureSetup = 0;
    int16_t biddingSetup = 0;
    int16_t bidReject = 0;
    EXPECT_EQ(classifyEmailFileName(test.name, &tournament, &secureSetup, &biddingSetup, &bidReject), test.result);
    EXPECT_EQ(tournament, test.tournament);
    EXPECT_EQ(secureSetup, test.secureSetup);
    EXPECT_EQ(biddingSetup, test.biddingSetup);
    EXPECT_EQ(bidReject, test.bidReject);
  }
}

TEST(EmailFileNames, FlagsAreOnlySetAndEveryOneMayBeAbsent) {
  int16_t tournament = 1;
  int16_t secureSetup = 1;
  EXPECT_EQ(classifyEmailFileName("plain", &tournament, &secureSetup, nullptr, nullptr), 0);
  EXPECT_EQ(tournament, 1);
  EXPECT_EQ(secureSetup, 1);
  // The code comes back even when no flag is wanted.
  EXPECT_EQ(classifyEmailFileName("x_bidding_reject", nullptr, nullptr, nullptr, nullptr), 6);
}

}  // namespace
}  // namespace vostrel
