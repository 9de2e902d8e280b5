/*
 * Turns a 24-bit picture into an 8-bit one by numbering its colours in a single pass, working on a
 * copy so that it can still give back the original.
 */
#include "kit/art/indexed_picture.h"

#include <unordered_map>

namespace vostrel::kit::art {

namespace {

constexpr size_t kTableSize = 256;

}  // namespace

BmpImage withColourTable(const BmpImage& picture) {
  if (picture.bitCount != 24) return picture;
  BmpImage indexed = picture;
  indexed.bitCount = 8;
  std::unordered_map<uint32_t, uint32_t> indexOf;
  uint32_t lastColour = 0;
  uint32_t lastIndex = 0;
  bool haveLast = false;
  for (uint32_t& pixel : indexed.pixels) {
    // Neighbouring pixels mostly share their colour.
    if (!haveLast || pixel != lastColour) {
      // The map's size is read before the insertion, so the first colour gets index 0.
      const auto [place, added] = indexOf.try_emplace(pixel, static_cast<uint32_t>(indexOf.size()));
      if (added) {
        // The 257th colour ends the attempt; the copy is half converted by then.
        if (indexOf.size() > kTableSize) return picture;
        indexed.colourTable[place->second] = pixel;
      }
      lastColour = pixel;
      lastIndex = place->second;
      haveLast = true;
    }
    pixel = lastIndex;
  }
  return indexed;
}

}  // namespace vostrel::kit::art
