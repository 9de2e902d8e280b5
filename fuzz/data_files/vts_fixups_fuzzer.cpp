// The readers that convert what they find under the second extension.
#include <cstddef>
#include <cstdint>

#include "data/files/scenario_file_io.h"
#include "harness/fuzz_inputs.h"
#include "harness/scenario_file_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vostrel;
  fuzz::runSelectedScenarioFileReader(fuzz::kSecondExtensionReaders, kSecondExtension, data, size);
  return 0;
}
