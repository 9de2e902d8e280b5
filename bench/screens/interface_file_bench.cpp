/*
 * Times the parsing of an interface definition held in memory, with the encoding done once before
 * the loop, and hands the byte count to the memcpy ratio report.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <string>

#include "kit/interface_definition.h"
#include "memcpy_ratio.h"
#include "ui/interface/interface_file.h"

using namespace vostrel;

namespace {

// Reading the kit's interface definition from its bytes, as start-up and
// every display-layout change do.
void BM_ReadKitInterfaceDefinition(benchmark::State& state) {
  const std::string bytes = kit::encodeKitInterfaceDefinition();
  // The span only borrows the string's bytes, so the string must stay alive and unchanged
  // throughout the loop.
  const std::span<const uint8_t> file(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  InterfaceTables tables;
  InterfaceReadFailure failure;
  for (auto _ : state) {
    if (!readInterfaceDefinition(file, tables, failure)) {
      state.SkipWithError("the kit's interface definition does not read");
      break;
    }
    benchmark::DoNotOptimize(tables.panels.data());
  }
  bench::reportMemcpyRatio(state, static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadKitInterfaceDefinition);

}  // namespace
