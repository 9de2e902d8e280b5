#include "editor/editor_screen_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/editor_scenario_fixture.h"
#include "shell/prompts/prompt.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace {

class EditorSaveButtonTest : public EditorScenarioTest {
protected:
  void SetUp() override {
    EditorScenarioTest::SetUp();
    resetPromptState();
    folders().scenarioFolder = temp.path().string();
  }
  void TearDown() override {
    resetPromptState();
    EditorScenarioTest::TearDown();
  }

  TempFolder temp;
  EditorScreens editor;
};

TEST_F(EditorSaveButtonTest, ASaveThatFailsTellsTheFileAndWhy) {
  std::filesystem::create_directory(temp.path() / "newunits.tev");
  editor.saveScenarioData();
  ASSERT_TRUE(isPromptOpen());
  EXPECT_EQ(promptState().kind, kPromptMessage);
  EXPECT_EQ(promptState().title, "Save Failed");
  EXPECT_EQ(promptState().message, temp.path().string() + "/newunits.tev: Is a directory");
}

TEST_F(EditorSaveButtonTest, ASaveThatSucceedsSaysNothing) {
  editor.saveScenarioData();
  EXPECT_FALSE(isPromptOpen());
  EXPECT_TRUE(std::filesystem::is_regular_file(temp.path() / "newunits.tev"));
}

}  // namespace
}  // namespace vostrel::test
