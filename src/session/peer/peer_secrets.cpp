/*
 * Draws random secrets from the platform's GUIDs and hashes a UDP address under a key. A random
 * word serves as it is for a session secret, and two make a cookie key. The cookie is computed
 * afresh on each call and nothing is stored per address, so a host checks an echo by computing it
 * again.
 */
#include "session/peer/peer_secrets.h"

#include <bit>

#include "platform/process/random_guid.h"

namespace vostrel {

namespace {

// A random GUID's bytes that carry no version or variant bits.
constexpr std::array<size_t, 13> kFullyRandomGuidBytes{0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15};

uint64_t littleEndianWord(const uint8_t* bytes) {
  uint64_t value = 0;
  // Starts at the last byte, so the first ends lowest on any machine: 01 02 then zeros gives
  // 0x0201.
  for (int i = 7; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

struct SipState {
  uint64_t v0, v1, v2, v3;

  void round() {
    v0 += v1;
    v1 = std::rotl(v1, 13) ^ v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16) ^ v2;
    v0 += v3;
    v3 = std::rotl(v3, 21) ^ v0;
    v2 += v1;
    v1 = std::rotl(v1, 17) ^ v2;
    v2 = std::rotl(v2, 32);
  }
  void take(uint64_t word) {
    v3 ^= word;
    round();
    round();
    v0 ^= word;
  }
};

}  // namespace

std::optional<uint64_t> randomPeerWord() {
  for (;;) {
    const std::optional<platform::Guid> guid = platform::newRandomGuid();
    if (!guid) return std::nullopt;
    std::array<uint8_t, 8> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = (*guid)[kFullyRandomGuidBytes[i]];
    const uint64_t word = littleEndianWord(bytes.data());
    // Zero is drawn again: createPlayer in the peer service refuses an answer whose secret is 0.
    if (word != 0) return word;
  }
}

std::optional<PeerCookieKey> randomPeerCookieKey() {
  const std::optional<uint64_t> low = randomPeerWord();
  const std::optional<uint64_t> high = randomPeerWord();
  if (!low || !high) return std::nullopt;
  PeerCookieKey key{};
  for (size_t i = 0; i < 8; ++i) {
    // Lowest byte first, as littleEndianWord reads the halves back.
    key[i] = static_cast<uint8_t>(*low >> (8 * i));
    key[8 + i] = static_cast<uint8_t>(*high >> (8 * i));
  }
  return key;
}

uint64_t peerAddressCookie(const PeerCookieKey& key, platform::UdpAddress address) {
  const uint64_t k0 = littleEndianWord(key.data());
  const uint64_t k1 = littleEndianWord(key.data() + 8);
  SipState sip{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
               k1 ^ 0x7465646279746573ULL};
  // A message of six bytes (address, port): one last block, its length in
  // the top byte.
  sip.take(uint64_t{address.ipv4} | uint64_t{address.port} << 32 | uint64_t{6} << 56);
  // Marks the end of input before the four closing rounds; take runs two per word.
  sip.v2 ^= 0xff;
  for (int i = 0; i < 4; ++i) sip.round();
  return sip.v0 ^ sip.v1 ^ sip.v2 ^ sip.v3;
}

}  // namespace vostrel
