// The program's 8-bit pictures, loaded from an archive entry through the graphics system.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "harness/picture_load_run.h"

namespace {

constexpr std::string_view kEntryName = "Fuzz.QLB";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vostrel::fuzz::startPictureLoads(kEntryName);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vostrel::fuzz::runPictureLoad(kEntryName, data, size);
  return 0;
}
