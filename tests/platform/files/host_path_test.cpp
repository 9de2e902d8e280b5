#include "platform/files/host_path.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/files/temp_folder.h"

using namespace vostrel::platform;
using vostrel::test::TempFolder;

TEST(SingleComponentName, AcceptsExactlyOnePathComponent) {
  struct Case {
    std::string_view name;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"", false},           {".", false},           {"..", false},
      {"a\\b", false},       {"a/b", false},         {"/x", false},
      {"C:x", false},        {"x\\", false},         {std::string_view("a\0b", 3), false},
      {"Alpha_Ald_07", true}, {"my game.sav", true}, {"...", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isSingleComponentName(c.name), c.accepted) << '"' << c.name << '"';
  }
}

TEST(ToHostPath, DegenerateInputs) {
  EXPECT_EQ(toHostPath(""), "");
  EXPECT_EQ(toHostPath("\\"), "/");
  EXPECT_EQ(toHostPath("\\\\/"), "/");
  // A NUL would cut the path short at the system call; such a path names nothing.
  EXPECT_EQ(toHostPath(std::string_view("\\tmp\0\\x", 7)), "");
}

TEST(ToHostPath, ResolvesExistingComponentsIgnoringCase) {
  TempFolder folder;
  folder.writeFile("newunits.tev", "");
  folder.writeFile("battleData/Day1/terrain.tev", "");
  folder.writeFile("a/b/c.tev", "");
  folder.writeFile("Exact.txt", "");
  folder.writeFile("exact.txt", "");
  folder.writeFile("variants/readme", "");
  folder.writeFile("variants/Readme", "");
  folder.writeFile("variants/README", "");

  struct Case {
    std::string programPath;  // below the folder
    std::string hostPath;
  };
  const std::vector<Case> cases = {
      {"\\newUnits.tev", "/newunits.tev"},
      {"\\BattleData", "/battleData"},
      {"\\BATTLEDATA\\day1\\TERRAIN.TEV", "/battleData/Day1/terrain.tev"},
      {"\\a\\b\\c.tev", "/a/b/c.tev"},
      // An exact match wins over a case-insensitive one.
      {"\\Exact.txt", "/Exact.txt"},
      {"\\exact.txt", "/exact.txt"},
      // Without an exact match the first of the sorted listing wins: byte order breaks the tie.
      {"\\EXACT.TXT", "/Exact.txt"},
      {"\\variants\\readME", "/variants/README"},
      // What does not exist keeps its given name, and so does everything after it.
      {"\\BattleData\\NewFile.TXT", "/battleData/NewFile.TXT"},
      {"\\Missing\\A\\Terrain.tev", "/Missing/A/Terrain.tev"},
      {"\\newunits.tev\\Inside", "/newunits.tev/Inside"},
      {"\\\\a\\\\b//c.tev", "/a/b/c.tev"},
      {"\\a\\.\\B\\..\\b\\C.tev", "/a/./b/../b/c.tev"},
      {"\\BattleData\\", "/battleData/"},
  };
  const std::string root = folder.path().string();
  for (const Case& c : cases) {
    EXPECT_EQ(toHostPath(root + c.programPath), root + c.hostPath) << c.programPath;
  }
}

TEST(JoinedPaths, ANameJoinsItsFolderWithOneSeparatorAndStandsAloneWithoutOne) {
  EXPECT_EQ(joinProgramPath("Scenarios", "Battle"), "Scenarios\\Battle");
  EXPECT_EQ(joinProgramPath("", "Battle"), "Battle");
  EXPECT_EQ(joinHostPath("Scenarios", "Battle"), "Scenarios/Battle");
  EXPECT_EQ(joinHostPath("", "Battle"), "Battle");
}
