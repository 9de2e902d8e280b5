#include "platform/files/wildcard_match.h"

#include "platform/files/name_order.h"

namespace vostrel::platform {

bool matchesWildcard(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") return true;
  // Greedy scan that goes back only to the last '*' on a mismatch: at worst
  // pattern length times name length, never exponential, whatever the pattern.
  constexpr size_t none = std::string_view::npos;
  size_t p = 0;
  size_t n = 0;
  size_t lastStar = none;
  size_t nameAtStar = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      lastStar = p++;
      nameAtStar = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || foldAsciiCase(pattern[p]) == foldAsciiCase(name[n]))) {
      ++p;
      ++n;
    } else if (lastStar != none) {
      p = lastStar + 1;
      n = ++nameAtStar;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace vostrel::platform
