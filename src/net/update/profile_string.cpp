#include "net/update/profile_string.h"

#include <optional>

#include "platform/files/name_order.h"

namespace vostrel {
namespace {

constexpr std::string_view kProfileBlanks = " \t\v\f";

std::string_view trimProfileBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(kProfileBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kProfileBlanks);
  return text.substr(first, last - first + 1);
}

// The name of a "[name]" line; none for any other line.
std::optional<std::string_view> profileSectionNameOf(std::string_view line) {
  if (line.empty() || line.front() != '[') return std::nullopt;
  const size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return trimProfileBlanks(line.substr(1, close - 1));
}

std::string_view withoutProfileQuotes(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The value of the key within the first section of the name; the default
// when either is missing or the key's line has no "=".
std::string_view findProfileValue(std::string_view text, std::string_view section, std::string_view key,
                                  std::string_view defaultValue) {
  bool inSection = false;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    const std::string_view line = trimProfileBlanks(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (const std::optional<std::string_view> name = profileSectionNameOf(line)) {
      // Only the first section of the name is searched.
      if (inSection) break;
      inSection = platform::equalIgnoringCase(*name, section);
      continue;
    }
    if (!inSection) continue;
    const size_t equals = line.find('=');
    if (!platform::equalIgnoringCase(trimProfileBlanks(line.substr(0, equals)), key)) continue;
    if (equals == std::string_view::npos) return defaultValue;
    return withoutProfileQuotes(trimProfileBlanks(line.substr(equals + 1)));
  }
  return defaultValue;
}

}  // namespace

std::string readProfileString(std::string_view fileText, std::string_view section, std::string_view key,
                              std::string_view defaultValue, size_t bufferSize) {
  std::string_view value = findProfileValue(fileText, section, key, defaultValue);
  value = value.substr(0, value.find('\0'));
  if (bufferSize == 0) return {};
  return std::string(value.substr(0, bufferSize - 1));
}

}  // namespace vostrel
