#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vostrel {

// One value of an INI file's text, read as the system's profile calls read
// it. Sections ("[name]") and keys ("key = value") match without regard to
// letter case; blanks around names and values are dropped, and so is one pair
// of like quotes around a value. Only the first section of the name is
// searched, and its first line for the key counts; a line without "=" holds no
// value. The default stands for a missing value. The result is cut to
// `bufferSize` - 1 characters, as a buffer of that size with its NUL holds it,
// and ends at a NUL byte of the text.
std::string readProfileString(std::string_view fileText, std::string_view section, std::string_view key,
                              std::string_view defaultValue, size_t bufferSize);

}  // namespace vostrel
