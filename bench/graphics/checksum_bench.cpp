#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "gfx/archives/archive_checksum.h"

using namespace vostrel;

namespace {

// A full-screen picture entry of 24-bit pixels.
constexpr size_t kEntryBytes = size_t{640} * 480 * 3;

std::vector<uint8_t> entryBytes() {
  std::vector<uint8_t> bytes(kEntryBytes);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 131 + i / 977);
  return bytes;
}

// The mean time of one copy of the entry, in seconds, after a first copy that
// brings both buffers into the cache: what the checksum is compared with.
double memcpySeconds() {
  static const double seconds = [] {
    constexpr int kCopies = 200;
    const std::vector<uint8_t> from = entryBytes();
    std::vector<uint8_t> to(from.size());
    std::memcpy(to.data(), from.data(), from.size());
    const auto start = std::chrono::steady_clock::now();
    for (int copy = 0; copy < kCopies; ++copy) {
      std::memcpy(to.data(), from.data(), from.size());
      benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kCopies;
  }();
  return seconds;
}

void BM_MemcpyEntry(benchmark::State& state) {
  const std::vector<uint8_t> from = entryBytes();
  std::vector<uint8_t> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kEntryBytes));
}
BENCHMARK(BM_MemcpyEntry);

void BM_ArchiveChecksumEntry(benchmark::State& state) {
  const std::vector<uint8_t> bytes = entryBytes();
  const double copySeconds = memcpySeconds();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(archiveChecksum(bytes));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kEntryBytes));
  // The time of one checksum over the time of one copy of the same bytes.
  state.counters["x_memcpy"] = seconds / static_cast<double>(state.iterations()) / copySeconds;
}
BENCHMARK(BM_ArchiveChecksumEntry);

}  // namespace
