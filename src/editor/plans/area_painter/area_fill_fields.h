#pragma once

#include <cstdint>
#include <vector>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The fill tool's fields of the pages that paint areas on the map: the
// "Fill Ops" allowance (0..255 operation points) and the movement class the
// fill spreads with, below the command grid's first column.
void appendAreaFillFields(std::vector<ControlRecord>& table, uint8_t* allowance, uint8_t* moveType);

}  // namespace vostrel
