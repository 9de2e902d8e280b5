// A received e-mail file, checked and expanded into the Play folder as the
// program opens it from its command line. The file must stay as it came;
// whatever is accepted must expand to exactly what the checked contents hold,
// and compress back to the same; a refused file leaves nothing to load.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "harness/fuzz_support.h"
#include "harness/received_email_input.h"
#include "net/email/email_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vostrel;
  const std::optional<fuzz::SelectedInput> input = fuzz::splitSelector(data, size);
  if (!input) return 0;
  const bool tournament = input->selector % 2 == fuzz::kReceivedTournamentFileInput;
  const std::string name(tournament ? fuzz::kReceivedTournamentFileName : fuzz::kReceivedTurnFileName);
  fuzz::clearScratchFolder();
  std::filesystem::create_directories(fuzz::scratchFolder() / "SaveEmail" / "Play");
  folders().programFolder = fuzz::scratchFolderPath();
  heldTournamentBlock() = {};
  fuzz::writeScratchFile(name + ".vsl", input->rest);

  const bool opened = openReceivedEmailFile(fuzz::scratchFolderPath(), name);
  const int16_t code = emailFileErrorCode();
  const std::optional<std::vector<uint8_t>> received = fuzz::readScratchFile(name + ".vsl");
  if (!received || !std::ranges::equal(*received, input->rest)) __builtin_trap();
  if (opened != (code == 0) || code < 0 || code > 23 || heldTournamentBlock().held) __builtin_trap();
  const std::optional<std::vector<uint8_t>> unpacked = fuzz::readScratchFile("SaveEmail/Play/" + name + ".dat");
  if (!opened) {
    if (unpacked) __builtin_trap();
    return 0;
  }

  size_t contentsSize = 0;
  if (!unpacked || checkEmailFileTrailer(input->rest, tournament, contentsSize) != 0) __builtin_trap();
  std::vector<uint8_t> expanded;
  if (expandContents(input->rest.first(contentsSize), expanded) != 1 || expanded != *unpacked) __builtin_trap();
  if (expanded.empty()) return 0;
  std::vector<uint8_t> again;
  std::vector<uint8_t> back;
  if (compressContents(expanded, again) != 1 || expandContents(again, back) != 1 || back != expanded) __builtin_trap();
  return 0;
}
