#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "editor/map/map_editing/map_editing_page.h"
#include "editor/map/map_editing/map_editing_state.h"
#include "editor/map/map_ground_mode.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

// The page closed and its state, the tools' choices, the map layers and the
// ground choice as at program start.
inline void forgetMapEditingPage() {
  closeScreen();
  screenState() = ScreenState{};
  resetMapEditingState();
  resetMapPaintingTools();
  resetEditorDisplayWords();
  resetMapGroundMode();
  setEditorGroundModeSource(nullptr);
}

// The demo battle on the map view with the map editing page open on it, as
// the editor shows it; the page's state and the map layers start as at
// program start.
class MapEditingPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    forgetMapEditingPage();
    // As the editor shows the map: its own ground choice, the layers' hexes drawn.
    setEditorGroundModeSource([] { return static_cast<int>(getMapGroundMode()); });
    editorDisplayWords().editorMapShown = 1;
    openMapEditingPage(7);
    ASSERT_TRUE(isMapEditingPageOpen()) << "the page did not open";
  }

  void TearDown() override { forgetMapEditingPage(); }

  // A press on a control, as the framework hands it to the page.
  static int16_t press(int16_t id) { return handleMapEditingCommand(id, 0); }
  static int16_t state(int16_t id) { return queryMapEditingControlState(id); }
  // Palette entry k is control 79 + k.
  static int16_t pressEntry(int16_t entry) { return press(static_cast<int16_t>(79 + entry)); }
  static int16_t entryState(int16_t entry) { return state(static_cast<int16_t>(79 + entry)); }

  static int16_t armedTool() { return mapToolChoice().armedTool; }

  DemoView view_;
  RecordingScreen screen_;
};

}  // namespace vostrel::test
