#include "editor/editor_installer.h"

#include <gtest/gtest.h>

#include "editor/editor_page_fixture.h"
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
  void TearDown() override {
    installScreenServices(nullptr);
    installEditorScreens(nullptr);
    clearScreenOpeners();
    EditorPageTest::TearDown();
  }
};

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

}  // namespace
}  // namespace vostrel::test
