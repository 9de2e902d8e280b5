/*
 * Checks the starting values of three rule table records and the choice of the next unknown type
 * id. The defaults are compared as raw memory up to the name, which also covers fields that no
 * test mentions, and the name is compared separately as a string.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/crt_record.h"
#include "data/records/forces/unknown_type_record.h"
#include "data/records/map/terrain_type_record.h"

using namespace vostrel;

namespace {

// The bytes of a record's fields before its name, which have no padding between them.
template <typename Record>
std::vector<uint8_t> blockBytes(const Record& record, size_t length) {
  // Copies from the very start of the object, so the fields must come first and length must stop
  // before the name, whose string object holds more than plain data.
  const auto* first = reinterpret_cast<const uint8_t*>(&record);
  return std::vector<uint8_t>(first, first + length);
}

struct DefaultsCase {
  std::string record;
  std::vector<uint8_t> bytes;
  std::string name;
  std::vector<uint8_t> expectedBytes;
  std::string expectedName;
};

std::vector<uint8_t> zeros(size_t length) { return std::vector<uint8_t>(length, 0); }

// The id takes two bytes, and -1 sets both to 0xFF, so the result is the same in either byte
// order. The other 311 bytes are 0.
std::vector<uint8_t> crtExpectedBytes() {
  std::vector<uint8_t> bytes = zeros(313);
  bytes[0] = bytes[1] = 0xFF;  // tableId -1
  return bytes;
}

}  // namespace

TEST(RuleTableRecordsTest, NewRecordsHoldTheirDefaultsAndNothingElse) {
  const CrtRecord crt;
  const UnknownTypeRecord unknownType;
  const TerrainTypeRecord terrain;
  const std::vector<DefaultsCase> cases = {
      {"CrtRecord", blockBytes(crt, 313), crt.name, crtExpectedBytes(), "New CRT"},
      {"UnknownTypeRecord", blockBytes(unknownType, 178), unknownType.name, zeros(178), ""},
      {"TerrainTypeRecord", blockBytes(terrain, 100), terrain.name, zeros(100), ""},
  };
  for (const DefaultsCase& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(c.bytes, c.expectedBytes);
    EXPECT_EQ(c.name, c.expectedName);
  }
}

// Repeats part of the byte check through the named members, so a failure points to an odds level
// and row instead of an offset.
TEST(RuleTableRecordsTest, NewCrtHasNoneTableIdAndEmptyResults) {
  const CrtRecord crt;
  EXPECT_EQ(crt.tableId, -1);
  for (int odds = 0; odds < kCrtOddsLevels; ++odds) {
    for (int row = 0; row < kCrtRows; ++row) {
      EXPECT_EQ(crt.attackerResults[odds][row], 0) << odds << "," << row;
      EXPECT_EQ(crt.defenderResults[odds][row], 0) << odds << "," << row;
    }
  }
}

// The rule is the largest id plus one, but at least 1. Gaps are not reused: 1 and 9 give 10. A
// signed comparison would take 0x80000000 as negative and answer 6, and adding one to 0xFFFFFFFF
// gives 0, which is raised to 1.
TEST(RuleTableRecordsTest, NextFreeUnknownTypeId) {
  struct Case {
    std::string label;
    std::vector<uint32_t> ids;
    uint32_t expected;
  };
  const std::vector<Case> cases = {
      {"no types", {}, 1},
      {"ids 1 and 9", {1, 9}, 10},
      {"largest id not last", {9, 1}, 10},
      {"single id 0", {0}, 1},
      {"ids compared unsigned", {5, 0x80000000u}, 0x80000001u},
      {"largest possible id wraps to at least 1", {0xFFFFFFFFu}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<UnknownTypeRecord> types(c.ids.size());
    for (size_t i = 0; i < c.ids.size(); ++i) types[i].typeId = c.ids[i];
    EXPECT_EQ(nextFreeUnknownTypeId(types), c.expected);
  }
}
