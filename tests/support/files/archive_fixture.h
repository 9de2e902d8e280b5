#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/archives/archive_set.h"
#include "gfx/archives/picture_archive_format.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {

// Makes a folder the process's current folder for the object's lifetime.
class CurrentFolderSwitch {
public:
  explicit CurrentFolderSwitch(const std::filesystem::path& folder);
  ~CurrentFolderSwitch();
  CurrentFolderSwitch(const CurrentFolderSwitch&) = delete;
  CurrentFolderSwitch& operator=(const CurrentFolderSwitch&) = delete;

private:
  std::filesystem::path previous_;
};

// An entry for an archive made through the writers.
struct EntrySource {
  std::string fileName;
  std::string bytes;
  int32_t kind = 0;
  uint8_t checksumFlag = 0;
  uint8_t scrambledFlag = 0;
};

// A file as written: header, directory and data, laid out by hand so that
// tests can make archives the writers never would.
std::string rawArchive(const ArchiveHeader& header, const std::vector<ArchiveEntry>& directory,
                       std::string_view data);

std::string_view asText(const std::vector<uint8_t>& bytes);
int32_t readLittleEndian32(std::string_view bytes, size_t at);

// A private current folder that is also the game folder of an initialised set.
// The writers' temporary file lands there too, so tests cannot meet each other's.
class ArchiveTest : public ::testing::Test {
protected:
  ArchiveTest();

  // Writes a file into the folder and returns its name.
  std::string writeFile(std::string_view name, std::string_view bytes) const;
  std::string fileBytes(std::string_view name) const;
  // Creates the archive and adds every source through the writers.
  void makeArchive(std::string_view archiveName, const std::vector<EntrySource>& sources);
  // Opens `entryName` of an open archive and reads all of it.
  std::string readEntry(std::string_view archiveName, std::string_view entryName);

  TempFolder folder_;
  CurrentFolderSwitch inFolder_{folder_.path()};
  PictureArchiveSet set_;
};

}  // namespace vostrel::test
