#pragma once

#include <string_view>

namespace vostrel::platform {

// Every file the program makes for its own use beside a user's files (a
// temporary on its way to a name, a set's backup or journal, a copy in
// progress) is hidden under this prefix, so a start's recovery can tell them
// from the user's own.
inline constexpr std::string_view kOwnNamePrefix = ".vostrel-";

// What such a name ends in: a file on its way to a name, which no one needs
// once its writer is gone, and a set's backup, which its set's recovery
// needs wherever the set's journal lies.
inline constexpr std::string_view kTemporarySuffix = ".tmp";
inline constexpr std::string_view kBackupSuffix = ".bak";

}  // namespace vostrel::platform
