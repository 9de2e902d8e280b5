#pragma once

namespace vostrel {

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
