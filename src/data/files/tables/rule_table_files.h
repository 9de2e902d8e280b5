#pragma once

#include <cstdint>
#include <string_view>

namespace vostrel {

inline constexpr std::string_view kUnknownTypeFileName = "unknown";
inline constexpr std::string_view kTerrainTypeFileName = "terrainData";
inline constexpr std::string_view kCrtFileName = "crtData";
inline constexpr std::string_view kAiRegionFileName = "region";

inline constexpr int16_t kUnknownTypeFileVersion = 30;
inline constexpr int16_t kTerrainTypeFileVersion = 20;
inline constexpr int16_t kCrtFileVersion = 20;

// Unknown-type files older than this are not read.
inline constexpr int16_t kOldestUnknownTypeFileVersion = 30;

// Each writer writes its table to the scenario folder under the first
// extension; false when the file cannot be written. Each reader returns false
// when the file is missing under both extensions or corrupt.

// The unknown types are emptied first and stay empty for files before
// kOldestUnknownTypeFileVersion.
bool writeUnknownTypeFile();
bool readUnknownTypeFile();

// All terrain types are written and read whatever the count word says. The
// terrain types keep their previous values unless the whole file was read;
// a second-extension file is converted after reading.
bool writeTerrainTypeFile();
bool readTerrainTypeFile();

// The combat results tables are emptied first; a second-extension file is
// converted after reading.
bool writeCrtFile();
bool readCrtFile();

// The regions are emptied first. Files without region blocks give each region
// its index as its number; region hexes are moved into the scenario's window.
bool writeAiRegionFile();
bool readAiRegionFile();

}  // namespace vostrel
