#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/data_stream.h"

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

}  // namespace vostrel::test
