#pragma once

namespace vostrel {

// Makes the round's first file from the chosen base file, the two players
// and the tournament settings, then counts the file number up and writes the
// options file; with send it mails the file to the player who moves first
// and asks the program to close. A file that cannot be made leaves nothing
// behind and the file number as it was.
void makeTournamentRound(bool send);

}  // namespace vostrel
