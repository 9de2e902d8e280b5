#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// The one way the game screens save a game under a name: the name is cut at
// ".sav", the game is saved at the map view without the selected-hex mark,
// and once it is written a save the player named himself (kind 0,
// notThePlayers 0) becomes the last saved game and the options file is
// written. saveGame's result: 1 written, 0 not, when nothing else changed
// and lastSystemError() tells why (a name that is not a single file name
// fails before the save is tried).
int16_t saveGameAs(const std::string& name, int16_t kind, int16_t notThePlayers);

// Lets the rules save and load through saveGameAs and the game loader; false
// puts the headless saves back.
void installShellSavedGames(bool on);

}  // namespace vostrel
