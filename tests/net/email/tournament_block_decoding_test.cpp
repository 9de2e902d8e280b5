#include "net/email/tournament_block_decoding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace vostrel {
namespace {

void putText(TournamentBlockBytes& stored, size_t at, const std::string& text) {
  std::memcpy(stored.bytes.data() + at, text.data(), text.size());
}

// The fields at their places in the 1,572 bytes: five texts of 256 bytes,
// the number at 1536, the seed at 1538, the round at 1540, the game's
// identifier at 1544.
TEST(TournamentBlockDecodingTest, EachFieldIsReadFromItsPlace) {
  TournamentBlockBytes stored;
  putText(stored, 0, "Anna");
  putText(stored, 256, "anna@x.org");
  putText(stored, 512, "Boris");
  putText(stored, 768, "boris@y.org");
  putText(stored, 1024, "cc@z.org");
  putText(stored, 1280, "unread");
  stored.bytes[1536] = 9;
  stored.bytes[1538] = 0x2E;
  stored.bytes[1539] = 0xFB;  // -1234
  stored.bytes[1540] = 3;
  for (size_t i = 0; i < 16; ++i) stored.bytes[1544 + i] = static_cast<uint8_t>(0xA0 + i);

  const TournamentBlock block = decodeTournamentBlock(stored);
  EXPECT_EQ(block.texts[0], "Anna");
  EXPECT_EQ(block.texts[1], "anna@x.org");
  EXPECT_EQ(block.texts[2], "Boris");
  EXPECT_EQ(block.texts[3], "boris@y.org");
  EXPECT_EQ(block.texts[4], "cc@z.org");
  EXPECT_EQ(block.diceSeed, -1234);
  EXPECT_EQ(block.round, 3);
  EXPECT_EQ(block.gameId[0], 0xA0);
  EXPECT_EQ(block.gameId[15], 0xAF);
}

// A text that fills its whole field without a NUL stops at 255 characters,
// never running into the next field.
TEST(TournamentBlockDecodingTest, ATextWithoutItsNulEndsWithinItsField) {
  TournamentBlockBytes stored;
  putText(stored, 0, std::string(256, 'n'));
  putText(stored, 256, "next");
  const TournamentBlock block = decodeTournamentBlock(stored);
  EXPECT_EQ(block.texts[0], std::string(255, 'n'));
  EXPECT_EQ(block.texts[1], "next");
}

}  // namespace
}  // namespace vostrel
