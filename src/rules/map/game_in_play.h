#pragma once

namespace vostrel {

// Set while a game is being played, cleared at the front end. Only then does
// sighting rank the enemy's units in their stacks and does losing its hex
// destroy a strong point.
void setGameInPlay(bool on);
bool isGameInPlay();

}  // namespace vostrel
