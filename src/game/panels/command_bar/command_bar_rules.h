#pragma once

#include <array>
#include <cstdint>

#include "game/panels/command_bar/command_bar.h"
#include "ui/control_table/control_record.h"

namespace vostrel {

// What one command button offers: its command, the state it is drawn in,
// whether it shows the command's alternative face, and whether pressing it
// takes back the unit's last order (such a button is also marked).
struct CommandButtonChoice {
  int16_t state = kControlStateHidden;
  int16_t code = 0;
  bool altFace = false;
  bool undo = false;
};

using CommandBarChoices = std::array<CommandButtonChoice, kCommandButtonCount>;

// The buttons' commands for the unit, by its kind and state; every button
// hidden for a supply unit or an index naming no unit. A headquarters whose
// range display mode cannot be shown now is moved on to the next mode that can.
CommandBarChoices chooseUnitCommands(int16_t unit);

}  // namespace vostrel
