#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/autoplay_game.h"
#include "kit/demo_battle/demo_battle.h"
#include "loading/saved_games/save_paths.h"
#include "loading/saved_games/saved_games.h"
#include "net/email/email_files.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"
#include "rules/saved_game_services.h"
#include "support/files/temp_folder.h"

using namespace vostrel;

namespace {

constexpr const char* kTurnFileName = "Alpha_Axs_01";

// The demo battle's e-mail turn file as the game saves it into the Send
// folder at the end of the first Axis turn; empty when it could not be made.
struct DemoTurnFile {
  DemoTurnFile() {
    std::string failure;
    if (!kit::writeDemoGameFolder(folder.path()).written ||
        !autoplay::loadDemoScenario(folder.path().string(), "", failure) || !createSaveKindFolder(kSaveKindEmail) ||
        saveGame(0, 0, kTurnFileName, kSaveKindEmail, true) == 0) {
      return;
    }
    path = savedGameWritePath(kTurnFileName, kSaveKindEmail).value_or("");
    bytes = platform::readWholeHostFile(platform::toHostPath(path), kLargestExpandedEmailFile)
                .value_or(std::vector<uint8_t>{});
  }
  test::TempFolder folder;
  std::string path;
  std::vector<uint8_t> bytes;
};

const DemoTurnFile& demoTurnFile() {
  static const DemoTurnFile file;
  return file;
}

// The mean wall time of zlib's compress alone over the turn file's bytes at
// its default level, what the program adds to it is compared with.
double zlibCompressSeconds(const std::vector<uint8_t>& bytes) {
  static const double seconds = [&] {
    constexpr int kRuns = 20;
    std::vector<uint8_t> out(compressBound(bytes.size()));
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < kRuns; ++run) {
      uLongf produced = out.size();
      compress(out.data(), &produced, bytes.data(), bytes.size());
      benchmark::DoNotOptimize(out.data());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRuns;
  }();
  return seconds;
}

void BM_ZlibCompressDemoTurnFile(benchmark::State& state) {
  const DemoTurnFile& file = demoTurnFile();
  if (file.bytes.empty()) {
    state.SkipWithError("the demo battle's turn file could not be saved");
    return;
  }
  std::vector<uint8_t> out(compressBound(file.bytes.size()));
  for (auto _ : state) {
    uLongf produced = out.size();
    compress(out.data(), &produced, file.bytes.data(), file.bytes.size());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.bytes.size()));
}
BENCHMARK(BM_ZlibCompressDemoTurnFile)->Unit(benchmark::kMillisecond);

void reportZlibRatio(benchmark::State& state, double seconds, const std::vector<uint8_t>& bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.counters["bytes"] = static_cast<double>(bytes.size());
  if (state.iterations() > 0) {
    state.counters["x_zlib"] = seconds / static_cast<double>(state.iterations()) / zlibCompressSeconds(bytes);
  }
}

// The turn file's bytes compressed into the tagged file and stamped with the
// trailer. x_zlib is its time over zlib's compress alone on the same bytes
// (goal: 1.3 or less).
void BM_CompressAndStampDemoTurnFile(benchmark::State& state) {
  const DemoTurnFile& file = demoTurnFile();
  if (file.bytes.empty()) {
    state.SkipWithError("the demo battle's turn file could not be saved");
    return;
  }
  std::vector<uint8_t> stamped;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (compressContents(file.bytes, stamped) != 1) {
      state.SkipWithError("the turn file could not be compressed");
      break;
    }
    appendEmailFileTrailer(stamped);
    benchmark::DoNotOptimize(stamped.data());
  }
  reportZlibRatio(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), file.bytes);
}
BENCHMARK(BM_CompressAndStampDemoTurnFile)->Unit(benchmark::kMillisecond);

// The same through the Send folder as the turn is sent: the .dat read, the
// stamped .vsl written whole, the .dat deleted; each iteration puts the .dat
// back untimed. The file system's calls weigh as much as zlib's work on a
// turn file this small.
void BM_CompressDemoTurnFileInTheSendFolder(benchmark::State& state) {
  const DemoTurnFile& file = demoTurnFile();
  if (file.bytes.empty()) {
    state.SkipWithError("the demo battle's turn file could not be saved");
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    if (!platform::writeWholeFile(file.path, file.bytes)) {
      state.SkipWithError("the turn file could not be put back");
      break;
    }
    const auto start = std::chrono::steady_clock::now();
    const int16_t compressed = compressEmailTurnFile(kTurnFileName);
    const double iteration = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(iteration);
    seconds += iteration;
    if (compressed != 1) {
      state.SkipWithError("the turn file could not be compressed");
      break;
    }
  }
  reportZlibRatio(state, seconds, file.bytes);
}
BENCHMARK(BM_CompressDemoTurnFileInTheSendFolder)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
