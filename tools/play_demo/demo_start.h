#pragma once

#include <cstdint>
#include <string>

namespace vostrel::play_demo {

// The demo battle on its whole map, or its cut scenario "Bridgehead" in a
// window of it.
enum class DemoScenario { wholeBattle, bridgehead };

// What the demo's program reaches, as the game's own program does: the
// front end's screens, the editor's (among them the start menu, where the
// turn-start screen's "Return to Start" and the title's "Start New Game"
// lead) and the computer opponent. Called before the program starts.
void installDemoScreens();

// For a start hook, once the program has started in a game folder written by
// the kit: loads the folder's demo battle and starts it as the game-start
// screen does, both sides played by people unless `computerSides` (kSideAxis,
// kSideAllied or both, kBothSidesComputer) names the sides the computer plays
// at level 1; the first side's turn then opens as the game start asks. With
// `email` the two people play by e-mail, named and addressed as the options
// file's e-mail set-up names them, the game named by its e-mail file name.
// A secure e-mail game starts as the game-start screen starts one: this
// machine's player takes seat 0 and the side that moves second, and the game
// goes to the hand-over that sends its set-up to the other player.
// False, with the loader's message in `failure`, when the battle does not load.
enum class DemoPlayers { atThisComputer, byEmail, bySecureEmail };
bool startDemoBattle(std::string& failure, uint8_t computerSides = 0, DemoScenario scenario = DemoScenario::wholeBattle,
                     DemoPlayers players = DemoPlayers::atThisComputer);

}  // namespace vostrel::play_demo
