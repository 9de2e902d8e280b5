/*
 * Checks the routines that turn a row of 8-bit indices into 16-bit pixels through a colour table,
 * with index zero either skipped (keyed) or painted. The first test takes the plain drawer as the
 * reference for the AVX-512 one; the second holds the plain drawer and the one picked as fastest
 * to colours worked out by hand, so the reference is checked as well. Both draw through one
 * helper, which returns the row with the ground around it, so that stray writes show.
 */
#include "gfx/drawing/simd/index_rows.h"

#include <gtest/gtest.h>

#include "gfx/drawing/simd/avx512_support.h"

#include <string>
#include <vector>

using namespace vostrel;

namespace index_rows_test {

namespace {

constexpr uint16_t kGround = 0xBEEF;
// Wider than the 32 pixels of a 512-bit vector, so a whole vector stored just past the row still
// lands inside the buffer and shows as changed ground.
constexpr int32_t kGuard = 40;  // pixels past the row that must stay ground

// Every index a colour of its own, none of them the ground.
IndexColours distinctColours() {
  IndexColours colours{};
  // Multiplying by 257 puts the index in both bytes, and the XOR keeps the two bytes equal: index
  // 1 gives 0x0101, then 0x5B5B. The ground 0xBEEF has unequal bytes, so no index can produce it.
  for (size_t index = 0; index < colours.size(); ++index) colours[index] = static_cast<uint16_t>(index * 257 ^ 0x5A5A);
  return colours;
}

// A row of `count` indices from the rule, drawn at 1 pixel in from a
// ground-filled line so that neither pointer is aligned, with guard pixels
// around it.
std::vector<uint16_t> drawnLine(IndexRowDrawer draw, const std::vector<uint8_t>& indices, bool keyed) {
  std::vector<uint16_t> line(indices.size() + 1 + kGuard, kGround);
  std::vector<uint8_t> padded(1, 0);
  padded.insert(padded.end(), indices.begin(), indices.end());
  draw(padded.data() + 1, static_cast<int32_t>(indices.size()), distinctColours(), keyed, line.data() + 1);
  return line;
}

struct RowCase {
  std::string name;
  std::vector<uint8_t> indices;
};

std::vector<uint8_t> indicesBy(int32_t count, uint8_t (*rule)(int32_t)) {
  std::vector<uint8_t> indices;
  for (int32_t i = 0; i < count; ++i) indices.push_back(rule(i));
  return indices;
}

// The quarter edges are 0, 63, 64, 127, 128, 191, 192 and 255, the first and last index of each
// block of 64. Lengths 31, 32 and 33 lie around one vector of 32 pixels.
std::vector<RowCase> rowCases() {
  return {
      {"every index in order", indicesBy(256, [](int32_t i) { return static_cast<uint8_t>(i); })},
      {"every index backwards", indicesBy(256, [](int32_t i) { return static_cast<uint8_t>(255 - i); })},
      {"quarter edges", indicesBy(77, [](int32_t i) { return static_cast<uint8_t>((i % 8) * 32 + i % 2 * 31); })},
      {"key runs of many lengths", indicesBy(200, [](int32_t i) { return static_cast<uint8_t>(i % 37 < i % 11 ? 0 : i + 100); })},
      {"all key", std::vector<uint8_t>(70, 0)},
      {"one pixel", {200}},
      {"one key pixel", {0}},
      {"a vector less one", indicesBy(31, [](int32_t i) { return static_cast<uint8_t>(i * 9); })},
      {"a vector", indicesBy(32, [](int32_t i) { return static_cast<uint8_t>(i * 9); })},
      {"a vector and one", indicesBy(33, [](int32_t i) { return static_cast<uint8_t>(i * 9); })},
      {"empty", {}},
  };
}

TEST(IndexRowsTest, Avx512RowsMatchTheBaselineForEveryIndexAndKey) {
  // The skip returns before any AVX-512 code runs; a processor without these instructions would
  // fault on them.
  if (!processorHasAvx512Words()) GTEST_SKIP() << "this processor has no AVX-512 byte and word instructions";
  for (const RowCase& row : rowCases()) {
    for (const bool keyed : {false, true}) {
      EXPECT_EQ(drawnLine(drawIndexRowAvx512, row.indices, keyed), drawnLine(drawIndexRow, row.indices, keyed))
          << row.name << (keyed ? ", keyed" : ", unkeyed");
    }
  }
}

TEST(IndexRowsTest, KeyedRowsLeaveIndexZeroAndUnkeyedRowsPaintIt) {
  const std::vector<uint8_t> indices = {0, 1, 63, 64, 127, 128, 191, 192, 255, 0};
  // Ground at each end; the colours are index x 257 ^ 0x5A5A.
  const std::vector<uint16_t> keyed = {kGround, kGround, 0x5B5B, 0x6565, 0x1A1A, 0x2525,
                                       0xDADA,  0xE5E5,  0x9A9A, 0xA5A5, kGround, kGround};
  const std::vector<uint16_t> unkeyed = {kGround, 0x5A5A, 0x5B5B, 0x6565, 0x1A1A, 0x2525,
                                         0xDADA,  0xE5E5, 0x9A9A, 0xA5A5, 0x5A5A, kGround};
  for (const IndexRowDrawer draw : {drawIndexRow, fastestIndexRowDrawer()}) {
    const std::vector<uint16_t> keyedLine = drawnLine(draw, indices, true);
    const std::vector<uint16_t> unkeyedLine = drawnLine(draw, indices, false);
    EXPECT_EQ(std::vector<uint16_t>(keyedLine.begin(), keyedLine.begin() + 12), keyed);
    EXPECT_EQ(std::vector<uint16_t>(unkeyedLine.begin(), unkeyedLine.begin() + 12), unkeyed);
  }
}

}  // namespace

}  // namespace index_rows_test
