// A side's computer-opponent plan file.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <string>

#include "data/files/ai_plan_files.h"
#include "harness/fuzz_support.h"

namespace {

constexpr std::string_view kPlanName = "Fuzz";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vostrel;
  fuzz::restoreSmallScenario();
  fuzz::clearScratchFolder();
  // The suffix is added here because loadAiFiles takes the bare plan name. Only the Axis file is
  // written, into a folder emptied just before, so no other plan file lies beside it.
  const std::string baseName = std::string(kPlanName) + std::string(kAxisAiFileSuffix);
  fuzz::writeScratchFile(fuzz::dataFileName(baseName, kAiFileExtension), std::span(data, size));
  loadAiFiles(kPlanName);
  return 0;
}
