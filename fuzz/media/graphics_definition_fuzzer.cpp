// The graphics definition file (".qvg").
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "gfx/system/graphics_definition_file.h"
#include "harness/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vostrel;
  constexpr std::string_view kFileName = "Fuzz.qvg";
  // The reader takes a path, so the input has to pass through a file. Writing truncates it, so no
  // tail of a longer earlier input remains.
  fuzz::writeScratchFile(kFileName, std::span(data, size));
  GraphicsDefinitions definitions;
  GraphicsFailure failure;
  readDefinitionFile(fuzz::scratchFilePath(kFileName), definitions, failure);
  return 0;
}
