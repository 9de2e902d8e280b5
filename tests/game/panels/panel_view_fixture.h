#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>

#include "data/game_database.h"
#include "game/panels/stack/hex_stack_panel.h"
#include "game/panels/stack/hex_view_panel.h"
#include "game/panels/panel_refresh_state.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "rules/battles/battle_setup.h"
#include "support/games/demo_view_fixture.h"

namespace vostrel::test {

// The demo battle on the view, in layout 0, with the panel work picture made
// as the start-up makes it: for the side panels that follow the shown stack.
// A test paints a marker colour where a panel draws and looks whether it is
// still there.
class PanelViewTest : public ::testing::Test {
protected:
  static constexpr int32_t kComposePicture = 46;

  PanelViewTest() {
    forgetPanels();
    if (view_.ready()) view_.graphics().qvgsCreateBlankPicture(kComposePicture, 300, 300);
  }
  ~PanelViewTest() override { forgetPanels(); }

  static void forgetPanels() {
    panelRefreshState() = {};
    hexStackPanelState() = {};
    forgetHexViewPanelHex();
    resetBattleState();
  }

  GraphicsSystem& graphics() { return view_.graphics(); }
  uint16_t colour(uint8_t red, uint8_t green, uint8_t blue) {
    return packColour(graphics().qvgsIsRgb555(), red, green, blue);
  }
  uint16_t marker() { return colour(0, 255, 0); }
  uint16_t key() { return colour(255, 0, 255); }

  void paintMarker(int32_t picture, int32_t x, int32_t y, int32_t width, int32_t height) {
    const DisplayLock lock(&graphics());
    graphics().qvgsFillRect(picture, marker(), x, y, width, height, 0);
  }
  uint16_t pixelAt(int32_t picture, int32_t x, int32_t y) {
    const PictureSurface* surface = graphics().qvgsGetPictureSurface(picture);
    if (surface == nullptr || x < 0 || y < 0 || x >= surface->width || y >= surface->height) return 0xDEAD;
    return surface->pixels[static_cast<size_t>(y) * static_cast<size_t>(surface->width) + static_cast<size_t>(x)];
  }

  // Whether the close-up's centre hex was drawn since the work picture was
  // marked. The unit panels are composed in the same picture.
  bool closeUpDrawn() { return pixelAt(kComposePicture, 79, 80) != marker(); }

  // The strip where the hex view panel writes its label, under the close-up.
  void markHexViewLabel() { paintMarker(kScreenWorkPicture, 600, 742, 210, 22); }
  bool hexViewLabelDrawn() {
    for (int32_t y = 742; y < 742 + 22; ++y) {
      for (int32_t x = 600; x < 600 + 210; ++x) {
        if (pixelAt(kScreenWorkPicture, x, y) != marker()) return true;
      }
    }
    return false;
  }

  // A hex of the demo battle that holds a unit; (-1, -1) none.
  static std::pair<int16_t, int16_t> occupiedHex() {
    const ScenarioRect area = playRect(activeScenario());
    for (int column = area.firstColumn; column < area.endColumn; ++column) {
      for (int row = area.firstRow; row < area.endRow; ++row) {
        const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
        if (cell != nullptr && topUnit(*cell) != kNoIndex) {
          return {static_cast<int16_t>(column), static_cast<int16_t>(row)};
        }
      }
    }
    return {-1, -1};
  }

  // The stack of these units in the hex, with the count byte set when it
  // has any.
  static StackMoveRecord stackAt(std::pair<int16_t, int16_t> hex, std::array<int16_t, 4> units) {
    StackMoveRecord stack;
    stack.startCol = hex.first;
    stack.startRow = hex.second;
    stack.units = units;
    for (const int16_t unit : units) stack.selected = unit != -1 ? 1 : stack.selected;
    return stack;
  }

  DemoView view_;
};

}  // namespace vostrel::test
