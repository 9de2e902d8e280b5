#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vostrel {

inline constexpr int kUnknownTypeSteps = 4;
inline constexpr int kUnknownTypeRows = 10;  // alternatives a unit may turn out to be

using UnknownTypeStrengths = std::array<std::array<uint8_t, kUnknownTypeRows>, kUnknownTypeSteps>;
using UnknownTypeRowBytes = std::array<uint8_t, kUnknownTypeRows>;

// The chances behind an unidentified combat unit. Every chance byte counts in
// steps of 5 %: 0..20 = 0..100 %.
struct UnknownTypeRecord {
  uint32_t typeId = 0;
  uint8_t typeCountry = 0;  // the country whose units may turn out to be of this type
  UnknownTypeStrengths attackStrengths{};  // [step][row]
  UnknownTypeRowBytes rowChance{};
  UnknownTypeStrengths defenceStrengths{};
  UnknownTypeRowBytes defenceRowChance{};  // the alternative is drawn with rowChance alone
  std::array<uint8_t, 7> dfAttackChance{};
  std::array<uint8_t, 7> dfDefenseChance{};
  std::array<uint8_t, 5> tankAttackChance{};
  std::array<uint8_t, 5> antiTankShockChance{};
  std::array<uint8_t, 5> sapperShockChance{};
  std::array<uint8_t, 4> stepLossChance{};  // starting with 0..3 steps lost
  std::array<uint8_t, 40> reserved2{};

  std::string name;

  bool operator==(const UnknownTypeRecord&) const = default;
};

// All fields before the name make the 178-byte file block.
static_assert(offsetof(UnknownTypeRecord, reserved2) + sizeof(UnknownTypeRecord::reserved2) == 178);

// One more than the largest typeId (compared unsigned), at least 1.
uint32_t nextFreeUnknownTypeId(const std::vector<UnknownTypeRecord>& unknownTypes);

}  // namespace vostrel
