#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/counters/counter_sheet_cells.h"

namespace vostrel {

// The two lines beside the placement panel for the transport kind shown
// (1 trucks, 2 trains, 3 ships): the country's transport this turn and the
// units that could board it now, each a dash when 0, and the kind's symbol
// cell in the country's data picture.
struct TransportLines {
  SheetPoint symbolCell;
  std::string countLine;
  std::string totalLine;
};

// Nothing for any other kind: no transport is shown.
std::optional<TransportLines> transportLines(int16_t kind, int count, int total);

}  // namespace vostrel
