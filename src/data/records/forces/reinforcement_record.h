#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/records/record_constants.h"

namespace vostrel {

// An entry point for reinforcements.
struct ReinforcementRecord {
  // Static part, made in the editor.
  uint8_t locked = 0;
  uint8_t country = kNoCountry;
  uint8_t jumpDelay = 0;
  uint8_t pictureMode = 0;
  std::array<uint8_t, 20> reserved1{};

  std::string name;

  // State part, changed in play.
  uint8_t column = 0;
  uint8_t row = 0;
  uint8_t terminateRange = 0;  // 0 never closes, n closes while an enemy is within n hexes
  uint8_t alternateColumn = 0;  // entry used while this one is closed
  uint8_t alternateRow = 0;
  uint8_t objectiveColumn = 0;  // losing this hex to the enemy closes the entry
  uint8_t objectiveRow = 0;
  std::array<uint8_t, 12> reserved2{};

  bool operator==(const ReinforcementRecord&) const = default;
};

}  // namespace vostrel
