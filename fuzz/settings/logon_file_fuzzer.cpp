// The ladder logon file, read from the program folder. Whatever is read must
// write back into a file that reads the same; a logon that does not traps.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "data/game_database.h"
#include "data/records/ladder_logon.h"
#include "harness/fuzz_support.h"
#include "shell/options/logon_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vostrel;
  fuzz::clearScratchFolder();
  folders().programFolder = fuzz::scratchFolderPath();
  fuzz::writeScratchFile(kLogonFileName, std::span(data, size));
  readLogonFile();
  const LadderLogon read = ladderLogon();
  const std::optional<DecodedLogonFile> again = decodeLogonFile(encodeLogonFile(read));
  if (!again || again->oldLayout || again->logon != read) __builtin_trap();
  return 0;
}
