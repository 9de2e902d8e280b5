// "BattleData" in the battle folder.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/files/battle_data_file.h"
#include "data/files/scenario_file_io.h"
#include "harness/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vostrel;
  // Globals and files outlive a call, so both are reset first; otherwise a result could depend on
  // the inputs run before it.
  fuzz::restoreSmallScenario();
  fuzz::clearScratchFolder();
  fuzz::writeScratchFile(fuzz::dataFileName(kBattleDataFileName, kFirstExtension), std::span(data, size));
  readBattleData();
  return 0;
}
