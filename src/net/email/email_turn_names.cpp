/*
 * Builds the file names of turns and returned bids around the game name, which goes in unchanged;
 * sendEmailTurn tests the result before using it as a file.
 */
#include "net/email/email_turn_names.h"

#include <cstdio>

#include "data/records/record_constants.h"

namespace vostrel {

std::string emailTurnFileBase(std::string_view gameName, int16_t turn, int16_t sideToMove, bool bidding) {
  std::string base(gameName);
  if (turn == 0) return base + (bidding ? "_Bidding_Setup" : "_Secure_Setup");
  char suffix[16];
  // The longest suffix, "_Axs_-32768", takes 12 bytes with its NUL.
  std::snprintf(suffix, sizeof suffix, "_%s_%02d", sideToMove == kSideAllied ? "Ald" : "Axs", turn);
  return base + suffix;
}

std::string bidReturnFileName(std::string_view gameName, bool tournament) {
  return std::string(gameName) + (tournament ? "_Tournament_Bidding_Reject.vsl" : "_Bidding_Reject.vsl");
}

}  // namespace vostrel
