#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/serializers/data_file_header.h"
#include "data/serializers/data_stream.h"

namespace vostrel {

// Scenario data files are written with the first extension and read with the
// second one when the first is missing.
inline constexpr std::string_view kFirstExtension = "tev";
inline constexpr std::string_view kSecondExtension = "vts";
inline constexpr int16_t kOpenedFirstExtension = 1;
inline constexpr int16_t kOpenedSecondExtension = 2;

// No data file of a scenario comes near this; a larger file is refused
// before it is read into memory.
inline constexpr int64_t kMaxDataFileBytes = 64 * 1024 * 1024;

// A data file read whole into memory and the stream over it.
class InputFile {
public:
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Reads the file at a program path; false when it is missing, unreadable
  // or larger than kMaxDataFileBytes.
  bool open(std::string_view path);
  DataStream& stream() { return stream_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
  std::vector<uint8_t> bytes_;
  DataStream stream_ = DataStream::reader({});
};

// The scenario folder and the big map's size, as every scenario reader and
// writer learns them; each output may be null.
void getScenarioFolder(std::string* folder, int16_t* columns, int16_t* rows);

// The program path of a data file in `folder`: the folder, a backslash, the
// base name, a dot and the extension. An empty folder stands for the current
// directory and gives the file name alone.
std::string dataFilePathInFolder(std::string_view folder, std::string_view baseName, std::string_view extension);
// The same in the scenario folder.
std::string scenarioFilePath(std::string_view baseName, std::string_view extension);

// Opens a data file of `folder` under the first extension or else the second
// and reads its header up to the two fixed words; the caller reads the version
// (and the count) next. Returns kOpenedFirstExtension, kOpenedSecondExtension,
// or 0 when the file is under neither.
int16_t openDataFileInFolder(InputFile& file, std::string_view folder, std::string_view baseName);
// The same in the scenario folder.
int16_t openScenarioFile(InputFile& file, std::string_view baseName);

// True when `folder` holds the file under either extension, whether or not it can be read.
bool dataFileExistsInFolder(std::string_view folder, std::string_view baseName);

// The name of a data file in its folder: the base name, a dot and the extension.
std::string dataFileName(std::string_view baseName, std::string_view extension);

// Why the last data file that a writer of this layer could not write on this
// thread was not written: the file's name in its folder ("terrain.tev") and the
// reason, which is the system's words for platform::lastSystemError() right
// after the failed write, or the writer's own words when it refused to write
// data its format cannot hold. Every writer that returns false sets it; a
// successful write leaves it as it was, so a caller reads it right after the
// writer that failed.
struct DataFileWriteFailure {
  std::string fileName;
  std::string reason;
};
const DataFileWriteFailure& lastDataFileWriteFailure();
// Sets lastDataFileWriteFailure(); returns false for the writer to pass on.
bool noteDataFileWriteFailure(std::string fileName, std::string reason);
// The same with the system's reason for the write that just failed.
bool noteDataFileSystemFailure(std::string fileName);

// Writes a finished data file under the first extension into the scenario
// folder, or stages it in the batch open on this thread (data_file_batch.h);
// false (and lastDataFileWriteFailure() set) when it cannot be written.
bool writeScenarioFile(std::string_view baseName, const DataStream& written);

// The version and record count that follow a table file's header.
struct TableStart {
  int16_t version = 0;
  int16_t count = 0;
};

// Writes a file without a record count under the first extension into the
// scenario folder: the header with `version`, then whatever `writeBody` puts
// into the stream.
template <typename WriteBody>
bool writeUncountedFile(std::string_view baseName, int16_t version, WriteBody writeBody) {
  DataStream out = DataStream::writer();
  writeDataFileHeader(out, version);
  writeBody(out);
  return writeScenarioFile(baseName, out);
}

// Reads the version and count words as they stand.
void readTableWords(DataStream& in, TableStart& start);

// Reads the version and count words. False (and the stream failed) when they
// are missing, the count is negative, or `count` records of at least
// `minimumRecordBytes` each cannot fit in what is left of the file.
bool readTableStart(DataStream& in, size_t minimumRecordBytes, TableStart& start);

// Writes a table file: the header with `version` and `count`, then whatever
// `writeRecords` puts into the stream.
template <typename WriteRecords>
bool writeTableFile(std::string_view baseName, int16_t version, int16_t count, WriteRecords writeRecords) {
  DataStream out = DataStream::writer();
  writeTableFileHeader(out, version, count);
  writeRecords(out);
  return writeScenarioFile(baseName, out);
}

// Moves a hex coordinate read from a file into the scenario's window of its
// battle map: the window offset is subtracted, and a result below 0 is 0.
void shiftColumnIntoWindow(uint8_t& column);
void shiftRowIntoWindow(uint8_t& row);
void shiftHexIntoWindow(uint8_t& column, uint8_t& row);
// A map position in pixels: 30 per column and 32 per row of the offset.
void shiftPixelIntoWindow(int16_t& x, int16_t& y);

}  // namespace vostrel
