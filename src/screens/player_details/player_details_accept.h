#pragma once

#include <string>
#include <string_view>

namespace vostrel {

// Whether a game may be set up under the e-mail file name: a name of its own
// (no tournament, set-up or bid-return file) that is one file name.
bool isAcceptableEmailFileName(std::string_view name);

// The password text shows the stored ladder password as that many marks;
// the logon message is emptied.
void prepareLadderLogonTexts();

// "Accept Email Game": with a new game identifier, once both typed addresses
// are plain addresses (or empty) and the ladder took the logon, the game
// becomes an e-mail game of the set-up. False when it did not, with the
// words to tell the player in `refusal` (an address that is not plain, or the
// ladder's logon error); a file name that is not acceptable says nothing,
// its button being disabled.
bool acceptEmailGame(std::string& refusal);

}  // namespace vostrel
