#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "screens/screen_drawing_fixture.h"

namespace vostrel::test {

// The pop-up's pictures on a headless graphics system at 1024 x 768: the
// buttons picture (13) 200 x 60, the map surface (16) 320 x 340, the icon
// sheet (17) 700 x 500, the terrain sheet (19) 608 x 128, the pages' backdrop
// and the pop-up (22) 619 x 298, the panel work picture (46) 300 x 150, the
// bitmap fonts in 15. All are loaded, 22 is the colour key and the others
// black; the game's data and the pop-up start afresh.
class InfoPopupGraphicsTest : public ScreenDrawingTest {
protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace vostrel::test
