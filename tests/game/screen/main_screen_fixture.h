#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "game/overview/overview_map.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_state.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/orders/replay/turn_script.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/picture_pixels.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

// Puts back what opening and using the main screen changes outside the data set.
inline void forgetMainScreen() {
  closeScreen();
  screenState() = ScreenState{};
  resetMainScreenState();
  resetOverviewMapState();
  resetSelectedStack();
  mapMarkFlags() = MapMarkFlags{};
  moveAnimation() = MoveAnimation{};
  turnScriptState() = TurnScriptState{};
}

// The demo battle loaded headless in layout 0, ready for the main screen to
// open on it.
class MainScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    forgetMainScreen();
  }

  void TearDown() override { forgetMainScreen(); }

  // The first control of the open screen with the id; fails the test when
  // there is none.
  static const ControlRecord& control(int16_t id) {
    const ControlRecord* found = findScreenControl(id);
    if (found == nullptr) {
      ADD_FAILURE() << "no control " << id;
      static const ControlRecord none;
      return none;
    }
    return *found;
  }

  uint16_t pixelAt(int32_t picture, int32_t x, int32_t y) { return surfacePixel(view_.graphics(), picture, x, y); }

  DemoView view_;
};

}  // namespace vostrel::test
