/*
 * Drives saving and loading through the savedGames() service object, against real files below a
 * temporary program folder. installSavedGameFiles(true) has to come before a save; after
 * installSavedGameFiles(false) saveGameAs returns false, and both service tests end in that state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "loading/saved_games/saved_games.h"
#include "loading/saved_games/saved_games_fixture.h"
#include "rules/saved_game_services.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {
namespace {

using Hex = RecordingMapView::Hex;

TEST_F(SavedGamesTest, TheRulesSaveAtTheViewOriginWithoutTheSelectedHexMark) {
  RecordingMapView view;
  view.viewOrigin = {7, 4};
  view.selectHex(5, 6);
  installSavedGameFiles(true);

  EXPECT_TRUE(savedGames().saveGameAs("Turn.SAV", 0, false));
  ASSERT_TRUE(std::filesystem::exists(at("SaveGame/Turn.sav")));
  // This save has no tag in front of its header, so the origin's column word starts at byte 31 and
  // its row word at 33. Both numbers fit the low byte, which is stored first.
  const std::string bytes = bytesAt("SaveGame/Turn.sav");
  EXPECT_EQ(bytes[31], 7);
  EXPECT_EQ(bytes[33], 4);
  // The first entry is the test's own selection; the save then selects 0, 0 and puts 5, 6 back.
  EXPECT_EQ(view.selectedHexes, (std::vector<Hex>{{5, 6}, {0, 0}, {5, 6}}));
  EXPECT_EQ(gameSettings().lastGameName, "Turn");
  EXPECT_TRUE(savedGames().loadGame("Turn", 0));
  EXPECT_FALSE(savedGames().loadGame("Missing", 0));

  installSavedGameFiles(false);
  EXPECT_FALSE(savedGames().saveGameAs("Turn", 0, false));
}

TEST_F(SavedGamesTest, ASaveThePlayerDidNotNameLeavesTheLastGameName) {
  installSavedGameFiles(true);
  gameSettings().lastGameName = "Mine";
  EXPECT_TRUE(savedGames().saveGameAs("AutoSave", 0, true));
  EXPECT_TRUE(std::filesystem::exists(at("SaveGame/AutoSave.sav")));
  EXPECT_EQ(gameSettings().lastGameName, "Mine");
  installSavedGameFiles(false);
}

TEST(SaveEnding, TheNameIsCutAtItsFirstSaveEnding) {
  const struct {
    const char* name;
    const char* kept;
  } cases[] = {{"Alpha.sav", "Alpha"}, {"Turn.SAV", "Turn"}, {"a.sav.sav", "a"}, {"Plain", "Plain"},
               {".sav", ""},           {"x.save", "x"},      {"sav", "sav"}};
  for (const auto& entry : cases) EXPECT_EQ(withoutSaveEnding(entry.name), entry.kept) << entry.name;
}

}  // namespace
}  // namespace vostrel::test
