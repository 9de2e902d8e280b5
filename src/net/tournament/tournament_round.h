#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/email/email_sender_arguments.h"
#include "rules/session_services.h"

namespace vostrel {

// The first file of a round's game: a copy of the tournament's base file
// with the tournament block behind it, named after the tournament, its file
// number and the player who moves first.
struct TournamentRoundFile {
  std::string baseFile{};  // its name in the tournament folder, ".vsl" included
  std::string tournament{};
  uint8_t fileNumber = 0;
  std::string firstPlayer{};
  TournamentBlock block{};
};

// Writes the round's file into the tournament folder whole, replacing one of
// the same name, and gives its name (".vsl" included). None, and no file,
// when the names would not make a single file name, the base file cannot be
// read or the file cannot be written.
std::optional<std::string> makeTournamentRoundFile(const TournamentRoundFile& round);

// The mail that hands a round's file to the player who moves first.
EmailSenderTexts tournamentRoundMailTexts(const std::string& firstPlayerAddress, int round,
                                          const std::string& alliedName, const std::string& axisName);
// Starts the installation's sender with the round file of the tournament
// folder (given its whole path) and the texts, without waiting for it. False
// when it could not be started, which is reported on the error stream: the
// file stays for the organiser to mail.
bool mailTournamentRoundFile(const std::string& roundFile, const EmailSenderTexts& texts);

}  // namespace vostrel
