#pragma once

#include <optional>

namespace vostrel {

struct OmaPosition {
  int oma = -1;       // slot 0..11 among the side's OMAs
  int position = -1;  // 0..2
};

// The position of an OMA of the unit's side at (column, row) (-1 for either:
// the unit's own), looking from OMA slot 11 down. Only OMAs that are active,
// in force this turn and not for reinforcements only count; an exit-only OMA
// also needs the unit's formation to be its exit formation and room for more
// exiting steps.
std::optional<OmaPosition> findUnitOmaPosition(int unit, int column, int row);

}  // namespace vostrel
