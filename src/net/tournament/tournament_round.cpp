/*
 * Makes the first file of a tournament round and hands it to the e-mail sender program.
 * makeTournamentRoundFile reads the base file into memory, appends the tournament block and writes
 * the result under the round's name; that returned name is what mailTournamentRoundFile expects.
 * Both turn names into paths through tournamentFilePath, which keeps them inside the tournament
 * folder. Making and mailing are separate steps, so a file whose mailing fails stays on disk.
 */
#include "net/tournament/tournament_round.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "data/game_database.h"
#include "net/email/email_file_io.h"
#include "net/email/email_files.h"
#include "net/tournament/tournament_block_encoding.h"
#include "net/tournament/tournament_files.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"
#include "platform/process/installed_program.h"
#include "platform/system_error.h"

namespace vostrel {

namespace {

constexpr std::string_view kTournamentRoundEnding = ".vsl";

// None when a name would reach outside the tournament folder.
std::optional<std::string> tournamentFilePath(const std::string& name) {
  // The check precedes the join, since a name with a folder part would otherwise lead to a path
  // elsewhere.
  if (!platform::isSingleComponentName(name)) return std::nullopt;
  const std::optional<std::string> folder = tournamentFolder();
  if (!folder) return std::nullopt;
  return platform::joinProgramPath(*folder, name);
}

}  // namespace

std::optional<std::string> makeTournamentRoundFile(const TournamentRoundFile& round) {
  // Each name on its own, so that neither can make a file of another
  // tournament or player either.
  if (!platform::isSingleComponentName(round.tournament) || !platform::isSingleComponentName(round.firstPlayer)) {
    return std::nullopt;
  }
  const std::string name =
      tournamentRoundName(round.tournament, round.fileNumber, round.firstPlayer) + std::string(kTournamentRoundEnding);
  // The base file's name has not been checked yet; tournamentFilePath does it here, and checks the
  // composed round name in the same way.
  const std::optional<std::string> base = tournamentFilePath(round.baseFile);
  const std::optional<std::string> target = tournamentFilePath(name);
  if (!base || !target) return std::nullopt;
  // The size limit is the largest compressed e-mail file plus room for a trailer and one
  // tournament block.
  std::optional<std::vector<uint8_t>> file = platform::readWholeHostFile(
      platform::toHostPath(*base), largestCompressedEmailFile() + kEmailFileTrailerBytes + kTournamentBlockBytes);
  if (!file) return std::nullopt;
  // Copy and block are written at once: a failure leaves no file behind.
  appendTournamentBlock(*file, round.block, round.fileNumber);
  if (!platform::writeWholeFile(*target, *file)) return std::nullopt;
  return name;
}

EmailSenderTexts tournamentRoundMailTexts(const std::string& firstPlayerAddress, int round,
                                          const std::string& alliedName, const std::string& axisName) {
  const std::string message =
      "Round " + std::to_string(round) + " Between " + alliedName + " (Allies) vs " + axisName + " (Axis)";
  // The designated initialisers name three fields; any others of the struct keep their defaults.
  return {.recipient = firstPlayerAddress, .subject = "Start Tournament Game", .message = message};
}

bool mailTournamentRoundFile(const std::string& roundFile, const EmailSenderTexts& texts) {
  const std::optional<std::string> file = tournamentFilePath(roundFile);
  // With an error code, absolute() reports failure here instead of throwing, so the code has to be
  // tested before the path is used.
  std::error_code error;
  // The sender runs in the game folder, so it is given the file's whole path.
  const std::filesystem::path whole =
      file ? std::filesystem::absolute(platform::toHostPath(*file), error) : std::filesystem::path();
  const std::optional<std::vector<std::string>> arguments =
      file && !error ? emailSenderArguments(whole.string(), texts) : std::nullopt;
  // Success means only that the program was started; whether the mail went out is not known here.
  if (arguments && platform::startInstalledProgram(folders().programFolder, kEmailSenderProgram, *arguments)) {
    return true;
  }
  std::fprintf(stderr,
               "The e-mail sender %s could not be started (%s): %s waits in SaveEmail/Tournament to be mailed\n",
               std::string(kEmailSenderProgram).c_str(), platform::systemErrorText(platform::lastSystemError()).c_str(),
               roundFile.c_str());
  return false;
}

}  // namespace vostrel
