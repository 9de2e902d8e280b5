#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <string>
#include <vector>

#include "platform/files/sets/file_set.h"

namespace vostrel::platform {

// A file set's journal: a first line "vostrel file set 1", then for each
// member its file's host path, its backup's name and its temporary's name,
// each ended by a zero byte (an empty name for none), then the line "end".
// The backup and the temporary lie beside their file.

// An open set's journal, and the same journal once its set is kept, which
// only waits for the backups it names to go.
inline constexpr std::string_view kJournalSuffix = ".set";
inline constexpr std::string_view kKeptSetSuffix = ".kept";

std::vector<uint8_t> encodeSetJournal(const std::vector<FileSetMember>& members);

// The members as written; none when the bytes are no whole journal, or name
// a file by a path that is not absolute, or a backup or temporary that is not
// one of the program's hidden names.
std::optional<std::vector<FileSetMember>> decodeSetJournal(std::span<const uint8_t> bytes);

}  // namespace vostrel::platform
