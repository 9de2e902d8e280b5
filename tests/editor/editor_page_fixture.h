#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/hub/editor_hub.h"
#include "editor/location_picker/map_location_picker.h"
#include "editor/scenario_variants.h"
#include "editor/start_menu/start_menu.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "shell/prompts/prompt.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/graphics_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/file_list/file_list.h"
#include "ui/file_list/file_list_state.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

// The editor's pages and their state as at start.
inline void resetEditorPages() {
  closeScreen();
  hideFileList();
  fileListState() = FileListState{};
  screenState() = ScreenState{};
  resetStartMenuState();
  resetEditorHubState();
  resetMapLocationRequest();
  resetScenarioVariant();
  resetEditorDisplayWords();
  resetPromptState();
}

// An editor page over the kit's game folder with "Brenndorf" loaded, the
// game folder the current folder; the screens the pages ask for are recorded
// and every screen counts as existing unless the test says otherwise.
class EditorPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    resetEditorPages();
  }
  void TearDown() override { resetEditorPages(); }

  static std::filesystem::path scenariosFolder() { return DemoView::gameFolder() / "Scenarios"; }
  static std::filesystem::path battleFolder() { return scenariosFolder() / "Brenndorf"; }

  // Whether the screen's control is drawn in that state.
  static int16_t drawnState(int16_t id) {
    const ControlRecord* control = findScreenControl(id);
    return control != nullptr ? control->drawnState : -100;
  }

  DemoView view_;
  RecordingScreen screen_;
};

// A graphics system without the editor's archive: no page can load its buttons.
class EditorPageWithoutPicturesTest : public GraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(start(blankPictures(48, {{12, 1024, 768}})));
    resetEditorPages();
  }
  void TearDown() override {
    resetEditorPages();
    resetGameGlobals();
  }

  RecordingScreen screen_;
};

}  // namespace vostrel::test
