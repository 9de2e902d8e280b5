#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "loading/saved_games/save_load_state.h"
#include "screens/game_flow/game_flow_state.h"
#include "screens/game_flow/save_dialog.h"
#include "screens/game_flow/save_dialog_controls.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/control_table/control_layout.h"
#include "ui/file_list/file_list.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::test {

// The tutorial's lessons are listed while the player has chosen them.
class SaveDialogFrontEnd : public RecordingFrontEnd {
public:
  bool isTutorialActive() const override { return tutorial; }

  bool tutorial = false;
};

// The dialog on the demo battle's game folder, opened the way the game-flow
// screen opens it. The files a test puts into the folder are removed again,
// as the folder is the whole test program's.
// How a control of the open screen was last drawn; -1 when it has none.
inline int16_t saveDialogDrawnState(int16_t id) {
  const ControlRecord* control = findScreenControl(id);
  return control != nullptr ? control->drawnState : -1;
}

class SaveDialogTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(view.ready()) << view.failure(); }

  void TearDown() override {
    closeDialog();
    screenState() = ScreenState{};
    textEntryState() = TextEntryState{};
    setFileListMode(0);
    resetGameFlowState();
    saveLoadState() = SaveLoadState{};
    gameSettings().playModeWords[kPlayModeEmailGame] = 0;
    for (const std::filesystem::path& file : madeFiles) std::filesystem::remove(file);
  }

  static std::filesystem::path at(const std::string& relative) { return DemoView::gameFolder() / relative; }

  // An empty file is enough for the list, which only reads names.
  void putFile(const std::string& relative) {
    const std::filesystem::path path = at(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "";
    madeFiles.push_back(path);
  }

  // Files the dialog itself may make.
  void forgetLater(const std::string& relative) { madeFiles.push_back(at(relative)); }

  void openDialog(int16_t kind, int16_t flag) {
    std::filesystem::create_directories(at("SaveGame"));
    prepareSaveDialog(kind, flag);
    ControlRecord* table = saveDialogControls();
    layoutControls(table, kLayoutCentred);
    selectControlLayout(table);
    loadEditorPicture(kEditorButtonsPicture, "ButtonsStart.bmp");
    openScreen(table, kEditorButtonsPicture, drawSaveDialogLabels, dialogCommand, querySaveDialogControlState, 1);
    pollControlStates();
  }

  // Types into the name entry as the keyboard does, then lets the screen
  // poll its states.
  static void typeName(const std::string& text) {
    if (!isTextEntryActive(&saveDialogNameEntry())) beginTextEntry(saveDialogNameEntry());
    for (const char c : text) handleTextEntryKey(static_cast<unsigned char>(c));
    pollControlStates();
  }

  // As the switch to another screen leaves it.
  static void closeDialog() {
    closeScreen();
    cancelTextEntry();
  }

  static int16_t press(int16_t id) { return dialogCommand(id, 0); }

  DemoView view;
  RecordingScreen screen;
  SaveDialogFrontEnd frontEnd;
  std::vector<std::filesystem::path> madeFiles;

private:
  static int16_t dialogCommand(int16_t id, int16_t /*modifier*/) { return handleSaveDialogCommand(id); }
};

}  // namespace vostrel::test
