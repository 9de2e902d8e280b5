#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/serializers/data_file_header.h"
#include "data/serializers/data_stream.h"
#include "data/game_database.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {

// A test whose scenario folder is a fresh temporary folder, with the global
// data set reset before and after it.
class ScenarioFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    folders().scenarioFolder = temp.path().string();
  }
  void TearDown() override { resetGameGlobals(); }

  void writeFileBytes(std::string_view fileName, const std::vector<uint8_t>& bytes) const {
    temp.writeFile(fileName, std::string(bytes.begin(), bytes.end()));
  }

  // Puts `bytes` into the folder as the file, or removes the file when there are none.
  void placeFile(std::string_view fileName, const std::optional<std::vector<uint8_t>>& bytes) const {
    std::filesystem::remove(temp.path() / fileName);
    if (bytes) writeFileBytes(fileName, *bytes);
  }

  std::vector<uint8_t> fileBytes(std::string_view fileName) const {
    const std::string contents = readWholeFile(temp.path() / fileName);
    return std::vector<uint8_t>(contents.begin(), contents.end());
  }

  TempFolder temp;
};

// The bytes of a data file: the header with `version` (and a record count of
// 0 when `withCount`), then what `body` writes.
inline std::vector<uint8_t> dataFileBytes(int16_t version, bool withCount,
                                          const std::function<void(DataStream&)>& body) {
  DataStream out = DataStream::writer();
  if (withCount) {
    writeTableFileHeader(out, version, 0);
  } else {
    writeDataFileHeader(out, version);
  }
  body(out);
  return out.written();
}

// A variant of a data file for a reader to refuse; no bytes stands for a missing file.
struct FileCase {
  const char* name;
  std::optional<std::vector<uint8_t>> bytes;
};

// The first `length` bytes of a file.
inline std::vector<uint8_t> cutTo(std::vector<uint8_t> bytes, size_t length) {
  bytes.resize(std::min(length, bytes.size()));
  return bytes;
}

// The file with the stored length of the first text `text` replaced by
// `length` (such as 300, which no stored text can have).
inline std::vector<uint8_t> withTextLength(std::vector<uint8_t> bytes, std::string_view text, int16_t length) {
  const auto found = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
  EXPECT_NE(found, bytes.end()) << text;
  const size_t at = static_cast<size_t>(found - bytes.begin());
  EXPECT_GE(at, 2u) << text;
  if (found == bytes.end() || at < 2) return bytes;
  bytes[at - 2] = static_cast<uint8_t>(length & 0xFF);
  bytes[at - 1] = static_cast<uint8_t>((length >> 8) & 0xFF);
  return bytes;
}

}  // namespace vostrel::test
