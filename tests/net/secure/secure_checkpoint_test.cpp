#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/email/email_files.h"
#include "net/secure/emg_records.h"
#include "net/secure/secure_game.h"
#include "net/secure/secure_game_fixture.h"
#include "platform/files/host_path.h"
#include "rules/dice.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/orders/secure_turn_files.h"
#include "platform/files/sets/interrupted_writes.h"
#include "support/files/kill_at_step.h"
#include "support/files/no_hard_links.h"

namespace vostrel::test {
namespace secure_checkpoint_test {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> fileBytes(const fs::path& file) {
  const std::string text = readWholeFile(file);
  return {text.begin(), text.end()};
}

uint32_t wordAt(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
         static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// A secure game this machine started, its Allied side to move in turn 3.
class SecureCheckpoint : public SecureGameTest {
protected:
  SecureCheckpoint() {
    createSecureGameRecord();
    gameState().turn = 3;
    gameState().sideToMove = 2;
    turnScriptState().recordCount = 6;
    turnScriptState().recording = 1;
  }

  bool secureFileExists(const std::string& name) const { return fs::is_regular_file(secureFile(name)); }
};

TEST_F(SecureCheckpoint, AnOrderKeepsTheTurnTheTurnDataAndTheGuardedCheckpoint) {
  gameSettings().seats[0].seatStatus = 0;
  saveTurnEndState();

  EXPECT_EQ(emgRecordTurn(kSecureGameId), 3);
  EXPECT_EQ(gameSettings().seats[0].seatStatus, 16);
  EXPECT_EQ(saves_.saves, (std::vector<CheckpointSaves::Save>{{"SecureData", 7, true}}));

  const std::vector<uint8_t> data = fileBytes(secureFile("Data.sav"));
  ASSERT_EQ(data.size(), 422u);
  const std::optional<SecureTurnData> decoded = decodeSecureTurnData(data, GameSettings{});
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->recordCount, 6);
  EXPECT_EQ(decoded->settings.gameId, kSecureGameId);

  // The head: the fixed text, then the complement of the records' digest,
  // here the game's one record: its word and the "12345678" its name begins with.
  const std::vector<uint8_t> checkpoint = fileBytes(secureFile("SecureData.sav"));
  ASSERT_EQ(checkpoint.size(), 33u);
  EXPECT_EQ(std::string(checkpoint.begin(), checkpoint.begin() + 20), std::string("Vostrel Secure Data\0", 20));
  const std::optional<uint32_t> record = platform::readRegistryWord(kEmgKey, platform::guidText(kSecureGameId));
  ASSERT_TRUE(record);
  EXPECT_EQ(wordAt(checkpoint, 20), ~(12345678u ^ *record));
  // The checksum guard: 0x04030201 ^ 0x40302010 ^ 0x000000ff, complemented.
  EXPECT_EQ(platform::readRegistryWord(kProductKey, kChecksumGuardValue), 0xBBCCDD11u);
}

// Each way an order's checkpoint fails is told with code 10 and its reason;
// a checkpoint not written leaves the last whole one, and the next order,
// the cause mended, keeps the checkpoint.
TEST_F(SecureCheckpoint, ACheckpointNotKeptIsToldWithItsReasonAndTheNextOrderKeepsIt) {
  enum class Fault { noProductKey, noRecordsKey, refusedSave, folderForTurnData };
  struct Case {
    const char* machine;
    Fault fault;
    const char* reason;
    bool checkpointWritten;
  };
  const Case cases[] = {
      {"no-product-key", Fault::noProductKey, "No product key: run vostrel-kit registry", false},
      {"no-records-key", Fault::noRecordsKey, "No EMG key: run vostrel-kit registry", true},
      {"refused-save", Fault::refusedSave, "SecureData.sav: No space left on device", false},
      {"folder-for-turn-data", Fault::folderForTurnData, "Data.sav: Is a directory", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.machine);
    useMachine(test.machine);
    const fs::path bareConfig = root_.path() / test.machine / "bare-config";
    switch (test.fault) {
      case Fault::noProductKey: setenv("XDG_CONFIG_HOME", bareConfig.c_str(), 1); break;
      case Fault::noRecordsKey:
        setenv("XDG_CONFIG_HOME", bareConfig.c_str(), 1);
        ASSERT_TRUE(platform::createRegistryKey(kProductKey));
        break;
      case Fault::refusedSave: saves_.refuseSecureSave = ENOSPC; break;
      case Fault::folderForTurnData: fs::create_directory(secureFile("Data.sav")); break;
    }

    const CheckpointResult failed = saveTurnEndState();
    EXPECT_EQ(failed.code, 10);
    EXPECT_EQ(failed.reason, test.reason);
    EXPECT_EQ(secureFileExists("SecureData.sav"), test.checkpointWritten);
    if (test.fault != Fault::folderForTurnData) {
      EXPECT_EQ(secureFileExists("Data.sav"), test.checkpointWritten);
    }

    switch (test.fault) {
      case Fault::noProductKey:
      case Fault::noRecordsKey: ASSERT_TRUE(platform::createRegistryKey(kEmgKey)); break;
      case Fault::refusedSave: saves_.refuseSecureSave = 0; break;
      case Fault::folderForTurnData: fs::remove(secureFile("Data.sav")); break;
    }
    const CheckpointResult kept = saveTurnEndState();
    EXPECT_EQ(kept.code, 0);
    EXPECT_EQ(kept.reason, "");
    EXPECT_TRUE(secureFileExists("Data.sav"));
    EXPECT_EQ(fileBytes(secureFile("SecureData.sav")).size(), 33u);
  }
}

TEST_F(SecureCheckpoint, NoCheckpointWhereNoPlayerIsOrdering) {
  struct Case {
    const char* name;
    int16_t replayActive;
    int16_t computerTurnOpen;
    uint8_t finished;
    int16_t secure;
    uint8_t marker;  // the current seat's marker afterwards
  };
  const Case cases[] = {
      {"a replay", 1, 0, 0, 1, 16},
      {"a computer turn", 0, 1, 0, 1, 16},
      {"a finished game", 0, 0, 1, 1, 0},
      {"a plain e-mail game", 0, 0, 0, 0, 16},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ScriptedComputerOpponent computer;
    computer.turnOpen = test.computerTurnOpen;
    replayState().replayActive = test.replayActive;
    gameState().allVisible = test.finished;
    gameSettings().playModeWords[6] = test.secure;
    gameSettings().seats[0].seatStatus = 0;
    saveTurnEndState();
    EXPECT_EQ(gameSettings().seats[0].seatStatus, test.marker);
    EXPECT_EQ(emgRecordTurn(kSecureGameId), 0);
    EXPECT_FALSE(secureFileExists("Data.sav"));
    EXPECT_TRUE(saves_.saves.empty());
  }
}

TEST_F(SecureCheckpoint, AHotSeatGameIsSavedAfterEveryOrder) {
  gameState().hotSeat = 1;
  gameSettings().seats[0].seatStatus = 0;
  saveTurnEndState();
  saveTurnEndState();
  const CheckpointSaves::Save hotSeat{"HotSeatGame", 0, true};
  EXPECT_EQ(saves_.saves, (std::vector<CheckpointSaves::Save>{hotSeat, hotSeat}));
  EXPECT_FALSE(secureFileExists("Data.sav"));
  EXPECT_EQ(emgRecordTurn(kSecureGameId), 0);
}

TEST_F(SecureCheckpoint, SendingTheTurnRemovesItsWorkingFilesButNotTheCheckpoint) {
  saveTurnEndState();
  const std::array<const char*, 5> working = {"BuildSave.sav", "BuildScript.dat", "ReplayScript.dat", "ReplaySave.sav",
                                              "Data.sav"};
  for (const char* name : working) std::ofstream(secureFile(name)) << name;
  // An accident to the checkpoint since the last order: the send's refresh
  // takes the file as it now stands.
  std::ofstream(secureFile("SecureData.sav"), std::ios::binary | std::ios::app) << '\x07';

  deleteSecureGameFiles();
  for (const char* name : working) EXPECT_FALSE(secureFileExists(name)) << name;
  ASSERT_TRUE(secureFileExists("SecureData.sav"));
  EXPECT_FALSE(secureGameDataExists());
  // 0x04030201 ^ 0x40302010 ^ 0x000007ff, complemented.
  EXPECT_EQ(platform::readRegistryWord(kProductKey, kChecksumGuardValue), 0xBBCCDA11u);
}

TEST_F(SecureCheckpoint, APlainEmailGameKeepsItsSecureFolder) {
  gameSettings().playModeWords[6] = 0;
  std::ofstream(secureFile("Data.sav")) << "unfinished";
  deleteSecureGameFiles();
  EXPECT_TRUE(secureGameDataExists());
}

TEST_F(SecureCheckpoint, PlayPreviousResumesTheUnfinishedTurnOnTheMap) {
  gameSettings().currentSeat = 1;
  saveTurnEndState();
  std::ofstream(secureFile("BuildScript.dat")) << "the turn's orders";
  resetGameGlobals();
  turnScriptState() = TurnScriptState{};
  folders().programFolder = (root_.path() / "a/game").string();

  EXPECT_EQ(loadSecureGame(), 1);
  EXPECT_EQ(saves_.loads, (std::vector<CheckpointSaves::Save>{{"SecureData", 7, false}}));
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{126}));
  EXPECT_EQ(gameSettings().currentSeat, 1);
  EXPECT_EQ(turnScriptState().recordCount, 6);
  EXPECT_EQ(turnScriptState().recording, 1);
  EXPECT_EQ(readWholeFile(platform::toHostPath(replayFilePath("BuildScript.dat"))), "the turn's orders");
}

// Each run of the program seeds its dice from another second of the clock.
int firstRunClock() { return 1000; }
int secondRunClock() { return 7777; }

std::vector<int16_t> attackRolls() {
  std::vector<int16_t> rolls;
  for (int battle = 0; battle < 4; ++battle) rolls.push_back(rollDice(2, 6, 0));
  return rolls;
}

// The machine as it stands: its configuration (the registry) and the secure folder.
struct MachineCopy {
  MachineCopy(const fs::path& machine, const fs::path& copy) : machine_(machine), copy_(copy) {
    for (const char* part : {"config", "game/SaveEmail/Secure"}) {
      fs::create_directories(copy_ / part);
      fs::copy(machine_ / part, copy_ / part, fs::copy_options::recursive);
    }
  }
  void putBack() const {
    for (const char* part : {"config", "game/SaveEmail/Secure"}) {
      fs::remove_all(machine_ / part);
      fs::create_directories(machine_ / part);
      fs::copy(copy_ / part, machine_ / part, fs::copy_options::recursive);
    }
  }
  fs::path machine_;
  fs::path copy_;
};

// An attack whose dice displease, the folders put back from a copy taken
// before it, the turn resumed with "Play Previous" in a new run: the same
// attack rolls the same dice.
TEST_F(SecureCheckpoint, ATurnPlayedAgainFromAPutBackCheckpointRollsTheSameDice) {
  resetDice();
  setDiceClock(firstRunClock);
  rollDice(1, 6, 0);
  saveTurnEndState();
  const MachineCopy copy(root_.path() / "a", root_.path() / "copy");
  const std::vector<int16_t> first = attackRolls();
  saveTurnEndState();

  copy.putBack();
  resetDice();
  setDiceClock(secondRunClock);
  ASSERT_EQ(loadSecureGame(), 1);
  EXPECT_EQ(attackRolls(), first);
  // Without the kept state the new run's clock would have rolled otherwise.
  resetDice();
  EXPECT_NE(attackRolls(), first);
  setDiceClock(nullptr);
}

// What a machine keeps of its secure games: every file of its configuration
// and of the secure folder, with its bytes, hidden ones included.
std::map<std::string, std::string> machineFiles(const fs::path& machine) {
  std::map<std::string, std::string> files;
  for (const char* part : {"config", "game/SaveEmail/Secure"}) {
    for (const auto& entry : fs::recursive_directory_iterator(machine / part)) {
      if (entry.is_regular_file()) files[fs::relative(entry.path(), machine).string()] = readWholeFile(entry.path());
    }
  }
  return files;
}

// The machine "a" with a checkpoint made, and the next order's checkpoint
// ready to be written again and again from the same state, each time in a
// new process.
class CheckpointKills : public SecureCheckpoint {
protected:
  void SetUp() override {
    ASSERT_TRUE(createReplayFolder());
    std::ofstream(platform::toHostPath(buildScriptPath())) << "the turn's orders";
    resetDice();
    setDiceClock(firstRunClock);
    rollDice(1, 6, 0);
    saveTurnEndState();
    before_.emplace(machine(), root_.path() / "before");
    oldFiles_ = machineFiles(machine());
    rollsAfterOld_ = attackRolls();
    // The next order's checkpoint: another record count and the dice as they now stand.
    turnScriptState().recordCount = 7;
    globals_ = gameGlobals();
    script_ = turnScriptState();
    dice_ = diceGenerator();
    rollsAfterNew_ = attackRolls();
    ASSERT_EQ(orderInANewProcess(1000), test::ChildEnd::finished);
    newFiles_ = machineFiles(machine());
    ASSERT_NE(newFiles_, oldFiles_);
  }
  void TearDown() override { setDiceClock(nullptr); }

  fs::path machine() const { return root_.path() / "a"; }

  // The order's checkpoint in a process killed at its `killStep`-th file step,
  // or paused there while `whilePaused` runs and then killed.
  test::ChildEnd orderInANewProcess(int killStep, const std::function<void()>& whilePaused = nullptr) {
    before_->putBack();
    gameGlobals() = globals_;
    turnScriptState() = script_;
    diceGenerator() = dice_;
    if (whilePaused)
      return test::runPausedAtFileStep(
          killStep, [] { saveTurnEndState(); }, whilePaused);
    return test::runKilledAtFileStep(killStep, [] { saveTurnEndState(); });
  }

  // The start after: the machine holds the old checkpoint or the new one,
  // and "Play Previous" resumes it, rolling the dice that followed it.
  void expectTheLastWholeCheckpointResumes() {
    const std::map<std::string, std::string> after = machineFiles(machine());
    ASSERT_TRUE(after == oldFiles_ || after == newFiles_) << "a mix or a leftover";
    resetDice();
    setDiceClock(secondRunClock);
    setEmailFileErrorCode(0);
    ASSERT_EQ(loadSecureGame(), 1) << getEmailFileErrorText(1);
    EXPECT_EQ(attackRolls(), after == oldFiles_ ? rollsAfterOld_ : rollsAfterNew_);
  }

  void expectEveryKillResumesTheLastWholeCheckpoint() {
    for (int step = 1;; ++step) {
      SCOPED_TRACE("killed at step " + std::to_string(step));
      const test::ChildEnd end = orderInANewProcess(step);
      ASSERT_NE(end, test::ChildEnd::failed);
      EXPECT_EQ(platform::finishInterruptedWrites(platform::toHostPath(folders().programFolder)),
                std::vector<std::string>{});
      expectTheLastWholeCheckpointResumes();
      if (end == test::ChildEnd::finished) {
        EXPECT_EQ(machineFiles(machine()), newFiles_) << "the order's checkpoint was written";
        break;
      }
      ASSERT_LT(step, 50) << "the checkpoint never finished";
    }
  }

  std::optional<MachineCopy> before_;
  std::map<std::string, std::string> oldFiles_;
  std::map<std::string, std::string> newFiles_;
  std::vector<int16_t> rollsAfterOld_;
  std::vector<int16_t> rollsAfterNew_;
  GameGlobals globals_;
  TurnScriptState script_;
  DiceGenerator dice_;
};

// The program killed at each step of an order's checkpoint (each rename of
// the registry, "Data.sav", the script's copy, the checkpoint and its
// guards), then started again: the last whole checkpoint resumes. So too
// where the game folder's file system makes no hard links, and where the
// configuration folder is named with "." and doubled slashes in its way.
TEST_F(CheckpointKills, AKillAtAnyStepOfACheckpointResumesTheLastWholeOne) {
  expectEveryKillResumesTheLastWholeCheckpoint();
}

TEST_F(CheckpointKills, AKillAtAnyStepResumesWhereTheFileSystemMakesNoHardLinks) {
  const test::NoHardLinks noLinks;
  expectEveryKillResumesTheLastWholeCheckpoint();
}

TEST_F(CheckpointKills, AKillAtAnyStepResumesWithAConfigurationFolderNamedCrookedly) {
  const std::string crooked = (machine() / "." / "config").string() + "//";
  const ScopedEnvironment configHome("XDG_CONFIG_HOME", crooked);
  expectEveryKillResumesTheLastWholeCheckpoint();
}

// Two game folders share one configuration folder. Folder A's checkpoint is
// paused inside its set while the kit, the editor or the program starts on
// folder B: that start leaves A's set alone, so A, killed and started
// again, resumes its last whole checkpoint.
TEST_F(CheckpointKills, AStartOnAnotherGameFolderLeavesACheckpointUnderWayWhole) {
  const std::string folderA = folders().programFolder;
  const fs::path folderB = root_.path() / "b" / "game";
  fs::create_directories(folderB);
  for (int step = 1;; ++step) {
    SCOPED_TRACE("paused at step " + std::to_string(step));
    const test::ChildEnd end = orderInANewProcess(
        step, [&] { EXPECT_EQ(platform::finishInterruptedWrites(folderB.string()), std::vector<std::string>{}); });
    ASSERT_NE(end, test::ChildEnd::failed);
    platform::finishInterruptedWrites(platform::toHostPath(folderA));
    expectTheLastWholeCheckpointResumes();
    if (end == test::ChildEnd::finished) break;
    ASSERT_LT(step, 50) << "the checkpoint never finished";
  }
}

// A killed checkpoint's registry record lies in the configuration folder:
// a start with another configuration cannot put it back, so it keeps the
// set, its journal and every file, and says so; the start with the right
// one then undoes it and the last whole checkpoint resumes.
TEST_F(CheckpointKills, AStartWithAnotherConfigurationKeepsTheSetForTheRightOne) {
  const test::ChildEnd end = orderInANewProcess(3);
  ASSERT_EQ(end, test::ChildEnd::killed);
  // What the set needs to be undone: every file but the temporaries a write
  // cut short left, which no one needs.
  const auto setFiles = [&] {
    std::map<std::string, std::string> files = machineFiles(machine());
    std::erase_if(files, [](const auto& file) { return file.first.ends_with(".tmp"); });
    return files;
  };
  const std::map<std::string, std::string> interrupted = setFiles();
  {
    const ScopedEnvironment otherConfiguration("XDG_CONFIG_HOME", (root_.path() / "other").string());
    const std::vector<std::string> notices =
        platform::finishInterruptedWrites(platform::toHostPath(folders().programFolder));
    EXPECT_EQ(notices, std::vector<std::string>{"An interrupted save of " + fs::canonical(secureFile("")).string() +
                                                " could not be finished here"});
  }
  EXPECT_EQ(setFiles(), interrupted);

  EXPECT_EQ(platform::finishInterruptedWrites(platform::toHostPath(folders().programFolder)),
            std::vector<std::string>{});
  expectTheLastWholeCheckpointResumes();
}

// Closing a secure game changes the records' digest, which guards the
// checkpoint of every other: killed at any step of the close, the next start
// leaves this game's checkpoint resumable.
TEST_F(SecureCheckpoint, AKillWhileAnotherGameClosesLeavesThisGameResumable) {
  constexpr platform::Guid kOtherGame = {0x21, 0x43, 0x65, 0x87, 0x01, 0x02, 0x03, 0x04,
                                         0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c};
  ASSERT_EQ(writeEmgRecord(kOtherGame, true, true, 1), kEmgSuccess);
  saveTurnEndState();
  const MachineCopy before(root_.path() / "a", root_.path() / "before");
  for (int step = 1;; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    before.putBack();
    const test::ChildEnd end = test::runKilledAtFileStep(step, [&] {
      gameSettings().gameId = kOtherGame;
      closeSecureGame();
    });
    ASSERT_NE(end, test::ChildEnd::failed);
    platform::finishInterruptedWrites(platform::toHostPath(folders().programFolder));

    setEmailFileErrorCode(0);
    EXPECT_EQ(loadSecureGame(), 1) << getEmailFileErrorText(1);
    if (end == test::ChildEnd::finished) break;
    ASSERT_LT(step, 50) << "the close never finished";
  }
}

// The records' digest guards the checkpoint: a kept dice state changed by
// hand is not resumed, and the title says why.
TEST_F(SecureCheckpoint, ADiceStateChangedByHandFailsTheSecurityCheck) {
  saveTurnEndState();
  const std::string name = platform::guidText(kSecureGameId);
  const std::optional<uint32_t> word = platform::readRegistryWord(kEmgKey, name);
  ASSERT_TRUE(word);
  const std::optional<uint16_t> dice = emgWordDice(*word);
  ASSERT_TRUE(dice);
  ASSERT_TRUE(platform::writeRegistryWord(kEmgKey, name, setEmgWordDice(*word, static_cast<uint16_t>(*dice ^ 0x40))));

  setEmailFileErrorCode(0);
  EXPECT_EQ(loadSecureGame(), 0);
  EXPECT_TRUE(saves_.loads.empty());
  EXPECT_EQ(emailFileErrorCode(), 23);
  EXPECT_EQ(getEmailFileErrorText(1), "Security failed");
  EXPECT_EQ(frontEnd_.promptPendingFlags, (std::vector<int16_t>{1}));
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{2}));
}

TEST_F(SecureCheckpoint, ACheckpointThatDoesNotLoadResumesNothing) {
  saveTurnEndState();
  turnScriptState() = TurnScriptState{};
  saves_.loadResult = 1;
  EXPECT_EQ(loadSecureGame(), 0);
  EXPECT_TRUE(screen_.requestedScreens.empty());
  EXPECT_EQ(turnScriptState().recording, 0);
  EXPECT_TRUE(secureGameDataExists());
}

}  // namespace
}  // namespace secure_checkpoint_test
}  // namespace vostrel::test
