#pragma once

#include <cstdint>

#include "data/records/game_string_tables.h"

namespace vostrel {

// The first of the scenario's turn messages written for `side` in `turn`,
// -1 when there is none.
int16_t findTurnMessage(const GameStringTables& texts, int16_t side, int16_t turn);

}  // namespace vostrel
