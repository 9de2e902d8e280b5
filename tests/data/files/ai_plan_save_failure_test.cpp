// saveAiFiles reports a plan file it cannot write, names it and changes no
// file.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/files/ai_plan_files.h"
#include "data/files/scenario_file_io.h"
#include "data/game_database.h"
#include "support/files/temp_folder.h"

using namespace vostrel;
namespace fs = std::filesystem;

namespace {

class AiPlanSaveFailureTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    folders().scenarioFolder = temp.makeFolder("Scenario").string();
    folders().programFolder = temp.path().string();
  }
  void TearDown() override { resetGameGlobals(); }

  fs::path scenarioFile(const std::string& name) const { return temp.path() / "Scenario" / name; }

  // Every regular file below a folder, hidden temporaries included, by its
  // path relative to it.
  using FolderBytes = std::map<std::string, std::string>;
  static FolderBytes filesBelow(const fs::path& folder) {
    FolderBytes files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      files[fs::relative(entry.path(), folder).string()] = test::readWholeFile(entry.path());
    }
    return files;
  }

  static constexpr std::time_t kSaveTime = 0;
  // Another stamp: a copy the later save made would show as a new file.
  static constexpr std::time_t kLaterSaveTime = 3600;
  test::TempFolder temp;
};

TEST_F(AiPlanSaveFailureTest, AllThreeFilesWrittenGiveOne) {
  EXPECT_EQ(saveAiFiles("Plan", kSaveTime), 1);
  EXPECT_TRUE(fs::is_regular_file(scenarioFile("Plan_Axis.ai")));
  EXPECT_TRUE(fs::is_regular_file(scenarioFile("Plan_Allied.ai")));
  EXPECT_TRUE(fs::is_regular_file(scenarioFile("ScenarioData.tev")));
}

// The plan files and the description that names them are put in place
// together or not at all: a save that fails leaves every file, and the
// "SaveAI" copies, as an earlier save left them.
TEST_F(AiPlanSaveFailureTest, AFileThatCannotBeWrittenIsNamedAndEveryFileIsKept) {
  for (const char* blocked : {"Plan_Axis.ai", "Plan_Allied.ai", "ScenarioData.tev"}) {
    SCOPED_TRACE(blocked);
    for (const auto& entry : fs::directory_iterator(temp.path())) fs::remove_all(entry);
    fs::create_directory(temp.path() / "Scenario");
    gameGlobals().aiSideBlocks[kSideAxis].sideText = "Earlier plan";
    ASSERT_EQ(saveAiFiles("Plan", kSaveTime), 1);
    fs::remove(scenarioFile(blocked));
    fs::create_directory(scenarioFile(blocked));
    const FolderBytes before = filesBelow(temp.path());
    gameGlobals().aiSideBlocks[kSideAxis].sideText = "Later plan";

    EXPECT_EQ(saveAiFiles("Plan", kLaterSaveTime), 0);

    EXPECT_EQ(lastDataFileWriteFailure().fileName, blocked);
    EXPECT_EQ(lastDataFileWriteFailure().reason, "Is a directory");
    EXPECT_EQ(filesBelow(temp.path()), before);
  }
}

TEST_F(AiPlanSaveFailureTest, ASideWithMoreOperationsThanItsCountWordIsNotWritten) {
  ASSERT_EQ(saveAiFiles("Plan", kSaveTime), 1);
  const FolderBytes before = filesBelow(temp.path());
  gameGlobals().aiSideBlocks[kSideAxis].sideText = "Later plan";
  gameGlobals().aiSideBlocks[kSideAllied].operations.resize(32768);

  EXPECT_EQ(saveAiFiles("Plan", kLaterSaveTime), 0);

  EXPECT_EQ(lastDataFileWriteFailure().fileName, "Plan_Allied.ai");
  EXPECT_EQ(lastDataFileWriteFailure().reason, "more records than a 16-bit count can hold");
  EXPECT_EQ(filesBelow(temp.path()), before);
}

}  // namespace
