/*
 * Opens a scenario table file and reads its start; a missing file and a bad start both give 0.
 */
#include "data/files/tables/record_table_file.h"

namespace vostrel {

int16_t openTableFile(InputFile& file, std::string_view baseName, size_t minimumRecordBytes, TableStart& start) {
  const int16_t extension = openScenarioFile(file, baseName);
  if (extension == 0 || !readTableStart(file.stream(), minimumRecordBytes, start)) return 0;
  return extension;
}

}  // namespace vostrel
