// The editor's SAVE writes the battle's folder into its description as every
// stored path is kept, relative to the game folder, so that the battle plays
// from wherever the game folder stands.

#include <gtest/gtest.h>

#include <string>

#include "editor/round_trip/round_trip_fixture.h"
#include "editor/scenario_save.h"
#include "support/files/temp_folder.h"

namespace vostrel::test::saved_battle_folder_test {
namespace {

using SavedBattleFolderTest = RoundTripTest;

TEST_F(SavedBattleFolderTest, SaveStoresTheBattleFolderRelativeToTheGameFolder) {
  ASSERT_EQ(saveScenarioData(), 1);
  const std::string bytes = readWholeFile(battleFolder() / "battleData.tev");
  ASSERT_FALSE(bytes.empty());
  EXPECT_NE(bytes.find("Scenarios\\Brenndorf"), std::string::npos);
  EXPECT_EQ(bytes.find(gameFolder().string()), std::string::npos) << "no host path is stored";
}

}  // namespace
}  // namespace vostrel::test::saved_battle_folder_test
