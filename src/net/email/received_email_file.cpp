#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <string_view>

#include "data/game_database.h"
#include "net/email/email_file_io.h"
#include "net/email/email_files.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/own_folder.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel {

namespace {

bool receivedNameHoldsTournament(std::string_view name) {
  constexpr std::string_view kTournamentMark = "_tournament";
  const auto sameLetter = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  return std::search(name.begin(), name.end(), kTournamentMark.begin(), kTournamentMark.end(), sameLetter) !=
         name.end();
}

// 0, or the code of the first failure. The received file is only read: it
// stays as it came, trailer and tournament block included, whatever happens.
int16_t unpackReceivedEmailFile(const std::string& folder, const std::string& name) {
  // The name comes with the file from outside: it must stay inside the
  // folders it is put in, and without a program folder the Play folder would
  // be at the root of the disk.
  const std::string& programFolder = folders().programFolder;
  if (!platform::isSingleComponentName(name) || programFolder.empty()) return 16;
  const std::string source = platform::joinProgramPath(folder, name + ".vsl");
  if (source.size() > platform::kMaxPathLength) return 16;
  const std::optional<std::string> target = platform::fileInOwnFolder(programFolder, "SaveEmail\\Play", name + ".dat");
  // An earlier unpacking of the same name must not pass for this one.
  if (target && platform::isFile(*target)) platform::deleteFile(*target);

  const std::optional<std::vector<uint8_t>> file = platform::readWholeHostFile(
      platform::toHostPath(source), largestCompressedEmailFile() + kEmailFileTrailerBytes + kTournamentBlockBytes);
  if (!file) return platform::lastSystemError() == EFBIG ? 19 : 16;

  const bool tournament = receivedNameHoldsTournament(name);
  size_t contentsSize = 0;
  const int check = checkEmailFileTrailer(*file, tournament, contentsSize);
  // A block the check took off stays on the received file, so none is held
  // for the next file sent; its bytes stay for the game loader to read.
  if (tournament && check != 17) heldTournamentBlock().held = false;
  if (check != 0) return static_cast<int16_t>(check);

  std::vector<uint8_t> contents;
  const int16_t expanded = expandContents(std::span(*file).first(contentsSize), contents);
  if (expanded != 1) return static_cast<int16_t>(-expanded);
  if (!target) return 10;
  if (!platform::writeWholeFile(*target, contents)) return emailOutputFailureCode();
  return 0;
}

}  // namespace

bool openReceivedEmailFile(const std::string& folder, const std::string& name) {
  setEmailFileErrorCode(0);
  const int16_t code = unpackReceivedEmailFile(folder, name);
  setEmailFileErrorCode(code);
  return code == 0;
}

}  // namespace vostrel
