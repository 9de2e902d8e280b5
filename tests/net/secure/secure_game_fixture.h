#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "data/records/record_constants.h"
#include "net/secure/profile_id.h"
#include "net/secure/registry_keys.h"
#include "platform/files/whole_file.h"
#include "platform/process/random_guid.h"
#include "platform/registry/registry.h"
#include "platform/system_error.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/saved_game_services.h"
#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel::test {

// The game's identifier, whose text begins "12345678-".
inline constexpr platform::Guid kSecureGameId = {0x78, 0x56, 0x34, 0x12, 0xab, 0xcd, 0x4e, 0xf0,
                                                 0x81, 0x92, 0xa3, 0xb4, 0xc5, 0xd6, 0xe7, 0xf8};

// The saves the secure game asks for: each is noted, and a save into the
// secure folder writes a small checkpoint there with a 24-byte head that the
// guards replace and 9 bytes behind it.
class CheckpointSaves : public NoSavedGames {
public:
  CheckpointSaves() { installSavedGames(this); }
  ~CheckpointSaves() override { installSavedGames(nullptr); }
  CheckpointSaves(const CheckpointSaves&) = delete;
  CheckpointSaves& operator=(const CheckpointSaves&) = delete;

  bool saveGameAs(const std::string& name, int kind, bool notThePlayers) override {
    saves.push_back({name, kind, notThePlayers});
    if (kind == kSaveKindSecure && refuseSecureSave != 0) {
      platform::setLastSystemError(refuseSecureSave);
      return false;
    }
    if (kind == kSaveKindSecure) {
      std::string bytes(24, 'h');
      bytes += std::string("\x01\x02\x03\x04\x10\x20\x30\x40\xff", 9);
      const std::filesystem::path file =
          std::filesystem::path(folders().programFolder) / "SaveEmail/Secure" / (name + ".sav");
      // Whole, under a new name renamed over the old, as the game's saves are written.
      return platform::writeWholeHostFile(file.string(), {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    }
    return true;
  }
  int16_t loadGameWithScenario(int kind, const std::string& name) override {
    loads.push_back({name, kind, false});
    return loadResult;
  }

  struct Save {
    std::string name;
    int kind;
    bool notThePlayers;
    bool operator==(const Save&) const = default;
  };
  std::vector<Save> saves;
  std::vector<Save> loads;
  int16_t loadResult = 0;
  // The system error a refused save into the secure folder fails with; 0 none.
  int refuseSecureSave = 0;
};

// Machines are configuration folders, each with the installation's product
// key and its "EMG" subkey and a program folder of its own; the settings and
// the game state stand for the turn file passed between them.
class SecureGameTest : public ::testing::Test {
protected:
  SecureGameTest() {
    resetGameGlobals();
    replayState() = ReplayState{};
    turnScriptState() = TurnScriptState{};
    GameSettings& settings = gameSettings();
    settings.gameId = kSecureGameId;
    settings.playModeWords[kPlayModeEmailGame] = 1;
    settings.playModeWords[kPlayModeSecurity] = 1;
    activeScenario().firstSide = kSideAxis;
    useMachine("a");
  }
  ~SecureGameTest() override {
    resetGameGlobals();
    replayState() = ReplayState{};
    turnScriptState() = TurnScriptState{};
  }

  // Switches to the machine, installing it on first use.
  void useMachine(const std::string& name, bool withEmgKey = true) {
    const std::filesystem::path machine = root_.path() / name;
    setenv("XDG_CONFIG_HOME", (machine / "config").c_str(), 1);
    folders().programFolder = (machine / "game").string();
    std::filesystem::create_directories(machine / "game/SaveEmail/Secure");
    ASSERT_TRUE(platform::createRegistryKey(withEmgKey ? kEmgKey : kProductKey));
  }

  static platform::Guid profileHere() {
    platform::Guid profile{};
    EXPECT_EQ(getProfileId(profile), 0);
    return profile;
  }

  // The turn file as it arrives: its turn, the side to move and the seat that plays it here.
  static void receive(int16_t turn, int16_t sideToMove, uint8_t seat) {
    gameState().turn = turn;
    gameState().sideToMove = sideToMove;
    gameSettings().currentSeat = seat;
  }

  std::filesystem::path secureFile(const std::string& name) const {
    return std::filesystem::path(folders().programFolder) / "SaveEmail/Secure" / name;
  }

  TempFolder root_;
  ScopedEnvironment configHome_{"XDG_CONFIG_HOME", nullptr};
  RecordingScreen screen_;
  RecordingFrontEnd frontEnd_;
  CheckpointSaves saves_;
};

}  // namespace vostrel::test
