#pragma once

#include <cstdint>

namespace vostrel {

// The secure or bidding e-mail game is handed to the other player from here.
inline constexpr int32_t kGameStartSecureSetUpScreen = 120;
// Where an e-mail game is set up.
inline constexpr int32_t kGameStartDetailsScreen = 3;

// An e-mail game that is also secure or a bidding game: its start hands the
// game off instead of beginning the turns here.
bool startHandsOffToSecureSetUp();

// The start button: stops at the areas-of-operation prompt when a computer
// side has no areas, hands a secure or bidding e-mail game off, else begins
// the game (with Ctrl and the computer on both sides, as a computer test
// game). Answers the screen callback's answer.
int16_t startChosenGame(bool ctrlHeld);

}  // namespace vostrel
