/*
 * Runs one scenario file reader on one input, with the global data and the scratch folder reset
 * first so that the result depends on that input alone.
 */
#include "scenario_file_run.h"

#include <optional>

#include "data/serializers/data_file_header.h"
#include "data/files/scenario_file_io.h"
#include "fuzz_support.h"

namespace vostrel::fuzz {

void runSelectedScenarioFileReader(std::span<const ScenarioFileReader> readers, std::string_view extension,
                                   const uint8_t* data, size_t size) {
  const std::optional<SelectedInput> input = splitSelector(data, size);
  if (!input) return;
  // The modulo keeps any byte in range: with 17 readers, selector 20 picks index 3.
  const ScenarioFileReader& reader = readers[input->selector % readers.size()];
  restoreSmallScenario();
  clearScratchFolder();
  if (!reader.requiredTable.empty()) {
    DataStream empty = DataStream::writer();
    // A record count of 0 makes the header the whole table.
    writeTableFileHeader(empty, reader.requiredVersion, 0);
    writeScratchFile(dataFileName(reader.requiredTable, kFirstExtension), empty.written());
  }
  writeScratchFile(dataFileName(reader.baseName, extension), input->rest);
  reader.read();
}

}  // namespace vostrel::fuzz
