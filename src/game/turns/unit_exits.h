#pragma once

namespace vostrel {

// Units of either side marked to exit leave the map through the OMA they
// stand on: one with room for arrivals takes them back next turn, otherwise
// they withdraw. An exit-only OMA counts the steps that left in the exit
// window of the current turn, up to its limit.
void processUnitExits();

}  // namespace vostrel
