// The update check's version file, read as an INI text. Every value must fit
// its buffer, hold no NUL and be either a piece of the text or the default;
// one that is not traps.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/update/profile_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  struct VersionKey {
    const char* name;
    size_t bufferSize;
  };
  constexpr VersionKey kKeys[] = {{"Version", 255}, {"ReadMe", 512}, {"ReleaseDate", 256}};
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const VersionKey& key : kKeys) {
    const std::string value = vostrel::readProfileString(text, "MAIN", key.name, "Error", key.bufferSize);
    if (value.size() >= key.bufferSize || value.find('\0') != std::string::npos) __builtin_trap();
    if (value != "Error" && text.find(value) == std::string_view::npos) __builtin_trap();
  }
  return 0;
}
