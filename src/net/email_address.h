#pragma once

#include <string>
#include <string_view>

namespace vostrel {

// An e-mail address goes from one player's hands to the other's mail program,
// so it must stay an address there: one "@" with text on both sides, and
// nothing a mail link or a command line could read as more than that (no
// blank, control character, "?", "&", "%", "<", ">", quote, scheme ":", list
// separator "," or ";", and no leading "-").
bool isPlainEmailAddress(std::string_view address);

// As above, but an empty text (a seat or copy-to nobody filled in) passes.
bool isPlainOrNoEmailAddress(std::string_view address);

// The words a player is told when a typed address is refused.
std::string plainEmailAddressRefusal(std::string_view address);

}  // namespace vostrel
