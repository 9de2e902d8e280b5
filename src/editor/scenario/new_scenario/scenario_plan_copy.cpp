/*
 * Copies a plan's files one suffix at a time, reading each file whole and passing its bytes on to
 * writeDataFile. The first copy that fails ends the run, so a suffix after it is not tried.
 */
#include "editor/scenario/new_scenario/scenario_plan_copy.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "data/files/ai_plan_files.h"
#include "data/files/data_file_batch.h"
#include "data/files/scenario_file_io.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"

namespace vostrel {

namespace {

constexpr std::array<std::string_view, 2> kPlanFileSuffixes{kAxisAiFileSuffix, kAlliedAiFileSuffix};

bool copyPlanFile(const std::string& fileName, const std::string& fromFolder, const std::string& toFolder) {
  const std::string from = platform::joinProgramPath(fromFolder, fileName);
  if (!platform::isFile(from)) return true;
  // The read is bounded by kMaxDataFileBytes. On failure the source path is noted, because the
  // destination has not been touched yet.
  const std::optional<std::vector<uint8_t>> bytes =
      platform::readWholeHostFile(platform::toHostPath(from), static_cast<size_t>(kMaxDataFileBytes));
  if (!bytes) return noteDataFileSystemFailure(from);
  const std::string to = platform::joinProgramPath(toFolder, fileName);
  return writeDataFile(to, to, *bytes);
}

}  // namespace

bool copyScenarioPlanFiles(const std::string& planName, const std::string& fromFolder, const std::string& toFolder) {
  // The name becomes part of a joined path below, so one with folder parts must not get that far.
  if (!platform::isSingleComponentName(planName)) return true;
  for (const std::string_view suffix : kPlanFileSuffixes) {
    const std::string fileName = dataFileName(planName + std::string(suffix), kAiFileExtension);
    if (!copyPlanFile(fileName, fromFolder, toFolder)) return false;
  }
  return true;
}

}  // namespace vostrel
