/*
 * Stores the turn data of a secure e-mail game in the Secure folder and reads it back. Storing
 * writes the settings and script count to Data.sav and copies the build script beside it.
 * Restoring fills the shared settings and script state and copies the script back to the replay
 * folder, so the tests blank that state between the two calls. A data file of the wrong size
 * changes nothing.
 */
#include "rules/orders/secure_turn_files.h"

#include <gtest/gtest.h>

#include "rules/orders/replay_fixture.h"

namespace vostrel::test {
namespace {

class SecureTurnFilesTest : public ReplayTest {
protected:
  void SetUp() override {
    ReplayTest::SetUp();
    temp.makeFolder("SaveEmail/Secure");
  }

  std::filesystem::path secureFile(const char* name) const { return temp.path() / "SaveEmail" / "Secure" / name; }

  // Values go into first and last array elements, such as seat 7 and turn word 79, so a shifted
  // offset or a short copy shows.
  static void fillSettings(GameSettings& settings) {
    settings.seats[0].playerId[0] = 0x41;
    settings.seats[7].seatWord = -2;
    settings.seats[7].seatSide = 1;
    settings.seats[7].seatStatus = 16;
    settings.seats[7].seatBytes[6] = 9;
    settings.gameId[15] = 0x5A;
    settings.currentSeat = 3;
    settings.playModeWords[kPlayModeEmailGame] = 1;
    settings.playModeWords[kPlayModeSecurity] = 1;
    settings.turnWords[79] = 0x1234;
  }
};

TEST_F(SecureTurnFilesTest, TheTurnDataComesBackAsStored) {
  fillSettings(gameSettings());
  gameSettings().seatTexts1[0] = "kept out of the file";
  turnScriptState().recordCount = 6;
  MemorySavedGames::writeWholeFile(replayFile("BuildScript.dat").string(), "script");
  storeSecureTurnData();

  const std::string data = readWholeFile(secureFile("Data.sav"));
  // Two bytes of record count come before 420 bytes of settings, which is why the offsets below
  // start with 2.
  ASSERT_EQ(data.size(), 422u);
  EXPECT_EQ(data[0], 6);
  EXPECT_EQ(static_cast<uint8_t>(data[2]), 0x41);
  // Seats take 27 bytes each, so seat 7 starts at 2 + 189 = 191 and its word at 207; -2 is stored
  // low byte first, as FE FF.
  EXPECT_EQ(static_cast<uint8_t>(data[2 + 7 * 27 + 16]), 0xFE) << "the last seat's word";
  EXPECT_EQ(static_cast<uint8_t>(data[2 + 216 + 15]), 0x5A);
  EXPECT_EQ(data[2 + 232], 3);
  EXPECT_EQ(static_cast<uint8_t>(data[2 + 250 + 158]), 0x34) << "turn word 79";
  EXPECT_EQ(readWholeFile(secureFile("BuildScript.dat")), "script");

  const GameSettings stored = gameSettings();
  // Blanking the settings, the script state and the script file leaves the stored copies as the
  // only source for what is checked below.
  gameSettings() = {};
  turnScriptState() = {};
  std::filesystem::remove(replayFile("BuildScript.dat"));
  restoreSecureReplayFiles();
  GameSettings expected = stored;
  expected.seatTexts1[0].clear();
  EXPECT_EQ(gameSettings(), expected);
  EXPECT_EQ(turnScriptState().recordCount, 6);
  EXPECT_EQ(isTurnRecording(), 1);
  EXPECT_EQ(readWholeFile(replayFile("BuildScript.dat")), "script");
  EXPECT_EQ(isSecureEmailGame(), 1);
}

TEST_F(SecureTurnFilesTest, AShortOrLongDataFileIsRefused) {
  // One byte below and one above the exact size of 422.
  for (size_t size : {421u, 423u}) {
    SCOPED_TRACE(size);
    // The filler is nonzero, so a partly accepted file would leave a nonzero seat or count behind.
    std::string bytes(size, '\x01');
    MemorySavedGames::writeWholeFile(secureFile("Data.sav").string(), bytes);
    turnScriptState() = {};
    gameSettings() = {};
    restoreSecureReplayFiles();
    EXPECT_EQ(isTurnRecording(), 0);
    EXPECT_EQ(gameSettings().currentSeat, 0);
  }
}

TEST_F(SecureTurnFilesTest, OnlyASecureEmailGameIsSecure) {
  for (int email = 0; email < 2; ++email) {
    for (int security = 0; security < 2; ++security) {
      gameSettings().playModeWords[kPlayModeEmailGame] = static_cast<int16_t>(email);
      gameSettings().playModeWords[kPlayModeSecurity] = static_cast<int16_t>(security);
      EXPECT_EQ(isSecureEmailGame(), email && security ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace vostrel::test
