#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "data/game_database.h"
#include "gfx/system/display_layout.h"
#include "platform/messages/message_queue.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/screen_services.h"
#include "session/network_session.h"
#include "shell/options/options_file.h"
#include "shell/screens/screen_switching.h"
#include "shell/shell_state.h"
#include "support/files/archive_fixture.h"
#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"
#include "support/games/kit_game_folder.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {

// A kit-made game folder under a private root, the current folder while the
// test runs, with "Marker_Two" so that no splash holds the test up and a lock
// folder of its own, so that every test starts as the first instance.
// Everything the program's start changes in the process is put back after.
class StartUpTest : public ::testing::Test {
protected:
  StartUpTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    resetShellState();
    platform::resetMessageQueue();
    // Each start reads the options as the program's first start does.
    allowDefaultOptionsAgain();
  }

  void SetUp() override {
    ASSERT_EQ(copyKitGameFolder(gameFolder()), "");
    root_.writeFile("build/game/Marker_Two", "");
    inFolder_.emplace(gameFolder());
  }

  ~StartUpTest() override {
    resetShellState();
    if (pendingScreen() != kNoScreen) requestScreen(kNoScreen);
    installScreenServices(nullptr);
    platform::resetMessageQueue();
    resetSelectedStack();
    networkSession() = NetworkSession{};
    displayLayout = kDisplayLayout1024x768;
    folders().programFolder = savedProgramFolder_;
    inFolder_.reset();
  }

  std::filesystem::path gameFolder() const { return root_.path() / "build" / "game"; }

  TempFolder root_;
  TempFolder lockFolder_;
  ScopedEnvironment lockPlace_{"XDG_RUNTIME_DIR", lockFolder_.path().string()};
  RecordingMapView mapView_;  // the display switches, put back afterwards
  std::string savedProgramFolder_ = folders().programFolder;
  std::optional<CurrentFolderSwitch> inFolder_;
};

}  // namespace vostrel::test
