#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vostrel::platform {

// File names are compared the way the program's original file system did:
// without regard to letter case, ASCII letters only.
char foldAsciiCase(char c);
bool equalIgnoringCase(std::string_view a, std::string_view b);

// The order of every listing: case-insensitive, ties broken by plain byte
// order so that names differing only in case still come out the same way
// on every run.
bool precedesInListing(std::string_view a, std::string_view b);
void sortAsListing(std::vector<std::string>& names);

}  // namespace vostrel::platform
