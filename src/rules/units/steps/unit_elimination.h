#pragma once

namespace vostrel {

// Takes a unit out of play: logs its history event, then rebuilds it at a
// reserve objective or OMA or withdraws it. With onlyHqRebuilds only a
// headquarters may be rebuilt. Units are named by index; none is ignored.
void eliminateUnit(int unit, bool noRebuild, bool onlyHqRebuilds);

// The unit leaves play for good.
void withdrawUnitRecord(int unit);

}  // namespace vostrel
