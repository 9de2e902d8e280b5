/*
 * Fixes the byte layout of the saved game state and the bit layout of its condition word.
 * writeState and readState run the same serializeGameState, and the kind of stream they pass
 * decides the direction. The tests can therefore place single fields, send a whole block there and
 * back, cut it short and clear it. The condition tests then change one part of the packed word and
 * check that the rest stays.
 */
#include "data/records/game_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vostrel;

namespace {

// The state is taken by value because serializeGameState needs an object it can modify, as it also
// serves for reading.
std::vector<uint8_t> writeState(GameState state) {
  DataStream out = DataStream::writer();
  serializeGameState(state, out);
  return out.written();
}

GameState readState(const std::vector<uint8_t>& bytes) {
  GameState state;
  DataStream in = DataStream::reader(bytes);
  serializeGameState(state, in);
  EXPECT_FALSE(in.failed());
  return state;
}

// A block whose every byte differs from its neighbours, so a shifted field shows.
std::vector<uint8_t> patternBlock() {
  std::vector<uint8_t> bytes(kGameStateBytes);
  // The values start 3, 10, 17 and repeat only after 256 bytes, because 7 and 256 have no common
  // factor.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  return bytes;
}

struct FieldPlacement {
  std::string name;
  std::function<void(GameState&)> set;  // stores 0x12345678 truncated to the field's width
  size_t offset;
  size_t width;
};

constexpr uint32_t kMarker = 0x12345678;

}  // namespace

TEST(GameStateTest, FieldsLandAtTheirOffsetsAndNowhereElse) {
  // Only the low 16 bits remain, 0x5678, which are stored as the bytes 0x78 and 0x56.
  const int16_t word = static_cast<int16_t>(kMarker);
  // Multi-dimensional tables are stored with the last index running fastest. diceTotals starts at
  // word 51 and has 36 words per first index, so [1][2][3] is word 51 + 36 + 12 + 3 = 102, at byte
  // 204. Each row of sideOptions takes 10 words, which puts [2][8] at 34 + 2 * 28 = 90.
  const std::vector<FieldPlacement> cases = {
      {"turn", [&](GameState& s) { s.turn = word; }, 0, 2},
      {"sideToMove", [&](GameState& s) { s.sideToMove = word; }, 4, 2},
      {"firstSide", [&](GameState& s) { s.firstSide = word; }, 14, 2},
      {"replacementChoice", [&](GameState& s) { s.replacementChoice = word; }, 30, 2},
      {"sideOptions[0][0]", [&](GameState& s) { s.sideOptions[0][kOptionRandomWeather] = word; }, 34, 2},
      {"sideOptions[1][0]", [&](GameState& s) { s.sideOptions[1][kOptionComputerLevel] = word; }, 54, 2},
      {"sideOptions[2][8]", [&](GameState& s) { s.sideOptions[2][kOptionAreasOfOps] = word; }, 90, 2},
      {"aiScriptWords[1]", [&](GameState& s) { s.aiScriptWords[1] = word; }, 96, 2},
      {"conditions", [&](GameState& s) { s.conditions = word; }, 98, 2},
      {"diceTotals[0][0][0]", [&](GameState& s) { s.diceTotals[0][0][0] = word; }, 102, 2},
      {"diceTotals[1][2][3]", [&](GameState& s) { s.diceTotals[1][2][3] = word; }, 2 * (51 + 36 + 12 + 3), 2},
      {"diceThisTurn[0][0][0]", [&](GameState& s) { s.diceThisTurn[0][0][0] = word; }, 318, 2},
      {"diceThisTurn[2][5][5]", [&](GameState& s) { s.diceThisTurn[2][5][5] = word; }, 532, 2},
      {"stateWords[1]", [&](GameState& s) { s.stateWords[1] = word; }, 536, 2},
      {"scenarioAreaCopy[0]", [](GameState& s) { s.scenarioAreaCopy[0] = kMarker; }, 540, 4},
      {"scenarioAreaCopy[3]", [](GameState& s) { s.scenarioAreaCopy[3] = kMarker; }, 552, 4},
      {"allVisible", [](GameState& s) { s.allVisible = static_cast<uint8_t>(kMarker); }, 556, 1},
      {"high byte of word 278", [](GameState& s) { s.reserved5 = static_cast<uint8_t>(kMarker); }, 557, 1},
      {"word 279", [&](GameState& s) { s.reserved6 = word; }, 558, 2},
      {"alliedScoreByTurn[0]", [&](GameState& s) { s.alliedScoreByTurn[0] = word; }, 560, 2},
      {"axisScoreByTurn[0]", [&](GameState& s) { s.axisScoreByTurn[0] = word; }, 720, 2},
      {"axisUnitsLostByTurn[0]", [&](GameState& s) { s.axisUnitsLostByTurn[0] = word; }, 880, 2},
      {"alliedUnitsLostByTurn[79]", [&](GameState& s) { s.alliedUnitsLostByTurn[79] = word; }, 1198, 2},
  };
  for (const FieldPlacement& field : cases) {
    SCOPED_TRACE(field.name);
    GameState state;
    field.set(state);
    const std::vector<uint8_t> bytes = writeState(state);
    ASSERT_EQ(bytes.size(), kGameStateBytes);
    for (size_t i = 0; i < bytes.size(); ++i) {
      const bool inField = i >= field.offset && i < field.offset + field.width;
      // Shifting by 8 for each byte into the field picks the marker's bytes from the lowest up:
      // 0x78, 0x56, 0x34, 0x12. Outside the field a default state must write zeros.
      const uint8_t expected = inField ? static_cast<uint8_t>(kMarker >> (8 * (i - field.offset))) : 0;
      ASSERT_EQ(bytes[i], expected) << "byte " << i;
    }
  }
}

TEST(GameStateTest, ReadingAndWritingKeepsEveryByte) {
  const std::vector<uint8_t> bytes = patternBlock();
  // Equality holds only if the reserved words are carried through as well, not just the fields
  // with a known use.
  EXPECT_EQ(writeState(readState(bytes)), bytes);
}

TEST(GameStateTest, ShortBlockFailsTheStream) {
  std::vector<uint8_t> bytes = patternBlock();
  // One missing byte is enough, since the last field can then no longer be read in full.
  bytes.pop_back();
  GameState state;
  DataStream in = DataStream::reader(bytes);
  serializeGameState(state, in);
  EXPECT_TRUE(in.failed());
}

TEST(GameStateTest, ClearingForNewTurnsEmptiesTheWholeBlock) {
  // The pattern gives every field a non-zero value, so a field the clear forgets shows up in the
  // written block.
  GameState state = readState(patternBlock());
  clearGameStateForNewTurns(state);
  EXPECT_EQ(writeState(state), std::vector<uint8_t>(kGameStateBytes, 0));
}

TEST(GameStateTest, ChangingOneConditionKeepsTheOtherBits) {
  struct Case {
    std::string name;
    std::function<void(GameState&)> change;
    uint16_t before;
    uint16_t after;
    int ground;
    int air;
  };
  // Ground uses the low three bits: setting 1 turns 0xF8FF into 0xF8F9 and keeps bit 3 and above.
  // Air starts at bit 8, so setting 2 turns 0x0141 into 0x0241. The value 9 is binary 1001 and
  // loses its top bit, leaving 1.
  const std::vector<Case> cases = {
      {"bad ground under good air", [](GameState& s) { setGroundCondition(s, 2); }, 0x0141, 0x0142, 2, 1},
      {"good ground keeps high flags", [](GameState& s) { setGroundCondition(s, 1); }, 0xF8FF, 0xF8F9, 1, 0},
      {"bad air keeps the ground and bit 6", [](GameState& s) { setAirCondition(s, 2); }, 0x0141, 0x0241, 1, 2},
      {"air value wider than its bits is cut", [](GameState& s) { setAirCondition(s, 9); }, 0x0000, 0x0100, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state;
    state.conditions = static_cast<int16_t>(c.before);
    c.change(state);
    // The comparison is unsigned because 0xF8F9 would read as a negative number in the signed
    // field.
    EXPECT_EQ(static_cast<uint16_t>(state.conditions), c.after);
    EXPECT_EQ(groundCondition(state), c.ground);
    EXPECT_EQ(airCondition(state), c.air);
  }
}
