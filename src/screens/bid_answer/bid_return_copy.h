#pragma once

namespace vostrel {

// Puts the received bid, unchanged, into the Send folder under the name the
// next send mails back to the bidder: "<game>_Bidding_Setup.vsl" of the
// received file's folder (in a tournament the received tournament file)
// replaces "<game>_Bidding_Reject.vsl" ("<game>_Tournament_Bidding_Reject.vsl")
// whole or not at all. A name that is not a bare file name copies nothing.
// True when copied.
bool copyBidFilesForReturn();

}  // namespace vostrel
