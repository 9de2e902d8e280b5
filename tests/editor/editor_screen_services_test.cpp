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

// The file is named one way: below the game folder as the editor's pages
// name its folders (a loaded battle's folder is the game folder joined to
// its stored path with a backslash), elsewhere by its host path.
TEST_F(EditorSaveButtonTest, ASaveThatFailsTellsTheFileAndWhy) {
  std::filesystem::create_directories(temp.path() / "Scenarios" / "Brenndorf" / "newunits.tev");
  const std::string game = temp.path().string();
  const struct {
    const char* label;
    std::string gameFolder;
    std::string scenarioFolder;
    std::string shown;
  } cases[] = {
      {"inside the game folder", game, game + "\\Scenarios\\Brenndorf", "Scenarios\\Brenndorf\\newunits.tev"},
      {"outside the game folder", game + "/Game", game + "\\Scenarios\\Brenndorf",
       game + "/Scenarios/Brenndorf/newunits.tev"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.label);
    resetPromptState();
    folders().programFolder = test.gameFolder;
    folders().scenarioFolder = test.scenarioFolder;
    editor.saveScenarioData();
    ASSERT_TRUE(isPromptOpen());
    EXPECT_EQ(promptState().kind, kPromptMessage);
    EXPECT_EQ(promptState().title, "Save Failed");
    EXPECT_EQ(promptState().message, test.shown + ": Is a directory");
  }
}

TEST_F(EditorSaveButtonTest, ASaveThatSucceedsSaysNothing) {
  editor.saveScenarioData();
  EXPECT_FALSE(isPromptOpen());
  EXPECT_TRUE(std::filesystem::is_regular_file(temp.path() / "newunits.tev"));
}

}  // namespace
}  // namespace vostrel::test
