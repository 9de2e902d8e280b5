#include "screens/email_games/email_session.h"

#include <gtest/gtest.h>

#include <cstring>

#include "net/email/email_files.h"

namespace vostrel {
namespace {

// The loader's tournament block is the one the last received tournament
// file carried, read afresh each time it is asked for.
TEST(EmailSessionTest, TheTournamentBlockIsTheLastReceivedOne) {
  EmailSession session;
  HeldTournamentBlock& received = heldTournamentBlock();
  received = {};
  std::memcpy(received.block.bytes.data(), "Anna", 4);
  received.block.bytes[1540] = 2;
  EXPECT_EQ(session.tournamentBlock().texts[0], "Anna");
  EXPECT_EQ(session.tournamentBlock().round, 2);

  received.block.bytes[1540] = 4;
  EXPECT_EQ(session.tournamentBlock().round, 4);
  session.setTournamentFileName("Cup_tournament");
  EXPECT_EQ(session.tournamentFileName(), "Cup_tournament");
  received = {};
}

}  // namespace
}  // namespace vostrel
