#pragma once

namespace vostrel {

// Moves the combat-hex mark (`markWord22` bit 14) that shows the battle being
// executed or replayed: the hexes that had it lose it and are redrawn, then
// (column, row) gets it. A column or row of -1, or a hex off the map, only
// clears. With onlyIfShown nothing happens while no hex is marked.
void markCombatHex(int column, int row, bool onlyIfShown);

// Whether a hex carries the mark, so that clearing can skip the map pass.
bool combatHexShown();

// Forgets the mark without touching the map, for a map that was replaced.
void forgetCombatHexMark();

}  // namespace vostrel
