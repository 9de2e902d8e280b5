#pragma once

#include <string_view>

namespace vostrel::platform {

// Whether a file name matches a listing pattern: '*' stands for any run of
// characters, '?' for exactly one, everything else for itself ignoring case.
// "*.*" matches every name, with a dot or without, as it always did for the
// program's listings.
bool matchesWildcard(std::string_view pattern, std::string_view name);

}  // namespace vostrel::platform
