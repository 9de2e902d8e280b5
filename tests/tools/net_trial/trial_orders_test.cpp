/*
 * Checks the orders the trial players send: which code and body size an index gives, and what is
 * read back from a body. makeTrialOrder builds an order from slot and index, readTrialOrder
 * recovers the index and a digest, and trialOrderText makes the line that the program tests
 * compare.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "net_trial/trial_orders.h"

namespace vostrel::net_trial {
namespace {

// The index picks the code in a cycle of 18, so 18 gives 201 again and 37 = 2 x 18 + 1 gives 202.
// Codes 203 and 216 are skipped: index 2 is 204 and index 14 is 217.
TEST(TrialOrders, TheOrdersCycleThroughEveryCodeAtItsBodySize) {
  const struct {
    int32_t index;
    int16_t code;
    size_t bodyBytes;
  } cases[] = {
      {0, 201, 302},  {1, 202, 362}, {2, 204, 10},  {3, 205, 10},   {4, 206, 4},    {5, 207, 14},
      {13, 215, 126}, {14, 217, 14}, {17, 220, 14}, {18, 201, 302}, {37, 202, 362},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.index);
    const TrialOrder order = makeTrialOrder(1, test.index);
    EXPECT_EQ(order.code, test.code);
    EXPECT_EQ(order.body.size(), test.bodyBytes);
  }
  // The codes that are no orders are never sent.
  for (const int16_t code : {200, 203, 216, 221}) EXPECT_FALSE(isTrialOrderCode(code)) << code;
  EXPECT_EQ(trialOrderKinds().size(), 18u);
}

TEST(TrialOrders, ABodyNamesItsNumberAndSenderAndDiffersFromEveryOther) {
  std::set<uint32_t> digests;
  for (int32_t slot = 0; slot < 2; ++slot) {
    for (int32_t index = 0; index < 40; ++index) {
      const TrialOrder order = makeTrialOrder(slot, index);
      const std::optional<TrialOrderSeen> seen = readTrialOrder(order.code, slot, order.body);
      ASSERT_TRUE(seen.has_value());
      EXPECT_EQ(seen->index, index);
      EXPECT_EQ(order.body[2], slot);
      digests.insert(seen->digest);
    }
  }
  // 2 slots x 40 indexes: no digest repeats, though the indexes run through the 18 codes more than
  // twice.
  EXPECT_EQ(digests.size(), 80u);

  // 990 = 55 x 18, so this order has the first code, 201.
  const TrialOrder order = makeTrialOrder(0, 990);
  const std::optional<TrialOrderSeen> seen = readTrialOrder(order.code, 0, order.body);
  ASSERT_TRUE(seen.has_value());
  const std::string text = trialOrderText(*seen);
  EXPECT_EQ(text.substr(0, 28), "201 slot 0 order 990 digest ");
  // The 28 characters checked above and 8 for the digest.
  EXPECT_EQ(text.size(), 36u);
  // A body cut short or changed in one byte is told apart.
  std::vector<uint8_t> changed = order.body;
  changed.back() ^= 1;
  EXPECT_NE(readTrialOrder(order.code, 0, changed)->digest, seen->digest);
  // A body one byte short is still read, with another digest; two bytes are too few for a 206
  // order, and nothing comes back.
  EXPECT_NE(readTrialOrder(order.code, 0, std::span(order.body).first(order.body.size() - 1))->digest, seen->digest);
  EXPECT_FALSE(readTrialOrder(206, 0, std::span(order.body).first(2)).has_value());
}

}  // namespace
}  // namespace vostrel::net_trial
