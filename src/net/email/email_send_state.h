#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// What e-mail play keeps between the opening of a received file and the
// sending of the next turn.
struct EmailSendState {
  // The received file being played: its folder and its name without ".vsl";
  // both emptied when the map screen opens.
  std::string gameFolder;
  std::string gameFileName;
  // The base name of the last turn file written.
  std::string turnFileName;
  // Armed by a rejected bid: the next send mails the bid back instead of a
  // turn, and disarms it.
  int16_t bidReturnArmed = 0;
  int16_t bidReturnValue = 0;
};

EmailSendState& emailSendState();
// As at program start: for tests.
void resetEmailSendState();

void setEmailGameFile(const std::string& folder, const std::string& name);
// Arms the bid's return with the bidding screen's value; 1.
int16_t armBidReturn(int16_t value);
// The turn is sent as a turn again (a turn started, the game left).
void disarmBidReturn();

}  // namespace vostrel
