#include "net/profiles/player_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace vostrel::test {
namespace player_profile_test {
namespace {

PlayerProfile boYu() {
  PlayerProfile profile;
  profile.properName = "Bo Yu";
  profile.emailAddress = "bo@q.net";
  profile.fileName = "bo";
  profile.info = "";
  profile.location = "Oslo";
  return profile;
}

std::vector<uint8_t> bytesOf(const PlayerProfile& profile) {
  DataStream out = DataStream::writer();
  writePlayerProfile(out, profile);
  return out.written();
}

std::vector<uint8_t> operator+(std::vector<uint8_t> front, const std::vector<uint8_t>& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
}

std::vector<uint8_t> textBytes(const std::string& text) {
  // The length with the closing zero, a zero, the text and its closing zero.
  std::vector<uint8_t> bytes(text.size() + 3, 0);
  bytes[0] = static_cast<uint8_t>(text.size() + 1);
  std::copy(text.begin(), text.end(), bytes.begin() + 2);
  return bytes;
}

// Reads over a new profile; `whole` tells whether the stream held enough.
PlayerProfile readFrom(const std::vector<uint8_t>& bytes, bool& whole) {
  PlayerProfile profile = newPlayerProfile();
  DataStream in = DataStream::reader(bytes);
  readPlayerProfile(in, profile);
  whole = !in.failed();
  return profile;
}

TEST(PlayerProfileTest, ANewProfileHoldsTheDefaultTexts) {
  const PlayerProfile fresh = newPlayerProfile();
  EXPECT_EQ(fresh.flags, 0);
  EXPECT_EQ(fresh.properName, "New Real Name");
  EXPECT_EQ(fresh.emailAddress, "New Address");
  EXPECT_EQ(fresh.fileName, "Type New Name");
  EXPECT_EQ(fresh.info, "-");
  EXPECT_EQ(fresh.location, "-");
  EXPECT_EQ(bytesOf(fresh).size(), 40u + 16u + 14u + 16u + 4u + 4u);
}

// Only the name, the address and the file name count: the other two texts
// may change while the profile is still a new one.
TEST(PlayerProfileTest, ADefaultProfileIsKnownByItsNameAddressAndFileName) {
  PlayerProfile profile = newPlayerProfile();
  EXPECT_TRUE(isDefaultProfile(profile));
  profile.info = "club";
  profile.location = "Bergen";
  profile.flags = 1;
  EXPECT_TRUE(isDefaultProfile(profile));
  for (std::string PlayerProfile::*field :
       {&PlayerProfile::properName, &PlayerProfile::emailAddress, &PlayerProfile::fileName}) {
    PlayerProfile changed = newPlayerProfile();
    changed.*field += "x";
    EXPECT_FALSE(isDefaultProfile(changed));
  }
}

TEST(PlayerProfileTest, AProfileFileIsTheZeroBlockAndFiveCountedTexts) {
  const std::vector<uint8_t> expected =
      std::vector<uint8_t>(40, 0) + std::vector<uint8_t>{0x06, 0x00, 'B', 'o', ' ', 'Y', 'u', 0x00} +
      std::vector<uint8_t>{0x09, 0x00, 'b', 'o', '@', 'q', '.', 'n', 'e', 't', 0x00} +
      std::vector<uint8_t>{0x03, 0x00, 'b', 'o', 0x00} + std::vector<uint8_t>{0x00, 0x00} +
      std::vector<uint8_t>{0x05, 0x00, 'O', 's', 'l', 'o', 0x00};
  ASSERT_EQ(expected.size(), 73u);
  EXPECT_EQ(bytesOf(boYu()), expected);

  bool whole = false;
  EXPECT_EQ(readFrom(expected, whole), boYu());
  EXPECT_TRUE(whole);
}

TEST(PlayerProfileTest, TheFlagWordIsTheFirstWordLittleEndian) {
  PlayerProfile profile = boYu();
  profile.flags = 0x0201;
  const std::vector<uint8_t> bytes = bytesOf(profile);
  EXPECT_EQ(bytes[0], 0x01);
  EXPECT_EQ(bytes[1], 0x02);
  bool whole = false;
  EXPECT_EQ(readFrom(bytes, whole).flags, 0x0201);
}

// A stored length the format cannot hold is an empty text, and the reader
// goes on right after the length word: here with the next text's length.
TEST(PlayerProfileTest, ALengthOutsideOneTo255ReadsAsAnEmptyText) {
  for (const uint16_t length : {0x0100, 0x0101, 0x7FFF, 0x8000, 0xFFFF}) {
    const std::vector<uint8_t> bytes =
        std::vector<uint8_t>(40, 0) +
        std::vector<uint8_t>{static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8)} + textBytes("second") +
        textBytes("third") + textBytes("fourth") + textBytes("fifth");
    bool whole = false;
    const PlayerProfile read = readFrom(bytes, whole);
    EXPECT_EQ(read.properName, "") << length;
    EXPECT_EQ(read.emailAddress, "second") << length;
    EXPECT_EQ(read.location, "fifth") << length;
    EXPECT_TRUE(whole) << length;
  }
}

// 255 stored bytes are 254 characters and the NUL's place, whatever the
// last byte holds, so what is read is written back the same.
TEST(PlayerProfileTest, TheLongestStoredTextKeeps254Characters) {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(40, 0) + std::vector<uint8_t>{0xFF, 0x00};
  bytes.insert(bytes.end(), 255, 'x');
  bool whole = false;
  const PlayerProfile read = readFrom(bytes, whole);
  EXPECT_EQ(read.properName, std::string(254, 'x'));
  EXPECT_EQ(bytesOf(read)[40], 0xFF);
  EXPECT_EQ(bytesOf(read)[41], 0x00);
}

// A file that ends early keeps what it holds whole; every field it cuts or
// no longer reaches keeps what the profile held before, here the defaults.
TEST(PlayerProfileTest, ACutFileKeepsTheFieldsReadWholeAndTheRestAsTheyWere) {
  const std::vector<uint8_t> file = bytesOf(boYu());
  struct Case {
    size_t length;
    const char* properName;
    const char* emailAddress;
    const char* fileName;
    const char* location;
  };
  for (const Case& c :
       {Case{0, "New Real Name", "New Address", "Type New Name", "-"},
        Case{40, "New Real Name", "New Address", "Type New Name", "-"},
        Case{45, "New Real Name", "New Address", "Type New Name", "-"},
        Case{48, "Bo Yu", "New Address", "Type New Name", "-"}, Case{59, "Bo Yu", "bo@q.net", "Type New Name", "-"},
        Case{72, "Bo Yu", "bo@q.net", "bo", "-"}}) {
    PlayerProfile read = newPlayerProfile();
    read.flags = 7;
    const std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(c.length));
    DataStream in = DataStream::reader(cut);
    readPlayerProfile(in, read);
    EXPECT_TRUE(in.failed()) << c.length;
    EXPECT_EQ(read.flags, c.length >= 2 ? 0 : 7) << c.length;
    EXPECT_EQ(read.properName, c.properName) << c.length;
    EXPECT_EQ(read.emailAddress, c.emailAddress) << c.length;
    EXPECT_EQ(read.fileName, c.fileName) << c.length;
    EXPECT_EQ(read.location, c.location) << c.length;
  }
}

}  // namespace
}  // namespace player_profile_test
}  // namespace vostrel::test
