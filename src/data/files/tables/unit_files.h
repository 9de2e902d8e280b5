#pragma once

#include <cstdint>
#include <string_view>

#include "data/files/tables/table_with_variants.h"
#include "data/serializers/unit_serializers.h"

namespace vostrel {

inline constexpr std::string_view kUnitFileName = "newunits";
inline constexpr std::string_view kVariantUnitFileName = "varunits";
inline constexpr int16_t kUnitFileVersion = kUnitStateWriteVersion;

// Writes the units to "newunits" and, when there are any, the variant units
// to "varunits"; an older "varunits" is left in place when there are none.
// False when a file cannot be written.
bool writeUnitFiles();

// Reads "newunits" and "varunits" (the latter may be missing) into the units
// and the variant units, upgrading older formats. Both lists are emptied
// first and stay empty unless both files are read whole; false when
// "newunits" is missing or a file is corrupt.
bool readUnitFiles();
// The same read, telling a missing "newunits" from a file that is there but
// cannot be opened or read whole, and which of the two that is.
TableFilesRead readUnitFilePair();

}  // namespace vostrel
