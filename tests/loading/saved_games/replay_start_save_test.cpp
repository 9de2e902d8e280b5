#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <vector>

#include "loading/saved_games/saved_games.h"
#include "loading/saved_games/saved_games_fixture.h"
#include "rules/map/game_in_play.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/replay/replay.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/records/order_body_codec.h"
#include "session/network_message.h"

namespace vostrel::test {
namespace {

// The replay over the saved-game files themselves, with a script of one
// release of unit 1.
class ReplayStartSaveTest : public SavedGamesTest {
protected:
  void SetUp() override {
    SavedGamesTest::SetUp();
    installSavedGameFiles(true);
    recordRelease();
  }
  void TearDown() override {
    installSavedGameFiles(false);
    replayState() = {};
    turnScriptState() = {};
    SavedGamesTest::TearDown();
  }

  void recordRelease() const {
    std::vector<uint8_t> message(kNetworkHeaderBytes);
    writeNetworkMessageHeader({.type = kOrderReleaseUnit},
                              std::span<uint8_t, kNetworkHeaderBytes>(message.data(), kNetworkHeaderBytes));
    const std::vector<uint8_t> body = encodeOrderBody(UnitOrderBody{.column = 3, .row = 4, .unitIndex = 1});
    message.insert(message.end(), body.begin(), body.end());
    temp.makeFolder("ReplayGame");
    turnScriptState() = {};
    turnScriptState().recording = 1;
    appendTurnScript(message, body.size());
    turnScriptState() = {};
    std::filesystem::rename(at("ReplayGame/BuildScript.dat"), at("ReplayGame/ReplayScript.dat"));
  }
};

// The start save fails in its last part: the replay ends before anything is
// replayed over it, and the game is back from the return save (with its units
// where they stood) and still in play.
TEST_F(ReplayStartSaveTest, AStartSaveCutShortEndsTheReplayWithTheGameWholeAndInPlay) {
  gameState().turn = 2;
  ASSERT_EQ(saveGame(0, 0, "ReplaySave", 4, true), 1);
  const std::string startSave = bytesAt("ReplayGame/ReplaySave.sav");
  writeAt("ReplayGame/ReplaySave.sav", startSave.substr(0, startSave.size() - 1));
  gameState().turn = 5;
  activeScenario().prepared = 1;
  gameDatabase().units.at(1).column = static_cast<uint8_t>(gameDatabase().units.at(1).column + 1);
  const std::vector<UnitRecord> units = gameDatabase().units;
  setGameInPlay(true);

  startReplay();

  EXPECT_EQ(replayState().replayActive, 0);
  EXPECT_EQ(playbackState(), 0);
  EXPECT_EQ(gameState().turn, 5);
  ASSERT_EQ(gameDatabase().units.size(), units.size());
  for (size_t unit = 0; unit < units.size(); ++unit) {
    EXPECT_EQ(gameDatabase().units[unit].column, units[unit].column) << unit;
    EXPECT_EQ(gameDatabase().units[unit].row, units[unit].row) << unit;
  }
  EXPECT_TRUE(isGameInPlay());
  EXPECT_FALSE(std::filesystem::exists(at("ReplayGame/ReplayTemp.sav")));
}

}  // namespace
}  // namespace vostrel::test
