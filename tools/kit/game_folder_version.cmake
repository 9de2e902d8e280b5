# Writes the kit's version as a C++ source: a digest of every source the game
# folder's files are made from, the kit's own and the program's writers it
# uses. Run at build time with ROOT (the source tree) and OUTPUT set; the
# source is only rewritten when the digest changes.

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/src/*.cpp" "${ROOT}/src/*.h" "${ROOT}/tools/kit/*.cpp"
     "${ROOT}/tools/kit/*.h")
list(SORT sources)
set(listing "")
foreach(source IN LISTS sources)
  file(SHA256 "${ROOT}/${source}" digest)
  string(APPEND listing "${source} ${digest}\n")
endforeach()
string(SHA256 version "${listing}")

file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT [[
// Made at build time from the kit's sources; see game_folder_version.cmake.
#include "kit/game_folder/kit_stamp.h"

namespace vostrel::kit {

std::string_view kitVersion() { return "@version@"; }

}  // namespace vostrel::kit
]])
