#pragma once

#include <string>

namespace vostrel::play_demo {

// For a start hook, once the program has started in a game folder written by
// the kit: loads the folder's demo battle and starts it as the game-start
// screen does, both sides played by people, then asks for the main game
// screen. False, with the loader's message in `failure`, when the battle does
// not load.
bool startDemoBattle(std::string& failure);

}  // namespace vostrel::play_demo
