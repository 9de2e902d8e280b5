#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

// The display colour of each of the 256 indices of an 8-bit picture.
using IndexColours = std::array<uint16_t, 256>;

// Draws `count` 8-bit indices as their colours onto `d`. Keyed, index 0
// leaves the destination pixel as it is.
using IndexRowDrawer = void (*)(const uint8_t* indices, int32_t count, const IndexColours& colours, bool keyed,
                                uint16_t* d);

// Runs on every processor.
void drawIndexRow(const uint8_t* indices, int32_t count, const IndexColours& colours, bool keyed, uint16_t* d);

// The same with AVX-512 words, the table lookup done by word permutes, 32
// pixels at a time. Only where processorHasAvx512Words().
void drawIndexRowAvx512(const uint8_t* indices, int32_t count, const IndexColours& colours, bool keyed,
                        uint16_t* d);

// The fastest drawer this processor runs.
IndexRowDrawer fastestIndexRowDrawer();

}  // namespace vostrel
