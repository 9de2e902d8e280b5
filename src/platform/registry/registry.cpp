#include "platform/registry/registry.h"

#include <algorithm>
#include <cerrno>

#include "platform/files/host_path.h"
#include "platform/files/name_order.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"
#include "platform/system/user_folders.h"

namespace vostrel::platform {

namespace {

// The program keeps a few dozen short values; anything larger is no registry
// of ours.
constexpr size_t kLargestRegistryFile = 1 << 20;

// The registry as the file holds it. A missing file is an empty registry that
// a write creates. A file that cannot be read or is no registry file reads as
// empty too, but is not `writable`: a write would put a registry of only the
// written value in its place and lose what the file held unseen, so writes
// fail and the file stays for its owner to look at.
struct LoadedRegistry {
  std::vector<RegistryKey> keys{};
  bool writable = false;
};

LoadedRegistry loadRegistry() {
  const std::string path = registryFilePath();
  if (path.empty()) return {};
  const std::optional<std::vector<uint8_t>> bytes = readWholeHostFile(path, kLargestRegistryFile);
  if (!bytes) return {.writable = lastSystemError() == ENOENT};
  std::optional<std::vector<RegistryKey>> keys = parseRegistryFile(*bytes);
  if (!keys) return {};
  return {.keys = std::move(*keys), .writable = true};
}

bool saveRegistry(const std::vector<RegistryKey>& keys) {
  if (!createPrivateFolders(programConfigurationFolder())) return false;
  const std::vector<uint8_t> bytes = formatRegistryFile(keys);
  return writeOwnerOnlyHostFile(registryFilePath(), bytes);
}

RegistryKey* findRegistryKey(std::vector<RegistryKey>& keys, std::string_view path) {
  const auto found =
      std::find_if(keys.begin(), keys.end(), [&](const RegistryKey& key) { return equalIgnoringCase(key.path, path); });
  return found == keys.end() ? nullptr : &*found;
}

std::optional<RegistryValue> findRegistryValue(std::string_view key, std::string_view name, bool isText) {
  LoadedRegistry loaded = loadRegistry();
  RegistryKey* held = findRegistryKey(loaded.keys, key);
  if (held == nullptr) return std::nullopt;
  const auto found = std::find_if(held->values.begin(), held->values.end(),
                                  [&](const RegistryValue& value) { return equalIgnoringCase(value.name, name); });
  if (found == held->values.end() || found->isText != isText) return std::nullopt;
  return std::move(*found);
}

bool writeRegistryValue(std::string_view key, RegistryValue value) {
  LoadedRegistry loaded = loadRegistry();
  RegistryKey* held = findRegistryKey(loaded.keys, key);
  if (!loaded.writable || held == nullptr) return false;
  const auto found = std::find_if(held->values.begin(), held->values.end(),
                                  [&](const RegistryValue& old) { return equalIgnoringCase(old.name, value.name); });
  if (found == held->values.end()) {
    held->values.push_back(std::move(value));
  } else if (found->isText == value.isText && found->word == value.word && found->text == value.text) {
    // Nothing changes: the secure games write their records after every
    // order, mostly with what they already hold.
    return true;
  } else {
    // The value keeps its place in the enumeration and the name it was made with.
    value.name = std::move(found->name);
    *found = std::move(value);
  }
  return saveRegistry(loaded.keys);
}

}  // namespace

std::string registryFilePath() {
  const std::string folder = programConfigurationFolder();
  return folder.empty() ? folder : joinHostPath(folder, "registry");
}

bool registryFileIsSound() { return loadRegistry().writable; }

bool registryKeyExists(std::string_view key) {
  LoadedRegistry loaded = loadRegistry();
  return findRegistryKey(loaded.keys, key) != nullptr;
}

bool createRegistryKey(std::string_view key) {
  if (!isRegistryKeyPath(key)) return false;
  LoadedRegistry loaded = loadRegistry();
  if (findRegistryKey(loaded.keys, key) != nullptr) return true;
  if (!loaded.writable) return false;
  for (size_t slash = key.find('\\');; slash = key.find('\\', slash + 1)) {
    const std::string_view path = key.substr(0, slash);
    if (findRegistryKey(loaded.keys, path) == nullptr) loaded.keys.push_back({.path = std::string(path)});
    if (slash == std::string_view::npos) break;
  }
  return saveRegistry(loaded.keys);
}

std::optional<uint32_t> readRegistryWord(std::string_view key, std::string_view name) {
  const std::optional<RegistryValue> value = findRegistryValue(key, name, false);
  return value ? std::optional(value->word) : std::nullopt;
}

std::optional<std::string> readRegistryText(std::string_view key, std::string_view name) {
  std::optional<RegistryValue> value = findRegistryValue(key, name, true);
  return value ? std::optional(std::move(value->text)) : std::nullopt;
}

bool writeRegistryWord(std::string_view key, std::string_view name, uint32_t value) {
  return writeRegistryValue(key, {.name = std::string(name), .word = value});
}

bool writeRegistryText(std::string_view key, std::string_view name, std::string_view value) {
  return writeRegistryValue(key, {.name = std::string(name), .isText = true, .text = std::string(value)});
}

std::vector<RegistryValue> listRegistryValues(std::string_view key) {
  LoadedRegistry loaded = loadRegistry();
  RegistryKey* held = findRegistryKey(loaded.keys, key);
  return held ? std::move(held->values) : std::vector<RegistryValue>{};
}

}  // namespace vostrel::platform
