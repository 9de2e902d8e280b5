#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/files/string_data_file.h"
#include "data/files/tables/country_data_file.h"
#include "data/files/tables/formation_area_file.h"
#include "data/files/tables/formation_files.h"
#include "data/files/tables/map_object_files.h"
#include "data/files/tables/rule_table_files.h"
#include "data/files/tables/unit_files.h"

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

// The picture archive target: kArchiveControlBytes control bytes, then the
// ".qvr" archive (an input shorter than the control bytes reads as zeros
// after its end and an empty archive file). Before the archive is written,
// every directory record whose second name is a single plain name (no
// folder, no drive; see platform::isSingleComponentName) gets the path of
// that name in the target's scratch folder as its second name, so that the
// entry is made from a file the target can write and replace. The writers
// then run in this order on the archive: an add of a new file, a replace of
// an entry's source, a delete, createArchiveFile (when asked) and a checksum
// flag change of an entry opened from the archive.
struct ArchiveControls {
  uint8_t flags = 0;  // kArchive... bits below
  // The added file's length is n * n / 8 bytes (0 to 8128).
  uint8_t addLength = 0;
  // Which of the entries made from a plain name is replaced (modulo their
  // count); with none, the entry just added is replaced.
  uint8_t replaceChoice = 0;
  uint8_t replaceLength = 0;  // as addLength
  // Which entry name is deleted: that of entry n modulo (count + 1); the
  // count itself names no entry.
  uint8_t deleteChoice = 0;
  // Which entry name is opened for the checksum flag change (modulo the count).
  uint8_t flagChoice = 0;
  // kArchiveFix... bits below: changes to the archive before it is written.
  uint8_t fixes = 0;
};
inline constexpr size_t kArchiveControlBytes = 7;
inline constexpr uint8_t kArchiveAddScrambled = 0x01;
inline constexpr uint8_t kArchiveAddChecksummed = 0x02;
inline constexpr uint8_t kArchiveReplaceScrambled = 0x04;
inline constexpr uint8_t kArchiveReplaceChecksummed = 0x08;
// The checksum flag written: set (with its verification) or cleared.
inline constexpr uint8_t kArchiveSetChecksumFlag = 0x10;
// The added file is a text entry (kind 1), else of kind 0.
inline constexpr uint8_t kArchiveAddAsText = 0x20;
// createArchiveFile is called on the archive (it must refuse) and on a new name.
inline constexpr uint8_t kArchiveCreate = 0x40;
// Every entry is read again through every reader after the writers.
inline constexpr uint8_t kArchiveReadAfterWriting = 0x80;
// The header's file size is set to the archive's length, which the writers
// require: inputs that grow or shrink stay archives the writers rewrite.
inline constexpr uint8_t kArchiveFixFileSize = 0x01;

inline constexpr std::array<uint8_t, kArchiveControlBytes> encodeArchiveControls(const ArchiveControls& controls) {
  return {controls.flags,        controls.addLength,  controls.replaceChoice, controls.replaceLength,
          controls.deleteChoice, controls.flagChoice, controls.fixes};
}

// The control bytes at the input's start; missing ones are 0.
inline ArchiveControls decodeArchiveControls(const uint8_t* data, size_t size) {
  std::array<uint8_t, kArchiveControlBytes> bytes{};
  for (size_t k = 0; k < bytes.size() && k < size; ++k) bytes[k] = data[k];
  return {bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6]};
}

// The length a control byte gives a written file.
inline constexpr size_t archiveSourceLength(uint8_t control) { return size_t{control} * control / 8; }

// The demo replay target: the first byte chooses the recorded side turn of
// the demo battle whose start save the script is replayed over (modulo
// kDemoReplayTurnCount: the first turn the headless game records, then the
// first ones with a battle) and, divided by that count, the replay panel's
// mode the script is played in (modulo 4, plus 1: run, single step, to the
// next fire or battle, to the next battle), chosen again whenever the replay
// pauses; the rest is "ReplayScript.dat".
inline constexpr uint8_t kDemoReplayTurnCount = 4;
inline constexpr int16_t kDemoReplayModes = 4;
struct DemoReplayRun {
  uint8_t turn = 0;
  int16_t mode = 1;
};
constexpr DemoReplayRun demoReplayRun(uint8_t selector) {
  return {static_cast<uint8_t>(selector % kDemoReplayTurnCount),
          static_cast<int16_t>(selector / kDemoReplayTurnCount % kDemoReplayModes + 1)};
}
constexpr uint8_t demoReplaySelector(DemoReplayRun run) {
  return static_cast<uint8_t>(run.turn % kDemoReplayTurnCount + (run.mode - 1) % kDemoReplayModes * kDemoReplayTurnCount);
}

// The hostile-load target: the first byte (modulo kHostileLoadCount) chooses
// how the rest is read over a game of the demo battle in play; the rest is
// the save.
enum class HostileLoad : uint8_t {
  PlayerSave,             // loadGame of a player's save (kind 0)
  EmailTurnFile,          // loadGame of an e-mail turn file (kind 1)
  EmailGameWithScenario,  // the game loader's load of an e-mail turn file
  ReplayStartSave,        // "ReplaySave.sav" of a replay of the first recorded turn
};
inline constexpr uint8_t kHostileLoadCount = 4;
constexpr HostileLoad hostileLoad(uint8_t selector) { return static_cast<HostileLoad>(selector % kHostileLoadCount); }

// The other targets take the whole input as their file: the ".qvg"
// definition file, a side's computer-opponent file, "ScenarioData" and
// "BattleData".

}  // namespace vostrel::fuzz
