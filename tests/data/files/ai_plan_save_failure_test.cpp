// saveAiFiles reports a plan file it cannot write, names it and writes
// nothing after it.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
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

  static constexpr std::time_t kSaveTime = 0;
  test::TempFolder temp;
};

TEST_F(AiPlanSaveFailureTest, AllThreeFilesWrittenGiveOne) {
  EXPECT_EQ(saveAiFiles("Plan", kSaveTime), 1);
  EXPECT_TRUE(fs::is_regular_file(scenarioFile("Plan_Axis.ai")));
  EXPECT_TRUE(fs::is_regular_file(scenarioFile("Plan_Allied.ai")));
  EXPECT_TRUE(fs::is_regular_file(scenarioFile("ScenarioData.tev")));
}

TEST_F(AiPlanSaveFailureTest, AFileThatCannotBeWrittenIsNamedAndNothingAfterItIsWritten) {
  struct Case {
    const char* blocked;
    std::vector<const char*> written;
    std::vector<const char*> notWritten;
  };
  const std::vector<Case> cases = {
      {"Plan_Axis.ai", {}, {"Plan_Allied.ai", "ScenarioData.tev"}},
      {"Plan_Allied.ai", {"Plan_Axis.ai"}, {"ScenarioData.tev"}},
      {"ScenarioData.tev", {"Plan_Axis.ai", "Plan_Allied.ai"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    for (const auto& entry : fs::directory_iterator(temp.path() / "Scenario")) fs::remove_all(entry);
    fs::create_directory(scenarioFile(c.blocked));

    EXPECT_EQ(saveAiFiles("Plan", kSaveTime), 0);
    EXPECT_EQ(lastDataFileWriteFailure().fileName, c.blocked);
    EXPECT_EQ(lastDataFileWriteFailure().reason, "Is a directory");
    for (const char* file : c.written) EXPECT_TRUE(fs::is_regular_file(scenarioFile(file))) << file;
    for (const char* file : c.notWritten) EXPECT_FALSE(fs::exists(scenarioFile(file))) << file;
  }
}

TEST_F(AiPlanSaveFailureTest, ASideWithMoreOperationsThanItsCountWordIsNotWritten) {
  gameGlobals().aiSideBlocks[kSideAllied].operations.resize(32768);
  EXPECT_EQ(saveAiFiles("Plan", kSaveTime), 0);
  EXPECT_EQ(lastDataFileWriteFailure().fileName, "Plan_Allied.ai");
  EXPECT_EQ(lastDataFileWriteFailure().reason, "more records than a 16-bit count can hold");
  EXPECT_TRUE(fs::is_regular_file(scenarioFile("Plan_Axis.ai")));
  EXPECT_FALSE(fs::exists(scenarioFile("Plan_Allied.ai")));
  EXPECT_FALSE(fs::exists(scenarioFile("ScenarioData.tev")));
}

}  // namespace
