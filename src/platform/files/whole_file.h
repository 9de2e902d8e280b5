#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel::platform {

// Writes `bytes` as the whole file at a host path, used as given. The bytes go
// to a new file created exclusively beside it (a name no one holds, no link
// followed), which is renamed over the old file at the end: a failed write
// (disk full, a file size limit, a kill) leaves the old file as it was and no
// file behind. A replaced file keeps its permissions; a new one takes those
// the process's mask allows. A symbolic link under the name is replaced, never
// written through. On failure lastSystemError() tells why.
bool writeWholeHostFile(const std::string& hostPath, std::span<const uint8_t> bytes);
// The same at a program path (see toHostPath).
bool writeWholeFile(std::string_view programPath, std::span<const uint8_t> bytes);

// The same, the file readable and writable by its owner alone (mode 0600),
// whatever the replaced file allowed: for files that hold a secret.
bool writeOwnerOnlyFile(std::string_view programPath, std::span<const uint8_t> bytes);
bool writeOwnerOnlyHostFile(const std::string& hostPath, std::span<const uint8_t> bytes);

// The same for a name that must be new: fails with EEXIST, touching nothing,
// when a file, folder or link already holds it, so two writers never take
// the same name. The bytes appear under it whole or not at all.
bool createWholeHostFile(const std::string& hostPath, std::span<const uint8_t> bytes);
bool createWholeFile(std::string_view programPath, std::span<const uint8_t> bytes);

// For a caller that puts several files in place together: writes `bytes` to
// a new file created exclusively beside the file at a host path (a hidden name
// no one holds, no link followed), made with the permissions of the file it is
// to replace. Its host path, which the caller renames over the file or
// removes; none, nothing left behind and lastSystemError() telling why, when
// it could not be written whole. The caller holds the folder's lock for
// writing (sets/folder_lock.h) until the temporary is renamed or removed.
// Its name ends in `suffix`.
std::optional<std::string> writeTemporaryBesideHostFile(const std::string& hostPath, std::span<const uint8_t> bytes,
                                                        std::string_view suffix = ".tmp");

// A hidden name of the program's own beside the file at a host path, one of
// many drawn at random: ".vostrel-" and digits, then `suffix`. It may be
// taken; the caller creates it exclusively and draws again when it is.
std::string temporaryNameBeside(const std::string& hostPath, std::string_view suffix = ".tmp");

// Whether a read goes through a symbolic link under the name.
enum class Links { follow, refuse };

// Reads the regular file at a host path, used as given, to its end, whatever
// size the system reports for it (files under /proc report 0). None when it
// cannot be opened or read, is no regular file, or holds more than `maxBytes`
// (lastSystemError() is then EFBIG); with Links::refuse also when the name is
// a symbolic link (ELOOP).
std::optional<std::vector<uint8_t>> readWholeHostFile(const std::string& hostPath, size_t maxBytes,
                                                      Links links = Links::follow);

}  // namespace vostrel::platform
