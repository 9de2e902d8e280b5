#pragma once

#include <string_view>

namespace vostrel {

// Whether a game may be set up under the e-mail file name: a name of its own
// (no tournament, set-up or bid-return file) that is one file name.
bool isAcceptableEmailFileName(std::string_view name);

// The password text shows the stored ladder password as that many marks;
// the logon message is emptied.
void prepareLadderLogonTexts();

// "Accept Email Game": with a new game identifier, and once the ladder took
// the logon, the game becomes an e-mail game of the set-up. False when it
// did not (the ladder refused, or the file name is not acceptable).
bool acceptEmailGame();

}  // namespace vostrel
