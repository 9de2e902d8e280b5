/*
 * Checks that the installed openers make the editor's screens reachable by number and that buttons
 * follow which openers exist. Each test starts from the page fixture with the openers and the
 * shell's services installed on top. Two tests put single openers in place with setScreenOpener
 * and watch a button's state change from 1 to 0; the last compares pixels of the shared background
 * before and after other pages open.
 */
#include "editor/editor_installer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "editor/editor_page_fixture.h"
#include "gfx/system/ready_graphics.h"
#include "shell/screens/screen_switching.h"
#include "shell/screens/screen_table.h"
#include "shell/shell_screen_services.h"
#include "ui/services/editor_screen_services.h"

namespace vostrel::test {
namespace {

class EditorInstallerTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    installEditorScreenOpeners();
    installShellScreenServices();
  }
  // The services and openers are process-wide, so they are taken out again before the page state
  // is reset; otherwise they would stay registered for later tests.
  void TearDown() override {
    installScreenServices(nullptr);
    installEditorScreens(nullptr);
    clearScreenOpeners();
    EditorPageTest::TearDown();
  }
};

// A button's state depends on an opener being registered, not on what it does, so an empty one is
// enough.
void openNothing(int16_t) {}

TEST_F(EditorInstallerTest, TheHubLightsAPageButtonOnlyOnceItsScreenCanOpen) {
  setScreenOpener(12, nullptr);
  openScreenByNumber(6);
  ASSERT_NE(screenState().table, nullptr);
  EXPECT_EQ(queryEditorHubControlState(50), 1);
  setScreenOpener(12, openNothing);
  EXPECT_EQ(queryEditorHubControlState(50), 0);
}

TEST_F(EditorInstallerTest, TheStartMenuOpensByItsNumberWithPlayDisabledUntilTheGameStartScreenExists) {
  folders().scenarioFolder = battleFolder().string();
  openScreenByNumber(1);
  ASSERT_NE(screenState().table, nullptr);
  EXPECT_EQ(queryStartMenuControlState(173), 0);
  EXPECT_EQ(queryStartMenuControlState(180), 1);
  setScreenOpener(101, openNothing);
  EXPECT_EQ(queryStartMenuControlState(180), 0);
}

// The side panels and the overview stand on the editor's background: the
// AI operations page must leave it for the pages after it.
TEST_F(EditorInstallerTest, TheAiOperationsPageLeavesTheEditorsBackgroundToThePagesAfterIt) {
  const auto backgroundRow = [] {
    GraphicsSystem* graphics = readyGraphicsSystem();
    const DisplayLock lock(graphics);
    int32_t pitch = 0;
    const uint16_t* pixels = graphics->qvgsLockPicture(kScreenBackgroundPicture, &pitch);
    std::vector<uint16_t> row;
    // The pitch is in bytes and a pixel has 16 bits, so pitch / 2 is a row's length in pixels;
    // this copies row 400, columns 790 to 1019.
    if (pixels != nullptr) row.assign(pixels + 400 * (pitch / 2) + 790, pixels + 400 * (pitch / 2) + 1020);
    graphics->qvgsUnlockPicture(kScreenBackgroundPicture);
    return row;
  };
  openScreenByNumber(5);
  const std::vector<uint16_t> editorBackground = backgroundRow();
  // A picture that cannot be locked gives an empty row, and two empty rows would compare equal.
  ASSERT_FALSE(editorBackground.empty());
  openScreenByNumber(26);
  openScreenByNumber(6);
  EXPECT_EQ(backgroundRow(), editorBackground);
}

}  // namespace
}  // namespace vostrel::test
