#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "autoplay/autoplay_game.h"
#include "data/game_database.h"
#include "kit/demo_battle/demo_battle.h"
#include "loading/saved_games/saved_games.h"
#include "net/secure/registry_keys.h"
#include "net/secure/secure_game.h"
#include "platform/registry/registry.h"
#include "rules/orders/replay/turn_script.h"
#include "screen_frame_share.h"
#include "support/files/temp_folder.h"

using namespace vostrel;

namespace {

constexpr double kTickSeconds = 0.025;

// The demo battle as a secure e-mail game this machine started, its first
// turn being recorded; the registry is the folder's own. Empty failure when
// it is ready.
struct SecureDemoGame {
  SecureDemoGame() {
    setenv("XDG_CONFIG_HOME", (folder.path() / "config").c_str(), 1);
    if (!platform::createRegistryKey(kEmgKey)) {
      failure = "the registry could not be made";
      return;
    }
    if (!kit::writeDemoGameFolder(folder.path() / "game").written ||
        !autoplay::loadDemoScenario((folder.path() / "game").string(), "", failure)) {
      if (failure.empty()) failure = "the demo battle could not be written";
      return;
    }
    installSavedGameFiles(true);
    GameSettings& settings = gameSettings();
    settings.gameId = {0x78, 0x56, 0x34, 0x12, 0xab, 0xcd, 0x4e, 0xf0, 0x81, 0x92, 0xa3, 0xb4, 0xc5, 0xd6, 0xe7, 0xf8};
    settings.playModeWords[kPlayModeEmailGame] = 1;
    settings.playModeWords[kPlayModeSecurity] = 1;
    gameState().turn = 1;
    createSecureGameRecord();
    beginTurnRecording();
  }
  test::TempFolder folder;
  std::string failure;
};

// The secure checkpoint an order ends with: the record's turn, the turn
// data, the checkpoint save of the whole game and both guards. tick_share is
// its CPU time over the 25 ms tick (goal: 0.2 or less); wall_tick_share its
// wall time, which the file system's writes and a busy machine add to.
void BM_SecureCheckpointAfterAnOrder(benchmark::State& state) {
  static SecureDemoGame game;
  if (!game.failure.empty()) {
    state.SkipWithError(game.failure.c_str());
    return;
  }
  const double cpuStart = bench::threadCpuSeconds();
  const auto wallStart = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (const CheckpointResult result = saveTurnEndState(); result.code != 0) {
      state.SkipWithError(("the checkpoint was not kept: " + result.reason).c_str());
      break;
    }
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const double cpu = bench::threadCpuSeconds() - cpuStart;
  if (state.iterations() > 0) {
    const double iterations = static_cast<double>(state.iterations());
    state.counters["tick_share"] = cpu / iterations / kTickSeconds;
    state.counters["wall_tick_share"] = wall / iterations / kTickSeconds;
  }
}
BENCHMARK(BM_SecureCheckpointAfterAnOrder)->Unit(benchmark::kMillisecond);

}  // namespace
