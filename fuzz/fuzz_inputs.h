#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/files/country_data_file.h"
#include "data/files/formation_area_file.h"
#include "data/files/formation_files.h"
#include "data/files/map_object_files.h"
#include "data/files/rule_table_files.h"
#include "data/files/string_data_file.h"
#include "data/files/unit_files.h"

namespace vostrel::fuzz {

// What the leading bytes of each target's input mean. The seed generator
// writes its valid files in the same layout, so both sides read it from here.

// A scenario file and the reader that takes it from the scenario folder.
struct ScenarioFileReader {
  std::string_view baseName;
  bool (*read)();
  // A table that must be there for the file to be read at all (the main table
  // beside a variant file); it is written empty. None when empty.
  std::string_view requiredTable = {};
  int16_t requiredVersion = 0;
};

// The scenario table target: the first byte picks the reader (modulo their
// count), the rest is the file under the first extension.
inline constexpr std::array kScenarioTableReaders = {
    ScenarioFileReader{kUnitFileName, readUnitFiles},
    ScenarioFileReader{kVariantUnitFileName, readUnitFiles, kUnitFileName, kUnitFileVersion},
    ScenarioFileReader{kFormationFileName, readFormationFiles},
    ScenarioFileReader{kVariantFormationFileName, readFormationFiles, kFormationFileName, kFormationFileVersion},
    ScenarioFileReader{kObjectiveFileName, readObjectiveFile},
    ScenarioFileReader{kSupplyFileName, readSupplyFile},
    ScenarioFileReader{kReinforcementFileName, readReinforcementFile},
    ScenarioFileReader{kStrongPointFileName, readStrongPointFile},
    ScenarioFileReader{kBridgeFileName, readBridgeFile},
    ScenarioFileReader{kOmaFileName, readOmaFile},
    ScenarioFileReader{kUnknownTypeFileName, readUnknownTypeFile},
    ScenarioFileReader{kTerrainTypeFileName, readTerrainTypeFile},
    ScenarioFileReader{kCrtFileName, readCrtFile},
    ScenarioFileReader{kAiRegionFileName, readAiRegionFile},
    ScenarioFileReader{kCountryDataFileName, readCountryDataFile},
    ScenarioFileReader{kStringDataFileName, readStringDataFile},
    ScenarioFileReader{kFormationAreaFileName, readFormationAreaFile},
};

// The "vts" target: the same, for the readers that convert a file found under
// the second extension; the rest is that file.
inline constexpr std::array kSecondExtensionReaders = {
    ScenarioFileReader{kUnitFileName, readUnitFiles},
    ScenarioFileReader{kTerrainTypeFileName, readTerrainTypeFile},
    ScenarioFileReader{kCrtFileName, readCrtFile},
    ScenarioFileReader{kCountryDataFileName, readCountryDataFile},
};

// The hex map target: the map's shape and the scenario's window before the
// read, then the map file.
struct HexMapSetting {
  uint8_t columns = 0;
  uint8_t rows = 0;
  uint8_t windowed = 0;
  uint8_t windowOffsetColumn = 0;
  uint8_t windowOffsetRow = 0;
};
inline constexpr size_t kHexMapSettingBytes = 5;

// The data-file header target: the first byte picks the text reader (even:
// the plain one, odd: the checked one of the scenario data files), the rest
// is a header followed by texts.

// The picture targets: the first byte picks the picture the entry is loaded
// as (modulo their count), the rest is the archive entry.
enum class PictureUse : uint8_t { Plain, ColourKeyed, ScreenBackground, ScreenWork };
inline constexpr size_t kPictureUseCount = 4;

// The other targets take the whole input as their file: the ".qvr" archive,
// the ".qvg" definition file, a side's computer-opponent file, "ScenarioData"
// and "BattleData".

}  // namespace vostrel::fuzz
