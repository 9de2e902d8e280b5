#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "platform/files/folder_listing.h"
#include "ui/file_list/file_list.h"
#include "ui/file_list/file_list_order.h"
#include "ui/file_list/file_list_scan.h"

using namespace vostrel;

namespace {

constexpr int kSavedGames = 1000;

// A program folder whose "SaveGame" holds the saved games, each with its own
// time and written in an order unrelated to it; removed at the end.
class SavedGameFolder {
public:
  SavedGameFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vostrel_file_list_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    root_ = pattern;
    const std::filesystem::path saves = root_ / "SaveGame";
    std::filesystem::create_directory(saves);
    for (int i = 0; i < kSavedGames; ++i) {
      const std::filesystem::path file = saves / ("Game" + std::to_string(i) + ".sav");
      std::ofstream(file) << "saved game";
      const int64_t seconds = 1'000'000 + (i * 7919) % kSavedGames;
      std::filesystem::last_write_time(
          file, std::chrono::file_clock::from_sys(std::chrono::sys_seconds{std::chrono::seconds{seconds}}));
    }
  }
  ~SavedGameFolder() {
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }
  SavedGameFolder(const SavedGameFolder&) = delete;
  SavedGameFolder& operator=(const SavedGameFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }

private:
  std::filesystem::path root_;
};

double threadCpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// CPU seconds of a plain listing of the folder, the fastest of several.
double listingCpuSeconds(const std::string& folder) {
  double best = 1e9;
  for (int run = 0; run < 20; ++run) {
    const double start = threadCpuSeconds();
    benchmark::DoNotOptimize(platform::listFolder(folder));
    best = std::min(best, threadCpuSeconds() - start);
  }
  return best;
}

// What showing the saved-game list costs before anything is drawn: finding
// the games, reading their times and putting the newest first.
void BM_ScanAndOrderSavedGames(benchmark::State& state) {
  const SavedGameFolder folder;
  if (folder.root().empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  folders().programFolder = folder.root().string();
  const GameFilePattern pattern = gameFilePattern(folders().programFolder, false, false);
  for (auto _ : state) {
    std::vector<FileListEntry> entries = scanGameFiles(pattern);
    const std::vector<size_t> order = fileListDisplayOrder(entries, kFileListGames, false);
    if (order.size() != static_cast<size_t>(kSavedGames)) {
      state.SkipWithError("not every saved game was listed");
      break;
    }
    benchmark::DoNotOptimize(order.data());
  }
  state.counters["entries_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kSavedGames, benchmark::Counter::kIsRate);
  // An iteration's CPU time as a multiple of the bare listing.
  state.counters["x_listing"] =
      benchmark::Counter(listingCpuSeconds((folder.root() / "SaveGame").string()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScanAndOrderSavedGames)->Unit(benchmark::kMillisecond);

}  // namespace
