#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vostrel::platform {

// Every path here is a program path (see toHostPath).

// The longest current folder the program's folder texts can hold.
constexpr size_t kMaxFolderLength = 255;
// The longest path the program builds from a folder and a name.
constexpr size_t kMaxPathLength = kMaxFolderLength;

// Size of a regular file; -1 when there is none under the path.
int64_t fileSize(std::string_view path);
bool isFile(std::string_view path);
bool isFolder(std::string_view path);
// A folder itself, not a link to one (folder walks never follow links).
bool isRealFolder(std::string_view path);
bool isSymbolicLink(std::string_view path);
// A regular file itself, not a link to one, that no one but its owner may
// read, write or run.
bool isOwnerOnlyFile(std::string_view path);
// When the file or folder was last written, in seconds since 1970; 0 when
// there is none under the path.
int64_t lastWriteSeconds(std::string_view path);

// Copies `from` over `to`, replacing it. The bytes go to a temporary file in
// the target's folder that is renamed over the target at the end, so a failed
// copy leaves the target as it was and no half file behind.
bool copyFile(std::string_view from, std::string_view to);
bool deleteFile(std::string_view path);
// Cuts the file (or extends it with zeros) to `length` bytes.
bool truncateFile(std::string_view path, int64_t length);
// An existing folder is no error; the parent folder must exist.
bool createFolder(std::string_view path);

// The current folder as a host path; empty when it is longer than
// kMaxFolderLength or cannot be read.
std::optional<std::string> currentFolder();
bool changeFolder(std::string_view path);
// The folder that changing into `base` and then into `path` would reach, as
// currentFolder would give it, without changing the process's current folder
// (other threads resolve relative paths against it). None when that is no
// folder or is longer than kMaxFolderLength.
std::optional<std::string> resolveFolder(std::string_view base, std::string_view path);

}  // namespace vostrel::platform
