#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vostrel {

inline constexpr int kCrtOddsLevels = 13;
inline constexpr int kCrtRows = 10;

// [odds level][row]; a row is the die plus the battle's column shift minus 1.
using CrtResults = std::array<std::array<uint8_t, kCrtRows>, kCrtOddsLevels>;
using CrtOddsBytes = std::array<uint8_t, kCrtOddsLevels>;

// A combat results table, referred to by its 1-based number.
struct CrtRecord {
  int16_t tableId = -1;
  CrtResults attackerResults{};  // steps the attacker loses, 0..3
  CrtResults defenderResults{};  // steps the defender loses, 0..3; 4 surrenders
  uint8_t twoDiceSteps = 0;
  uint8_t reserved1 = 0;
  uint8_t optimumOdds = 0;
  std::array<uint8_t, 2> reserved2{};
  uint8_t tacticalShift = 0;
  uint8_t tableType = 0;  // 0 terrain table, 1 non-combat table
  uint8_t minimumOdds = 0;
  uint8_t firstOddsColumn = 0;
  CrtOddsBytes overrunThreshold{};
  CrtOddsBytes retreatLikelihood{};
  uint8_t residueStandard = 0;
  uint8_t residueOnOverrun = 0;
  CrtOddsBytes columnOdds{};  // per column: the odds level it stands for
  uint8_t reserved3 = 0;

  std::string name = "New CRT";

  bool operator==(const CrtRecord&) const = default;
};

// All fields before the name make the 313-byte file block.
static_assert(offsetof(CrtRecord, reserved3) + sizeof(CrtRecord::reserved3) == 313);

}  // namespace vostrel
