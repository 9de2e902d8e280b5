/*
 * Holds the screen's single state record and the fixed geometry of its boxes, slots and entry
 * markers. Positions are relative to the layout origin, or to the box for slots, so callers add
 * the offsets themselves.
 */
#include "screens/reinforcements/reinforcement_state.h"

namespace vostrel {

namespace {

// Three boxes above the map, three right of it, three below and three left,
// numbered like a clock face from 11 at the top left.
constexpr std::array<ReinforcementBox, kOmasPerSide> kReinforcementBoxes = {{
    {11, 177, 7, 5, 136, 42, 0},
    {12, 324, 7, 5, 136, 42, 0},
    {1, 471, 7, 5, 136, 42, 0},
    {2, 641, 173, -42, 14, 0, 37},
    {3, 641, 316, -42, 14, 0, 37},
    {4, 641, 458, -42, 14, 0, 37},
    {5, 471, 625, 5, -34, 42, 0},
    {6, 324, 625, 5, -34, 42, 0},
    {7, 177, 625, 5, -34, 42, 0},
    {8, 8, 458, 137, 14, 0, 37},
    {9, 8, 316, 137, 14, 0, 37},
    {10, 8, 173, 137, 14, 0, 37},
}};

constexpr std::array<int32_t, 4> kReinforcementSlotColumns = {8, 39, 70, 101};
constexpr std::array<int32_t, 3> kReinforcementSlotRows = {39, 70, 102};

}  // namespace

ReinforcementScreenState& reinforcementScreenState() {
  static ReinforcementScreenState state;
  return state;
}

// Also puts the view back to standard, which opening the screen does not do.
void resetReinforcementScreenState() { reinforcementScreenState() = ReinforcementScreenState{}; }

// An index outside 0-11 falls back to the first box, clock number 11, so an OMA of -1 still yields
// a valid reference.
const ReinforcementBox& reinforcementBox(int oma) {
  return kReinforcementBoxes[static_cast<size_t>(oma < 0 || oma >= kOmasPerSide ? 0 : oma)];
}

// Slot 6 lies in column 2, row 1, at 70, 70. Slots from 12 on wrap round to the top; a slot must
// not be negative.
int32_t reinforcementSlotX(int slot) { return kReinforcementSlotColumns[static_cast<size_t>(slot % 4)]; }
int32_t reinforcementSlotY(int slot) { return kReinforcementSlotRows[static_cast<size_t>((slot / 4) % 3)]; }

// For index 3, clock number 2, entry 1 stands at x 641 - 42 + 0 = 599 and y 173 + 14 + 37 = 224.
int32_t reinforcementMarkerX(int oma, int entry) {
  const ReinforcementBox& box = reinforcementBox(oma);
  return box.x + box.markerX + box.markerStepX * entry;
}

int32_t reinforcementMarkerY(int oma, int entry) {
  const ReinforcementBox& box = reinforcementBox(oma);
  return box.y + box.markerY + box.markerStepY * entry;
}

}  // namespace vostrel
