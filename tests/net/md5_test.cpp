#include "net/md5.h"

#include <gtest/gtest.h>

#include <string>

namespace vostrel {
namespace {

struct DigestCase {
  std::string text;
  const char* digest;
};

// The published test suite of the algorithm, a text with high and NUL bytes,
// and texts whose lengths sit at the padding edges (55 bytes leave room for
// the length in the same block, 56 do not; 63 and 64 end at a block's end).
TEST(Md5Test, DigestsOfKnownTexts) {
  const DigestCase cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {"hello", "5d41402abc4b2a76b9719d911017c592"},
      {std::string("\xff\x80\x00x", 4), "93774bf1d9c1e489de1acc315a08c648"},
      {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
      {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
      {std::string(63, 'x'), "7dc2ca208106a2f703567bdff99d8981"},
      {std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
  };
  for (const DigestCase& c : cases) {
    EXPECT_EQ(md5HexOfString(c.text), c.digest) << "length " << c.text.size();
  }
}

}  // namespace
}  // namespace vostrel
