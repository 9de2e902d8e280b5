// Times every input a fuzz target runs and reports the slowest as the process
// ends, so that a run shows how near each input comes to libFuzzer's
// per-input time limit. libFuzzer's own report of slow inputs counts whole
// seconds, from one second up, and leaves out the run of the empty input. Each
// target is linked with --wrap=LLVMFuzzerTestOneInput: libFuzzer's call lands
// here and the target's own function is the "real" one.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>

// The target's own function, under the name the linker gives it.
extern "C" int __real_LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Seconds = std::chrono::duration<double>;

class SlowestInput {
public:
  ~SlowestInput() { std::fprintf(stderr, "Slowest input: %.3f s\n", slowest_.count()); }
  void record(Seconds taken) { slowest_ = std::max(slowest_, taken); }

private:
  Seconds slowest_{0};
};

SlowestInput& slowestInput() {
  static SlowestInput slowest;
  return slowest;
}

}  // namespace

extern "C" int __wrap_LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SlowestInput& slowest = slowestInput();
  const auto start = std::chrono::steady_clock::now();
  const int result = __real_LLVMFuzzerTestOneInput(data, size);
  slowest.record(std::chrono::steady_clock::now() - start);
  return result;
}
