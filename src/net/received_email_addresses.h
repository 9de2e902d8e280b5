#pragma once

namespace vostrel {

// A received game names the players' addresses (its seats, or its tournament
// block) and the copy-to address, which this machine's mail program will be
// handed. When one that is filled in is not a plain address the file is
// refused as a bad header: the e-mail file error is set and the title's
// prompt raised, and true is returned.
bool refuseReceivedEmailAddresses();

}  // namespace vostrel
