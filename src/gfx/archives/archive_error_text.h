#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vostrel {

// What an archive error code (3001 to 3019, and -2) means, in plain words for
// a message; "an unknown archive error" for a code the archives never set.
std::string_view archiveErrorMeaning(int32_t code);

// "error 3001 (a file cannot be opened or created, ...)": the code and its meaning.
std::string describeArchiveError(int32_t code);

}  // namespace vostrel
