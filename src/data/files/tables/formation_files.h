#pragma once

#include <cstdint>
#include <string_view>

#include "data/files/tables/table_with_variants.h"
#include "data/serializers/formation_serializers.h"

namespace vostrel {

inline constexpr std::string_view kFormationFileName = "formation";
inline constexpr std::string_view kVariantFormationFileName = "varformations";
inline constexpr int16_t kFormationFileVersion = kFormationWriteVersion;

// Writes the formations to "formation" and, when there are any, the variant
// formations to "varformations"; an older "varformations" is left in place
// when there are none. False when a file cannot be written.
bool writeFormationFiles();

// Reads "formation" and "varformations" (the latter may be missing) into the
// formations and the variant formations, upgrading older formats; old files
// also give the units their formation keys. Both lists are emptied first and
// stay empty unless both files are read whole; false when "formation" is
// missing or a file is corrupt.
bool readFormationFiles();
// The same read, telling a missing "formation" from a file that is there but
// cannot be opened or read whole, and which of the two that is.
TableFilesRead readFormationFilePair();

}  // namespace vostrel
