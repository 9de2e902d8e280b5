#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel::platform {

enum class FindKind { Files, Folders, Any };

// The names (not paths) in a folder that match a program-path pattern whose
// last component may hold '*' and '?' ("Scenarios\*.*", "Data\newunits.tev"),
// matched ignoring case and sorted as listings are (see name_order.h).
// A link counts as what it points to; "." and ".." never come back, nor
// anything that is neither a regular file nor a folder.
std::vector<std::string> findFiles(std::string_view pattern, FindKind kind = FindKind::Files);

// What a folder walk does after visiting a folder.
enum class WalkStep { Continue, SkipChildren, Stop };

// Visits `root` and every folder below it, depth first, each folder's
// sub-folders in listing order; `visit` gets a host path and says whether to
// go on, to leave that folder's sub-folders out, or to stop the walk. Symbolic links below `root` are never entered, so the
// walk stays below it and a link loop cannot trap it. Nothing is visited when
// `root` is not a folder.
void walkFolders(std::string_view root, const std::function<WalkStep(const std::string& folderPath)>& visit);

}  // namespace vostrel::platform
