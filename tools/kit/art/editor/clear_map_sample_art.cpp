/*
 * Fills one cell of an existing marker sheet with a plain ground hex, taking its place from
 * markerCellOrigin so that it follows the sheet's own layout.
 */
#include "kit/art/editor/clear_map_sample_art.h"

#include "kit/art/map/map_marker_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kClearMapSampleCell = 8;
constexpr uint32_t kClearMapGround = 0xC8C0A0;

}  // namespace

void drawClearMapSample(BmpImage& markerSheet) {
  const demo::Point origin = markerCellOrigin(kClearMapSampleCell);
  demo::fillHex(markerSheet, origin.x, origin.y, kClearMapGround);
}

}  // namespace vostrel::kit::art
