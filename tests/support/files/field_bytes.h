#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <vector>

#include "data/serializers/data_stream.h"

namespace vostrel::test {

template <typename T>
void writeFieldCopy(DataStream& out, T field) {
  if constexpr (std::is_integral_v<T>) {
    out.value(field);
  } else {
    out.values(field);
  }
}

// Lays out a tuple of fields (integers and arrays of them, as std::tie gives)
// as the little-endian bytes a file holds, in tuple order.
template <typename FieldTuple>
std::vector<uint8_t> fieldBytes(const FieldTuple& fields) {
  DataStream out = DataStream::writer();
  std::apply([&](const auto&... field) { (writeFieldCopy(out, field), ...); }, fields);
  return out.written();
}

}  // namespace vostrel::test
