#pragma once

namespace vostrel {

// The e-mail set-up becomes the game's: this player's name and address are
// seat 0's, the opponent's seat 1's, and the e-mail file name names the game.
void takeEmailSetupIntoSeats();

}  // namespace vostrel
