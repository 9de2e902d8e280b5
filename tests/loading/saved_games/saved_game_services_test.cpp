#include <gtest/gtest.h>

#include <filesystem>

#include "loading/saved_games/saved_games.h"
#include "loading/saved_games/saved_games_fixture.h"
#include "rules/saved_game_services.h"
#include "support/recording_map_view.h"

namespace vostrel::test {
namespace {

bool highlighted(int column, int row) {
  return hexField(*hexAt(gameDatabase().hexMap, column, row), kSelectedHighlight) != 0;
}

TEST_F(SavedGamesTest, TheRulesSaveAtTheViewOriginAndKeepTheSelectedHex) {
  RecordingMapView view;
  view.viewOrigin = {7, 4};
  markSelectedHex(5, 6);
  installSavedGameFiles(true);

  EXPECT_TRUE(savedGames().saveGameAs("Turn.SAV", 0));
  ASSERT_TRUE(std::filesystem::exists(at("SaveGame/Turn.sav")));
  const std::string bytes = bytesAt("SaveGame/Turn.sav");
  EXPECT_EQ(bytes[31], 7);
  EXPECT_EQ(bytes[33], 4);
  EXPECT_TRUE(highlighted(5, 6));
  EXPECT_EQ(gameSettings().lastGameName, "Turn");
  EXPECT_TRUE(savedGames().loadGame("Turn", 0));
  EXPECT_FALSE(savedGames().loadGame("Missing", 0));

  installSavedGameFiles(false);
  EXPECT_FALSE(savedGames().saveGameAs("Turn", 0));
}

}  // namespace
}  // namespace vostrel::test
