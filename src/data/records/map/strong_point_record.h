#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/records/record_constants.h"

namespace vostrel {

inline constexpr int kStrongPointSteps = 4;

// `aiAdvice`: how the computer weighs an attack on the strong point.
inline constexpr uint8_t kStrongPointAdviceNormal = 0;
inline constexpr uint8_t kStrongPointAdviceImportant = 1;
inline constexpr uint8_t kStrongPointAdviceHigh = 2;
inline constexpr uint8_t kStrongPointAdviceVital = 3;
inline constexpr uint8_t kStrongPointAdviceDoNotAttack = 4;

// A fortified position with its own steps, optionally holding a garrison unit.
struct StrongPointRecord {
  // Static part, made in the editor.
  uint8_t side = 0;
  uint8_t legacyFlag = 0;
  uint8_t supplySource = 0;
  uint8_t country = kNoCountry;
  uint8_t placeOnTurn = 0;
  int16_t garrisonUnit = -1;  // unit index, -1 none
  std::array<uint8_t, kStrongPointSteps> stepDefence{};
  uint8_t victoryPoints = 0;
  uint8_t autoRepair = 0;
  uint8_t combatCrt = 0;
  uint8_t reserved1 = 0;
  uint8_t startKias = 0;
  uint8_t combatCrt2 = 0;
  uint8_t picture = 0;
  uint8_t dfDefense = 0;
  std::array<uint8_t, 7> reserved2{};

  std::string name;

  // State part, changed in play.
  std::array<uint8_t, kStrongPointSteps> stepStates{};
  uint8_t topStepIndex = 0;
  uint8_t column = 0;
  uint8_t row = 0;
  uint8_t releaseColumn = 0;  // where released garrison units go
  uint8_t releaseRow = 0;
  std::array<uint8_t, 6> reserved3{};
  uint8_t aiAdvice = kStrongPointAdviceNormal;
  uint8_t reserved5 = 0;
  uint8_t onMap = 0;
  uint8_t destroyed = 0;
  uint8_t inactiveMark = 0;
  uint8_t released = 0;  // only a released strong point can be restored
  uint8_t placedLater = 0;
  uint8_t placementCounted = 0;
  uint8_t reserved4 = 0;

  bool operator==(const StrongPointRecord&) const = default;
};

}  // namespace vostrel
