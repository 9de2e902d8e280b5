#include "session/peer/peer_secrets.h"

#include <gtest/gtest.h>

#include <set>

using namespace vostrel;

namespace {

PeerCookieKey countingKey() {
  PeerCookieKey key{};
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i);
  return key;
}

}  // namespace

TEST(PeerSecrets, TheCookieIsSipHashOfTheAddressAndPort) {
  // The published SipHash-2-4 vector for the six bytes 00 to 05 under the
  // key 00 to 0f: the address's four bytes then the port's two.
  EXPECT_EQ(peerAddressCookie(countingKey(), platform::UdpAddress{0x03020100u, 0x0504}), 0xcbc9466e58fee3ceu);
  EXPECT_EQ(peerAddressCookie(countingKey(), platform::UdpAddress{0x7F000001u, 28800}), 0x9187d5a9c4d7e9ebu);
  // Another port, another address or another key: another cookie.
  const uint64_t cookie = peerAddressCookie(countingKey(), platform::UdpAddress{0x7F000001u, 28800});
  EXPECT_NE(peerAddressCookie(countingKey(), platform::UdpAddress{0x7F000001u, 28801}), cookie);
  EXPECT_NE(peerAddressCookie(countingKey(), platform::UdpAddress{0x7F000002u, 28800}), cookie);
  PeerCookieKey other = countingKey();
  other[15] ^= 1;
  EXPECT_NE(peerAddressCookie(other, platform::UdpAddress{0x7F000001u, 28800}), cookie);
}

TEST(PeerSecrets, RandomWordsAreNeverZeroAndDiffer) {
  std::set<uint64_t> words;
  for (int i = 0; i < 20; ++i) {
    const std::optional<uint64_t> word = randomPeerWord();
    ASSERT_TRUE(word.has_value());
    EXPECT_NE(*word, 0u);
    words.insert(*word);
  }
  EXPECT_EQ(words.size(), 20u);
  EXPECT_NE(randomPeerCookieKey(), randomPeerCookieKey());
}
