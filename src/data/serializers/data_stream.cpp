/*
 * Moves raw bytes between records and memory: a reader walks a borrowed span, a writer appends to
 * its own vector. The typed templates in the class all end in `take` or `put`, which enforce the
 * sticky failure.
 */
#include "data/serializers/data_stream.h"

#include <cstring>

namespace vostrel {

DataStream DataStream::reader(std::span<const uint8_t> bytes) {
  DataStream stream;
  stream.reading_ = true;
  stream.input_ = bytes;
  return stream;
}

DataStream DataStream::writer() {
  return DataStream();
}

size_t DataStream::position() const {
  return reading_ ? readPosition_ : output_.size();
}

size_t DataStream::remaining() const {
  // Cannot wrap below zero, since `seek` and `take` keep readPosition_ within the input.
  return reading_ ? input_.size() - readPosition_ : 0;
}

bool DataStream::seek(size_t position) {
  // Writers only append, so seeking one also fails the stream.
  if (!reading_ || position > input_.size()) {
    failed_ = true;
    return false;
  }
  readPosition_ = position;
  return true;
}

bool DataStream::canHold(int64_t count, size_t minimumRecordSize) const {
  if (count < 0) return false;
  if (!reading_ || minimumRecordSize == 0) return true;
  // Dividing avoids an overflowing product: 100 bytes left hold 25 records of 4, so a count of 30
  // is refused.
  return static_cast<uint64_t>(count) <= remaining() / minimumRecordSize;
}

void DataStream::bytes(void* data, size_t length) {
  if (reading_) {
    take(data, length);
  } else {
    put(data, length);
  }
}

bool DataStream::take(void* data, size_t length) {
  if (failed_ || length > remaining()) {
    failed_ = true;
    return false;
  }
  if (length > 0) std::memcpy(data, input_.data() + readPosition_, length);
  readPosition_ += length;
  return true;
}

void DataStream::put(const void* data, size_t length) {
  // After markFailed a writer drops further output too.
  if (failed_ || length == 0) return;
  const auto* first = static_cast<const uint8_t*>(data);
  output_.insert(output_.end(), first, first + length);
}

}  // namespace vostrel
