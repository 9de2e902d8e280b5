/*
 * Keeps one state for the whole program, built on first use, which these functions all reach
 * through the same reference.
 */
#include "net/email/email_send_state.h"

namespace vostrel {

EmailSendState& emailSendState() {
  static EmailSendState state;
  return state;
}

void resetEmailSendState() { emailSendState() = EmailSendState{}; }

void setEmailGameFile(const std::string& folder, const std::string& name) {
  EmailSendState& state = emailSendState();
  state.gameFolder = folder;
  state.gameFileName = name;
}

int16_t armBidReturn(int16_t value) {
  EmailSendState& state = emailSendState();
  state.bidReturnValue = value;
  state.bidReturnArmed = 1;
  return 1;
}

// The value stays as it was; the flag alone decides whether the next send returns a bid.
void disarmBidReturn() { emailSendState().bidReturnArmed = 0; }

}  // namespace vostrel
