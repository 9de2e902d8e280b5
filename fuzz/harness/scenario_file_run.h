#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "fuzz_inputs.h"

namespace vostrel::fuzz {

// Starts from the small scenario with an empty scenario folder, puts the input
// after its first byte there as the file of the reader that byte picks (with
// the reader's required table, empty, beside it) under `extension`, and runs
// the reader.
void runSelectedScenarioFileReader(std::span<const ScenarioFileReader> readers, std::string_view extension,
                                   const uint8_t* data, size_t size);

}  // namespace vostrel::fuzz
