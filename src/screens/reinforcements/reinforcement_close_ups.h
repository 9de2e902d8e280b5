#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "screens/reinforcements/reinforcement_state.h"

namespace vostrel {

// Below the right-hand boxes, a close-up of each entry hex of the selected
// OMA: the 19 hexes round it with what stands on them, the entry's marker,
// its hex and the nearest place (or "In sealane").

inline constexpr int kCloseUpHexCount = 19;

struct CloseUpHex {
  int16_t column = 0;
  int16_t row = 0;
  int32_t x = 0;  // in the close-up picture
  int32_t y = 0;
};

// Five columns of 3, 4, 5, 4 and 3 hexes centred on the entry hex; hexes off
// the map keep their coordinates (they draw as border cells).
std::array<CloseUpHex, kCloseUpHexCount> reinforcementCloseUpHexes(int16_t column, int16_t row);

// The second line under a close-up: "In sealane", or the nearest place with
// its first letter in upper case.
std::string reinforcementCloseUpPlace(int16_t side, int16_t oma, int16_t entry);

void drawReinforcementCloseUps(const ReinforcementScreenState& state);

}  // namespace vostrel
