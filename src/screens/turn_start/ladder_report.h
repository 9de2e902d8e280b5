#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// What a ladder report tells the ladder's web page.
enum LadderReportKind : int16_t {
  kLadderReportScenario = 0,
  kLadderReportGameOpened = 1,
  kLadderReportAxisScore = 2,
  kLadderReportAlliedScore = 3,
};

// The game is played for the ladder (the settings' internet play word).
bool isPlayedForLadder();

// Sends one ladder report for the current game through the reporter program.
// Nothing is sent for a game that is not a ladder game, for a report other
// than the scenario's outside an e-mail game, or without a stored ladder
// user name and password digest: 1 then, as after a report that succeeded; 0
// when the reporter failed. `status`, when given, receives the reporter's
// answer for the player (empty when nothing was sent). The second argument
// is kept for the callers that pass one; it changes nothing.
int16_t sendLadderReport(int16_t kind, int16_t unused, std::string* status);

// In an e-mail game for the ladder, tells the ladder that the game was
// opened and how both sides stand; `status` receives the answer to the
// first report, the one the player sees.
void reportGameOpeningToLadder(std::string& status);

}  // namespace vostrel
