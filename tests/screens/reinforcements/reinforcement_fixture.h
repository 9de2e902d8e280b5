#pragma once

#include <cstdint>
#include <string>

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "data/records/record_constants.h"

namespace vostrel::test {

// A 10 x 10 map held by the Axis everywhere, with clear terrain, played
// whole; no units and no OMAs in use. The reinforcements screen starts as at
// program start, showing the Axis side.
void makeReinforcementGame();

// Puts OMA record `oma` (0-11) of `side` in use with its name.
OmaRecord& useOma(int side, int oma, const std::string& name);

// Units of `side` waiting at OMA record `oma` for the next turn (its OMA
// field oma + 1, no countdown); returns the first one's index.
int16_t addWaitingUnits(int side, int oma, int count);
// Units of `side` on alert in OMA record `oma`.
int16_t addAlertUnits(int side, int oma, int count);
// A unit of `side` counting `countdown` turns down to OMA record `oma`.
int16_t addArrivingUnit(int side, int oma, uint8_t countdown);

void setHexControl(int column, int row, uint16_t side);

}  // namespace vostrel::test
