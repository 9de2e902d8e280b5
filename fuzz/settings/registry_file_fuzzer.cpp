// The user's registry file. Whatever reads as a registry must be written back
// to a file that reads as the same keys and values, and that writes back to
// the very same bytes; anything else traps.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/registry/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vostrel::platform;
  const std::optional<std::vector<RegistryKey>> keys = parseRegistryFile(std::span(data, size));
  if (!keys) return 0;
  const std::vector<uint8_t> written = formatRegistryFile(*keys);
  const std::optional<std::vector<RegistryKey>> again = parseRegistryFile(written);
  if (again != keys) __builtin_trap();
  if (formatRegistryFile(*again) != written) __builtin_trap();
  return 0;
}
