#pragma once

#include "net/email/email_files.h"
#include "rules/session_services.h"

namespace vostrel {

// The block a tournament file carries, as the game loader reads it: the
// two players' names and addresses and the copy-to address, the round, the
// dice seed and the game's identifier. A text without its NUL ends at 255
// characters.
TournamentBlock decodeTournamentBlock(const TournamentBlockBytes& stored);

}  // namespace vostrel
