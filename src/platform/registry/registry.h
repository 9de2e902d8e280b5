#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel::platform {

// The registry of this user: one file, "vostrel/registry" in the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config), readable by the
// user alone (0600) and written whole on every change. Another
// configuration folder is another machine. Keys are paths of names joined by
// backslashes ("software\Orvane\Vostrel"), compared without regard to case;
// each holds named values, 32-bit words or texts, their names compared the
// same way, listed in the order they were first written.

struct RegistryValue {
  std::string name{};
  bool isText = false;
  uint32_t word = 0;
  std::string text{};
  bool operator==(const RegistryValue&) const = default;
};

struct RegistryKey {
  std::string path{};
  std::vector<RegistryValue> values{};
  bool operator==(const RegistryKey&) const = default;
};

// The registry file's path; empty when the configuration folder is unknown.
std::string registryFilePath();
// Whether writes can go to the file: false without a configuration folder,
// and when the file is there but cannot be read or holds no registry. It then
// reads as an empty registry, and every write fails rather than replace what
// it holds.
bool registryFileIsSound();

// Names joined by single backslashes, none of them empty.
bool isRegistryKeyPath(std::string_view path);

bool registryKeyExists(std::string_view key);
// Makes the key and the keys above it; true when it exists afterwards
// (false too for a path that is no key path).
bool createRegistryKey(std::string_view key);

// None when the key or the value is missing or the value is of the other kind.
std::optional<uint32_t> readRegistryWord(std::string_view key, std::string_view name);
std::optional<std::string> readRegistryText(std::string_view key, std::string_view name);

// Adds or replaces the value; false when the key does not exist or the file
// cannot be written whole.
bool writeRegistryWord(std::string_view key, std::string_view name, uint32_t value);
bool writeRegistryText(std::string_view key, std::string_view name, std::string_view value);

// The key's values in enumeration order; none when the key does not exist.
std::vector<RegistryValue> listRegistryValues(std::string_view key);

// The file's contents as keys; none when they are not a registry file.
std::optional<std::vector<RegistryKey>> parseRegistryFile(std::span<const uint8_t> bytes);
std::vector<uint8_t> formatRegistryFile(const std::vector<RegistryKey>& keys);

}  // namespace vostrel::platform
