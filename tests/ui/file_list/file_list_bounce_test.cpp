#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "file_list_fixture.h"
#include "support/files/temp_folder.h"
#include "ui/file_list/file_list.h"
#include "ui/file_list/file_list_state.h"

namespace vostrel {
namespace {

std::vector<std::string> bouncePicks;
void recordBouncePick(const char* name, int16_t) { bouncePicks.emplace_back(name); }

void showGames() {
  showFileList(kFileListGames, 12, test::kFileListPanelX, test::kFileListPanelY);
  setFileListPickCallback(recordBouncePick, 0, 0, 0);
}

// Two saved games, "Game02.sav" newest in row 0; the clock at a second.
class FileListBounceTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    folders().programFolder = program_.path().string();
    fileListState() = {};
    bouncePicks.clear();
    test::runFileListClock(1000);
    test::writeSavedGames(program_, 2);
  }
  void TearDown() override {
    hideFileList();
    fileListState() = {};
    platform::setMillisecondSource(nullptr);
    resetGameGlobals();
  }

  test::TempFolder program_;
};

// The 100 ms a second press counts as a bounce run from the list's own last
// press: a list shown anew takes its first click at once, whatever was
// clicked on the list shown before; a list only refreshed does not.
TEST_F(FileListBounceTest, AListShownAnewTakesItsFirstClickAtOnce) {
  const struct {
    const char* name;
    void (*between)();
    std::vector<std::string> picked;
  } cases[] = {
      {"hidden and shown again", [] { hideFileList(); showGames(); }, {"Game02.sav", "Game01.sav"}},
      {"refreshed", [] { refreshFileList(); setFileListPickCallback(recordBouncePick, 0, 0, 0); }, {"Game02.sav"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    bouncePicks.clear();
    showGames();
    test::pointAtFileListRow(0, true);
    test.between();
    test::pointAtFileListRow(1, true, 10);
    EXPECT_EQ(bouncePicks, test.picked);
    hideFileList();
  }
}

}  // namespace
}  // namespace vostrel
