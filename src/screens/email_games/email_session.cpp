/*
 * Passes the session's e-mail requests on to the e-mail and secure-game functions, and holds the
 * reason of a checkpoint that was not kept for the prompt.
 */
#include "screens/email_games/email_session.h"

#include <utility>

#include "net/email/email_files.h"
#include "net/email/tournament_block_decoding.h"
#include "net/received_email_addresses.h"
#include "net/secure/secure_game.h"
#include "shell/prompts/checkpoint_failure_prompt.h"

namespace vostrel {

void EmailSession::saveTurnEndState() {
  CheckpointResult result = vostrel::saveTurnEndState();
  if (result.code != 0) holdCheckpointFailure(std::move(result.reason));
}

int16_t EmailSession::checkSecureGame() { return vostrel::checkSecureGame(); }

void EmailSession::refuseReceivedFile() { refuseAsBadHeader(); }

void EmailSession::deleteSecureGameFiles() { vostrel::deleteSecureGameFiles(); }

const TournamentBlock& EmailSession::tournamentBlock() const {
  // Decoded anew on each call into the one member, so a reference from an earlier call shows the
  // newer block too.
  decoded_ = decodeTournamentBlock(heldTournamentBlock().block);
  return decoded_;
}

EmailSession& emailSession() {
  static EmailSession session;
  return session;
}

}  // namespace vostrel
