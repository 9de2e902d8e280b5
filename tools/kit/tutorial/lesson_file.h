#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/game_state.h"
#include "loading/saved_games/saved_game_body.h"

namespace vostrel::kit {

// Tutorial lessons are read with the older, 816-byte game state block in
// place of the 1200-byte one (the reader converts it, saved_game_body.h); the
// rest of the file is that of every saved game.

// The older block that the reader turns back into `state`'s words: words 0
// to 50, 267 and 268, 270 to 277, the low byte of 278 and words 280 to 599
// in their older places; the words the reader clears or keeps are written as 0.
std::array<uint8_t, kLessonGameStateBytes> lessonGameStateBlock(const GameState& state);

// The lesson file of the game in the data set, as the program's own saved-game
// writer writes a save of the lesson kind but for that block, with the map
// view's origin at (viewColumn, viewRow). None when the game cannot be written.
std::optional<std::vector<uint8_t>> lessonFileBytes(int16_t viewColumn, int16_t viewRow);

}  // namespace vostrel::kit
