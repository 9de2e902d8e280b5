/*
 * Compares and sorts file names with A to Z folded to lower case and other bytes left alone,
 * whatever the locale. Equality and order share foldAsciiCase, so they agree on which names tie.
 */
#include "platform/files/name_order.h"

#include <algorithm>

namespace vostrel::platform {

char foldAsciiCase(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return foldAsciiCase(x) == foldAsciiCase(y); });
}

bool precedesInListing(std::string_view a, std::string_view b) {
  // Unsigned, so bytes above 127 sort after ASCII even where char is signed.
  const auto folded = [](char c) { return static_cast<unsigned char>(foldAsciiCase(c)); };
  const bool foldedLess = std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return folded(x) < folded(y); });
  if (foldedLess) return true;
  // Only ties go on to the byte comparison, which puts "Map" before "map".
  if (!equalIgnoringCase(a, b)) return false;
  return a < b;  // char_traits<char> compares as unsigned char
}

void sortAsListing(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return precedesInListing(a, b); });
}

}  // namespace vostrel::platform
