#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace vostrel {

// The stream every record block is read from or written to. One serializer per
// block calls the same sequence of field operations in both directions, so the
// read and the written layout cannot differ.
//
// Reading works on bytes already in memory and treats them as hostile: a read
// that needs more bytes than remain takes nothing, leaves its destination as it
// was and marks the stream failed; the failure is sticky, so every later read
// takes nothing too and the caller checks once after a whole block or table.
// All numbers are little-endian.
class DataStream {
public:
  // A stream reading `bytes`; the bytes must outlive the stream.
  static DataStream reader(std::span<const uint8_t> bytes);
  // A stream collecting written bytes in memory.
  static DataStream writer();

  bool isReading() const { return reading_; }
  bool isWriting() const { return !reading_; }
  bool failed() const { return failed_; }
  void markFailed() { failed_ = true; }

  // Read position, or the number of bytes written so far.
  size_t position() const;
  // Bytes left to read (0 for a writer).
  size_t remaining() const;
  // Moves the read position; a position past the end fails the stream.
  bool seek(size_t position);

  // True when `count` records of at least `minimumRecordSize` bytes each can
  // still be in the stream. Counts from files are checked with it before
  // anything is allocated; a negative count never fits.
  bool canHold(int64_t count, size_t minimumRecordSize) const;

  // Reads or writes `length` raw bytes.
  void bytes(void* data, size_t length);

  // Reads or writes one integer in little-endian order.
  template <typename T>
    requires std::is_integral_v<T>
  void value(T& field) {
    std::array<uint8_t, sizeof(T)> raw{};
    if (reading_) {
      if (!take(raw.data(), raw.size())) return;
      using U = std::make_unsigned_t<T>;
      U result = 0;
      for (size_t i = 0; i < sizeof(T); ++i) result |= static_cast<U>(static_cast<U>(raw[i]) << (8 * i));
      field = static_cast<T>(result);
    } else {
      using U = std::make_unsigned_t<T>;
      const U source = static_cast<U>(field);
      for (size_t i = 0; i < sizeof(T); ++i) raw[i] = static_cast<uint8_t>(source >> (8 * i));
      put(raw.data(), raw.size());
    }
  }

  // Reads or writes every element of an array in order; nested arrays are
  // walked with their last index fastest.
  template <typename T, size_t N>
  void values(std::array<T, N>& field) {
    for (T& element : field) {
      if constexpr (std::is_integral_v<T>) {
        value(element);
      } else {
        values(element);
      }
    }
  }

  // Reads or writes every element of an array, last element first.
  template <typename T, size_t N>
  void valuesReversed(std::array<T, N>& field) {
    for (size_t i = N; i-- > 0;) value(field[i]);
  }

  // Walks several arrays of one length side by side: element 0 of each, then
  // element 1 of each, and so on.
  template <typename T, size_t N, typename... More>
  void interleaved(std::array<T, N>& first, More&... more) {
    for (size_t i = 0; i < N; ++i) {
      value(first[i]);
      (value(more[i]), ...);
    }
  }

  // The same, from the last element down to the first.
  template <typename T, size_t N, typename... More>
  void interleavedReversed(std::array<T, N>& first, More&... more) {
    for (size_t i = N; i-- > 0;) {
      value(first[i]);
      (value(more[i]), ...);
    }
  }

  // The bytes written so far.
  const std::vector<uint8_t>& written() const { return output_; }

private:
  DataStream() = default;
  bool take(void* data, size_t length);
  void put(const void* data, size_t length);

  bool reading_ = false;
  bool failed_ = false;
  std::span<const uint8_t> input_;
  size_t readPosition_ = 0;
  std::vector<uint8_t> output_;
};

}  // namespace vostrel
