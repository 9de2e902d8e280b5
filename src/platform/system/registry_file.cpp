/*
 * Looks up one text value in the user's registry file. readRegistryValue finds the path, loads the
 * whole file and hands its text to findRegistryValue, which tries one line after another until one
 * matches. Nothing is kept between calls, so each read sees the file as it then is. No path, no
 * readable file and no match all give the same empty answer.
 */
#include "platform/system/registry_file.h"

#include <cstdlib>
#include <vector>

#include "platform/files/host_path.h"
#include "platform/files/name_order.h"
#include "platform/files/whole_file.h"

namespace vostrel::platform {

namespace {

// The program keeps a few dozen short values; anything larger is no registry
// of ours and is not read.
constexpr size_t kLargestRegistryFile = 1 << 20;

std::optional<std::string> registryFolderVariable(const char* variable) {
  const char* value = std::getenv(variable);
  // A relative or empty value counts as unset, so an empty XDG_CONFIG_HOME falls through to HOME.
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::string(value);
}

// The data of one line when it is the value asked for.
std::optional<std::string> registryLineValue(std::string_view line, std::string_view key, std::string_view valueName) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  const size_t keyEnd = line.find('\t');
  if (keyEnd == std::string_view::npos) return std::nullopt;
  // With "a\b", tab, "Size", tab, "10", keyEnd is 3 and nameEnd 8: the name is the 4 characters
  // from 4, the data starts at 9. Later tabs belong to the data.
  const size_t nameEnd = line.find('\t', keyEnd + 1);
  if (nameEnd == std::string_view::npos) return std::nullopt;
  if (!equalIgnoringCase(line.substr(0, keyEnd), key)) return std::nullopt;
  if (!equalIgnoringCase(line.substr(keyEnd + 1, nameEnd - keyEnd - 1), valueName)) return std::nullopt;
  return std::string(line.substr(nameEnd + 1));
}

}  // namespace

std::optional<std::string> registryFilePath() {
  if (std::optional<std::string> config = registryFolderVariable("XDG_CONFIG_HOME")) {
    return joinHostPath(joinHostPath(*config, "vostrel"), "registry");
  }
  if (std::optional<std::string> home = registryFolderVariable("HOME")) {
    return joinHostPath(joinHostPath(joinHostPath(*home, ".config"), "vostrel"), "registry");
  }
  return std::nullopt;
}

std::optional<std::string> findRegistryValue(std::string_view registryText, std::string_view key,
                                             std::string_view valueName) {
  while (!registryText.empty()) {
    const size_t end = registryText.find('\n');
    const std::string_view line = registryText.substr(0, end);
    // A last line without a newline empties the text here; npos + 1 would wrap to 0 and read the
    // same line forever.
    registryText = end == std::string_view::npos ? std::string_view{} : registryText.substr(end + 1);
    if (std::optional<std::string> value = registryLineValue(line, key, valueName)) return value;
  }
  return std::nullopt;
}

std::optional<std::string> readRegistryValue(std::string_view key, std::string_view valueName) {
  const std::optional<std::string> path = registryFilePath();
  if (!path) return std::nullopt;
  const std::optional<std::vector<uint8_t>> bytes = readWholeHostFile(*path, kLargestRegistryFile);
  if (!bytes) return std::nullopt;
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  return findRegistryValue(text, key, valueName);
}

}  // namespace vostrel::platform
