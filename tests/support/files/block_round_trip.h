#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/serializers/data_stream.h"

namespace vostrel::test {

// Bytes that differ from their neighbours and from zero, so a field read from
// or written to the wrong offset shows up.
inline std::vector<uint8_t> patternBytes(size_t count, uint8_t seed = 11) {
  std::vector<uint8_t> bytes(count);
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + seed);
  return bytes;
}

// The bytes a block serializer writes for `record`.
template <typename Record, typename Serialize>
std::vector<uint8_t> writeBlock(Record record, Serialize serialize) {
  DataStream out = DataStream::writer();
  serialize(record, out);
  return out.written();
}

// Reads one block from `bytes` into `record`; returns whether the stream is still good.
template <typename Record, typename Serialize>
bool readBlock(std::span<const uint8_t> bytes, Record& record, Serialize serialize) {
  DataStream in = DataStream::reader(bytes);
  serialize(record, in);
  return !in.failed();
}

// One field of a block: how to set it to a distinctive value, and the bytes
// that value must give at its offset.
template <typename Record>
struct FieldAtOffset {
  std::string field;
  std::function<void(Record&)> set;
  size_t offset;
  std::vector<uint8_t> bytes;
};

// Each field changes its own bytes of the written block and no others.
template <typename Record, typename Serialize>
void expectFieldsAtOffsets(Serialize serialize, const std::vector<FieldAtOffset<Record>>& cases) {
  const std::vector<uint8_t> defaultBlock = writeBlock(Record{}, serialize);
  for (const FieldAtOffset<Record>& c : cases) {
    Record record{};
    c.set(record);
    std::vector<uint8_t> expected = defaultBlock;
    ASSERT_LE(c.offset + c.bytes.size(), expected.size()) << c.field;
    std::ranges::copy(c.bytes, expected.begin() + static_cast<std::ptrdiff_t>(c.offset));
    EXPECT_EQ(writeBlock(record, serialize), expected) << c.field;
  }
}

}  // namespace vostrel::test
