/*
 * Hands out this machine's player identifier from the registry, making and storing a random one
 * when the value is absent. `id` is set only when the result is 0, so on failure the caller keeps
 * what it put there.
 */
#include "net/secure/profile_id.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "net/secure/registry_keys.h"
#include "platform/files/name_order.h"
#include "platform/registry/registry.h"

namespace vostrel {

namespace {

constexpr int kProfileIdKeyFailed = 6;
constexpr int kProfileIdNotMade = 9;
constexpr int kProfileIdNotText = 10;

// Searches the list of values rather than asking for a text, so a value of the other kind is found
// too and getProfileId can refuse it.
std::optional<platform::RegistryValue> storedProfileId() {
  std::vector<platform::RegistryValue> values = platform::listRegistryValues(kMakerKey);
  const auto found = std::find_if(values.begin(), values.end(), [](const platform::RegistryValue& value) {
    return platform::equalIgnoringCase(value.name, kProfileIdValue);
  });
  if (found == values.end()) return std::nullopt;
  return std::move(*found);
}

}  // namespace

int getProfileId(platform::Guid& id) {
  if (!platform::createRegistryKey(kMakerKey)) return kProfileIdKeyFailed;
  if (const std::optional<platform::RegistryValue> stored = storedProfileId()) {
    // A value of the other kind is no identifier either, and is not replaced.
    const std::optional<platform::Guid> parsed = stored->isText ? platform::guidFromText(stored->text) : std::nullopt;
    if (!parsed) return kProfileIdNotText;
    id = *parsed;
    return 0;
  }
  const std::optional<platform::Guid> made = platform::newRandomGuid();
  if (!made) return kProfileIdNotMade;
  // Stored before `id` is set, so no caller is given a new identifier that could not be written.
  if (!platform::writeRegistryText(kMakerKey, kProfileIdValue, platform::guidText(*made))) return kProfileIdKeyFailed;
  id = *made;
  return 0;
}

}  // namespace vostrel
