// The program's start undoes a save a kill cut short before it reads the
// game folder: the demo battle's map new and its description old would
// otherwise open as one scenario.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/files/staged_writes.h"
#include "shell/start_up/start_up.h"
#include "start_up_fixture.h"
#include "support/files/kill_at_step.h"

namespace vostrel::test {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> battleFiles(const fs::path& battle) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(battle)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = readWholeFile(entry.path());
  }
  return files;
}

TEST_F(StartUpTest, AnInterruptedSaveIsUndoneBeforeTheGameFolderIsRead) {
  const fs::path battle = gameFolder() / "Scenarios" / "Brenndorf";
  const std::map<std::string, std::string> before = battleFiles(battle);
  // Killed between the map's rename and the description's: the journal placed, then two renames.
  const ChildEnd end = runKilledAtFileStep(3, [&] {
    platform::StagedWrites staged;
    const std::vector<uint8_t> bytes = {'n', 'e', 'w'};
    for (const char* name : {"terrain.tev", "ScenarioData.tev"}) {
      if (!platform::stageHostFile(staged, (battle / name).string(), bytes)) return;
    }
    platform::commitStagedWrites(staged);
  });
  ASSERT_EQ(end, ChildEnd::killed);
  ASSERT_EQ(readWholeFile(battle / "terrain.tev"), "new");

  ASSERT_EQ(startUp(), 0);

  EXPECT_EQ(battleFiles(battle), before) << "every old file, and nothing of the save left";
  EXPECT_EQ(shutDown(), 0);
}

}  // namespace
}  // namespace vostrel::test
