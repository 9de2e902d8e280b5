/*
 * Checks the kit's content digest against known SHA-256 values: one helper hashes each text of a
 * table, and the result must equal the digest listed beside it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "kit/game_folder/content_digest.h"

namespace content_digest_test {
namespace {

// Views the text's own bytes without copying them; the length comes from size(), so an empty text
// becomes a span of no bytes.
std::string digestOf(const std::string& text) {
  return vostrel::kit::contentDigest(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// The standard's own examples, and lengths around the block's end, where the
// padding takes a second block (55 bytes fit in one, 56 do not).
TEST(ContentDigestTest, IsSha256) {
  // Padding adds at least 9 bytes, so 119 fill two 64-byte blocks exactly (119 + 9 = 128), while
  // 64 and 1,000,000 (15,625 blocks) leave the padding a block of its own.
  const struct {
    std::string text;
    // Compared as text, so the hex digits must be lowercase.
    const char* digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
      {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& test : cases) {
    // A failure names the length, since the last text is too long to print.
    EXPECT_EQ(digestOf(test.text), test.digest) << test.text.size() << " bytes";
  }
}

}  // namespace
}  // namespace content_digest_test
