#pragma once

#include <cstdint>

namespace vostrel {

// Fills the weather table for the whole game: fixed entries stay, random
// ones follow the change chances turn by turn, and bad-weather turns roll
// their weather event up to the game's last turn.
void generateWeatherTable();
// The same, with bad-weather events rolled up to `lastTurn` (the editor's
// weather trial, before any game has set its last turn).
void generateWeatherTable(int16_t lastTurn);

// The chances (in percent) that the weather and the ground change in the
// turn after `turn`, following that turn's weather and ground entry.
void weatherChangeChances(int16_t turn, int16_t& airChance, int16_t& groundChance);

// Whether the game was started with random weather.
bool isRandomWeatherGame();

}  // namespace vostrel
