#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vostrel {

// The words the scenario loader gives for a data file it could not take.
inline constexpr std::string_view kDataFileMissingWords = "missing";
inline constexpr std::string_view kDataFileCannotBeOpened = "cannot be opened";
inline constexpr std::string_view kDataFileCannotBeReadWhole = "cannot be read whole";
inline constexpr std::string_view kDataFileUnreadableVersion = "unreadable version";

// The program path of the data file `baseName` as `folder` holds it: under
// the first extension when the folder holds that, else under the second, with
// the letter case the folder gives the name. None when it holds neither.
std::optional<std::string> heldDataFilePath(std::string_view folder, std::string_view baseName);

// Why the data file at `path`, which its reader refused, cannot be read: it
// cannot be opened; its version is one its reader refuses ("unknown" before
// version 30); otherwise it cannot be read whole (it ends early,
// or a count or a text length in it is more than the rest of it can hold).
std::string_view whyDataFileIsUnreadable(std::string_view path, std::string_view baseName);

// Whether the file at `path` is a table file whose count word is 0. The
// reader of "prescribedData" reads nothing from such a file and returns
// false; the load takes that as no failure.
bool tableFileCountsNoRecords(std::string_view path);

}  // namespace vostrel
