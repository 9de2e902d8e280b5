#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace vostrel::test {

// Every number a record field holds, arrays flattened in index order, so one
// table can check fields of any shape against a single expected value.
inline std::vector<long> fieldValues(std::integral auto value) {
  return {static_cast<long>(value)};
}

template <typename T, std::size_t N>
std::vector<long> fieldValues(const std::array<T, N>& elements) {
  std::vector<long> values;
  for (const T& element : elements) {
    const std::vector<long> inner = fieldValues(element);
    values.insert(values.end(), inner.begin(), inner.end());
  }
  return values;
}

template <typename Record>
struct FieldDefault {
  const char* field;
  std::function<std::vector<long>(const Record&)> values;
  long expected;
};

template <typename Record>
void expectFieldDefaults(const Record& record, const std::vector<FieldDefault<Record>>& table) {
  for (const FieldDefault<Record>& row : table) {
    for (long value : row.values(record)) {
      EXPECT_EQ(value, row.expected) << row.field;
    }
  }
}

// A row of an id allocation table: records and variant records holding the
// given ids, and the next free id expected over them.
struct IdAllocationCase {
  const char* description;
  std::vector<uint16_t> recordIds;
  std::vector<uint16_t> variantIds;
  std::vector<uint16_t> historicIds;
  uint16_t expected;
};

template <typename Record>
std::vector<Record> recordsWithIds(const std::vector<uint16_t>& ids) {
  std::vector<Record> records(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    records[i].uniqueId = ids[i];
  }
  return records;
}

}  // namespace vostrel::test

// The name and the getter of a FieldDefault row.
#define RECORD_FIELD(member) \
  #member, [](const auto& record) { return ::vostrel::test::fieldValues(record.member); }
