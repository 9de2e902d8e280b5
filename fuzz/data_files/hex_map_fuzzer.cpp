// The hex map file, read into a map and a window shaped by the input.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "data/files/hex_map_file.h"
#include "data/files/scenario_file_io.h"
#include "data/game_database.h"
#include "harness/fuzz_inputs.h"
#include "harness/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vostrel;
  // Guards the reads of data[0] to data[4] and the subtraction below, which would wrap round in
  // size_t. Exactly five bytes pass and give an empty map file.
  if (size < fuzz::kHexMapSettingBytes) return 0;
  const fuzz::HexMapSetting setting{data[0], data[1], data[2], data[3], data[4]};
  fuzz::restoreSmallScenario();
  fuzz::clearScratchFolder();
  // Shaped after the scenario is restored, so the reader meets the input's sizes. Either can be 0,
  // giving no columns or empty ones.
  gameDatabase().hexMap = HexMap(setting.columns, std::vector<HexCell>(setting.rows));
  activeScenario().windowed = setting.windowed;
  activeScenario().windowOffsetColumn = setting.windowOffsetColumn;
  activeScenario().windowOffsetRow = setting.windowOffsetRow;
  fuzz::writeScratchFile(fuzz::dataFileName(kHexMapFileName, kFirstExtension),
                         std::span(data + fuzz::kHexMapSettingBytes, size - fuzz::kHexMapSettingBytes));
  readHexMapFile();
  return 0;
}
