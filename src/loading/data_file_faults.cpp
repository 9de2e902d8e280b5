/*
 * Finds the name a folder really gives a data file, and reopens a file its reader refused to tell
 * why. The two checks that open a file start again from its first byte and read only the leading
 * words they need.
 */
#include "loading/data_file_faults.h"

#include <cstdint>

#include "data/files/scenario_file_io.h"
#include "data/files/tables/rule_table_files.h"
#include "data/serializers/data_file_header.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"

namespace vostrel {

namespace {

// The file's name as the host's folder gives it: the last component of its host path.
std::string hostFileName(std::string_view path) {
  const std::string host = platform::toHostPath(path);
  const size_t slash = host.rfind('/');
  return slash == std::string::npos ? host : host.substr(slash + 1);
}

}  // namespace

std::optional<std::string> heldDataFilePath(std::string_view folder, std::string_view baseName) {
  for (const std::string_view extension : {kFirstExtension, kSecondExtension}) {
    const std::string path = dataFilePathInFolder(folder, baseName, extension);
    // The test uses the asked-for spelling; the path returned takes its last component from the
    // host, so it shows the letter case on disk.
    if (platform::isFile(path)) return platform::joinProgramPath(folder, hostFileName(path));
  }
  return std::nullopt;
}

std::string_view whyDataFileIsUnreadable(std::string_view path, std::string_view baseName) {
  InputFile file;
  if (!file.open(path)) return kDataFileCannotBeOpened;
  DataStream& in = file.stream();
  const DataFileHeader header = readDataFileHeader(in);
  // A header cut short gives no version to judge, so a failed read falls through to the last
  // answer.
  if (!in.failed() && baseName == kUnknownTypeFileName && header.version < kOldestUnknownTypeFileVersion) {
    return kDataFileUnreadableVersion;
  }
  return kDataFileCannotBeReadWhole;
}

bool tableFileCountsNoRecords(std::string_view path) {
  InputFile file;
  if (!file.open(path)) return false;
  DataStream& in = file.stream();
  readDataFileHeaderWords(in);
  TableStart start;
  readTableWords(in, start);
  // Without the failure test, a file ending before its count word could pass for one that counts
  // 0.
  return !in.failed() && start.count == 0;
}

}  // namespace vostrel
