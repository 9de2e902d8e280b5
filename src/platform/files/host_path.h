#pragma once

#include <string>
#include <string_view>

namespace vostrel::platform {

// The program builds Windows-style paths ("\SaveGame\Results.txt",
// programFolder + "\Scenarios\" + name); this turns one into the path of the
// host file system. Backslashes become slashes and repeated separators
// collapse. Each component that exists is matched without regard to case:
// the exact name when it exists, else the first name of the sorted listing
// that equals it ignoring case. From the first component that exists in no
// letter case on, the rest is kept as given, so a new file keeps its name.
// "." and ".." pass through, relative paths stay relative, a trailing
// separator stays. A path holding a NUL byte names no file: the result is
// empty, which every call of this layer refuses.
std::string toHostPath(std::string_view programPath);

// `folder` and `name` joined by one slash; `name` alone when `folder` is empty.
std::string joinHostPath(std::string_view folder, std::string_view name);
// The same in the program's own form, with a backslash.
std::string joinProgramPath(std::string_view folder, std::string_view name);

// The folder of a host path: all before its last slash, "/" for a name at
// the root, "." for a bare name.
std::string folderOfHostPath(const std::string& hostPath);

// The check for every name that comes from outside input before it reaches
// the file system: a single path component, so it cannot climb out of the
// folder it is put in. Refuses the empty name, "." and "..", and names holding
// '\\', '/', ':' or a NUL byte.
bool isSingleComponentName(std::string_view name);

}  // namespace vostrel::platform
