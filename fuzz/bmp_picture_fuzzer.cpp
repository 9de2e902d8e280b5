// BMP pictures, loaded from an archive entry through the graphics system.
#include <cstddef>
#include <cstdint>

#include "picture_load_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vostrel::fuzz::runPictureLoad("Fuzz.bmp", data, size);
  return 0;
}
