/*
 * Pins down the byte stream that the record serializers run on, in both directions. The same
 * value() call writes a field when the stream comes from writer() and fills it when it comes from
 * reader(), so a block written by one can be read back by the other with the same sequence of
 * calls. The remaining tests cover the limits: a read or seek past the end puts the stream in a
 * failed state, and canHold() refuses a count too large for the bytes left.
 */
#include "data/serializers/data_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace vostrel;

TEST(DataStream, IntegersAreLittleEndianBothWays) {
  DataStream out = DataStream::writer();
  int16_t minusTwo = -2;
  uint16_t word = 0x1234;
  uint32_t dword = 0xA1B2C3D4;
  uint8_t byte = 0x7F;
  out.value(minusTwo);
  out.value(word);
  out.value(dword);
  out.value(byte);
  // Nine bytes in call order without padding (2 + 2 + 4 + 1). In 16 bits -2 is 0xFFFE, hence FE
  // FF.
  EXPECT_EQ(out.written(), (std::vector<uint8_t>{0xFE, 0xFF, 0x34, 0x12, 0xD4, 0xC3, 0xB2, 0xA1, 0x7F}));

  DataStream in = DataStream::reader(out.written());
  int16_t a = 0;
  uint16_t b = 0;
  uint32_t c = 0;
  uint8_t d = 0;
  in.value(a);
  in.value(b);
  in.value(c);
  in.value(d);
  EXPECT_FALSE(in.failed());
  EXPECT_EQ(a, -2);
  EXPECT_EQ(b, 0x1234);
  EXPECT_EQ(c, 0xA1B2C3D4u);
  EXPECT_EQ(d, 0x7F);
  EXPECT_EQ(in.remaining(), 0u);
}

TEST(DataStream, ReversedArraysStoreTheLastElementFirst) {
  std::array<uint8_t, 3> values = {1, 2, 3};
  DataStream out = DataStream::writer();
  out.valuesReversed(values);
  EXPECT_EQ(out.written(), (std::vector<uint8_t>{3, 2, 1}));

  std::array<uint8_t, 3> read{};
  DataStream in = DataStream::reader(out.written());
  in.valuesReversed(read);
  EXPECT_EQ(read, values);
}

TEST(DataStream, ReadPastTheEndFailsStickilyAndLeavesFieldsAlone) {
  const std::vector<uint8_t> bytes = {0x01, 0x02, 0x03};
  DataStream in = DataStream::reader(bytes);
  uint16_t first = 0;
  uint16_t second = 0xBEEF;
  uint8_t third = 0xAA;
  in.value(first);
  in.value(second);  // one byte left: takes nothing
  in.value(third);   // would fit, but the stream has failed
  EXPECT_TRUE(in.failed());
  EXPECT_EQ(first, 0x0201);
  EXPECT_EQ(second, 0xBEEF);
  EXPECT_EQ(third, 0xAA);
  // Still right after the first word: the failed read did not consume the third byte.
  EXPECT_EQ(in.position(), 2u);
}

TEST(DataStream, CountsAreCheckedAgainstWhatRemains) {
  const std::vector<uint8_t> bytes(100, 0);
  DataStream in = DataStream::reader(bytes);
  EXPECT_TRUE(in.canHold(10, 10));
  EXPECT_FALSE(in.canHold(11, 10));
  EXPECT_FALSE(in.canHold(-1, 10));
  // Cut to 32 bits this count would be 0, which is accepted, so the check has to work in 64 bits.
  EXPECT_FALSE(in.canHold(int64_t{1} << 40, 1));
  EXPECT_TRUE(in.canHold(0, 10));
}

TEST(DataStream, SeekBeyondTheEndFails) {
  const std::vector<uint8_t> bytes(4, 0);
  DataStream in = DataStream::reader(bytes);
  // The end itself is a valid position; one further is not.
  EXPECT_TRUE(in.seek(4));
  EXPECT_FALSE(in.failed());
  EXPECT_FALSE(in.seek(5));
  EXPECT_TRUE(in.failed());
}
