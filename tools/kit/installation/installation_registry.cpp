/*
 * Fills the user's registry with the installation's keys and default settings without touching
 * values already there. It first makes sure the registry has a path and is sound, then creates the
 * subkey, lists the product key's values once and adds the settings missing from that list.
 */
#include "kit/installation/installation_registry.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "net/secure/registry_keys.h"
#include "platform/files/name_order.h"
#include "platform/registry/registry.h"
#include "platform/system_error.h"

namespace vostrel::kit {

namespace {

struct RegistrySetting {
  std::string_view name;
  std::string_view text;
};

constexpr std::array<RegistrySetting, 5> kInstallationRegistrySettings{{
    {kFtpHostValue, ""},
    {kFtpUserValue, "qlm"},
    {kFtpPasswordValue, "qemx"},
    {kLadderHostValue, ""},
    {kLadderAddressValue, ""},
}};

// Letter case is ignored, so a value stored under another spelling counts as present and is kept.
bool holdsRegistryValue(const std::vector<platform::RegistryValue>& values, std::string_view name) {
  return std::any_of(values.begin(), values.end(), [&](const platform::RegistryValue& value) {
    return platform::equalIgnoringCase(value.name, name);
  });
}

}  // namespace

std::string writeInstallationRegistry(std::vector<std::string>& written) {
  const std::string path = platform::registryFilePath();
  if (path.empty()) return "cannot write the registry: neither XDG_CONFIG_HOME nor HOME names a folder";
  // A file that is no registry is the user's to look at; it is never replaced.
  if (!platform::registryFileIsSound()) return "cannot write " + path + ": it is no registry file; move it away";
  // Must be asked before the key is created; afterwards the answer would be the same for a new key
  // and an old one.
  bool changed = !platform::registryKeyExists(kEmgKey);
  bool done = platform::createRegistryKey(kEmgKey);
  const std::vector<platform::RegistryValue> values = platform::listRegistryValues(kProductKey);
  for (const RegistrySetting& setting : kInstallationRegistrySettings) {
    // After one failure the remaining settings are skipped, which keeps `done` false for the check
    // below.
    if (!done || holdsRegistryValue(values, setting.name)) continue;
    done = platform::writeRegistryText(kProductKey, setting.name, setting.text);
    changed = true;
  }
  if (!done) return "cannot write " + path + ": " + platform::systemErrorText(platform::lastSystemError());
  // A second run finds the key and all five values, so nothing is listed as written.
  if (changed) written.push_back(path);
  return {};
}

}  // namespace vostrel::kit
