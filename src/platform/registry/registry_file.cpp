#include "platform/registry/registry.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <unordered_set>

#include "platform/files/name_order.h"

namespace vostrel::platform {

// The file is text, one line each:
//
//   vostrel registry            the first line
//   [software\Orvane\Vostrel]   a key, its values on the lines below it
//   CursorTweenValue=word:0000002A
//   UpdateFtpUser=text:qlm
//   end                         the last line: a file cut short has none
//
// Paths, names and texts escape as "%XX" (two hexadecimal digits) the bytes
// that would end a line or a field: controls, DEL, '%', '=', '[' and ']'.
// Anything else is no registry file and is read as none, whole.

namespace {

constexpr std::string_view kRegistryHeadLine = "vostrel registry";
constexpr std::string_view kRegistryEndLine = "end";
constexpr std::string_view kRegistryWordTag = "word:";
constexpr std::string_view kRegistryTextTag = "text:";
constexpr char kRegistryHexDigits[] = "0123456789ABCDEF";

bool isRegistryEscapedByte(uint8_t byte) {
  return byte < 0x20 || byte == 0x7F || byte == '%' || byte == '=' || byte == '[' || byte == ']';
}

void appendRegistryField(std::string& out, std::string_view field) {
  for (const char c : field) {
    const auto byte = static_cast<uint8_t>(c);
    if (isRegistryEscapedByte(byte)) {
      out += '%';
      out += kRegistryHexDigits[byte >> 4];
      out += kRegistryHexDigits[byte & 0x0F];
    } else {
      out += c;
    }
  }
}

int registryHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = foldAsciiCase(c);
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

std::optional<std::string> decodeRegistryField(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (size_t at = 0; at < field.size(); ++at) {
    const auto byte = static_cast<uint8_t>(field[at]);
    if (byte != '%') {
      if (isRegistryEscapedByte(byte)) return std::nullopt;
      out += field[at];
      continue;
    }
    if (field.size() - at < 3) return std::nullopt;
    const int high = registryHexDigit(field[at + 1]);
    const int low = registryHexDigit(field[at + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high << 4 | low);
    at += 2;
  }
  return out;
}

std::optional<uint32_t> decodeRegistryWord(std::string_view digits) {
  if (digits.size() != 8 || !std::all_of(digits.begin(), digits.end(), [](char c) { return registryHexDigit(c) >= 0; }))
    return std::nullopt;
  uint32_t word = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), word, 16);
  return word;
}

std::optional<RegistryValue> parseRegistryValueLine(std::string_view line) {
  const size_t equals = line.find('=');
  if (equals == line.npos) return std::nullopt;
  std::optional<std::string> name = decodeRegistryField(line.substr(0, equals));
  const std::string_view data = line.substr(equals + 1);
  if (!name) return std::nullopt;
  RegistryValue value{.name = std::move(*name)};
  if (data.starts_with(kRegistryWordTag)) {
    const std::optional<uint32_t> word = decodeRegistryWord(data.substr(kRegistryWordTag.size()));
    if (!word) return std::nullopt;
    value.word = *word;
    return value;
  }
  if (!data.starts_with(kRegistryTextTag)) return std::nullopt;
  std::optional<std::string> text = decodeRegistryField(data.substr(kRegistryTextTag.size()));
  if (!text) return std::nullopt;
  value.isText = true;
  value.text = std::move(*text);
  return value;
}

// What the reader has taken so far: the keys, and the names already used,
// folded to one case, so that a repeat is found at once however long the
// file (a hostile file of many short lines must not take quadratic time).
struct RegistryReading {
  std::vector<RegistryKey> keys;
  std::unordered_set<std::string> keyPaths;
  std::unordered_set<std::string> lastKeyValueNames;
};

std::string foldedRegistryName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = foldAsciiCase(c);
  return folded;
}

// Adds the line to the keys; false when it is no key or value line, or names
// a key or a value a second time.
bool addRegistryLine(RegistryReading& reading, std::string_view line) {
  if (line.starts_with('[')) {
    if (!line.ends_with(']') || line.size() < 2) return false;
    std::optional<std::string> path = decodeRegistryField(line.substr(1, line.size() - 2));
    if (!path || !isRegistryKeyPath(*path) || !reading.keyPaths.insert(foldedRegistryName(*path)).second) return false;
    reading.keys.push_back({.path = std::move(*path)});
    reading.lastKeyValueNames.clear();
    return true;
  }
  std::optional<RegistryValue> value = parseRegistryValueLine(line);
  if (!value || reading.keys.empty() || !reading.lastKeyValueNames.insert(foldedRegistryName(value->name)).second) {
    return false;
  }
  reading.keys.back().values.push_back(std::move(*value));
  return true;
}

}  // namespace

bool isRegistryKeyPath(std::string_view path) {
  return !path.empty() && !path.starts_with('\\') && !path.ends_with('\\') && path.find("\\\\") == path.npos;
}

std::optional<std::vector<RegistryKey>> parseRegistryFile(std::span<const uint8_t> bytes) {
  std::string_view rest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  RegistryReading reading;
  bool headRead = false;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    if (end == rest.npos) return std::nullopt;
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    if (!headRead) {
      if (line != kRegistryHeadLine) return std::nullopt;
      headRead = true;
    } else if (line == kRegistryEndLine) {
      return rest.empty() ? std::optional(std::move(reading.keys)) : std::nullopt;
    } else if (!addRegistryLine(reading, line)) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::vector<uint8_t> formatRegistryFile(const std::vector<RegistryKey>& keys) {
  std::string out(kRegistryHeadLine);
  out += '\n';
  for (const RegistryKey& key : keys) {
    out += '[';
    appendRegistryField(out, key.path);
    out += "]\n";
    for (const RegistryValue& value : key.values) {
      appendRegistryField(out, value.name);
      out += '=';
      if (value.isText) {
        out += kRegistryTextTag;
        appendRegistryField(out, value.text);
      } else {
        out += kRegistryWordTag;
        for (int shift = 28; shift >= 0; shift -= 4) out += kRegistryHexDigits[(value.word >> shift) & 0x0F];
      }
      out += '\n';
    }
  }
  out += kRegistryEndLine;
  out += '\n';
  return {out.begin(), out.end()};
}

}  // namespace vostrel::platform
