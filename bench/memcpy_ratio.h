#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

namespace vostrel::bench {

// CPU seconds of one memcpy of `bytes` in this binary, the fastest of many, so
// that other work on the machine counts as little as in the benchmarks' own
// CPU times.
inline double memcpyCpuSeconds(int64_t bytes) {
  std::vector<uint8_t> from(static_cast<size_t>(bytes), 0x5A);
  std::vector<uint8_t> to(from.size());
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  };
  constexpr int kBatches = 20;
  constexpr int kCopiesPerBatch = 20;
  double best = 1e9;
  for (int batch = 0; batch < kBatches; ++batch) {
    const double start = now();
    for (int copy = 0; copy < kCopiesPerBatch; ++copy) {
      std::memcpy(to.data(), from.data(), to.size());
      benchmark::ClobberMemory();
    }
    best = std::min(best, (now() - start) / kCopiesPerBatch);
  }
  return best;
}

// Shows an iteration's CPU time as a multiple of a memcpy of `bytes`, as the
// counter "x_memcpy".
inline void reportMemcpyRatio(benchmark::State& state, int64_t bytes) {
  state.counters["x_memcpy"] =
      benchmark::Counter(memcpyCpuSeconds(bytes), benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

}  // namespace vostrel::bench
