/*
 * Checks which seat receives the next e-mail, with two players and with eight seats, as chosen by
 * a global setting that the test resets before and after.
 */
#include "net/email_recipient.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"

namespace vostrel::test {
namespace email_recipient_test {
namespace {

std::vector<int16_t> seatsAfterEach(std::vector<int16_t> seats) {
  for (int16_t& seat : seats) seat = nextEmailRecipientIndex(seat);
  return seats;
}

TEST(EmailRecipientTest, TwoPlayersTakeTurnsAndEightSeatsGoRoundInOrder) {
  resetGameGlobals();
  int16_t wraps = -1;
  EXPECT_EQ(nextEmailRecipientIndex(1, &wraps), 0);
  EXPECT_EQ(wraps, 0);
  // Each seat is stepped once on its own; with two players everything but 0 leads to 0.
  EXPECT_EQ(seatsAfterEach({0, 1, 2, 7, -3}), (std::vector<int16_t>{1, 0, 0, 0, 0}));

  gameSettings().playModeWords[5] = 1;
  EXPECT_EQ(nextEmailRecipientIndex(6, &wraps), 7);
  EXPECT_EQ(wraps, 1);
  EXPECT_EQ(seatsAfterEach({0, 1, 2, 6, 7, 8}), (std::vector<int16_t>{1, 2, 3, 7, 0, 0}));
  resetGameGlobals();
}

}  // namespace
}  // namespace email_recipient_test
}  // namespace vostrel::test
