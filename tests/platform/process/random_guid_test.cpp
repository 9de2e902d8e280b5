/*
 * Checks the conversion of a 16-byte GUID to text and back, and the making of random ones. Fixed
 * bytes pin down the byte order and the accepted spelling; versionFourGuid is tested on constant
 * fills, so its result is predictable, and newRandomGuid only by its form and by two results
 * differing.
 */
#include "platform/process/random_guid.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

using namespace vostrel::platform;

namespace {

// The three words are little-endian in the bytes and read as numbers in the
// text; the last eight bytes read as they lie.
TEST(RandomGuid, TextReadsTheWordsAsNumbers) {
  const Guid bytes = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0xff};
  EXPECT_EQ(guidText(bytes), "03020100-0504-0706-0809-0a0b0c0d0eff");
}

TEST(RandomGuid, TextReadsBackToTheSameBytes) {
  const Guid bytes = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0xff};
  EXPECT_EQ(guidFromText("03020100-0504-0706-0809-0a0b0c0d0eff"), bytes);
  // Reading takes capital digits too, while guidText writes small ones.
  EXPECT_EQ(guidFromText("03020100-0504-0706-0809-0A0B0C0D0EFF"), bytes);
  const std::optional<Guid> made = newRandomGuid();
  ASSERT_TRUE(made);
  EXPECT_EQ(guidFromText(guidText(*made)), made);
}

TEST(RandomGuid, OtherTextsAreNoGuid) {
  const char* texts[] = {
      "",
      "03020100-0504-0706-0809-0a0b0c0d0ef",     // a digit short
      "03020100-0504-0706-0809-0a0b0c0d0eff0",   // a digit over
      "{03020100-0504-0706-0809-0a0b0c0d0eff}",  // braces
      "03020100-0504-0706-08090-a0b0c0d0eff",    // a hyphen out of place
      "0302010g-0504-0706-0809-0a0b0c0d0eff",    // no hexadecimal digit
      "+3020100-0504-0706-0809-0a0b0c0d0eff",    // a sign
      "03020100 0504 0706 0809 0a0b0c0d0eff",    // blanks for hyphens
  };
  for (const char* text : texts) EXPECT_EQ(guidFromText(text), std::nullopt) << text;
}

TEST(RandomGuid, VersionAndVariantAreStampedOverTheRandomBits) {
  struct Case {
    uint8_t fill;
    const char* text;
  };
  // The two fills show that the fixed bits are both set and cleared: the version digit becomes 4
  // either way, and the top two bits of byte 8 become 10, turning 0x00 into 0x80 and 0xff into
  // 0xbf.
  const Case cases[] = {
      {0x00, "00000000-0000-4000-8000-000000000000"},
      {0xff, "ffffffff-ffff-4fff-bfff-ffffffffffff"},
  };
  for (const Case& test : cases) {
    Guid bytes;
    bytes.fill(test.fill);
    EXPECT_EQ(guidText(versionFourGuid(bytes)), test.text);
  }
}

TEST(RandomGuid, NewOnesAreVersionFourAndDiffer) {
  const std::optional<Guid> first = newRandomGuid();
  const std::optional<Guid> second = newRandomGuid();
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  EXPECT_TRUE(std::regex_match(guidText(*first), form)) << guidText(*first);
  // The third word is little-endian, so its leading digit, the version, lies in byte 7 and not in
  // byte 6.
  EXPECT_EQ((*first)[7] >> 4, 4);
  EXPECT_EQ((*first)[8] & 0xC0, 0x80);
}

}  // namespace
