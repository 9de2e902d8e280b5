/*
 * Common ground for the scenario's readers and writers: it builds paths, loads a file whole with a
 * stream over it, hands finished bytes on for writing and shifts coordinates into the window. A
 * table reader opens its file, which consumes the fixed header words, then takes the version and
 * count, then the records. The reason for a failed write is kept per thread, so it must be asked
 * for on the thread that wrote. The shifts use the active scenario's offsets, which must therefore
 * be set before coordinates are read.
 */
#include "data/files/scenario_file_io.h"

#include <algorithm>

#include "data/files/data_file_batch.h"
#include "data/game_database.h"
#include "platform/files/file.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/system_error.h"

namespace vostrel {

namespace {

constexpr int kPixelsPerColumn = 30;
constexpr int kPixelsPerRow = 32;

bool windowShiftActive() {
  return activeScenario().windowOffsetColumn != 0 || activeScenario().windowOffsetRow != 0;
}

void shiftByteDown(uint8_t& value, uint8_t offset) {
  // The subtraction is done in int, so 3 - 5 is -2 and becomes 0 instead of wrapping to 254.
  value = static_cast<uint8_t>(std::max(0, value - offset));
}

void shiftWordDown(int16_t& value, int amount) {
  value = static_cast<int16_t>(std::max(0, value - amount));
}

thread_local DataFileWriteFailure lastWriteFailure;

}  // namespace

bool InputFile::open(std::string_view path) {
  platform::File file;
  // Old content is dropped before the file is tried, so a failed open leaves an empty stream and
  // nothing of the previous file.
  bytes_.clear();
  stream_ = DataStream::reader({});
  if (!file.open(path, platform::FileMode::Read)) return false;
  const int64_t size = file.size();
  if (size < 0 || size > kMaxDataFileBytes) return false;
  bytes_.resize(static_cast<size_t>(size));
  // A short read counts as failure, so no caller sees a partly filled buffer.
  if (file.read(bytes_.data(), bytes_.size()) != bytes_.size()) {
    bytes_.clear();
    return false;
  }
  stream_ = DataStream::reader(bytes_);
  return true;
}

void getScenarioFolder(std::string* folder, int16_t* columns, int16_t* rows) {
  if (folder != nullptr) *folder = folders().scenarioFolder;
  if (columns != nullptr) *columns = battleInfo().mapColumns;
  if (rows != nullptr) *rows = battleInfo().mapRows;
}

std::string dataFilePathInFolder(std::string_view folder, std::string_view baseName, std::string_view extension) {
  return platform::joinProgramPath(folder, std::string(baseName) + "." + std::string(extension));
}

std::string scenarioFilePath(std::string_view baseName, std::string_view extension) {
  return dataFilePathInFolder(folders().scenarioFolder, baseName, extension);
}

int16_t openDataFileInFolder(InputFile& file, std::string_view folder, std::string_view baseName) {
  int16_t opened = 0;
  if (file.open(dataFilePathInFolder(folder, baseName, kFirstExtension))) {
    opened = kOpenedFirstExtension;
  } else if (file.open(dataFilePathInFolder(folder, baseName, kSecondExtension))) {
    // The second extension is tried after any failure of the first, including a file that exists
    // but is too large or unreadable.
    opened = kOpenedSecondExtension;
  } else {
    return 0;
  }
  readDataFileHeaderWords(file.stream());
  return opened;
}

int16_t openScenarioFile(InputFile& file, std::string_view baseName) {
  return openDataFileInFolder(file, folders().scenarioFolder, baseName);
}

bool dataFileExistsInFolder(std::string_view folder, std::string_view baseName) {
  return platform::isFile(dataFilePathInFolder(folder, baseName, kFirstExtension)) ||
         platform::isFile(dataFilePathInFolder(folder, baseName, kSecondExtension));
}

std::string dataFileName(std::string_view baseName, std::string_view extension) {
  return std::string(baseName) + "." + std::string(extension);
}

const DataFileWriteFailure& lastDataFileWriteFailure() { return lastWriteFailure; }

bool noteDataFileWriteFailure(std::string fileName, std::string reason) {
  lastWriteFailure = {std::move(fileName), std::move(reason)};
  return false;
}

bool noteDataFileSystemFailure(std::string fileName) {
  return noteDataFileWriteFailure(std::move(fileName), platform::systemErrorText(platform::lastSystemError()));
}

bool writeScenarioFile(std::string_view baseName, const DataStream& written) {
  return writeDataFile(scenarioFilePath(baseName, kFirstExtension), dataFileName(baseName, kFirstExtension),
                       written.written());
}

void readTableWords(DataStream& in, TableStart& start) {
  in.value(start.version);
  in.value(start.count);
}

bool readTableStart(DataStream& in, size_t minimumRecordBytes, TableStart& start) {
  readTableWords(in, start);
  // Refusing an impossible count here spares callers a loop over absent records: 100 records of at
  // least 20 bytes need 2000 bytes left. The stream is marked failed as well, so a caller that
  // checks only the stream also notices.
  if (in.failed() || !in.canHold(start.count, minimumRecordBytes)) {
    in.markFailed();
    return false;
  }
  return true;
}

// With an offset of 10, column 12 becomes 2 and column 7 becomes 0: positions before the window
// are moved to its edge, not dropped.
void shiftColumnIntoWindow(uint8_t& column) {
  if (windowShiftActive()) shiftByteDown(column, activeScenario().windowOffsetColumn);
}

void shiftRowIntoWindow(uint8_t& row) {
  if (windowShiftActive()) shiftByteDown(row, activeScenario().windowOffsetRow);
}

void shiftHexIntoWindow(uint8_t& column, uint8_t& row) {
  shiftColumnIntoWindow(column);
  shiftRowIntoWindow(row);
}

void shiftPixelIntoWindow(int16_t& x, int16_t& y) {
  if (!windowShiftActive()) return;
  // A column offset of 10 is 300 pixels, so x = 450 becomes 150 and x = 200 becomes 0.
  shiftWordDown(x, kPixelsPerColumn * activeScenario().windowOffsetColumn);
  shiftWordDown(y, kPixelsPerRow * activeScenario().windowOffsetRow);
}

}  // namespace vostrel
