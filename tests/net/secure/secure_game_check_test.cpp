#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "net/email/email_files.h"
#include "net/secure/emg_records.h"
#include "net/secure/secure_game.h"
#include "net/secure/secure_game_fixture.h"
#include "rules/dice.h"

namespace vostrel::test {
namespace secure_game_check_test {
namespace {

using Prompt = RecordingScreen::Prompt;

constexpr int16_t kAxis = 1;
constexpr int16_t kAllied = 2;

// A secure game of two machines: "a" starts it and sends the set-up, "b"
// receives it and plays the side that moves first (Axis).
class SecureGameCheck : public SecureGameTest {
protected:
  SecureGameCheck() {
    profileA_ = profileHere();
    createSecureGameRecord();
    useMachine("b");
    profileB_ = profileHere();
  }

  // The set-up arrives on "b".
  void receiveSetUpOnB() {
    useMachine("b");
    receive(0, kAxis, 1);
    ASSERT_EQ(checkSecureGame(), 0);
  }

  // "b" plays its first turn and sends it: an order checkpoints the turn,
  // the send removes the turn's working files.
  void playFirstTurnOnB() {
    receiveSetUpOnB();
    gameState().turn = 1;
    saveTurnEndState();
    deleteSecureGameFiles();
  }

  std::vector<Prompt> prompts() const { return screen_.prompts; }

  // This machine's open record of the game, and the seat it stamped.
  static void expectRecordHere(int side, uint8_t seat, const platform::Guid& profile) {
    EXPECT_EQ(emgRecordSide(kSecureGameId), side);
    EXPECT_EQ(emgRecordSeat(kSecureGameId), seat);
    EXPECT_EQ(emgRecordTurn(kSecureGameId), 0);
    EXPECT_TRUE(isEmgRecordOpen(kSecureGameId));
    EXPECT_EQ(gameSettings().seats[seat].playerId, profile);
    EXPECT_EQ(gameSettings().seats[seat].seatStatus, 16);
  }

  platform::Guid profileA_{};
  platform::Guid profileB_{};
};

TEST_F(SecureGameCheck, TheStarterKeepsTheSideThatDoesNotMoveFirst) {
  useMachine("a");
  expectRecordHere(2, 0, profileA_);
}

TEST_F(SecureGameCheck, ASetUpReceivedMakesTheReceiversRecordForTheFirstSide) {
  receiveSetUpOnB();
  expectRecordHere(1, 1, profileB_);
  EXPECT_TRUE(std::filesystem::is_regular_file(secureFile("SecureData.sav")));
  EXPECT_TRUE(prompts().empty());
  // The starter's record is untouched by the receiver's.
  useMachine("a");
  EXPECT_EQ(emgRecordSide(kSecureGameId), 2);
}

TEST_F(SecureGameCheck, ATurnLoadedTwiceIsNotTheCurrentTurn) {
  playFirstTurnOnB();
  useMachine("a");
  receive(1, kAllied, 0);
  ASSERT_EQ(checkSecureGame(), 0);
  saveTurnEndState();
  deleteSecureGameFiles();
  EXPECT_EQ(emgRecordTurn(kSecureGameId), 1);

  EXPECT_EQ(checkSecureGame(), 1);
  EXPECT_EQ(prompts(), (std::vector<Prompt>{{1, 2}}));
  EXPECT_EQ(frontEnd_.promptPendingFlags, (std::vector<int16_t>{1}));
}

// The next turn taken on this machine rolls on from the dice its last
// checkpoint kept, whatever the clock says: opening the same file again on a
// copy of the machine rolls the same dice.
TEST_F(SecureGameCheck, AnAcceptedTurnRollsOnFromTheDiceOfTheLastCheckpoint) {
  playFirstTurnOnB();
  const std::optional<uint16_t> kept = emgRecordDice(kSecureGameId);
  ASSERT_TRUE(kept);
  resetDice();
  setDiceClock([] { return 4242; });
  receive(2, kAxis, 1);
  ASSERT_EQ(checkSecureGame(), 0);
  EXPECT_EQ(pinDiceState(), *kept);
  setDiceClock(nullptr);
}

TEST_F(SecureGameCheck, ASetUpAfterALaterTurnIsNotTheCurrentTurn) {
  playFirstTurnOnB();
  receive(0, kAxis, 1);
  EXPECT_EQ(checkSecureGame(), 1);
  EXPECT_EQ(prompts(), (std::vector<Prompt>{{1, 2}}));
  EXPECT_EQ(emgRecordTurn(kSecureGameId), 1);
}

TEST_F(SecureGameCheck, AnUnfinishedTurnRefusesEveryReceivedFile) {
  receiveSetUpOnB();
  gameState().turn = 1;
  saveTurnEndState();
  receive(2, kAxis, 1);
  EXPECT_EQ(checkSecureGame(), 1);
  EXPECT_EQ(prompts(), (std::vector<Prompt>{{5, 0}}));
}

TEST_F(SecureGameCheck, RefusalsByMachineSideAndRecord) {
  struct Case {
    const char* name;
    const char* machine;  // "a2" has a's profile but none of its records
    int16_t turn;
    int16_t sideToMove;
    uint8_t seat;
    Prompt prompt;
  };
  const Case cases[] = {
      {"the Axis player's machine gets a file with the Allies to move", "b", 2, kAllied, 1, {3, 1}},
      {"the sender opens the file meant for the Axis player", "a", 1, kAxis, 1, {3, 2}},
      {"the sender opens the file meant for its own side", "a", 1, kAllied, 1, {4, 0}},
      {"a machine of another player", "c", 1, kAllied, 0, {2, 0}},
      {"a machine that does not know the game", "a2", 1, kAllied, 0, {8, 1}},
  };
  receiveSetUpOnB();
  useMachine("a2");
  ASSERT_TRUE(platform::createRegistryKey(kMakerKey));
  ASSERT_TRUE(platform::writeRegistryText(kMakerKey, kProfileIdValue, platform::guidText(profileA_)));
  const GameSettings received = gameSettings();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    screen_.prompts.clear();
    gameSettings() = received;
    useMachine(test.machine);
    receive(test.turn, test.sideToMove, test.seat);
    EXPECT_EQ(checkSecureGame(), 1);
    EXPECT_EQ(prompts(), (std::vector<Prompt>{test.prompt}));
  }
}

TEST_F(SecureGameCheck, TheNextTurnOfTheRecordPassesWhateverSeatCarriesIt) {
  receiveSetUpOnB();
  useMachine("a");
  // The seats change places in the file; the recorded side and turn still hold.
  std::swap(gameSettings().seats[0], gameSettings().seats[1]);
  receive(1, kAllied, 1);
  EXPECT_EQ(checkSecureGame(), 0);
  EXPECT_TRUE(prompts().empty());
}

TEST_F(SecureGameCheck, ASenderOfAnOlderVersionIsNamed) {
  useMachine("b");
  gameSettings().seats[0].seatStatus = 0;
  gameSettings().seats[1].seatStatus = 20;
  receive(0, kAxis, 1);
  EXPECT_EQ(checkSecureGame(), 1);
  EXPECT_EQ(prompts(), (std::vector<Prompt>{{6, 20}}));
}

TEST_F(SecureGameCheck, AClosedRecordPastTheSetUpPlaysOnUnsecured) {
  playFirstTurnOnB();
  closeSecureGame();
  EXPECT_FALSE(isEmgRecordOpen(kSecureGameId));
  EXPECT_EQ(gameSettings().playModeWords[6], 0);
  gameSettings().playModeWords[6] = 1;
  // Even a file of the wrong side and turn is taken now, as a plain one.
  receive(7, kAllied, 1);
  EXPECT_EQ(checkSecureGame(), 0);
  EXPECT_EQ(gameSettings().playModeWords[6], 0);
  EXPECT_TRUE(prompts().empty());
}

TEST_F(SecureGameCheck, AnObservedFileIsLoadedUncheckedOnce) {
  receiveSetUpOnB();
  useMachine("c");
  receive(1, kAllied, 0);
  skipNextSecureCheck();
  EXPECT_EQ(checkSecureGame(), 0);
  EXPECT_TRUE(prompts().empty());
  EXPECT_EQ(checkSecureGame(), 1);
  EXPECT_EQ(prompts(), (std::vector<Prompt>{{2, 0}}));
}

TEST_F(SecureGameCheck, WithoutTheInstallationsKeyTheGameIsNeverRegistered) {
  useMachine("d", false);
  receive(0, kAxis, 1);
  EXPECT_EQ(checkSecureGame(), 0);
  EXPECT_EQ(emgRecordSide(kSecureGameId), 0);
  gameState().turn = 1;
  // Each order says what the machine lacks.
  const CheckpointResult order = saveTurnEndState();
  EXPECT_EQ(order.code, 10);
  EXPECT_EQ(order.reason, "No EMG key: run vostrel-kit registry");
  deleteSecureGameFiles();
  receive(2, kAxis, 1);
  EXPECT_EQ(checkSecureGame(), 1);
  EXPECT_EQ(prompts(), (std::vector<Prompt>{{8, 1}}));
}

// The machine that starts a secure game without the installation's keys
// keeps no record of it: it is told at once, with the key it lacks.
TEST_F(SecureGameCheck, StartingASecureGameWithoutTheInstallationsKeysSaysWhichIsMissing) {
  const struct {
    const char* machine;
    bool productKey;
    CheckpointResult result;
  } cases[] = {
      {"no-keys", false, {10, "No product key: run vostrel-kit registry"}},
      {"no-records-key", true, {10, "No EMG key: run vostrel-kit registry"}},
      {"installed", true, {0, ""}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.machine);
    useMachine(test.machine, std::string_view(test.machine) == "installed");
    if (!test.productKey) setenv("XDG_CONFIG_HOME", (root_.path() / test.machine / "bare").c_str(), 1);
    const CheckpointResult started = createSecureGameRecord();
    EXPECT_EQ(started.code, test.result.code);
    EXPECT_EQ(started.reason, test.result.reason);
  }
}

TEST_F(SecureGameCheck, ATournamentsFirstTurnRegistersANewPlayersMachine) {
  useMachine("c");
  gameSettings().playModeWords[2] = 1;
  gameSettings().seats[1].seatStatus = 16;
  receive(1, kAllied, 0);
  EXPECT_EQ(checkSecureGame(), 0);
  expectRecordHere(2, 0, profileHere());
  EXPECT_TRUE(prompts().empty());
}

TEST_F(SecureGameCheck, APlainEmailGameIsNotChecked) {
  receiveSetUpOnB();
  useMachine("c");
  gameSettings().playModeWords[6] = 0;
  receive(3, kAllied, 0);
  EXPECT_EQ(checkSecureGame(), 0);
  EXPECT_EQ(emgRecordSide(kSecureGameId), 0);
  EXPECT_TRUE(prompts().empty());
}

// An address the mail program would take for more than an address, or one
// longer than the field it is typed into, refuses the file as a bad header before anything is registered, in a plain game
// and in an observed one too (whose skip is then spent).
TEST_F(SecureGameCheck, AnAddressThatIsNoPlainAddressRefusesTheFileAsABadHeader) {
  struct Case {
    const char* name;
    size_t seat;  // 8: the copy-to address
    bool secure;
    bool observed;
    std::string refused = "mailto:x@y?attach=/etc/passwd";
  };
  const Case cases[] = {
      {"the sender's seat", 0, true, false},
      {"the receiver's seat", 1, true, false},
      {"a third seat", 5, false, false},
      {"the copy-to address", 8, false, false},
      {"an observed file", 1, true, true},
      // Plain, but longer than the 35 characters its field holds.
      {"an address longer than its field", 1, true, false, std::string(30, 'a') + "@y.org"},
  };
  useMachine("b");
  const GameSettings received = gameSettings();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    gameSettings() = received;
    gameSettings().playModeWords[kPlayModeSecurity] = test.secure ? 1 : 0;
    std::string& address = test.seat == 8 ? gameSettings().settingsTexts[1] : gameSettings().seatTexts2[test.seat];
    address = test.refused;
    frontEnd_.promptPendingFlags.clear();
    screen_.prompts.clear();
    setEmailFileErrorCode(0);
    const int sideBefore = emgRecordSide(kSecureGameId);
    receive(0, kAxis, 1);
    if (test.observed) skipNextSecureCheck();
    EXPECT_EQ(checkSecureGame(), 1);
    EXPECT_EQ(emailFileErrorCode(), 21);
    EXPECT_EQ(getEmailFileErrorText(1), "Bad Header File");
    EXPECT_EQ(frontEnd_.promptPendingFlags, (std::vector<int16_t>{1}));
    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(emgRecordSide(kSecureGameId), sideBefore);
    // With the address mended the set-up passes; an observed file's skip was
    // spent, so a turn this machine does not expect is checked and refused.
    address = "x@y.org";
    if (test.observed) receive(5, kAxis, 1);
    EXPECT_EQ(checkSecureGame(), test.observed ? 1 : 0);
  }
}

TEST_F(SecureGameCheck, OnlyASecureGameIsRegisteredAtTheStart) {
  useMachine("c");
  gameSettings().playModeWords[6] = 0;
  gameSettings().currentSeat = 2;
  createSecureGameRecord();
  EXPECT_EQ(emgRecordSide(kSecureGameId), 0);
  EXPECT_EQ(gameSettings().seats[2].seatStatus, 0);
}

}  // namespace
}  // namespace secure_game_check_test
}  // namespace vostrel::test
