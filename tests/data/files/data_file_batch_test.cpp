/*
 * Checks that data files written while a batch is open are staged and reach the folder together at
 * the commit, or not at all. The tests go through the ordinary scenario file writer, which picks
 * up the open batch without being handed it, and they compare the folder's whole contents so that
 * stray temporaries show. A batch that ends without a commit drops its files and gives the writer
 * back its direct way of working. Fingerprints have to be recorded from the staged files before
 * the commit.
 */
#include "data/files/data_file_batch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/files/data_fingerprints.h"
#include "data/files/scenario_file_io.h"
#include "data/game_database.h"
#include "support/files/scenario_folder_fixture.h"

using namespace vostrel;

namespace {

class DataFileBatchTest : public test::ScenarioFolderTest {
protected:
  // Writes the data file `baseName` through the layer's writer, holding `text`.
  static bool write(std::string_view baseName, std::string_view text) {
    DataStream out = DataStream::writer();
    for (const char c : text) {
      // The stream's value call serves reading as well as writing and needs a variable it can
      // change, hence the copy.
      auto byte = static_cast<uint8_t>(c);
      out.value(byte);
    }
    return writeScenarioFile(baseName, out);
  }

  // Every entry of the folder, with its bytes; hidden temporaries included.
  std::map<std::string, std::string> folderEntries() const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
      // Anything that is not a regular file, such as a folder, is listed as "?", because it has no
      // bytes to compare.
      entries[entry.path().filename().string()] = entry.is_regular_file() ? test::readWholeFile(entry.path()) : "?";
    }
    return entries;
  }
};

TEST_F(DataFileBatchTest, WritesInABatchWaitForTheCommit) {
  // One file exists already and the other does not, so the test covers both replacing and
  // creating.
  temp.writeFile("region.tev", "old region");
  DataFileBatch batch;
  ASSERT_TRUE(write("region", "new region"));
  ASSERT_TRUE(write("terrain", "new terrain"));
  EXPECT_EQ(test::readWholeFile(temp.path() / "region.tev"), "old region");
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "terrain.tev"));

  ASSERT_TRUE(batch.commit());

  EXPECT_EQ(folderEntries(),
            (std::map<std::string, std::string>{{"region.tev", "new region"}, {"terrain.tev", "new terrain"}}));
}

TEST_F(DataFileBatchTest, ABatchEndedUncommittedLeavesTheFolderAsItWas) {
  temp.writeFile("region.tev", "old region");
  {
    // The inner scope ends the batch without a commit; its destructor has to discard what was
    // staged.
    DataFileBatch batch;
    ASSERT_TRUE(write("region", "new region"));
    ASSERT_TRUE(write("terrain", "new terrain"));
  }
  EXPECT_EQ(folderEntries(), (std::map<std::string, std::string>{{"region.tev", "old region"}}));
  ASSERT_TRUE(write("terrain", "written at once")) << "the writers write directly again";
  EXPECT_EQ(test::readWholeFile(temp.path() / "terrain.tev"), "written at once");
}

TEST_F(DataFileBatchTest, ALinkWhereAFileGoesIsAFailedWriteNamingTheFile) {
  const test::TempFolder elsewhere;
  // The link leads to another folder, where an altered file would show that the write had followed
  // it.
  std::filesystem::create_symlink(elsewhere.writeFile("victim", "kept"), temp.path() / "terrain.tev");
  DataFileBatch batch;
  ASSERT_TRUE(write("region", "new region"));

  // The link is refused at the write, before any commit.
  EXPECT_FALSE(write("terrain", "new terrain"));

  EXPECT_EQ(lastDataFileWriteFailure().fileName, "terrain.tev");
  EXPECT_EQ(lastDataFileWriteFailure().reason, "Too many levels of symbolic links");
  EXPECT_EQ(test::readWholeFile(elsewhere.path() / "victim"), "kept");
}

TEST_F(DataFileBatchTest, ACommitThatCannotPutAFileInPlaceNamesIt) {
  DataFileBatch batch;
  ASSERT_TRUE(write("region", "new region"));
  ASSERT_TRUE(write("terrain", "new terrain"));
  // Writing a file inside makes terrain.tev a folder, which a file cannot replace. The region file
  // was staged before it and would be fine on its own, yet it must not be left behind either.
  temp.writeFile("terrain.tev/inside", "");  // planted after the staging

  EXPECT_FALSE(batch.commit());

  EXPECT_EQ(lastDataFileWriteFailure().fileName, "terrain.tev");
  EXPECT_EQ(lastDataFileWriteFailure().reason, "Is a directory");
  EXPECT_EQ(folderEntries(), (std::map<std::string, std::string>{{"terrain.tev", "?"}}))
      << "no file of the batch lands, and no temporary stays behind";
}

// The description vouches for the files the batch will put in place, so
// their fingerprints are taken before any of them stands in the folder.
TEST_F(DataFileBatchTest, FingerprintsOfStagedFilesAreThoseOfTheFilesOnceInPlace) {
  // Fingerprints taken from the folder instead of the staged files would describe this older file.
  temp.writeFile("supply.tev", "an older supply file");
  // Filled with a leftover value, so slots without a staged file must be cleared to zero to match
  // the expected arrays.
  activeScenario().fileChecksums.fill(0xDEAD);
  activeScenario().fileSizes.fill(0xDEAD);
  DataFileBatch batch;
  ASSERT_TRUE(write("supply", "supply records"));
  ASSERT_TRUE(write("terrain", "terrain"));  // 7 bytes: a short last word
  // This name has no slot, so it must be written without disturbing any recorded value.
  ASSERT_TRUE(write("varunits", "not fingerprinted"));

  recordStagedDataFiles(batch.files());
  ASSERT_TRUE(batch.commit());

  DataFileValues expectedSums{};
  DataFileValues expectedSizes{};
  for (const char* name : {"supply.tev", "terrain.tev"}) {
    const int slot = dataFileSlot(name);
    // The expected values come from the files in the folder after the commit, independently of the
    // staged data.
    const DataFileFingerprint fingerprint = fingerprintDataFile((temp.path() / name).string());
    expectedSums[slot] = fingerprint.checksum;
    expectedSizes[slot] = fingerprint.size;
  }
  // Guards against both sides agreeing merely because nothing was read.
  EXPECT_NE(expectedSums[dataFileSlot("terrain.tev")], 0u);
  EXPECT_EQ(expectedSizes[dataFileSlot("terrain.tev")], 7u);
  EXPECT_EQ(activeScenario().fileChecksums, expectedSums);
  EXPECT_EQ(activeScenario().fileSizes, expectedSizes);
}

}  // namespace
