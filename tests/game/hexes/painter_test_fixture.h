#pragma once

#include <gtest/gtest.h>

#include "game/hexes/overlays/overlay_test_fixture.h"
#include "game/hexes/overlays/hex_overlay_painters.h"

namespace vostrel::test {

// The hex surface with the sheets the overlay painters read, at their full
// sizes: the work cell of picture 17, the marker sheet 19, the network sheet
// 31, the wash picture 46 and the label sheet 48. Every sheet starts as key.
class OverlayPainterTest : public HexOverlayTest {
protected:
  static constexpr int32_t kWorkPicture = 17;
  static constexpr int32_t kMarkerSheet = 19;
  static constexpr int32_t kNetworkSheet = 31;
  static constexpr int32_t kLabelSheet = 48;

  void SetUp() override {
    startPictures(48, {{17, 600, 450}, {18, 880, 660}, {19, 608, 512}, {31, 1300, 320}, {46, 38, 32},
                       {48, 520, 760}});
  }
  void TearDown() override {
    HexOverlayTest::TearDown();
    gameDatabase().bridges.clear();
  }

  uint16_t hexPixel(int32_t dx, int32_t dy) const { return pixelAt(kSurface, kHexX + dx, kHexY + dy); }

  // A square of `rgb` with its corner at (dx, dy) of marker cell `cell`.
  void paintMarkerCell(int32_t cell, int32_t dx, int32_t dy, int32_t side, uint32_t rgb) {
    paint(kMarkerSheet, (cell % 16) * 38 + dx, (cell / 16) * 32 + dy, side, side, rgb);
  }
};

}  // namespace vostrel::test
