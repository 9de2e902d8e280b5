#pragma once

namespace vostrel {

// The end of the game's results, drawn once by the game-flow screen of the
// end of the game: the outcome and its level, both sides' points and the
// four level boxes; starts the victory music.
void drawEndOfGameResults();

}  // namespace vostrel
