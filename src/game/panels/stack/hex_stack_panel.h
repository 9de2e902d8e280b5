#pragma once

#include <cstdint>

namespace vostrel {

// The right column's panel of the shown stack: one unit information panel
// per unit and the hex's strong point under them; while a battle is set up,
// the stack's units bottom-aligned in a shorter column.
struct HexStackPanelState {
  int16_t shownUnitCount = 0;  // units of the shown stack at the last draw
  int16_t shownUnit = -1;      // the first shown unit that moves with the selection, -1 none
  int16_t shownUnitSlot = -1;  // -1 while no unit is shown, else the unit count less 1
};

HexStackPanelState& hexStackPanelState();

// Redraws the panel when `slotsReset` or the shown stack changed since its
// last draw; true when it drew.
bool drawHexStackPanel(bool slotsReset);

// The unit of the slot at pointer y, -1 none; `moving` 1 when it moves with
// the selection, 0 when not, -1 when no slot was hit.
int16_t stackPanelUnitAt(int32_t y, int16_t& moving);
// The same in the battle column; `slot` the hit slot, -1 none.
int16_t battleStackPanelUnitAt(int32_t y, int16_t& moving, int16_t& slot);
// The shown stack's unit in `slot` (-1 none) into `unit`; answers the unit
// count of the last draw.
int16_t stackPanelSlotUnit(int16_t slot, int16_t& unit);
// The unit the side panels show; `slot` gets the shown slot word.
int16_t shownPanelUnit(int16_t& slot);

}  // namespace vostrel
