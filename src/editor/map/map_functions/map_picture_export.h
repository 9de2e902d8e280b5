#pragma once

#include <cstdint>

namespace vostrel {

// The size the drawn map is exported at: its longer side 800 pixels, the
// width rounded up to a multiple of 8.
struct MapExportSize {
  int32_t width = 0;
  int32_t height = 0;
};
MapExportSize mapExportSize(int32_t width, int32_t height);

inline constexpr const char* kMapExportFile = "transferOMA.bmp";

// Writes the map drawn from the terrain, scaled down to mapExportSize, as a
// 24-bit BMP "transferOMA.bmp" in the current folder, for tools that plan
// on a small picture of the map; the map work picture is rebuilt after. True
// when written or when there is no drawn map to write; false when the file
// could not be written (the old one is kept and lastDataFileWriteFailure()
// says why).
bool exportMapPicture();

}  // namespace vostrel
