#include <optional>
#include <string_view>

#include "data/game_database.h"
#include "net/email/email_files.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/own_folder.h"
#include "platform/files/whole_file.h"

namespace vostrel {

namespace {

constexpr std::string_view kTurnFileSendFolder = "SaveEmail\\Send";

}  // namespace

int16_t compressEmailTurnFile(const std::string& base) {
  if (folders().programFolder.empty() || !platform::isSingleComponentName(base)) return 0;
  const std::optional<std::string> send = platform::ownFolder(folders().programFolder, kTurnFileSendFolder);
  if (!send) return 0;
  const std::string source = platform::joinProgramPath(*send, base + ".dat");
  const std::string target = platform::joinProgramPath(*send, base + ".vsl");
  // An older file of the name goes first, so that a failure leaves none to send.
  platform::deleteFile(target);

  const std::optional<std::vector<uint8_t>> contents =
      platform::readWholeHostFile(platform::toHostPath(source), kLargestExpandedEmailFile);
  if (!contents) return 0;
  std::vector<uint8_t> file;
  if (compressContents(*contents, file) != 1) return 0;
  // The compressed file goes out stamped or not at all: a tournament block
  // is let go only once it is on the disk with the rest.
  const HeldTournamentBlock heldBefore = heldTournamentBlock();
  appendEmailFileTrailer(file);
  if (!platform::createWholeFile(target, file)) {
    heldTournamentBlock() = heldBefore;
    return 0;
  }
  platform::deleteFile(source);
  return 1;
}

}  // namespace vostrel
