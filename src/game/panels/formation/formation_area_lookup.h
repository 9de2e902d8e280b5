#pragma once

#include <cstdint>

namespace vostrel {

// What the unit/formation panel shows: the formation, the counters that lead
// up and down its command chain and the area slot picked on it.
inline constexpr int16_t kNoPanelAreaSlot = 100;

struct FormationPanelState {
  int16_t panelFormation = -1;
  int16_t panelUpperHq = -1;
  int16_t panelMemberUnit = -1;
  int16_t panelHqUnit = -1;
  int16_t panelAreaSlot = kNoPanelAreaSlot;  // 0-5
  int16_t panelCurrentAreaSlot = kNoPanelAreaSlot;
  int16_t panelHoverShown = 0;
};

FormationPanelState& formationPanelState();

// Forgets the formation and the picked slot (the selection was cleared, or a
// side's turn begins).
void resetPanelFormationSelection();

// Whether the hex holds an objective of the area in the panel's picked slot;
// `kind` receives the side whose flag marks it: the enemy's for the area's
// objectives to take, the formation's own for those to hold.
bool isAreaObjectiveHex(int16_t column, int16_t row, int16_t& kind);

}  // namespace vostrel
