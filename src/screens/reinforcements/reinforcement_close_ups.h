#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/panels/stack/hex_view_close_up_grid.h"
#include "screens/reinforcements/reinforcement_state.h"

namespace vostrel {

// Below the right-hand boxes, a close-up of each entry hex of the selected
// OMA: the 19 hexes round it with what stands on them, the entry's marker,
// its hex and the nearest place (or "In sealane").

// The 19 hexes round the entry hex where the close-up picture draws them: the
// hex view's grid moved 10 pixels right and 2 down; hexes off the map keep
// their coordinates (they draw as border cells).
std::array<CloseUpHex, kCloseUpHexCount> reinforcementCloseUpHexes(int16_t column, int16_t row);

// The second line under a close-up: "In sealane", or the nearest place with
// its first letter in upper case.
std::string reinforcementCloseUpPlace(int16_t side, int16_t oma, int16_t entry);

void drawReinforcementCloseUps(const ReinforcementScreenState& state);

}  // namespace vostrel
