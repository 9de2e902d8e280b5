#pragma once

#include <optional>
#include <string>

namespace vostrel {

// The first address of the game in hand, a seat's or the copy-to address,
// that is filled in and is not a plain address or is longer than the field
// it is typed into; none when every one passes. A received file with such an
// address is refused, and a turn file with one is never made: the other side
// would refuse it.
std::optional<std::string> firstRefusedEmailAddress();

// Refuses the received file in hand as a bad header: the e-mail file error
// is set and the title's prompt raised.
void refuseAsBadHeader();

// A received game names the players' addresses (its seats, or its tournament
// block) and the copy-to address, which this machine's mail program will be
// handed. When one that is filled in is not a plain address, or is longer
// than the field it is typed into, the file is refused as a bad header and
// true is returned.
bool refuseReceivedEmailAddresses();

}  // namespace vostrel
