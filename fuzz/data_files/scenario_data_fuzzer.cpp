// "ScenarioData", read from a folder by name.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/files/scenario_data_file.h"
#include "data/files/scenario_file_io.h"
#include "harness/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vostrel;
  fuzz::restoreSmallScenario();
  fuzz::clearScratchFolder();
  fuzz::writeScratchFile(fuzz::dataFileName(kScenarioDataFileName, kFirstExtension), std::span(data, size));
  // The folder is an argument here, so it must be the scratch folder the file was just written to,
  // under the base name and extension used above.
  readScenarioData(fuzz::scratchFolderPath());
  return 0;
}
