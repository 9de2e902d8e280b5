#include "screens/email_games/email_session.h"

#include "net/email/email_files.h"
#include "net/email/tournament_block_decoding.h"

namespace vostrel {

const TournamentBlock& EmailSession::tournamentBlock() const {
  decoded_ = decodeTournamentBlock(heldTournamentBlock().block);
  return decoded_;
}

EmailSession& emailSession() {
  static EmailSession session;
  return session;
}

}  // namespace vostrel
