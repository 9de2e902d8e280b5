/*
 * Maps each command code to its tooltip and the place of its face in the buttons picture. The
 * entries carry no code of their own: position alone links them to the enum, so they must keep its
 * order, and the three unnamed entries hold places 18 to 20 so that code 21 finds its own text.
 */
#include "game/panels/command_bar/command_bar_table.h"

#include <array>
#include <cstddef>

namespace vostrel {

namespace {

// Codes 18-20 have faces but no text and no order.
constexpr std::array<UnitCommand, kCommandNone + 1> kCommands{{
    {"Use Truck", 56, 1},
    {"Use Train", 84, 1},
    {"Use Ship", 112, 1},
    {"Take Armor Replacement", 244, 1},
    {"Take Infantry Replacement", 272, 1},
    {"Place A Detachment", 300, 1},
    {"Entrench Unit", 356, 1},
    {"Hedgehog Unit", 328, 1},
    {"Land Amphibious Unit", 140, 1},
    {"Release Unit (Strong Points Dismantled)", 384, 1},
    {"Show Supply Unit Free", 412, 1},
    {"Show HQ Range", 272, 141},
    {"Show HQ Range Next Turn", 244, 141},
    {"Show HQ Range In Future", 440, 1},
    {"Dismantle Pontoon", 496, 141},
    {"Toggle Formation Display", 29, 416},
    {"Exit Unit", 591, 135},
    {"Switch Ground Weather Display", 647, 484},
    {"", 899, 247},
    {"", 675, 484},
    {"", 871, 247},
    {"Undo Exit Unit", 600, 20},
    {"Set Leave For Formation", 675, 252},
    {"Undo Leave For Formation", 619, 252},
    {"Refit Unit Then Entrench It", 440, 141},
    {"No Button Active Here", 468, 29},
}};

}  // namespace

const UnitCommand& unitCommand(int16_t code) {
  // The table has 26 entries, so 25 is the last valid index; -1 and 26 both get entry 25, and
  // callers always receive a usable reference.
  if (code < 0 || static_cast<size_t>(code) >= kCommands.size()) return kCommands[kCommandNone];
  return kCommands[static_cast<size_t>(code)];
}

}  // namespace vostrel
