#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/drawing/pixels/pixel_view.h"

namespace vostrel {

// An uncompressed 24-bit BMP of an area of 16-bit pixels: 14-byte file
// header, 40-byte information header at 4724 pixels per metre, then the rows
// from the bottom up as blue, green, red, each padded to a multiple of 4.

inline constexpr uint32_t kBmpDumpHeadersSize = 54;

uint32_t bmpDumpRowSize(int32_t width);

// The whole file. The area lies inside the view.
std::vector<uint8_t> encodeBmpDump(const PixelView& view, const PixelRect& area, bool rgb555);

// The first of "<stem>01.bmp" to "<stem>99.bmp" in the current folder that
// does not exist yet, so that dumps never overwrite earlier ones; empty when
// all 99 do.
std::string firstFreeDumpName(std::string_view stem);

}  // namespace vostrel
