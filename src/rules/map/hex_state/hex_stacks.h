#pragma once

#include <cstdint>

#include "data/records/map/hex_cell.h"

namespace vostrel {

// Rank of a unit for the top of its stack: a formation unit before a lone one,
// in play a seen enemy before a partly seen one, the stronger before the
// weaker. 0 for an index that names no unit.
int16_t unitStackPriority(int unit);

// Units side 1 or 2 may put in one hex; 0 for any other side.
uint8_t sideStackLimit(int side);

struct StackingCheck {
  bool fits = false;
  int limit = 0;  // the stack limit of the unit's country's side
};

// Whether the unit may join the units listed at (column, row); -1 for either
// stands for the unit's own column or row. Units of two minor countries never
// mix. An index that names no unit, or a hex off the map, does not fit.
StackingCheck checkStackingInHex(int unit, int column, int row);

// Rebuilds `unitSlots` and `topUnit` over the whole map. allUnits also lists
// units still to arrive or held back; includeNotOnMap also lists units whose
// `onMap` is clear. A withdrawn unit loses `onMap`.
void rebuildHexStacks(bool allUnits, bool clearOnly, bool includeNotOnMap);

// The pieces of the rebuild that the eliminated-units view shares.
void clearHexStacks();
// Lists `unit` in the first free slot (a fifth unit is not listed) and makes it
// the top unit when the hex has none or a lower-ranked one.
void addUnitToHexStack(HexCell& cell, int16_t unit);
// Slots that hold a unit index.
int listedUnitCount(const HexCell& cell);

}  // namespace vostrel
