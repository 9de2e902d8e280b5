#pragma once

#include <cstdint>

#include "ui/control_table/control_layout.h"
#include "ui/control_table/control_record.h"

namespace vostrel {

// The battle set-up screen's controls that its code names.
inline constexpr int16_t kFirstBattleSlotButton = 244;  // one per stack slot, 244-247
inline constexpr int16_t kBattleSlotButtonCount = 4;
inline constexpr int16_t kNextAttackingHexButton = 273;
inline constexpr int16_t kBattleReturnButton = 274;
inline constexpr int16_t kBattleDoneButton = 275;  // the return button in the conduct button's place
inline constexpr int16_t kCommitAllButton = 276;
inline constexpr int16_t kConductCombatButton = 277;
inline constexpr int16_t kSpecialAttackButton = 278;

// The screen's table, 23 controls and the end record, laid out for layout 0;
// the opening lays it out for the current layout.
ControlRecord* battlePanelControls();
// Where each control stands in the 1280 x 1024 layout, in the table's order.
const ControlLayoutOverride* battlePanelLayout2();

}  // namespace vostrel
