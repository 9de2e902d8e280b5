#pragma once

#include <cstdint>
#include <vector>

#include "screens/data_pages/data_pages_state.h"

namespace vostrel {

// A drop zone's ordinal among the drop zones of the supply list, counted
// from 1 (what a unit's drop zone byte names); 0 for any other source.
int16_t dropZoneOrdinal(int16_t source);

// The units assigned to the drop zone, in unit-list order.
std::vector<int16_t> dropUnits(int16_t source);

// Lists the drops the player may read about (drop zones shown on the map
// with at least one unit assigned): their count, the first one as the
// current drop when there is none, and the listed drops after and before
// the current one with their numbers.
void listParadrops(DropNavigation& drops);

// The steps and units the drop has lost so far.
struct DropLosses {
  int stepsLost = 0;
  int unitsLost = 0;
};
DropLosses dropLosses(int16_t source);

}  // namespace vostrel
